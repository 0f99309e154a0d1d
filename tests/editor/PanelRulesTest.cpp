// The king, city and general panels' rules on the fixture world: owner changes, moves out of cities
// and armies, refusals, tactic slots, level bands, the troop split, and showing without writing.
#include <gtest/gtest.h>

#include <algorithm>

#include "EditorFixture.h"
#include "editor/CMRules.h"
#include "engine/Utf8.h"
#include "saves/RecordController.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/ZhongWen.h"

using State = CheatMakerController::State;

namespace edtest {
namespace {

// Base of the panel tests: each starts at the main menu with the fixture world loaded from the
// slot. Tests change the world through the panels' handlers or by hand input and read the result
// from the records.
class PanelRules : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Loaded before the editor opens, so that the scene starts on a complete world.
        LoadFixtureSlot();
        OpenEditor();
    }
    // The slot's world again, the panels as they are.
    void Reload() { ASSERT_TRUE(RecordController::Instance().LoadRecord(kSlot, nullptr)); }
    // Like C and K below, looks the record up on each call, so it also reads the right one after
    // Reload has replaced the world.
    static GeneralInfo& G(int g) { return *Informations::Instance().GetGeneralInfo(g); }
    static CityInfo& C(int c) { return *Informations::Instance().GetCityInfo(c); }
    static KingInfo& K(int k) { return *Informations::Instance().GetKingInfo(k); }
    static bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
    const ZhongWen& text = ZhongWen::Instance();
};

// ---- king panel ----

TEST_F(PanelRules, TheKingPanelListsTheStandingKingsAndSetsThePlayersKing) {
    // Set before the panel opens, since the row checked below is the one it selects on opening.
    Controller::kingIndex = 2;
    Open(State::KingMode);
    CMKingPanel* panel = KingPanel();
    EXPECT_EQ(panel->kingIdxList, (std::vector<int>{0, 1, 2, 4}));   // 3 has fallen, 5 is the remnant
    EXPECT_EQ(panel->kingPopupList->selectIndex, 2);
    EXPECT_EQ(panel->kingPopupList->labelSelection->text, cm::KingRowText(2));
    // Row 3 is king 4, because fallen king 3 has no row. This is where row and king number part,
    // so a panel storing the row itself would be caught.
    PickRow(panel->kingPopupList.Get(), 3);
    EXPECT_EQ(Controller::kingIndex, 4);
}

TEST_F(PanelRules, TwoCharacterKingNamesAreSpreadByTwoBlanks) {
    for (int k = 0; k < Informations::Instance().kingNum; ++k) {
        const std::string name = text.GetKingName(k), row = cm::KingRowText(k);
        SCOPED_TRACE(name);
        // Lengths are counted in characters, not bytes: a name of two becomes a row of four, with
        // its first character still in front.
        if (engine::utf8::Length(name) == 2) EXPECT_EQ(engine::utf8::Length(row), 4);
        else EXPECT_EQ(row, name);
        EXPECT_EQ(engine::utf8::Substring(row, 0, 1), engine::utf8::Substring(name, 0, 1));
    }
}

// ---- city panel ----

