// ArmyPanelTest.cpp: the army command panel on real army objects: its rows by owner, prisoners
// and the city nearby, entering a city, the card, and the march destination chosen on the map.
#include <gtest/gtest.h>

#include "ExpeditionFixture.h"
#include "campaign/StrategyScene.h"
#include "state/ZhongWen.h"

using engine::Vec2;
using engine::Vec3;

namespace {

// Drives the army command panel with simulated taps on a loaded campaign, then checks the panel
// and the world records behind it. MakeArmy puts an army on the map, OpenArmy pauses the map and
// brings the army's panel up through the target list, and Choose taps one command row. Enter has
// to come first, because the helpers work on the objects of the loaded scene. Tests that loop over
// cases leave the map running at the end of each pass, so that the next army can be opened the
// same way.
class ArmyPanels : public campaigntest::ExpeditionFixture {
protected:
    // The first general becomes the commander, and an empty list gives -1. The record needs both
    // its place in the army list and a map object, since later steps reach the object through
    // armyCtrl.
    std::shared_ptr<ArmyInfo> MakeArmy(int king, std::vector<int> generals, Vec3 at) {
        auto army = std::make_shared<ArmyInfo>();
        army->king = king;
        army->generals = std::move(generals);
        army->commander = army->generals.empty() ? -1 : army->generals.front();
        army->pos = at;
        for (int g : army->generals) {
            GeneralInfo* r = Info().GetGeneralInfo(g);
            // The home city's list is edited while r->city still names it. Were the field cleared
            // first, the general would stay in the city's list and be in two places at once.
            CityInfo* home = r->city >= 0 ? Info().GetCityInfo(r->city) : nullptr;
            if (home) home->generals.erase(std::remove(home->generals.begin(), home->generals.end(), g), home->generals.end());
            r->king = king;
            r->city = -1;
        }
        Info().armys.push_back(army);
        ArmyController::MakeArmyObject(strategyscene::kArmyTemplate, army, Loop(), Road(), Flags());
        Step(1);
        return army;
    }
    // The army is the single target, so its panel is expected without tapping a list row; 0.45 s
    // gives it time to appear. The fatal assertion leaves this helper only, not the test that
    // called it.
    void OpenArmy(const std::shared_ptr<ArmyInfo>& army) {
        Loop()->SetGamePause();
        Targets()->AddArmyTarget(army);
        Targets()->Show();
        Seconds(0.45);
        ASSERT_TRUE(Shown(ArmyPanel()));
    }
    // The index here is the same one Choose takes, so the command constants also name positions in
    // this array.
    std::array<bool, 5> Rows() const {
        std::array<bool, 5> rows{};
        for (int i = 0; i < 5; ++i) rows[size_t(i)] = ArmyPanel()->commands[size_t(i)]->IsEnabled();
        return rows;
    }
    void Choose(int row) {
        TapOn(ArmyPanel()->commands[size_t(row)]->gameObject());
        Seconds(0.3);
    }
    static Vec3 CityAt(int c) { return Road()->GetCityPos(c); }
};

TEST_F(ArmyPanels, RowsFollowTheOwnerThePrisonersAndAnOwnCityStrictlyNearerThanThirty) {
    Enter();
    // Rows 0 to 2 follow the owner, row 3 also needs a prisoner and row 4 an own city nearby. At
    // distance 25 row 4 is on, at exactly 30 it is off, so the limit itself is excluded. A foreign
    // or ownerless city does not count, however near.
    const struct { const char* name; int king; Vec3 at; bool prisoner; std::array<bool, 5> rows; } cases[] = {
        {"own, 25 from its city", 0, CityAt(kOwn) + Vec3{25, 0, 0}, false, {true, true, true, false, true}},
        {"own, 30 from its city", 0, CityAt(kOwn) + Vec3{0, 30, 0}, true, {true, true, true, true, false}},
        {"own, beside a foreign city", 0, CityAt(kForeign) + Vec3{10, 0, 0}, false, {true, true, true, false, false}},
        {"own, at an empty city", 0, CityAt(kEmpty), false, {true, true, true, false, false}},
        {"foreign, at its own city", 1, CityAt(kForeign), true, {false, false, false, false, false}},
    };
    // Armies of earlier cases stay in the world, so each case takes a fresh general, 30 to 34.
    int general = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto army = MakeArmy(c.king, {general++}, c.at);
        if (c.prisoner) army->prisons = {60};
        OpenArmy(army);
        EXPECT_EQ(Rows(), c.rows);
        Back();
        Seconds(0.3);
        EXPECT_FALSE(Shown(ArmyPanel()));
        EXPECT_EQ(State(), StrategyController::State::Normal);
        CheckWorld();
    }
}

