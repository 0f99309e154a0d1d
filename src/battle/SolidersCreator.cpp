// SolidersCreator.cpp: the six battlefield layouts of the seven formations, the men made from
// them, and the soldiers' templates.
#include "battle/SolidersCreator.h"

#include <cstdio>

#include "battle/SolidersController.h"
#include "battle/SolidersHorse.h"
#include "battle/WarScene.h"
#include "engine/Log.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/Misc.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// SurvivalChance has 11 rows and columns for the same arms, so the two must grow together.
constexpr int kArmsTypes = 11;
constexpr float kRowStep = 32;                 // 4 grid rows
constexpr float kColumnStep = 48;              // 4 grid columns
constexpr float kFrontX = -552, kRearX = -648; // the first front and rear columns
constexpr int kMarkDepth = 103;                // on the mini-map, over its frame, under the generals' marks

// The k-th man of a column from its middle: 0, +d, -d, +2d, -2d, ...; mirrored: 0, -d, +d, ...
float Alt(int k, float d) { return k % 2 == 1 ? d * float((k + 1) / 2) : -d * float(k / 2); }
float AltMirrored(int k, float d) { return -Alt(k, d); }

// Rounds up for a >= 0 and b > 0: 7 over 2 gives 4.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Columns of `size` men, the last one holding the rest.
std::vector<int> ColumnsOf(int n, int size) {
    // Ten men in columns of 4 give 4, 4, 2; no men give no columns.
    std::vector<int> out;
    for (int left = n; left > 0; left -= size) out.push_back(std::min(left, size));
    return out;
}

// `count` columns sharing n men, the first n mod count one man more.
std::vector<int> EvenColumns(int n, int count) {
    // Ten men in 3 columns give 4, 3, 3. The count must not be 0.
    std::vector<int> out(size_t(count), n / count);
    for (int i = 0; i < n % count; ++i) ++out[size_t(i)];
    return out;
}

// The order in which men are added matters: Kinds deals out riders by it, and Build numbers the
// soldiers by it.
struct Layout {
    std::vector<SoliderPlace> men;
    // n counts places from the middle, including those skipped: n = 3 with skipFirst = 1 adds two
    // men and leaves the middle free.
    void Column(float x, float y0, int n, float d, bool front, bool mirrored = false, int skipFirst = 0) {
        for (int k = skipFirst; k < n; ++k) men.push_back({x, y0 + (mirrored ? AltMirrored(k, d) : Alt(k, d)), false, front});
    }
    void Columns(const std::vector<int>& sizes, float x0, float dx, float y0, float d, bool front, bool mirrored = false) {
        for (size_t c = 0; c < sizes.size(); ++c) Column(x0 + dx * float(c), y0, sizes[c], d, front, mirrored);
    }
    void Arm(float x0, float y, int n, bool front) {
        for (int i = 0; i < n; ++i) men.push_back({x0 + kColumnStep * float(i), y, false, front});
    }
    // Men [from, size): foot soldiers first and riders after, or riders first; `knights` is
    // what is left to place.
    void Kinds(size_t from, int& knights, bool knightsFirst) {
        // The riders placed are taken off `knights`, so the next rank gets only the rest. With 10
        // men and 4 knights, riders last, men 6 to 9 ride and nothing is left over.
        const int n = int(men.size() - from);
        const int riders = std::min(n, knights);
        for (int i = 0; i < n; ++i) men[from + size_t(i)].isKnight = knightsFirst ? i < riders : i >= n - riders;
        knights -= riders;
    }
};

// Front rounds up and back rounds down, so together they are exactly n: 11 men split into 8 and 3.
int FrontCount(int n) { return CeilDiv(7 * n, 10); }
int BackCount(int n) { return 3 * n / 10; }

