// WarSceneGrid.cpp: the location grid, rebuilt after every frame's moves, the pairing of the
// charging soldiers with opponents, and the hit checks that every blow, shot and tactic goes through.
#include <algorithm>

#include "battle/GeneralController.h"
#include "battle/SolidersController.h"
#include "battle/WarSceneController.h"
#include "engine/Random.h"

using engine::GameObject;
using engine::Ref;

namespace {
using Side = WarSceneController::WhichSide;

constexpr float kKeepTargetDistance = 100;   // a target this close is kept without a search
constexpr int kBehindColumns = 5;
constexpr int kRowReach = 5;                 // rows r+1, r-1, ... r+5, r-5
// The search's bounds as they stand: the last column and the last row are never looked at.
constexpr int kSearchLastColumn = WarSceneController::kColumns - 2;   // 182
constexpr int kSearchLastRow = WarSceneController::kRows - 2;         // 49
constexpr int kNotSearched = 1 << 30;

bool IsLeftSide(Side s) { return s == Side::Left; }

// Where a cell comes in a soldier's search at (c, r): columns behind him nearest first, then
// ahead nearest first, and in each column r+1, r-1, r+2, r-2 ... r+5, r-5. kNotSearched for a
// cell the search never looks at (his own row and column among them).
int SearchRank(Side side, int c, int r, int cx, int cy) {
    if (cx < 0 || cx > kSearchLastColumn || cy < 0 || cy > kSearchLastRow) return kNotSearched;
    const int dr = cy - r;
    if (dr == 0 || dr > kRowReach || dr < -kRowReach) return kNotSearched;
    const int rowRank = dr > 0 ? 2 * (dr - 1) : 2 * (-dr - 1) + 1;
    int colRank;
    if (IsLeftSide(side)) {
        if (cx < c && cx >= c - kBehindColumns) colRank = c - cx - 1;
        else if (cx > c) colRank = kBehindColumns + (cx - c - 1);
        else return kNotSearched;
    } else {
        if (cx > c && cx <= c + kBehindColumns) colRank = cx - c - 1;
        else if (cx < c && cx >= 1) colRank = kBehindColumns + (c - 1 - cx);
        else return kNotSearched;
    }
    return colRank * (2 * kRowReach) + rowRank;
}
}  // namespace

// ---- grid queries ----

int WarSceneController::GetLocationFlag(int x, int y) const {
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows) return 0;
    return locationFlag[size_t(x) * kRows + size_t(y)];
}

WarSceneController::WhichSide WarSceneController::GetLocationSide(int x, int y) const {
    const int v = GetLocationFlag(x, y);
    return v == 0 ? WhichSide::None : v < 0 ? WhichSide::Left : WhichSide::Right;
}

bool WarSceneController::GetLocationIsEnemy(WhichSide s, int x, int y) const {
    const int v = GetLocationFlag(x, y);
    if (s == WhichSide::Right) return v < 0;
    if (s == WhichSide::Left) return v > 0;
    return false;
}

// ---- the rebuild ----

void WarSceneController::WriteMark(int x, int y, int value) {
    if (x < 0 || x >= kColumns || y < 0 || y >= kRows) return;   // off the grid: marks nothing
    locationFlag[size_t(x) * kRows + size_t(y)] = value;
    writtenCells.push_back({x, y});
}

void WarSceneController::RebuildLocations() {
    std::fill(locationFlag.begin(), locationFlag.end(), 0);
    writtenCells.clear();
    for (const auto& [g, mark] : {std::pair{leftGeneral, kLeftGeneralMark}, std::pair{rightGeneral, kRightGeneralMark}})
        if (GeneralController* c = g.Get()) {
            const engine::Vec3 p = c->gameObject()->localPosition;
            WriteMark(GetLocationPositionX(p.x), GetLocationPositionY(p.y), mark);
        }
    // Last to first, so where two share a cell the one listed first shows; the Right side last.
    for (auto* list : {&leftSoliders, &rightSoliders}) {
        for (size_t i = list->size(); i-- > 0;) {
            SolidersController* s = (*list)[i].Get();
            if (!s || s->GetState() == SolidersController::State::Dead) {
                list->erase(list->begin() + long(i));
                continue;
            }
            WriteMark(s->GetLocationX(), s->GetLocationY(), s->GetIndex());
        }
    }
}