TEST_F(PanelRules, CityOwnerChanges) {
    Open(State::CityMode);
    CMCityPanel* panel = CityPanel();
    const struct { int city, king; bool accepted; const char* tip; } cases[] = {
        {9, 1, true, nullptr},                         // without owner: now king 1's
        {1, 2, true, nullptr},                         // its generals follow the city
        {0, 0, true, nullptr},                         // its own owner, though his monarch is prefect
        {7, 4, true, nullptr},                         // the remnant's city to a king without cities
        {0, 1, false, "cheatCanNotSelect"},            // the owner's monarch is its prefect
        {5, 0, false, "cheatCanNotSelect"},            // the owner's monarch is stationed there, not prefect
    };
    // The cases run on one open panel, and Reload undoes the previous case, so their order does
    // not matter to the records.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "city " << c.city << " to king " << c.king);
        Reload();
        ASSERT_TRUE(panel->cityPopupList->OnItemSelected(c.city));
        const int oldOwner = C(c.city).king;
        // Taken after the city is selected, so that only the king's pick lies between the two
        // fingerprints.
        const std::string before = WorldFingerprint();
        const size_t tips = Tips().size();
        // Goes through the list and not straight to the panel's handler, so the list's own
        // selection after a refusal is tested as well. RowOf turns the king into his row: king 4
        // is row 3.
        EXPECT_EQ(panel->kingPopupList->OnItemSelected(cm::RowOf(panel->kingIdxList, c.king)), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(C(c.city).king, c.king);
            // A city that is accepted is filed at the end of its owner's list, even when the owner
            // stays the same.
            EXPECT_EQ(K(c.king).cities.back(), c.city);
            // Skips a city that had no owner (-1) and one given to its own owner, who rightly
            // still lists it. The remnant, number 5, is checked like the others.
            if (oldOwner != c.king && oldOwner >= 0) {
                EXPECT_FALSE(Has(K(oldOwner).cities, c.city));
            }
            for (int g : C(c.city).generals) EXPECT_EQ(G(g).king, c.king) << g;
            // Compared with the count from before the pick, as the panel and its tips carry over
            // from case to case.
            EXPECT_EQ(Tips().size(), tips);
        } else {
            EXPECT_EQ(WorldFingerprint(), before);
            EXPECT_EQ(Tips().back(), text.cheatCanNotSelect);
            // A refused pick must not stay on display: the list returns to the owner's row.
            EXPECT_EQ(panel->kingPopupList->selectIndex, cm::RowOf(panel->kingIdxList, oldOwner));
        }
        ExpectConsistentWorld();
    }
}

TEST_F(PanelRules, ACityChangingHandsChangesItsPrisonersCaptorAndFreesTheNewOwnersOwn) {
    Open(State::GeneralMode);
    // General 0 is king 0's monarch and prefect of city 0, and while he is there a new owner is
    // refused. Moving him to city 1 clears the way for the change below.
    GeneralPanel()->OnGeneralSelectChange(0);   // the monarch moves to his other city
    ASSERT_TRUE(GeneralPanel()->OnCitySelectChange(1));
    // The prefect's post passes to the first general left in the city.
    EXPECT_EQ(C(0).prefect, C(0).generals.front());
    ReturnToMenu();
    Open(State::CityMode);
    CMCityPanel* panel = CityPanel();
    ASSERT_TRUE(panel->OnCitySelectChange(0));
    ASSERT_TRUE(panel->OnKingSelectChange(cm::RowOf(panel->kingIdxList, 1)));
    // 30 was king 1's own: free in his service there. 41, the fallen king's monarch, is king 1's prisoner.
    EXPECT_EQ(G(30).prisonerIdx, -1);
    EXPECT_EQ(G(30).king, 1);
    EXPECT_TRUE(Has(C(0).generals, 30));
    // The captor changes from king 0 to king 1 along with the city, while 41 stays in its prisoner
    // list.
    EXPECT_EQ(G(41).prisonerIdx, 1);
    EXPECT_EQ(C(0).prisons, (std::vector<int>{41}));
    ExpectConsistentWorld();
}

TEST_F(PanelRules, NoCityChosenMeansTipsAndNoChanges) {
    Open(State::CityMode);
    CMCityPanel* panel = CityPanel();
    const std::string before = WorldFingerprint();
    // Refused with a single tip, because there is no city to give to the king.
    EXPECT_FALSE(panel->OnKingSelectChange(0));
    EXPECT_EQ(Tips(), (std::vector<std::string>{text.cheatSelectCity}));
    panel->sliderMoney->SetValue(0.9f);
    panel->OnMoneyValueChange();   // as a drag would
    panel->OnReservistValueChange();
    // Neither slider handler may write a value when no city is chosen, although the money slider
    // really stands at 0.9.
    EXPECT_EQ(WorldFingerprint(), before);
}