// A front block and a rear block.
void Layout1(Layout& l, int s, int k) {
    // Up to 12 front men stand in columns of 4, and more than 48 in 7 even columns. Between these
    // the block is kept nearly square, with w as the width for which w(w-1) <= f < w(w+1).
    const int f = FrontCount(s + k), b = BackCount(s + k);
    std::vector<int> front;
    if (f <= 12) {
        front = ColumnsOf(f, 4);
    } else if (f <= 48) {
        int w = 4;
        while (!(w * (w - 1) <= f && f < w * (w + 1))) ++w;
        // Below a full square there are w - 1 equal columns and one for the rest: 14 men have w =
        // 4 and stand 4, 4, 4, 2. From the square on, w even columns are used: 17 men stand 5, 4,
        // 4, 4.
        if (f < w * w) {
            front.assign(size_t(w - 1), f / (w - 1));
            if (f % (w - 1) != 0) front.push_back(f % (w - 1));
        } else {
            front = EvenColumns(f, w);
        }
    } else {
        front = EvenColumns(f, 7);
    }
    l.Columns(front, kFrontX, kColumnStep, 0, kRowStep, true);
    // Columns are added towards the enemy, so putting riders last gives them the foremost places.
    // The rear block gets the riders left over, starting with its column nearest the front.
    l.Kinds(0, k, false);
    const size_t rear = l.men.size();
    l.Columns(b <= 12 ? ColumnsOf(b, 4) : EvenColumns(b, 3), kRearX, -kColumnStep, 0, kRowStep, false);
    l.Kinds(rear, k, true);
}

// A ring column's staircase: the first column that leads the next by less than 3 takes the man.
std::vector<int> Ring(int units) {
    // Five men give {4, 1}: the first three fill column 0, its lead of 3 sends the fourth to
    // column 1, and the fifth goes back to column 0. The last column takes whatever the others
    // refuse.
    std::vector<int> c(4, 0);
    for (int u = 0; u < units; ++u) {
        size_t i = 0;
        while (i < 3 && c[i] - c[i + 1] >= 3) ++i;
        ++c[i];
    }
    while (!c.empty() && c.back() == 0) c.pop_back();
    return c;
}

// A vanguard and two rings round the general, whose own place stays free.
void Layout2(Layout& l, int s, int k) {
    // The vanguard's 4 tenths rounded up and the rings' 6 tenths rounded down make n. The extra 1
    // in r stands for the general's place, which the second ring skips. Ten men give 4 + 4 + 2. A
    // single man gets no vanguard, because the first ring already places him.
    const int n = s + k;
    const int v = n == 1 ? 0 : CeilDiv(4 * n, 10);
    const int r = 6 * n / 10 + 1;
    l.Columns(v <= 12 ? ColumnsOf(v, 4) : EvenColumns(v, 4), -312, kColumnStep, 0, kRowStep, true);
    l.Kinds(0, k, false);
    size_t from = l.men.size();
    l.Columns(Ring(CeilDiv(r, 2)), -552, kColumnStep, 0, kRowStep, false);
    l.Kinds(from, k, false);
    from = l.men.size();
    const std::vector<int> ringB = Ring(r / 2);
    // The first ring grows forward from -552 and this one backward from -600. Its first place, at
    // y = 0, is the one left free.
    for (size_t c = 0; c < ringB.size(); ++c) l.Column(-600 - kColumnStep * float(c), 0, ringB[c], kRowStep, false, false, c == 0 ? 1 : 0);
    l.Kinds(from, k, true);
}

// Lines of up to 14 in two arms opening towards the enemy.
void Lines(Layout& l, int n, float x0, bool front) {
    for (int line = 0; line * 14 < n; ++line)
        for (int slot = 0; slot < std::min(14, n - line * 14); ++slot) {
            // Men are placed in pairs, each pair one column further forward and 24 further out on
            // both sides: first y 0 and 24, then -24 and 48. Each further line starts one column
            // ahead of the last.
            const int p = slot / 2;
            const float y = slot % 2 == 0 ? -24.0f * float(p) : 24.0f * float(p + 1);
            l.men.push_back({x0 + kColumnStep * float(line + p), y, false, front});
        }
}

// The front is added first, so its last men ride before any rider goes to the rear lines.
void Layout3(Layout& l, int s, int k) {
    const int f = FrontCount(s + k), b = BackCount(s + k);
    Lines(l, f, kFrontX, true);
    l.Kinds(0, k, false);
    const size_t rear = l.men.size();
    Lines(l, b, -744, false);
    l.Kinds(rear, k, false);
}