TEST_F(ArmyPanels, EnteringACityFillsItToTenAndAnEmptiedArmyHandsOverItsPrisonersAndMoney) {
    Enter();
    auto small = MakeArmy(0, {30, 31}, CityAt(kOwn) + Vec3{20, 0, 0});
    small->prisons = {60};
    small->money = 400;
    // A prisoner's record names the king who holds him; it must agree with the list of king 0's
    // army.
    Info().GetGeneralInfo(60)->prisonerIdx = 0;
    // Copied before the entry, because the city's record changes when the army hands over its 400.
    const int money = Info().GetCityInfo(kOwn)->money;
    OpenArmy(small);
    Choose(ArmyCommandsController::kIntoCity);
    EXPECT_EQ(State(), StrategyController::State::Normal);
    EXPECT_TRUE(Info().armys.empty());
    EXPECT_EQ(ArmyPanel()->armyInfo, nullptr);   // the record is not held past its removal
    const CityInfo& city = *Info().GetCityInfo(kOwn);
    // One general already in the city plus 30 and 31.
    EXPECT_EQ(city.generals.size(), 3u);
    EXPECT_EQ(city.prisons, std::vector<int>{60});
    EXPECT_EQ(city.money, money + 400);
    CheckWorld();

    // Seven generals at a city of the player holding nine: one goes in, six camp outside.
    Stock(kOwn, {0, 30, 31, 32, 33, 34, 35, 36, 37}, 0);
    auto big = MakeArmy(0, {40, 41, 42, 43, 44, 45, 46}, CityAt(kOwn) + Vec3{0, -20, 0});
    OpenArmy(big);
    Choose(ArmyCommandsController::kIntoCity);
    EXPECT_EQ(Info().GetCityInfo(kOwn)->generals.size(), 10u);
    // An army that still has generals stays listed, unlike the emptied one above.
    ASSERT_EQ(Info().armys.size(), 1u);
    EXPECT_EQ(big->generals.size(), 6u);
    EXPECT_EQ(big->armyCtrl->GetState(), ArmyController::Garrison);
    CheckWorld();
}