TEST_F(PanelRules, CitySlidersWriteTheirScaledValues) {
    Open(State::CityMode);
    CMCityPanel* panel = CityPanel();
    ASSERT_TRUE(panel->OnCitySelectChange(4));
    // A drag along the money slider, the whole way.
    const engine::Vec2 left = CentreOf(panel->sliderMoney.Get()->gameObject()) - engine::Vec2{100, 0};
    Drag(left, left + engine::Vec2{300, 0});
    EXPECT_EQ(C(4).money, 999999);
    EXPECT_EQ(panel->labelMoney->text, "999999");

    const struct { float value; int reservist, reservistMax; } cases[] = {
        {0.5f, 499, 499},   // above the maximum of 200: raised
        {0.1f, 99, 499},    // lowered: the maximum stays
    };
    // The second case builds on the first: 499 is the maximum that the first one raised. The
    // values are cut, not rounded: 0.5 of 999 is 499.5 and gives 499, and 0.1 gives 99.
    for (const auto& c : cases) {
        panel->sliderReservist->SetValue(c.value);
        panel->OnReservistValueChange();
        EXPECT_EQ(C(4).reservist, c.reservist);
        EXPECT_EQ(C(4).reservistMax, c.reservistMax);
    }
    panel->sliderDefense->SetValue(1);
    panel->OnDefenseValueChange();
    panel->sliderPopulation->SetValue(0.25f);
    panel->OnPopulationValueChange();
    EXPECT_EQ(C(4).defense, 999);
    // A quarter of 999999 is 249999.75, again cut to the whole number.
    EXPECT_EQ(C(4).population, 249999);
}

TEST_F(PanelRules, ShowingACityWritesNothingAndValuesBeyondTheRangeStandAtTheEnd) {
    // Written straight into the record, beyond what the sliders can reach (999999 for money, 999
    // for defense), and before the fingerprint is taken.
    C(6).money = 1500000;
    C(6).defense = 5000;
    Open(State::CityMode);
    CMCityPanel* panel = CityPanel();
    const std::string before = WorldFingerprint();
    for (int c = 0; c < Informations::cityNum; ++c) ASSERT_TRUE(panel->cityPopupList->OnItemSelected(c));
    ASSERT_TRUE(panel->cityPopupList->OnItemSelected(6));
    // Refiling the shown city changes the order of its owner's list, which the fingerprint sorts
    // away; anything else written would show.
    EXPECT_EQ(WorldFingerprint(), before);
    EXPECT_TRUE(Tips().empty());
    EXPECT_FLOAT_EQ(panel->sliderMoney->Value(), 1.0f);
    EXPECT_FLOAT_EQ(panel->sliderDefense->Value(), 1.0f);
    // The label shows the record's true value although the slider is pinned at its end. Writing
    // the slider's value back would cut the money to 999999.
    EXPECT_EQ(panel->labelMoney->text, "1500000");
    // The city shown is filed again at the end of its owner's list.
    EXPECT_EQ(K(2).cities.back(), 6);
    ASSERT_TRUE(panel->cityPopupList->OnItemSelected(9));
    EXPECT_EQ(panel->kingPopupList->selectIndex, -1);   // no owner: an empty king field
    EXPECT_EQ(panel->kingPopupList->labelSelection->text, "");
}

// ---- general panel ----

class GeneralRules : public PanelRules {
protected:
    // The panel is fetched once it is open and kept for the whole test. Reload changes the world
    // beneath it, so tests select their general again afterwards.
    void SetUp() override {
        PanelRules::SetUp();
        Open(State::GeneralMode);
        panel = GeneralPanel();
    }
    // Turns a king's number into his row in the panel's list, which leaves out fallen kings.
    int KingRow(int k) const { return cm::RowOf(panel->kingIdxList, k); }
    CMGeneralPanel* panel = nullptr;
};