// Groups dealt in turn, each a block of columns of `size` men; the first backGroups are the back rank.
struct Block { float x, y; };
// The first groups take the remainder: 23 men in 5 groups stand 5, 5, 5, 4, 4.
void Blocks(Layout& l, int n, const std::vector<Block>& origins, int maxSide, int capped, float dx, float d, size_t backGroups) {
    const int groups = int(origins.size());
    for (int j = 0; j < groups; ++j) {
        const int m = n / groups + (j < n % groups ? 1 : 0);
        // The side is the smallest whose square holds the group, but a group needing maxSide gets
        // columns of `capped` men and grows in depth instead. With 5 and 4, ten men stand 4, 4, 2
        // and seventeen 4, 4, 4, 4, 1.
        int side = 1;
        while (side < maxSide && side * side < m) ++side;
        if (side == maxSide) side = capped;
        l.Columns(ColumnsOf(m, side), origins[size_t(j)].x, dx, origins[size_t(j)].y, d, size_t(j) >= backGroups);
    }
}

void Layout4(Layout& l, int s, int k) {
    // The groups run from the rear to the foremost at -306, so the riders, dealt to the last men
    // added, start from the foremost group.
    Blocks(l, s + k, {{-810, 0}, {-558, 0}, {-558, -144}, {-558, 144}, {-306, 0}}, 5, 4, 42, 24, 1);
    l.Kinds(0, k, false);
}

void Layout5(Layout& l, int s, int k) {
    std::vector<Block> origins;
    // The outer loop steps towards the enemy, giving 4 ranks of 5 groups. With fewer than 20 men
    // the rear ranks fill first: 7 men take one rank and two places of the next.
    for (int ox : {-3, 1, 5, 9})
        for (int oy : {0, 4, -4, 8, -8}) origins.push_back({-600 + 42.0f * float(ox), 20.0f * float(oy)});
    Blocks(l, s + k, origins, 3, 2, 42, 20, 4);
    l.Kinds(0, k, false);
}

// Rear columns and up to three nested brackets opening towards the enemy.
void Layout6(Layout& l, int s, int k) {
    // Three rear men stand 2 and 1, four stand 2 and 2, and from five on they share 3 columns.
    const int f = FrontCount(s + k), b = BackCount(s + k);
    std::vector<int> rear;
    if (b < 3) rear = {b};
    else if (b <= 4) rear = {2, b - 2};
    else rear = EvenColumns(b, 3);
    l.Columns(rear, kRearX, -kColumnStep, 0, kRowStep, false, true);

    // The first bracket takes 30 men, the second 24 and the third all the rest: 60 men make 30, 24
    // and 6.
    std::vector<int> brackets;
    if (f <= 30) brackets = {f};
    else if (f <= 54) brackets = {30, f - 30};
    else brackets = {30, 24, f - 54};
    for (size_t i = 0; i < brackets.size(); ++i) {
        const int n = brackets[i];
        if (i == 0) {
            if (n < 5) {
                l.Column(kFrontX, 0, n, kRowStep, true, true);
                continue;
            }
            // The column and its two arms add up to n for any remainder: 10 men give 4 + 3 + 3,
            // and 11 give 3 + 4 + 4.
            const int a0 = n / 3 + (n % 3 == 1 ? 1 : 0), arm = n / 3 + (n % 3 == 2 ? 1 : 0);
            l.Column(kFrontX, 0, a0, kRowStep, true, true);
            // With a column of 4 the men stand at 0, -32, 32 and -64, and the arms run forward
            // from its ends at -64 and 32.
            l.Arm(kFrontX + kColumnStep, -16.0f * float(a0), arm, true);
            l.Arm(kFrontX + kColumnStep, kRowStep * float((a0 - 1) / 2), arm, true);
        } else {
            const bool second = i == 1;
            // The arm heights are the ends of a full column, 8 men from -128 to 96 or 6 from -96
            // to 64, so they must change with the column sizes. Each bracket starts one column
            // ahead of the one before.
            const int column = second ? 8 : 6;
            const float x = second ? -504 : -456, lowY = second ? -128 : -96, highY = second ? 96 : 64;
            l.Column(x, 0, std::min(n, column), kRowStep, true, true);
            // Arms appear only once the column is full, and the lower one takes the odd man: a
            // second bracket of 15 has a column of 8 and arms of 4 and 3.
            const int m = n - column;
            if (m > 0) {
                l.Arm(x + kColumnStep, lowY, CeilDiv(m, 2), true);
                l.Arm(x + kColumnStep, highY, m / 2, true);
            }
        }
    }
    // The rear columns were added first, so riders are dealt from the end of the last bracket
    // backwards.
    l.Kinds(0, k, false);
}

}  // namespace

