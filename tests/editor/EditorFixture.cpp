// EditorFixture.cpp: the fixture world, the world checker and the editor's test harness.
#include "EditorFixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "editor/CMPopupList.h"
#include "editor/CMTemplates.h"
#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "saves/RecordController.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/SceneStatics.h"

namespace edtest {

namespace {

// Puts the process-wide state back to its start. SetUp and TearDown both call it, so a test
// neither inherits a world or an open list nor leaves one behind.
void ResetStatics() {
    Informations::Reset();
    ResetGameStatics();
    CheatMakerController::ResetForTests();
    CMPopupList::isShowDropList = false;
}

// Derives level, strength and intellect from the index so that neighbours differ: general 41 gets
// level 6, strength 81 and intellect 71. King, city and captor keep their defaults, which is what
// makes a general free. Current values lie below their maxima, so a panel that filled them up
// would show in WorldFingerprint.
GeneralInfo MakeGeneral(int g) {
    GeneralInfo x;
    x.level = 5 + g % 20;
    x.experience = 0;
    x.strength = 40 + g % 60;
    x.intellect = 30 + g % 70;
    x.healthMax = 100;
    x.healthCur = 90;
    x.manaMax = 50;
    x.manaCur = 40;
    x.soldierMax = 50;
    x.soldierCur = 30;
    x.arms = x.armsCur = 1;
    x.formation = x.formationCur = 1;
    x.equipment = -1;
    // -1 marks an empty tactic slot, as it marks no weapon in equipment above.
    x.magic = {-1, -1, -1, -1};
    return x;
}

}  // namespace

// Writes plain records first and links them last. Owners, prefects and each general's own king and
// city are set by hand; the lists inside city and king records are not filled here but left to the
// two Init calls at the end.
void BuildFixtureWorld() {
    Informations::Reset();
    Informations& info = Informations::Instance();
    Controller::MODSelect = 4;
    Controller::kingIndex = 0;
    Controller::historyTime = 195;
    // Set before the loops below, which use it as their bound.
    info.kingNum = Informations::modKingNum[4];   // 5; slot 5 is the remnant king
    const int remnant = info.kingNum;
    // Indexed by king. King 3's entry is 41, who is placed among city 0's prisoners below, and
    // that king's record is marked inactive.
    const int monarchs[] = {0, 10, 20, 41, 40};
    for (int k = 0; k < info.kingNum; ++k) {
        KingInfo king;
        king.active = k == 3 ? 0 : 1;
        king.generalIdx = monarchs[k];
        info.SetKingInfo(k, king);
    }
    // The remnant sits one past the last king, with a default record. Code that must include it
    // therefore loops up to and including kingNum.
    info.SetKingInfo(remnant, KingInfo());

    // Must come before the edits below, since it replaces whole records and would wipe them.
    for (int g = 0; g < info.generalNum; ++g) info.SetGeneralInfo(g, MakeGeneral(g));
    // Gives the record in the table itself, so an assignment through it changes the world
    // directly.
    auto general = [&](int g) -> GeneralInfo& { return *info.GetGeneralInfo(g); };
    // Three slot shapes: free slots at the end, all four full, and a gap in front of a held
    // tactic.
    general(0).magic = {1, 2, -1, -1};
    general(1).magic = {3, 4, 5, 6};
    general(2).magic = {-1, 7, -1, -1};
    general(0).equipment = 9;

    struct Station { int city, king, prefect; std::vector<int> generals, prisoners; };
    const Station stations[] = {
        {0, 0, 0, {0, 1, 2}, {30, 41}},
        {1, 0, 3, {3, 4}, {}},
        {2, 0, 5, {5}, {}},
        {3, 1, 10, {10, 11, 12}, {}},
        {4, 1, 13, {13}, {}},
        {5, 2, 21, {20, 21}, {}},
        {6, 2, 22, {22}, {}},
        {7, remnant, 50, {50, 51}, {}},
    };
    // Cities start without owner or prefect, and the stations then claim 0 to 7. Money and
    // population follow the index, so city 4 has 504 and 10400 and a mix-up of cities is visible.
    for (int c = 0; c < info.cityNum; ++c) {
        CityInfo city;
        city.king = -1;
        city.prefect = -1;
        city.population = 10000 + 100 * c;
        city.money = 500 + c;
        city.reservist = 100;
        city.reservistMax = 200;
        city.defense = 300;
        info.SetCityInfo(c, city);
    }
    // Every prisoner's own king, where it is not the king of the general's index band.
    const std::map<int, int> ownKing = {{30, 1}, {41, 3}, {6, 0}, {16, 1}};
    for (const Station& s : stations) {
        CityInfo& city = *info.GetCityInfo(s.city);
        city.king = s.king;
        city.prefect = s.prefect;
        for (int g : s.generals) {
            general(g).king = s.king;
            general(g).city = s.city;
        }
        for (int p : s.prisoners) {
            // The at call throws for a prisoner missing from ownKing, so a new prisoner in either
            // table needs an entry there.
            general(p).king = ownKing.at(p);
            general(p).city = s.city;
            // Holds the captor's king, not the place: prisoner 30 in city 0 has city 0, king 1 and
            // prisonerIdx 0.
            general(p).prisonerIdx = s.king;
        }
    }

    struct March { int king, from, commander; std::vector<int> generals, prisoners; };
    const March marches[] = {
        {1, 3, 14, {14, 15}, {6}},
        {2, 5, 23, {23}, {16}},
        {4, 7, 40, {40, 42}, {}},
    };
    // No city is written for an army's generals or prisoners. ExpectConsistentWorld wants -1 for
    // the generals, so this relies on the default of GeneralInfo.
    for (const March& m : marches) {
        auto army = std::make_shared<ArmyInfo>();
        army->king = m.king;
        army->cityFrom = m.from;
        army->commander = m.commander;
        army->money = 1000;
        army->pos = {10, 20, 0};
        army->generals = m.generals;
        army->prisons = m.prisoners;
        for (int g : m.generals) general(g).king = m.king;
        for (int p : m.prisoners) {
            general(p).king = ownKing.at(p);
            general(p).prisonerIdx = m.king;
        }
        info.armys.push_back(army);
    }
    // Linking comes last because it needs the finished records of kings, generals, cities and
    // armies.
    info.InitKingInfo();
    info.InitCityInfo();
}

// Uses EXPECT throughout, so one call reports each breach it meets instead of stopping at the
// first. It reads the tables and changes nothing.
void ExpectConsistentWorld() {
    Informations& info = Informations::Instance();
    std::map<int, int> held;   // prisoner -> lists holding him
    // Shared by cities and armies: checks each prisoner against his holder's king and counts the
    // sighting in held, which the later loop over all generals compares with prisonerIdx.
    auto holds = [&](const std::vector<int>& prisons, int holderKing, const std::string& where) {
        for (int p : prisons) {
            ++held[p];
            const GeneralInfo& g = *info.GetGeneralInfo(p);
            EXPECT_EQ(g.prisonerIdx, holderKing) << "prisoner " << p << " in " << where;
            EXPECT_NE(g.king, holderKing) << "prisoner " << p << " held by his own king in " << where;
        }
    };
    for (int c = 0; c < info.cityNum; ++c) {
        const CityInfo& city = *info.GetCityInfo(c);
        const std::string where = "city " + std::to_string(c);
        // Counting to exactly 1 also catches a prefect who is listed twice.
        EXPECT_TRUE(city.prefect == -1 || std::count(city.generals.begin(), city.generals.end(), city.prefect) == 1)
            << where << " prefect " << city.prefect;
        // Checked from list to record only. A general may name a city that does not list him, as
        // one does who moves into a city without owner.
        for (int g : city.generals) {
            const GeneralInfo& x = *info.GetGeneralInfo(g);
            EXPECT_EQ(x.city, c) << "general " << g << " listed in " << where;
            EXPECT_EQ(x.king, city.king) << "general " << g << " listed in " << where;
            EXPECT_EQ(x.prisonerIdx, -1) << "general " << g << " listed in " << where;
        }
        holds(city.prisons, city.king, where);
    }
    for (size_t a = 0; a < info.armys.size(); ++a) {
        const ArmyInfo& army = *info.armys[a];
        const std::string where = "army " + std::to_string(a);
        EXPECT_FALSE(army.generals.empty()) << where;
        EXPECT_EQ(std::count(army.generals.begin(), army.generals.end(), army.commander), 1) << where << " commander";
        for (int g : army.generals) {
            EXPECT_EQ(info.GetGeneralInfo(g)->king, army.king) << "general " << g << " in " << where;
            EXPECT_EQ(info.GetGeneralInfo(g)->city, -1) << "general " << g << " in " << where;
        }
        holds(army.prisons, army.king, where);
    }
    for (int g = 0; g < info.generalNum; ++g) {
        const bool prisoner = info.GetGeneralInfo(g)->prisonerIdx != -1;
        // The index operator yields 0 for a general no list holds. Prisoner 30 in city 0 gives 1
        // against 1; a captive filed in two lists gives 2 and one left out gives 0, and both fail.
        // The test is for -1, since 0 is a valid captor.
        EXPECT_EQ(held[g], prisoner ? 1 : 0) << "general " << g << " prisonerIdx " << info.GetGeneralInfo(g)->prisonerIdx;
    }
    for (int k = 0; k < info.kingNum; ++k) {
        const KingInfo& king = *info.GetKingInfo(k);
        // A fallen king is skipped: his monarch may be a prisoner or free by now.
        if (king.active == 1) {
            EXPECT_EQ(info.GetGeneralInfo(king.generalIdx)->king, k) << "monarch of king " << k;
        }
    }
    // Includes the remnant at kingNum. The listed cities are sorted because their filing order
    // varies, while owned is built in ascending order; comparing whole vectors also exposes a city
    // filed twice.
    for (int k = 0; k <= info.kingNum; ++k) {
        std::vector<int> listed = info.GetKingInfo(k)->cities, owned;
        std::sort(listed.begin(), listed.end());
        for (int c = 0; c < info.cityNum; ++c)
            if (info.GetCityInfo(c)->king == k) owned.push_back(c);
        EXPECT_EQ(listed, owned) << "cities of king " << k;
    }
}

// Flattens the records to text, so that a test can compare the state before and after with one
// string comparison. An army's position is not part of it.
std::string WorldFingerprint() {
    Informations& info = Informations::Instance();
    std::ostringstream out;
    // Brackets and commas keep lists apart that share their digits, such as 1,23 and 12,3.
    auto list = [&](const std::vector<int>& v) {
        out << '[';
        for (int x : v) out << x << ',';
        out << ']';
    };
    out << "player " << Controller::kingIndex << '\n';
    for (int k = 0; k <= info.kingNum; ++k) {
        const KingInfo& king = *info.GetKingInfo(k);
        // A copy is sorted, so the live list keeps its order. The king's generals are written as
        // they stand, so a change in their order does count.
        std::vector<int> cities = king.cities;
        std::sort(cities.begin(), cities.end());
        out << "K" << k << ' ' << king.active << ' ' << king.generalIdx << ' ';
        list(cities);
        list(king.generals);
        out << '\n';
    }
    for (int c = 0; c < info.cityNum; ++c) {
        const CityInfo& x = *info.GetCityInfo(c);
        out << "C" << c << ' ' << x.king << ' ' << x.prefect << ' ' << x.population << ' ' << x.money << ' ' << x.reservist
            << ' ' << x.reservistMax << ' ' << x.defense << ' ';
        list(x.objects);
        list(x.generals);
        list(x.prisons);
        out << '\n';
    }
    for (int g = 0; g < info.generalNum; ++g) {
        const GeneralInfo& x = *info.GetGeneralInfo(g);
        out << "G" << g;
        for (int v : {x.active, x.king, x.city, x.prisonerIdx, x.loyalty, x.job, x.equipment, x.strength, x.intellect,
                      x.experience, x.level, x.healthMax, x.healthCur, x.manaMax, x.manaCur, x.soldierMax, x.soldierCur,
                      x.knightMax, x.knightCur, x.arms, x.armsCur, x.formation, x.formationCur, x.escape})
            out << ' ' << v;
        for (int m : x.magic) out << ' ' << m;
        out << '\n';
    }
    for (const auto& a : info.armys) {
        out << "A " << a->king << ' ' << a->cityFrom << ' ' << a->cityTo << ' ' << a->commander << ' ' << a->money << ' ';
        list(a->generals);
        list(a->prisons);
        out << '\n';
    }
    return out.str();
}

// ---- harness ----

void EditorTest::SetUp() {
    EngineFixture::SetUp();
    engine::Screen::SetSize(640, 480);
    engine::Settings::Reload();
    ResetStatics();
    engine::Scenes::Clear();
    engine::Templates::Clear();
    engine::Scenes::Register("StartScene", 0, [] { engine::GameObject::Create("Title"); });
    // Comes after both Clear calls, which would drop what it registers.
    cmtemplates::RegisterCheatMaker();
}

void EditorTest::TearDown() {
    EngineFixture::TearDown();
    ResetStatics();
    engine::Scenes::Clear();
    engine::Templates::Clear();
}

// The world is wiped between saving and loading, so whatever a test sees has gone through the
// record. Without the wipe, a field lost in the save could still be standing in memory and go
// unnoticed.
void EditorTest::LoadFixtureSlot() {
    BuildFixtureWorld();
    ASSERT_TRUE(RecordController::Instance().SaveRecord(kSlot, nullptr));
    Informations::Reset();
    Controller::ResetForTests();
    ASSERT_TRUE(RecordController::Instance().LoadRecord(kSlot, nullptr));
    Editor().recordIndex = kSlot;
}

void EditorTest::OpenEditor() {
    engine::Scenes::Load(cmtemplates::kScene);
    RunFor(1.0);
    ASSERT_EQ(engine::Scenes::Current(), cmtemplates::kScene);
}

void EditorTest::Open(CheatMakerController::State screen) {
    CMMainMenu* menu = Menu();
    ASSERT_NE(menu, nullptr);
    switch (screen) {
        case CheatMakerController::State::KingMode: Tap(menu->btn_king.Get()); break;
        case CheatMakerController::State::CityMode: Tap(menu->btn_city.Get()); break;
        case CheatMakerController::State::GeneralMode: Tap(menu->btn_general.Get()); break;
        // These two states have no button on the main menu, so asking for them is a mistake in the
        // test.
        case CheatMakerController::State::Null:
        case CheatMakerController::State::MainMenu: FAIL() << "not a panel";
    }
    RunFor(1.0);
    ASSERT_EQ(Editor().state, screen);
}

void EditorTest::ReturnToMenu() {
    Tap(Editor().buttonReturn.Get());
    RunFor(1.0);
}

// Falls back to the arithmetic for a 640 by 480 screen when there is no main camera: the point
// (100, -40) becomes (420, 200).
engine::Vec2 EditorTest::At(engine::Vec2 world) {
    if (const engine::Camera* cam = engine::Camera::Main()) return cam->WorldToScreenPoint({world.x, world.y, 0});
    return {world.x + 320, world.y + 240};
}

engine::Vec2 EditorTest::CentreOf(engine::GameObject* o) {
    const auto* box = o ? o->GetComponent<engine::BoxCollider>() : nullptr;
    if (!box) {
        // Records the failure and returns the origin, so a tap that follows lands in the middle of
        // the screen instead of dereferencing null.
        ADD_FAILURE() << "no collider to tap on " << (o ? o->name : "a missing object");
        return {};
    }
    const engine::Rect r = box->WorldRectXY();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

void EditorTest::Tap(engine::Vec2 world) {
    backend.Tap(At(world));
    Step(2);
}

void EditorTest::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    backend.Press(At(from));
    Step();
    // Moves in equal parts with a frame after each, so the editor sees a path and not a jump. Four
    // steps give t of 0.25, 0.5, 0.75 and 1, the last exactly on the target; steps must be at
    // least 1 to get there.
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        backend.Move(At({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
        Step();
    }
    backend.Release();
    Step();
}

void EditorTest::PickRow(CMPopupList* list, int row) {
    ASSERT_NE(list, nullptr);
    // A list that is already open is left alone and not tapped again.
    if (!list->IsDropDownShown()) Tap(list->buttonPopupList.Get());
    ASSERT_TRUE(list->IsDropDownShown());
    // Brings the row into view first; the check below makes sure it is active before its collider
    // is tapped.
    list->scrollArea->ShowChild(row);
    ASSERT_TRUE(list->items[row]->ActiveInHierarchy());
    Tap(list->items[row].Get());
}

namespace {
// Null when the panel is missing or lacks the component, so callers can assert on the result.
template <class T>
T* PanelComponent(const engine::Ref<engine::GameObject>& panel) {
    return panel ? panel->GetComponent<T>() : nullptr;
}
}  // namespace

CMMainMenu* EditorTest::Menu() const { return PanelComponent<CMMainMenu>(Editor().mainMenu); }
CMKingPanel* EditorTest::KingPanel() const { return PanelComponent<CMKingPanel>(Editor().kingPanel); }
CMCityPanel* EditorTest::CityPanel() const { return PanelComponent<CMCityPanel>(Editor().cityPanel); }
CMGeneralPanel* EditorTest::GeneralPanel() const { return PanelComponent<CMGeneralPanel>(Editor().generalPanel); }

std::vector<std::string> EditorTest::Tips() const {
    std::vector<std::string> out;
    engine::GameObject* cam = engine::GameObject::Find(cmtemplates::kEventCamera);
    // Without the event camera there is nowhere to look, and the result is empty, the same as for
    // no tips.
    if (!cam) return out;
    for (engine::GameObject* child : cam->Children())
        if (child->name == "Tips")
            if (auto* label = child->FirstChild()->GetComponent<engine::SpriteFont>()) out.push_back(label->text);
    return out;
}

}  // namespace edtest