TEST_F(GeneralRules, AMonarchKeepsHisKingAndMovesOnlyAmongHisOwnCities) {
    const struct { int general; bool city; int target; bool accepted; const char* why; } cases[] = {
        {0, false, 1, false, "another king"},
        {0, true, 3, false, "a city of another king"},
        {0, true, 9, false, "a city without owner"},
        {20, true, 3, false, "a stationed monarch, not prefect"},
        {0, false, 0, true, "his own king"},
        {0, true, 2, true, "his own king's city"},
        {40, true, 4, false, "a monarch in an army, a city of another king"},
    };
    // The target is a city number or a king number depending on the city flag, and only a king
    // needs translating to a row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Reload();
        ASSERT_TRUE(panel->OnGeneralSelectChange(c.general));
        const std::string before = WorldFingerprint();
        const bool accepted = c.city ? panel->OnCitySelectChange(c.target) : panel->OnKingSelectChange(KingRow(c.target));
        EXPECT_EQ(accepted, c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(WorldFingerprint(), before);
            // The two lists refuse with different tips, so the tip also shows which rule spoke.
            EXPECT_EQ(Tips().back(), c.city ? text.cheatFailChangeCity : text.cheatFailChangeKing);
        } else if (c.city) {
            EXPECT_EQ(G(c.general).city, c.target);
            EXPECT_TRUE(Has(C(c.target).generals, c.general));
        }
        ExpectConsistentWorld();
    }
}