// RegisterTemplates builds its names here too, so making and registering cannot drift apart. Arms
// 0 of a Left knight give "Soliders/Red/Knight001"; arms out of range give an empty name.
std::string SolidersCreator::SoliderTemplateName(WhichSide side, int t, bool isKnight) {
    if (t < 0 || t >= kArmsTypes) return {};
    char number[8];
    std::snprintf(number, sizeof number, "%03d", t + 1);
    return std::string("Soliders/") + (side == WhichSide::Left ? "Red/" : "Green/") + (isKnight ? "Knight" : "Solider") + number;
}

// The formation is compared as a whole value, so a combination of several bits matches no layout
// and gives 0.
int SolidersCreator::LayoutOf(int formationCur) {
    switch (formationCur) {
        case 1: case 4: return 1;
        case 2: return 2;
        case 8: return 3;
        case 16: return 4;
        case 32: return 5;
        case 64: return 6;
        default: return 0;
    }
}

// The places are those of the Left side, whose enemy lies towards +x; Build mirrors them for the
// Right. Negative counts, no men at all or an unknown formation give an empty list.
std::vector<SoliderPlace> SolidersCreator::FormationLayout(int formationCur, int sNum, int kNum) {
    Layout l;
    if (sNum < 0 || kNum < 0 || sNum + kNum == 0) return {};
    switch (LayoutOf(formationCur)) {
        case 1: Layout1(l, sNum, kNum); break;
        case 2: Layout2(l, sNum, kNum); break;
        case 3: Layout3(l, sNum, kNum); break;
        case 4: Layout4(l, sNum, kNum); break;
        case 5: Layout5(l, sNum, kNum); break;
        case 6: Layout6(l, sNum, kNum); break;
        default: break;
    }
    // A member of a local object is not moved out by a plain return, so without this the list
    // would be copied.
    return std::move(l.men);
}

void SolidersCreator::Start() {
    if (!warCtrl)
        if (GameObject* gc = GameObject::FindWithTag(WarSceneController::kTag)) warCtrl = gc->GetComponent<WarSceneController>();
    InstantiateSoliders();
}

// The side decides which general is looked up. A missing general or one without men leaves the
// side empty silently, while unknown arms or formations are logged.
void SolidersCreator::InstantiateSoliders() {
    const int idx = side == WhichSide::Left ? WarSceneController::leftGeneralIdx : WarSceneController::rightGeneralIdx;
    const GeneralInfo* g = Informations::Instance().GetGeneralInfo(idx);
    if (!g || (g->soldierCur <= 0 && g->knightCur <= 0)) return;
    const int sType = Misc::GetArmsIdx(g->armsCur);
    if (sType < 0 || sType >= kArmsTypes) {
        engine::Log::Info("SolidersCreator: general " + std::to_string(idx) + " has no troop type (arms " +
                          std::to_string(g->armsCur) + "); his side fields no soldiers");
        return;
    }
    switch (LayoutOf(g->formationCur)) {
        case 1: OnFormation1(sType, g->soldierCur, g->knightCur); break;
        case 2: OnFormation2(sType, g->soldierCur, g->knightCur); break;
        case 3: OnFormation3(sType, g->soldierCur, g->knightCur); break;
        case 4: OnFormation4(sType, g->soldierCur, g->knightCur); break;
        case 5: OnFormation5(sType, g->soldierCur, g->knightCur); break;
        case 6: OnFormation6(sType, g->soldierCur, g->knightCur); break;
        default:
            engine::Log::Info("SolidersCreator: general " + std::to_string(idx) + " has no formation (" +
                              std::to_string(g->formationCur) + "); his side fields no soldiers");
            break;
    }
}