TEST_F(ArmyPanels, TheCardCountsCavalryForOwnArmiesAndHidesForeignFigures) {
    Enter();
    const ZhongWen& zw = ZhongWen::Instance();
    // Current and maximum cavalry differ on purpose: the 35 on the card includes the 15 present,
    // and counting the maximum of 20 would give 40.
    Info().GetGeneralInfo(30)->knightMax = 20;
    Info().GetGeneralInfo(30)->knightCur = 15;
    // The number of generals is shown for every owner, so it is no column here; the other figures
    // become dashes for armies that are not the player's.
    const struct { const char* name; int king; std::string kingName, troops, prisons, money, target; } cases[] = {
        {"own", 0, zw.GetKingName(0) + "军", "35", "1", "700", zw.GetCityName(kEmpty)},
        {"foreign", 1, zw.GetKingName(1) + "军", "---", "---", "---", "---"},
        {"remnant", Informations::Instance().kingNum, "盗贼军", "---", "---", "---", "---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto army = MakeArmy(c.king, {30, 31}, CityAt(kEmpty) + Vec3{40, 40, 0});
        army->prisons = {60};
        army->money = 700;
        // The commander is not the first general, so a card that took the front of the list would
        // show the wrong name.
        army->commander = 31;
        if (c.king == 0) army->cityTo = kEmpty;
        OpenArmy(army);
        const ACInformationController& card = *ArmyPanel()->infoCtrl.Get();
        EXPECT_EQ(card.kingName->text, c.kingName);
        EXPECT_EQ(card.commanderName->text, zw.GetGeneralName(31));
        EXPECT_EQ(card.targetcity->text, c.target);
        EXPECT_EQ(card.generalNum->text, "2");
        EXPECT_EQ(card.soldierNum->text, c.troops);
        EXPECT_EQ(card.prisonNum->text, c.prisons);
        EXPECT_EQ(card.money->text, c.money);
        Back();
        Seconds(0.3);
        // Clearing the list does not remove the map object, so that is destroyed separately. The
        // local pointer keeps the record alive while armyCtrl is read, and generals 30 and 31 are
        // then free for the next case.
        Info().armys.clear();
        engine::Destroy(army->armyCtrl->gameObject());
        Step(1);
    }
}

TEST_F(ArmyPanels, ADestinationTapSendsTheArmyAndSwapsItsCitiesOnlyForAReturn) {
    Enter();
    const int a = kOwn, b = 2, c = 3;
    struct Case { const char* name; int from, to, send, wantFrom; };
    // In the first case the army goes from A to B and is sent to A, its cityFrom, so the two swap:
    // from B, to A. With cityTo at -1 there is nothing to swap, and cityFrom stays A even when A
    // is the destination.
    const Case cases[] = {
        {"A to B, sent back to A", a, b, a, b},
        {"a new army to C", a, -1, c, a},
        {"a new army to its own city", a, -1, a, a},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto army = MakeArmy(0, {30}, CityAt(a) + Vec3{30, 30, 0});
        army->cityFrom = k.from;
        army->cityTo = k.to;
        OpenArmy(army);
        Choose(ArmyCommandsController::kMarch);
        ASSERT_TRUE(Shown(Choice()));
        EXPECT_EQ(State(), StrategyController::State::Pause);
        TapAt(FlagPoint(k.send));
        EXPECT_FALSE(Shown(Choice()));
        EXPECT_EQ(State(), StrategyController::State::Normal);
        EXPECT_EQ(army->cityFrom, k.wantFrom);
        EXPECT_EQ(army->cityTo, k.send);
        const ArmyController* object = army->armyCtrl.Get();
        EXPECT_EQ(object->GetState(), ArmyController::Running);
        ASSERT_FALSE(object->route.empty());
        // Only the last point is compared, since the army may have moved since the tap and a route
        // from its present place can begin differently.
        EXPECT_EQ(object->route.back(), Road()->GetRoute(object->gameObject()->Position(), k.send).back());
        Info().armys.clear();
        engine::Destroy(army->armyCtrl->gameObject());
        Step(1);
    }
}

TEST_F(ArmyPanels, OneRowChoicePerOpeningAndAReleaseWithoutItsPressChoosesNothing) {
    Enter();
    auto army = MakeArmy(0, {30}, CityAt(kOwn) + Vec3{40, 40, 0});
    OpenArmy(army);
    // The handler is called directly, so that both choices fall within one frame and no closing
    // panel can stand between them.
    ArmyPanel()->OnCommandsButtonClickHandler(ArmyCommandsController::kGarrison);
    ArmyPanel()->OnCommandsButtonClickHandler(ArmyCommandsController::kMarch);   // too late
    Seconds(0.3);
    EXPECT_EQ(army->armyCtrl->GetState(), ArmyController::Garrison);
    EXPECT_FALSE(Shown(Choice()));
    EXPECT_EQ(State(), StrategyController::State::Normal);

    // The choice opens while a press is held; its release over a flag is not a tap of the choice's.
    backend.Press(FlagPoint(kEmpty));
    Step(1);
    Loop()->SetGamePause();
    Choice()->SetArmy(army);
    Step(1);
    backend.Release();
    Step(2);
    EXPECT_TRUE(Shown(Choice()));
    EXPECT_EQ(army->cityTo, -1);
    // A press and release that both happen while the choice is open do pick the flag, and the
    // garrisoned army marches.
    TapAt(FlagPoint(kEmpty));
    EXPECT_EQ(army->cityTo, kEmpty);
    EXPECT_EQ(army->armyCtrl->GetState(), ArmyController::Running);
}

TEST_F(ArmyPanels, DraggingWhileChoosingPansTheMapPastFiveUnitsAndClampsItAndBackKeepsTheRoute) {
    Enter();
    auto army = MakeArmy(0, {30}, CityAt(kOwn));
    army->cityTo = -1;
    OpenArmy(army);
    Choose(ArmyCommandsController::kMarch);
    ASSERT_TRUE(Shown(Choice()));
    const Vec3 start = Camera()->Position();
    const Vec2 from = FlagPoint(kEmpty);   // a drag that starts and ends on a flag picks nothing
    backend.Press(from);
    Step(1);
    // Exactly 5 units still counts as a tap; 5.1 starts the drag.
    backend.Move(from + Vec2{5, 0});
    Step(1);
    EXPECT_FALSE(Choice()->isMouseMove);
    backend.Move(from + Vec2{5.1f, 0});
    Step(1);
    EXPECT_TRUE(Choice()->isMouseMove);
    EXPECT_EQ(Camera()->Position(), start);   // the first units are not applied
    backend.Move(from + Vec2{-40, 10});
    Step(1);
    // The camera moves against the finger: from +5.1 to -40 is -45.1 across, so x grows by 45.1,
    // and 10 up lowers y by 10.
    EXPECT_FLOAT_EQ(Camera()->Position().x, start.x + 45.1f);
    EXPECT_FLOAT_EQ(Camera()->Position().y, start.y - 10);
    backend.Move(from + Vec2{-2000, 2000});
    Step(1);
    EXPECT_FLOAT_EQ(Camera()->Position().x, 320);
    EXPECT_FLOAT_EQ(Camera()->Position().y, -240);
    // The flag's screen point is computed anew, because the map has moved under it since the
    // press.
    backend.Move(FlagPoint(kEmpty));
    Step(1);
    backend.Release();
    Step(1);
    EXPECT_TRUE(Shown(Choice()));   // a release after a drag chooses nothing
    EXPECT_EQ(army->cityTo, -1);

    Back();
    EXPECT_FALSE(Shown(Choice()));
    EXPECT_EQ(State(), StrategyController::State::Normal);
    EXPECT_EQ(army->cityTo, -1);   // a new army stays at its city
    EXPECT_TRUE(army->armyCtrl->route.empty());
}

}  // namespace