TEST_F(GeneralRules, MovesOutOfCitiesAndArmiesKeepThemConsistent) {
    struct Move { int general; bool city; int target; };
    const struct { const char* what; std::vector<Move> moves; } cases[] = {
        {"a prefect leaves: the first who stays follows", {{3, true, 9}}},
        {"the last general leaves: no owner, no prefect", {{5, false, 1}}},
        {"a city emptied frees its prisoners", {{1, true, 1}, {2, true, 1}, {0, true, 1}}},
        {"a commander leaves his army", {{14, false, 0}}},
        {"an army's last general leaves: it is dissolved", {{23, true, 9}}},
        {"a prisoner in a city goes to his own king's city", {{30, true, 4}}},
        {"a prisoner in an army joins another king", {{6, false, 2}}},
        {"a free general into a city of a king", {{60, true, 5}}},
        {"a free general into a city without owner stands unlisted", {{61, true, 20}}},
        {"another king's general makes an empty city his king's", {{11, true, 12}}},
        {"the remnant's general to a king", {{51, false, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reload();
        // The world is checked after each single move, so the steps in between must be consistent
        // too, such as city 0 while its prefect is the last general left.
        for (const Move& m : c.moves) {
            ASSERT_TRUE(panel->OnGeneralSelectChange(m.general));
            ASSERT_TRUE(m.city ? panel->OnCitySelectChange(m.target) : panel->OnKingSelectChange(KingRow(m.target)));
            ExpectConsistentWorld();
        }
    }
    // The last row left the world as it stands now; a few of the rows' effects, looked at in turn.
    Reload();
    panel->OnGeneralSelectChange(3);
    panel->OnCitySelectChange(9);
    // City 1 held 3 and 4, so 4 takes over as prefect. City 9 had no owner and falls to king 0,
    // with the newcomer 3 as its prefect.
    EXPECT_EQ(C(1).prefect, 4);
    EXPECT_EQ(C(9).king, 0);
    EXPECT_EQ(C(9).prefect, 3);

    Reload();
    panel->OnGeneralSelectChange(5);
    panel->OnKingSelectChange(KingRow(1));
    // General 5 stood alone in city 2, so the city loses both owner and prefect and leaves king
    // 0's list.
    EXPECT_EQ(C(2).king, -1);
    EXPECT_EQ(C(2).prefect, -1);
    EXPECT_FALSE(Has(K(0).cities, 2));
    EXPECT_EQ(G(5).city, 3);   // king 1's first city
    EXPECT_EQ(panel->cityPopupList->selectIndex, 3);

    Reload();
    // The monarch and prefect, 0, goes last, so the city empties with his move. Its prisoners
    // become free generals without king or city: 30 does not return to king 1.
    for (int g : {1, 2, 0}) {
        panel->OnGeneralSelectChange(g);
        panel->OnCitySelectChange(1);
    }
    EXPECT_EQ(C(0).king, -1);
    EXPECT_TRUE(C(0).prisons.empty());
    for (int p : {30, 41}) {
        EXPECT_EQ(G(p).king, -1) << p;
        EXPECT_EQ(G(p).city, -1) << p;
        EXPECT_EQ(G(p).prisonerIdx, -1) << p;
    }

    Reload();
    const size_t armies = Informations::Instance().armys.size();
    // General 23 is the whole of king 2's army, which held 16. The army disappears from the list
    // and 16 goes free, while city 9 falls to king 2, whom 23 still serves.
    panel->OnGeneralSelectChange(23);
    panel->OnCitySelectChange(9);
    EXPECT_EQ(Informations::Instance().armys.size(), armies - 1);
    EXPECT_EQ(G(16).king, -1);
    EXPECT_EQ(G(16).prisonerIdx, -1);
    EXPECT_EQ(C(9).king, 2);

    Reload();
    panel->OnGeneralSelectChange(14);
    panel->OnKingSelectChange(KingRow(0));
    // Army 0 is king 1's, led by 14 with 15 beside him. The command passes to 15 and the army
    // stays.
    EXPECT_EQ(Informations::Instance().armys[0]->commander, 15);

    Reload();
    panel->OnGeneralSelectChange(61);
    panel->OnCitySelectChange(20);
    // General 61 has no king to bring along, so city 20 gets no owner. He stands there by his own
    // record, and the city's list stays empty.
    EXPECT_EQ(G(61).city, 20);
    EXPECT_EQ(C(20).king, -1);
    EXPECT_TRUE(C(20).generals.empty());
}

TEST_F(GeneralRules, AKingWithoutACityIsRefusedBeforeAnythingMoves) {
    ASSERT_TRUE(panel->OnGeneralSelectChange(11));
    const std::string before = WorldFingerprint();
    // King 4 stands, in an army, without a city; its list says so and so do the records.
    EXPECT_FALSE(panel->OnKingSelectChange(KingRow(4)));
    EXPECT_EQ(Tips().back(), text.cheatFailChangeKing);
    EXPECT_EQ(WorldFingerprint(), before);
    // A stale list does not fool it: the records decide.
    K(4).cities.push_back(30);
    // City 30 is now in king 4's list, but its own record still names no owner, so the refusal
    // must stand.
    EXPECT_FALSE(panel->OnKingSelectChange(KingRow(4)));
    EXPECT_TRUE(Has(C(3).generals, 11));
}

TEST_F(GeneralRules, NoGeneralChosenMeansTipsAndNoChanges) {
    const std::string before = WorldFingerprint();
    EXPECT_FALSE(panel->OnKingSelectChange(0));
    EXPECT_FALSE(panel->OnCitySelectChange(0));
    EXPECT_FALSE(panel->OnWeaponSelectChange(0));
    EXPECT_FALSE(panel->OnMagicSelectChange(0));
    panel->sliderLevel->SetValue(1);
    panel->OnLevelValueChange();
    panel->OnSoldierValueChange();
    // Exactly four tips for the four list picks: the two slider handlers stay silent as well as
    // writing nothing.
    EXPECT_EQ(Tips(), std::vector<std::string>(4, text.cheatSelectGeneral));
    EXPECT_EQ(WorldFingerprint(), before);
}

TEST_F(GeneralRules, TacticSlots) {
    const struct { std::array<int, 4> before; int t; std::array<int, 4> after; } cases[] = {
        {{-1, -1, -1, -1}, 5, {5, -1, -1, -1}},
        {{1, 2, -1, -1}, 2, {1, 2, -1, -1}},    // already there
        {{1, 2, -1, -1}, 8, {1, 2, 8, -1}},
        {{-1, 7, -1, -1}, 7, {7, 7, -1, -1}},   // the empty slot comes first: stored twice
        {{3, 4, 5, 6}, 9, {4, 5, 6, 9}},        // a fifth pushes out the first
    };
    // The results fit a search from the first slot that ends at one that is empty or already holds
    // the tactic. With 1, 2 and two gaps, tactic 8 lands in the third slot; with a gap before 7,
    // picking 7 stops at the gap. When all four are taken, 3 4 5 6 shifts left and 9 goes last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        ASSERT_TRUE(panel->OnGeneralSelectChange(70));
        // Written after the general is selected, so the pick has to work from the record and not
        // from what the panel showed at selection.
        G(70).magic = c.before;
        EXPECT_TRUE(panel->magicPopupList->OnItemSelected(c.t));
        EXPECT_EQ(G(70).magic, c.after);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->labelMagic[i]->text, text.GetMagicName(c.after[i])) << i;
    }
    ASSERT_TRUE(panel->OnWeaponSelectChange(28));
    // The weapon's row is its number, with no translation as for kings.
    EXPECT_EQ(G(70).equipment, 28);
}

TEST_F(GeneralRules, LevelBandsSetExperienceAndTroopMaxima) {
    const struct { int level, soldierMax, knightMax; } cases[] = {
        {2, 10, 0}, {15, 75, 0}, {20, 100, 0}, {21, 95, 5}, {30, 50, 50}, {40, 0, 100}, {41, 0, 100}, {50, 0, 100},
    };
    ASSERT_TRUE(panel->OnGeneralSelectChange(70));
    // Up to level 20 a level is worth five foot soldiers, so 15 gives 75. From 21 to 40 each level
    // turns five of the hundred into cavalry: 30 gives 50 and 50. The slider spans levels 2 to 50
    // in 48 steps, and the added half step keeps clear of the edges: level 15 is set as 13.5 of
    // 48.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A drag that lands inside the level's step of the slider.
        panel->sliderLevel->SetValue((float(c.level) - 2 + 0.5f) / 48);
        panel->OnLevelValueChange();
        EXPECT_EQ(G(70).level, c.level);
        EXPECT_EQ(G(70).experience, Misc::GetLevelExperience(c.level));
        EXPECT_EQ(G(70).soldierMax, c.soldierMax);
        EXPECT_EQ(G(70).knightMax, c.knightMax);
        // Setting a level also fills the troops to their new maxima.
        EXPECT_EQ(G(70).soldierCur, c.soldierMax);
        EXPECT_EQ(G(70).knightCur, c.knightMax);
        EXPECT_EQ(panel->labelValues[0]->text, std::to_string(c.level));
    }
}