// ---- the pairing ----

void WarSceneController::PairTargets() {
    PairSide(WhichSide::Left, false);
    PairSide(WhichSide::Right, false);
}

void WarSceneController::PairTargetsBySearch() {
    PairSide(WhichSide::Left, true);
    PairSide(WhichSide::Right, true);
}

void WarSceneController::PairSide(WhichSide side, bool bySearch) {
    const WhichSide enemySide = Opposite(side);
    const auto& enemies = Soliders(enemySide);
    GeneralController* enemyGeneral = GetGeneral(enemySide);
    // The enemies still free to be paired, by index then list order; a pairing marks one taken.
    untargeted.clear();
    if (!bySearch)
        for (size_t i = 0; i < enemies.size(); ++i)
            if (SolidersController* e = enemies[i].Get(); e && !e->GetTargetEnemy())
                untargeted.push_back({e->GetIndex(), int(i), e});
    std::sort(untargeted.begin(), untargeted.end(),
              [](const Untargeted& a, const Untargeted& b) { return a.index != b.index ? a.index < b.index : a.order < b.order; });

    const auto& own = Soliders(side);   // pairing adds and removes nobody
    for (size_t i = 0; i < own.size(); ++i) {
        SolidersController* s = own[i].Get();
        if (!s || s->GetState() != SolidersController::State::Running) continue;
        if (enemies.empty()) {
            s->SetTargetEnemy(enemyGeneral ? enemyGeneral->gameObject() : nullptr, true);
            continue;
        }
        if (GameObject* t = s->GetTargetEnemy();
            t && engine::DistanceXY(s->gameObject()->localPosition, t->localPosition) < kKeepTargetDistance)
            continue;
        const bool paired = bySearch ? PairBySearch(*s, side) : PairByCandidates(*s, side);
        if (paired || s->GetTargetEnemy()) continue;   // a far target is kept
        // Nobody free nearby: any enemy, taken or not.
        SolidersController* e = enemies[size_t(engine::Random::Range(0, int(enemies.size())))].Get();
        s->SetTargetEnemy(e ? e->gameObject() : nullptr, false);
    }
}

bool WarSceneController::PairBySearch(SolidersController& s, WhichSide side) {
    const auto& enemies = Soliders(Opposite(side));
    const int c = s.GetLocationX(), r = s.GetLocationY();
    const bool left = IsLeftSide(side);
    auto tryColumn = [&](int x) -> bool {
        if (x < 0 || x > kSearchLastColumn) return false;
        for (int k = 1; k <= kRowReach; ++k)
            for (int y : {r + k, r - k}) {
                if (y < 0 || y > kSearchLastRow || !GetLocationIsEnemy(side, x, y)) continue;
                const int v = GetLocationFlag(x, y);
                for (const auto& er : enemies) {
                    SolidersController* e = er.Get();
                    if (!e || e->GetIndex() != v || e->GetTargetEnemy()) continue;
                    s.SetTargetEnemy(e->gameObject(), false);
                    e->SetTargetEnemy(s.gameObject(), false);
                    return true;
                }
            }
        return false;
    };
    for (int k = 1; k <= kBehindColumns; ++k)
        if (tryColumn(left ? c - k : c + k)) return true;
    if (left) {
        for (int x = c + 1; x <= kSearchLastColumn; ++x)
            if (tryColumn(x)) return true;
    } else {
        for (int x = c - 1; x >= 1; --x)
            if (tryColumn(x)) return true;
    }
    return false;
}