// The number in these names is the layout's, while Build takes a formation bit. Bit 1 also serves
// formation 4, which has the same layout.
void SolidersCreator::OnFormation1(int sType, int sNum, int kNum) { Build(1, sType, sNum, kNum); }
void SolidersCreator::OnFormation2(int sType, int sNum, int kNum) { Build(2, sType, sNum, kNum); }
void SolidersCreator::OnFormation3(int sType, int sNum, int kNum) { Build(8, sType, sNum, kNum); }
void SolidersCreator::OnFormation4(int sType, int sNum, int kNum) { Build(16, sType, sNum, kNum); }
void SolidersCreator::OnFormation5(int sType, int sNum, int kNum) { Build(32, sType, sNum, kNum); }
void SolidersCreator::OnFormation6(int sType, int sNum, int kNum) { Build(64, sType, sNum, kNum); }

// Without a scene controller the men are still made but not entered in the army or its front and
// back ranks.
void SolidersCreator::Build(int formationBit, int sType, int sNum, int kNum) {
    WarSceneController* w = warCtrl.Get();
    const float mirror = side == WhichSide::Left ? 1.0f : -1.0f;
    int index = 0;
    for (const SoliderPlace& p : FormationLayout(formationBit, sNum, kNum)) {
        // The index goes up even when a man could not be made, so the marks of the others stay
        // tied to their places in the layout.
        SolidersController* man = SetSolider(sType, {p.x * mirror, p.y, 0}, index++, p.isKnight);
        if (!man || !w) continue;
        w->AddSolider(side, man);
        if (p.front) w->AddFrontSolider(side, man);
        else w->AddBackSolider(side, man);
    }
}

SolidersController* SolidersCreator::SetSolider(int soliderType, Vec3 pos, int index, bool isKnight) {
    GameObject* man = engine::Templates::Instantiate(SoliderTemplateName(side, soliderType, isKnight), {}, gameObject());
    if (!man) return nullptr;   // the template store logged it
    // The horse is attached first and inactive: OnDamage takes the rider's first child and sets it
    // running when he falls.
    if (isKnight && soliderType != kNoHorseArms)
        if (GameObject* horse = engine::Templates::Instantiate(horsePrefab, {}, man)) {
            horse->AddComponent<SolidersHorse>();
            horse->SetActive(false);   // shown when he falls
            horse->localPosition = {};
            horse->localScale = {1, 1, 1};
        }
    man->localPosition = pos;
    man->localScale = side == WhichSide::Left ? WarSceneController::manScaleLeft : WarSceneController::manScaleRight;
    auto* unit = man->AddComponent<SolidersController>();
    if (GameObject* map = GameObject::Find(WarSceneController::kMap))
        if (GameObject* mark = engine::Templates::Instantiate(mapPointPrefab, {}, map)) {
            mark->localPosition = {};
            unit->SetMapPoint(mark);
        }
    // His Start chooses the pause after a blow from the arms, and the grid tells friend from foe
    // by the index, so these must be set before he takes part.
    unit->SetIsKnight(isKnight);
    unit->SetSide(side);
    unit->SetType(soliderType);
    // The mark is shifted by one because 0 means an empty cell: the first man is -1 on the Left
    // and 1 on the Right.
    unit->SetIndex(side == WhichSide::Left ? -(index + 1) : index + 1);
    if (WarSceneController* w = warCtrl.Get()) unit->warCtrl = w;
    return unit;
}

namespace soliders {

// Each side gets 22 figures, one foot and one mounted for each of the 11 arms, besides its horse
// and its map marker.
void RegisterTemplates() {
    for (WarSceneController::WhichSide side : {WarSceneController::WhichSide::Left, WarSceneController::WhichSide::Right}) {
        const bool red = side == WarSceneController::WhichSide::Left;
        const std::string army = red ? "Soliders/Red/" : "Soliders/Green/";
        for (int t = 0; t < kArmsTypes; ++t)
            for (bool knight : {false, true}) warscene::RegisterFigureTemplate(SolidersCreator::SoliderTemplateName(side, t, knight), "Idle", red);
        warscene::RegisterFigureTemplate(army + "Horse", "Run", red);
        const std::string mark = army + "MapPoint";
        // The name is captured by value because the template is built later, when this loop's
        // string no longer exists.
        engine::Templates::Register(mark, [mark] {
            GameObject* o = GameObject::Create("MapPoint");
            engine::Sprite* s = o->AddComponent<engine::Sprite>();
            s->SetSprite(mark);
            s->depth = kMarkDepth;
            return o;
        });
    }
}

}  // namespace soliders