TEST_F(GeneralRules, TroopsFillTheCavalryFirst) {
    const struct { int knightMax, soldierMax, total, knights, soldiers, soldierMaxAfter; } cases[] = {
        {50, 20, 80, 50, 30, 30},   // foot soldiers beyond their maximum raise it
        {50, 60, 80, 50, 30, 60},
        {50, 60, 30, 30, 0, 60},
        {0, 0, 100, 0, 100, 100},
    };
    ASSERT_TRUE(panel->OnGeneralSelectChange(70));
    // A total of 80 with room for 50 riders gives 50 and 30. The foot maximum rises from 20 to 30
    // in the first case and stays at 60 in the second, so it is raised but never lowered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // The maxima are set in the record after selection, so each case starts from its own split
        // whatever the previous one left.
        G(70).knightMax = c.knightMax;
        G(70).soldierMax = c.soldierMax;
        panel->sliderSoldier->SetValue((float(c.total) + 0.5f) / 100);
        panel->OnSoldierValueChange();
        EXPECT_EQ(G(70).knightCur, c.knights);
        EXPECT_EQ(G(70).soldierCur, c.soldiers);
        EXPECT_EQ(G(70).soldierMax, c.soldierMaxAfter);
    }
    // Health and mana above their maxima raise them.
    panel->sliderHealthy->SetValue(0.9f);
    panel->OnHealthyValueChange();
    panel->sliderMana->SetValue(0.1f);
    panel->OnManaValueChange();
    // General 70 starts with maxima of 100 for health and 50 for mana. 180 lifts the first, while
    // 20 lies under the second and leaves it alone.
    EXPECT_EQ(G(70).healthCur, 180);
    EXPECT_EQ(G(70).healthMax, 180);
    EXPECT_EQ(G(70).manaCur, 20);
    EXPECT_EQ(G(70).manaMax, 50);
}