// The same choice as the search, found from the cells that can qualify: only a cell the last
// rebuild wrote can hold an enemy, and only one whose mark is the index of an enemy still free.
bool WarSceneController::PairByCandidates(SolidersController& s, WhichSide side) {
    if (untargeted.empty()) return false;
    const int c = s.GetLocationX(), r = s.GetLocationY();
    // The first free enemy bearing a mark, in list order; null when none is left.
    auto freeEnemy = [this](int mark) -> SolidersController* {
        auto it = std::lower_bound(untargeted.begin(), untargeted.end(), mark,
                                   [](const Untargeted& u, int m) { return u.index < m; });
        for (; it != untargeted.end() && it->index == mark; ++it)
            if (!it->soldier->GetTargetEnemy()) return it->soldier;
        return nullptr;
    };
    int best = kNotSearched;
    SolidersController* chosen = nullptr;
    for (const Cell& cell : writtenCells) {
        const int rank = SearchRank(side, c, r, cell.x, cell.y);
        if (rank >= best || !GetLocationIsEnemy(side, cell.x, cell.y)) continue;
        if (SolidersController* e = freeEnemy(GetLocationFlag(cell.x, cell.y))) {
            best = rank;
            chosen = e;
        }
    }
    if (!chosen) return false;
    s.SetTargetEnemy(chosen->gameObject(), false);
    chosen->SetTargetEnemy(s.gameObject(), false);
    return true;
}

// ---- hit checks ----

bool WarSceneController::OnGenenralHitChecking(WhichSide side, int damage, Direction dir, int range, int xPos, int yPos) {
    const int xS = dir == Direction::Left ? xPos - range : xPos;
    const int xE = dir == Direction::Left ? xPos : xPos + range;
    for (int x = xS; x <= xE; ++x)
        if (GetLocationIsEnemy(side, x, yPos)) {
            CheckDamage(side, damage, 0, 1000, dir, xS, xE, yPos, false);
            return true;
        }
    return false;
}

bool WarSceneController::OnSoliderHitChecking(WhichSide side, int type, Direction dir, int range, int xPos, int yPos) {
    const int xS = dir == Direction::Left ? xPos - range : xPos;
    const int xE = dir == Direction::Left ? xPos : xPos + range;
    for (int x = xS; x <= xE; ++x)
        if (GetLocationIsEnemy(side, x, yPos)) {
            CheckDamage(side, 2, 1, type, dir, xS, xE, yPos, false);
            return true;
        }
    return false;
}

bool WarSceneController::OnMagicHitChecking(WhichSide side, int gDamage, engine::Rect region, bool isFire) {
    const Direction dir = engine::Random::Range(0, 2) == 0 ? Direction::Left : Direction::Right;
    const int xS = GetLocationPositionX(region.x), xE = GetLocationPositionX(region.x + region.width);
    const int yS = GetLocationPositionY(region.y), yE = GetLocationPositionY(region.y + region.height);
    for (int y = yS; y <= yE; ++y) CheckDamage(side, gDamage, -1, -1, dir, xS, xE, y, isFire);
    return true;
}

bool WarSceneController::CheckDamage(WhichSide side, int gDamage, int gType, int type, Direction dir, int xS, int xE,
                                     int yPos, bool isFire) {
    const WhichSide hitSide = Opposite(side);
    // Those in the span now; a death on the way takes a man out of the lists, not out of this blow.
    std::vector<Ref<SolidersController>> struck;
    for (const auto& ref : Soliders(hitSide))
        if (SolidersController* s = ref.Get(); s && s->GetLocationY() == yPos && s->GetLocationX() >= xS &&
                                              s->GetLocationX() <= xE &&
                                              std::find(struck.begin(), struck.end(), ref) == struck.end())
            struck.push_back(ref);
    for (const auto& ref : struck)
        if (SolidersController* s = ref.Get()) s->OnDamage(type, dir, isFire);
    if (GeneralController* g = GetGeneral(hitSide)) {
        const engine::Vec3 p = g->gameObject()->localPosition;
        const int gx = GetLocationPositionX(p.x), gy = GetLocationPositionY(p.y);
        if (gy == yPos && gx >= xS && gx <= xE) g->OnDamage(gDamage, gType, isFire);
    }
    return false;
}