TEST_F(GeneralRules, ShowingEveryGeneralWritesNothingAndShowsNoTip) {
    const std::string before = WorldFingerprint();
    // Covers monarchs, prisoners, army members and free generals, including those whose own king
    // or city the lists refuse. Showing them must neither move them nor raise a tip.
    for (int g = 0; g < Informations::generalNum; ++g) ASSERT_TRUE(panel->generalPopupList->OnItemSelected(g));
    EXPECT_EQ(WorldFingerprint(), before);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(GeneralRules, AListThatRefusesTheShownGeneralsOwnValueShowsEmpty) {
    // General 10 comes first because both lists accept his values. With rows selected, a list that
    // merely kept its old selection for the next general would be caught.
    ASSERT_TRUE(panel->OnGeneralSelectChange(10));   // king 1, city 3
    ASSERT_EQ(panel->kingPopupList->selectIndex, KingRow(1));
    ASSERT_EQ(panel->cityPopupList->selectIndex, 3);
    // 40 is the monarch of king 4, who has no city: his own king is refused.
    ASSERT_TRUE(panel->OnGeneralSelectChange(40));
    EXPECT_EQ(panel->kingPopupList->selectIndex, -1);
    EXPECT_EQ(panel->kingPopupList->labelSelection->text, "");
    EXPECT_EQ(panel->cityPopupList->selectIndex, -1);   // in an army
    // 41, the fallen king's monarch, a prisoner in king 0's city: the city is refused.
    ASSERT_TRUE(panel->OnGeneralSelectChange(10));
    ASSERT_TRUE(panel->OnGeneralSelectChange(41));
    EXPECT_EQ(panel->kingPopupList->selectIndex, -1);
    // Empty although 41's record names city 0, since that city belongs to his captor.
    EXPECT_EQ(panel->cityPopupList->selectIndex, -1);
    EXPECT_EQ(panel->cityPopupList->labelSelection->text, "");
    EXPECT_TRUE(Tips().empty());
    // A player's own pick is still refused out loud.
    EXPECT_FALSE(panel->cityPopupList->OnItemSelected(3));
    EXPECT_EQ(Tips(), (std::vector<std::string>{text.cheatFailChangeCity}));
}

TEST_F(GeneralRules, APickByHandMovesTheGeneralAndShowsHisNewKing) {
    // Uses real taps for the whole path from opening the list to choosing the row, where most
    // tests here call the handlers directly. Row 60 is general 60, who is free.
    PickRow(panel->generalPopupList.Get(), 60);
    EXPECT_EQ(panel->generalIndex, 60);
    PickRow(panel->cityPopupList.Get(), 5);
    // City 5 belongs to king 2, so the free general enters that king's service by moving in, and
    // the king list follows without being touched.
    EXPECT_EQ(G(60).king, 2);
    EXPECT_EQ(panel->kingPopupList->selectIndex, KingRow(2));
    EXPECT_EQ(panel->kingPopupList->labelSelection->text, cm::KingRowText(2));
    ExpectConsistentWorld();
}

}  // namespace
}  // namespace edtest
