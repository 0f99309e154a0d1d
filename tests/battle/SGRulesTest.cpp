// The rules of a war fought duel by duel: the line-up, a duel's result, the war-over test, the
// computer's pick and the dialogues, on the small world.
#include <gtest/gtest.h>

#include "BattleWorld.h"
#include "battle/SGRules.h"
#include "engine/Random.h"
#include "state/Informations.h"
#include "state/Misc.h"
#include "state/ZhongWen.h"
#include "support/StateReset.h"

using battletest::General;
using Kind = SGRules::DialogueStep::Kind;
using War = SelectGeneralToWarStatics;

namespace {

// The small world is built anew before each test, because the rules work directly on shared
// records and statics. A war runs through them in a fixed order: InitLineUp fills the lists and
// flags, ApplyDuel marks a loser from warResult, CheckWarOver turns the flags into a final result,
// and ClosingDialogue and FreeWinnersCaptives read that result. Tests that start in the middle
// write the statics by hand.
class SGRulesTest : public StateTest {
protected:
    void SetUp() override { battletest::BuildWorld(); }
    const ZhongWen& zw = ZhongWen::Instance();
};

TEST_F(SGRulesTest, LineUpPutsTheCommanderOrPrefectFirstInEveryMode) {
    battletest::Mine()->commander = 5;       // last in its list
    battletest::Enemy()->commander = 99;     // not in it: nobody moves
    auto* city2 = Informations::Instance().GetCityInfo(battletest::kEnemyCity);
    // The computer is on the left in each mode, whoever attacks. A defence value belongs to the
    // side that holds the city: 300 on the right when the player defends, 200 on the left when he
    // assaults.
    const struct {
        void (*announce)();
        std::vector<int> left, right;
        int leftKing, rightKing, leftDefense, rightDefense, mineCommander;
    } cases[] = {
        {[] { battletest::AnnounceFieldBattle(); }, {13, 14, 15}, {5, 3, 4}, 1, 0, 0, 0, 5},
        {[] { battletest::AnnounceCityDefence(); }, {13, 14, 15}, {1, 0, 2}, 1, 0, 0, 300, 1},
        {[] { battletest::AnnounceCityAssault(); }, {11, 10, 12}, {5, 3, 4}, 1, 0, 200, 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.left[0]);
        c.announce();
        War::leftSelectIdx = War::rightSelectIdx = 2;   // what the last war left
        // Four entries for three generals: InitLineUp has to size the rows anew, as setting the
        // old ones to zero would leave one too many.
        War::gPos = {1, 1, 1, 1};
        SGRules::InitLineUp();
        EXPECT_FALSE(War::isWarBegin);
        EXPECT_EQ(War::leftGenerals, c.left);
        // The leader is moved to the front and the others keep their order, so 3, 4, 5 under
        // commander 5 becomes 5, 3, 4. The front general on the right is also the expected
        // mineCommander.
        EXPECT_EQ(War::rightGenerals, c.right);
        EXPECT_EQ(War::leftFailFlag, std::vector<bool>(c.left.size(), false));
        EXPECT_EQ(War::rightFailFlag, std::vector<bool>(c.right.size(), false));
        EXPECT_EQ(War::gPos, std::vector<int>(c.right.size(), 0));
        EXPECT_EQ(War::leftSelectIdx, 0);
        EXPECT_EQ(War::rightSelectIdx, 0);
        EXPECT_EQ(War::leftKing, c.leftKing);
        EXPECT_EQ(War::rightKing, c.rightKing);
        EXPECT_EQ(War::leftDefense, c.leftDefense);
        EXPECT_EQ(War::rightDefense, c.rightDefense);
        EXPECT_EQ(War::mineCommander, c.mineCommander);
    }
    // The line-up reorders its own copy. The city's general 11 went first on the left, yet the
    // city's list still begins with 10.
    EXPECT_EQ(city2->generals, (std::vector<int>{10, 11, 12}));   // the records keep their order
}

TEST_F(SGRulesTest, ASideWithoutGeneralsOrArmyLosesAtOnce) {
    // A city emptied before the war, an army gone from the map, an army never written.
    Informations::Instance().GetCityInfo(battletest::kEnemyCity)->generals.clear();
    battletest::AnnounceCityAssault();
    SGRules::InitLineUp();
    EXPECT_TRUE(War::leftGenerals.empty());
    // An empty list counts as a side that is all beaten, so the war is decided without a duel.
    EXPECT_TRUE(SGRules::CheckWarOver());
    EXPECT_EQ(War::warResult, War::LeftLost);
    EXPECT_EQ(SGRules::LeftGeneral(), -1);
    // With nobody to choose from the pick must report failure instead of drawing.
    EXPECT_FALSE(SGRules::PickLeftGeneral());

    battletest::AnnounceFieldBattle();
    Informations::Instance().armys = {battletest::Enemy()};   // `mine` left the list
    SGRules::InitLineUp();
    EXPECT_TRUE(War::rightGenerals.empty());
    EXPECT_TRUE(SGRules::CheckWarOver());
    EXPECT_EQ(War::warResult, War::RightLost);
    EXPECT_EQ(SGRules::RightGeneral(), -1);
    // Position 0 does not exist on an empty side, and the answer is the same as for a beaten
    // general.
    EXPECT_EQ(SGRules::FirstUsableMenu(0), 3);

    battletest::AnnounceCityDefence();
    War::enemy.reset();
    SGRules::InitLineUp();
    EXPECT_TRUE(SGRules::CheckWarOver());
    EXPECT_EQ(War::warResult, War::LeftLost);
    // Without an army there is no king to read, and -1 says so.
    EXPECT_EQ(War::leftKing, -1);
}

TEST_F(SGRulesTest, ALoserIsCapturedWhenTheRollExceedsTheThresholdAndAFledOneNeverRolls) {
    // Loser 14 of king 1, winner 4 of king 0. b from his item and his being a monarch.
    const struct { int item; bool monarch; int escape, r; bool captured; } cases[] = {
        {-1, false, 0, 50, false}, {-1, false, 0, 51, true},   // b 0: r > 50
        {28, false, 0, 75, false}, {28, false, 0, 76, true},   // b 1: r > 75
        {-1, false, 2, 0, false},  {-1, false, 2, 1, true},    // b 0, two escapes: r > 0
        {-1, true, 1, 99, false},  {-1, true, 2, 75, false}, {-1, true, 2, 76, true},   // b 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " monarch " << c.monarch << " escape " << c.escape
                                        << " r " << c.r);
        General(4).experience = 1302;   // no level-up draws in the way
        GeneralInfo& loser = General(14);
        loser.equipment = c.item;
        loser.escape = c.escape;
        loser.prisonerIdx = -1;
        // King 1's monarch is 14 himself or else 10, so the loser's standing changes without
        // touching his own record.
        Informations::Instance().GetKingInfo(1)->generalIdx = c.monarch ? 14 : 10;
        engine::ScriptedRandom random({double(c.r)});
        engine::ScopedRandomSource scope(random);
        EXPECT_EQ(SGRules::WarResult(4, 14), c.captured);
        EXPECT_EQ(random.Draws(), 1);
        EXPECT_EQ(random.History()[0].b, 100);   // r from 0 to 99
        // prisonerIdx holds the captor's king, 0 here, and -1 means free. King 0 is a valid
        // captor, so a test for zero would not do.
        EXPECT_EQ(loser.prisonerIdx, c.captured ? 0 : -1);
        // Being taken clears the escape counter, while getting away adds one and so lowers the
        // threshold next time.
        EXPECT_EQ(loser.escape, c.captured ? 0 : c.escape + 1);
    }

    // Fled from the battlefield: no roll, whatever it would have been, and the counter rises.
    WarSceneStatics::isEscape = true;
    engine::ScriptedRandom none;
    engine::ScopedRandomSource scope(none);
    General(14).escape = 5;
    General(14).prisonerIdx = -1;
    for (int duel = 0; duel < 3; ++duel) {
        // Put back before each win: at level 5 a win brings 334, so two in a row would lead from
        // 1302 to 1970, raise his level and use draws that this part expects not to happen.
        General(4).experience = 1302;
        EXPECT_FALSE(SGRules::WarResult(4, 14));
    }
    EXPECT_EQ(none.Draws(), 0);
    EXPECT_EQ(General(14).escape, 8);
    EXPECT_EQ(General(14).prisonerIdx, -1);
}

TEST_F(SGRulesTest, TheWinnerGainsHalfHisBandNeverLessThanNothing) {
    WarSceneStatics::isEscape = true;   // no capture roll in the way
    engine::ScriptedRandom random;
    engine::ScopedRandomSource scope(random);
    // The gain is half the width of the level's whole band, not half of what is still missing. At
    // level 5 the band runs from 1302 to 1970, which gives 334.
    const struct { int level, experience, gain; } cases[] = {
        {5, 1302, (1970 - 1302) / 2},   // 334
        {10, 6012, (7365 - 6012) / 2},  // 676
        {49, 50000, 0},                 // the band to 50 is negative (99999 - 160296)
        {50, 99999, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        General(4).level = c.level;
        General(4).experience = c.experience;
        SGRules::WarResult(4, 14);
        EXPECT_EQ(General(4).experience, c.experience + c.gain);
        EXPECT_EQ(General(4).level, c.level);
    }
    EXPECT_EQ(random.Draws(), 0);
    // A gain that reaches the next level raises it (two draws: mana, then health).
    random.Push(2);
    random.Push(1);
    General(4).level = 5;
    // 1636 + 334 is exactly 1970, so reaching the limit is enough for the next level. Half of the
    // missing 334 would have been 167 and too little.
    General(4).experience = 1970 - 334;
    SGRules::WarResult(4, 14);
    EXPECT_EQ(General(4).level, 6);
    EXPECT_EQ(random.Draws(), 2);
}

TEST_F(SGRulesTest, ADuelMarksItsLoserADrawNobodyAndTheWarEndsWhenASideIsAllBeaten) {
    battletest::AnnounceFieldBattle();
    SGRules::InitLineUp();
    engine::ScriptedRandom random({0, 99});   // escapes, then captured
    engine::ScopedRandomSource scope(random);
    // Starts as true to show that ApplyDuel writes the answer even for a draw, where nobody can be
    // taken.
    bool prisoned = true;

    War::warResult = War::DuelDraw;
    const std::string before = battletest::Fingerprint();
    EXPECT_FALSE(SGRules::ApplyDuel(&prisoned));
    EXPECT_FALSE(prisoned);
    EXPECT_EQ(battletest::Fingerprint(), before);
    EXPECT_EQ(War::leftFailFlag, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(War::rightFailFlag, (std::vector<bool>{false, false, false}));

    // Beaten flags are set by the selected positions, so the two sides get different ones here. A
    // mix-up of sides would mark the wrong entry.
    War::leftSelectIdx = 1;
    War::rightSelectIdx = 2;
    War::warResult = War::LeftLost;
    EXPECT_TRUE(SGRules::ApplyDuel(&prisoned));
    EXPECT_FALSE(prisoned);
    EXPECT_EQ(War::leftFailFlag, (std::vector<bool>{false, true, false}));
    EXPECT_GT(General(War::rightGenerals[2]).experience, 1302);
    EXPECT_FALSE(SGRules::CheckWarOver());

    War::warResult = War::RightLost;
    EXPECT_TRUE(SGRules::ApplyDuel(&prisoned));
    EXPECT_TRUE(prisoned);
    // The captor is king 1, as the left won this duel. The roll is the second queued one, 99,
    // after the 0 that let the left's loser go.
    EXPECT_EQ(General(War::rightGenerals[2]).prisonerIdx, 1);
    EXPECT_EQ(War::rightFailFlag, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(War::rightGenerals.size(), 3u);   // a captive stays on his list, beaten

    War::leftFailFlag = {true, true, true};
    War::rightFailFlag = {true, true, true};
    EXPECT_TRUE(SGRules::CheckWarOver());
    EXPECT_EQ(War::warResult, War::LeftLost);    // the left is tested first
    // CheckWarOver overwrites warResult with the side that has nobody left, whatever the last duel
    // or an earlier check put there.
    War::leftFailFlag = {true, false, true};
    EXPECT_TRUE(SGRules::CheckWarOver());
    EXPECT_EQ(War::warResult, War::RightLost);

    // A pair off the lists (statics from elsewhere) is no duel.
    War::leftSelectIdx = 7;
    War::warResult = War::LeftLost;
    EXPECT_FALSE(SGRules::ApplyDuel(&prisoned));
    EXPECT_EQ(War::leftFailFlag, (std::vector<bool>{true, false, true}));
}

TEST_F(SGRulesTest, TheComputerDrawsAgainUntilAnUnbeatenGeneralComesUp) {
    War::leftGenerals = {13, 14, 15, 16};
    War::leftFailFlag = {true, false, true, false};
    // Draws 0, 2 and 0 hit the beaten generals 13, 15 and 13 again, and then 1 finds 14. The range
    // stays 4 throughout, the whole list and not the two who are left.
    engine::ScriptedRandom random({0, 2, 0, 1});
    engine::ScopedRandomSource scope(random);
    EXPECT_TRUE(SGRules::PickLeftGeneral());
    EXPECT_EQ(War::leftSelectIdx, 1);
    EXPECT_EQ(random.Draws(), 4);
    for (const auto& d : random.History()) EXPECT_EQ(d.b, 4);
    // The last winner may come up again.
    random.Push(1);
    EXPECT_TRUE(SGRules::PickLeftGeneral());
    EXPECT_EQ(War::leftSelectIdx, 1);
    War::leftFailFlag = {true, true, true, true};
    // The flags must be checked before the first draw: drawing until an unbeaten general comes up
    // would not end here. The count staying at 5 proves that no draw was made.
    EXPECT_FALSE(SGRules::PickLeftGeneral());
    EXPECT_EQ(random.Draws(), 5);
}

TEST_F(SGRulesTest, MenusFromInformationOnForABeatenGeneral) {
    War::rightGenerals = {3, 4};
    War::rightFailFlag = {false, true};
    EXPECT_EQ(SGRules::FirstUsableMenu(0), 0);
    // A beaten general cannot use the entries before 3. Positions 2 and -1 lie outside the list of
    // two and are treated like his.
    EXPECT_EQ(SGRules::FirstUsableMenu(1), 3);
    EXPECT_EQ(SGRules::FirstUsableMenu(2), 3);
    EXPECT_EQ(SGRules::FirstUsableMenu(-1), 3);
}

TEST_F(SGRulesTest, DuelResultDialogueBySideAndCapture) {
    War::leftGenerals = {13};
    War::rightGenerals = {4};
    War::mineCommander = 3;
    // After a win the player's commander, 3, speaks. After a loss it is the beaten general
    // himself, 4. The captive's name appears only when the player took him.
    const struct { int result; bool prisoned; int speaker; std::string text; } cases[] = {
        {War::LeftLost, true, 3, zw.wojundasheng + zw.GetGeneralName(13) + zw.tanhao},
        {War::LeftLost, false, 3, zw.wojunshengli},
        {War::RightLost, true, 4, zw.wozhanbai},
        {War::RightLost, false, 4, zw.henyihan},
    };
    for (const auto& c : cases) {
        War::warResult = c.result;
        const auto step = SGRules::DuelResultDialogue(c.prisoned);
        EXPECT_EQ(step.speaker, c.speaker);
        EXPECT_EQ(step.text, c.text);
    }
    EXPECT_EQ(zw.wojundasheng + zw.GetGeneralName(13) + zw.tanhao, "我军大胜！俘虏敌将" + zw.GetGeneralName(13) + "！");
}

struct Step {
    Kind kind;
    int speaker;
    std::string text;
    // Compares an expected step with one from the rules, so the lists below can be written as
    // plain braces. Since it is a member, the expected step goes on the left.
    bool operator==(const SGRules::DialogueStep& s) const {
        return s.kind == kind && s.speaker == speaker && s.text == text;
    }
};

void ExpectSteps(const std::vector<SGRules::DialogueStep>& got, const std::vector<Step>& want) {
    // A fatal check leaves only this helper, which is enough to keep the loop from indexing past
    // the shorter list. The calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(want[i] == got[i]) << "step " << i << ": " << got[i].text;
}

TEST_F(SGRulesTest, ClosingDialoguesAsStepLists) {
    battletest::AnnounceFieldBattle();
    SGRules::InitLineUp();   // left 14 13 15, right 4 3 5; the player's commander 4 speaks
    const std::string n13 = zw.GetGeneralName(13), n15 = zw.GetGeneralName(15), n3 = zw.GetGeneralName(3);

    // A win with captures on both sides: our captive freed, theirs announced in list order.
    General(3).prisonerIdx = 1;
    // 15 is marked before 13, but the line-up has 13 first. The announcements must follow the
    // list, not the order of capture.
    General(15).prisonerIdx = 0;
    General(13).prisonerIdx = 0;
    War::warResult = War::LeftLost;
    ExpectSteps(SGRules::ClosingDialogue(false), {
                                                     {Kind::WarOver, 4, zw.wojundahuoquansheng},
                                                     {Kind::Freed, 4, zw.womengbeifude},
                                                     {Kind::Captive, 4, zw.womenfulule + n13 + zw.tanhao},
                                                     {Kind::Captive, 4, zw.womenfulule + n15 + zw.tanhao},
                                                 });
    // True means that somebody was freed. The second call below finds nobody and returns false, so
    // freeing twice does no harm.
    EXPECT_TRUE(SGRules::FreeWinnersCaptives());
    EXPECT_EQ(General(3).prisonerIdx, -1);
    EXPECT_EQ(General(13).prisonerIdx, 0);   // the losers' captives stay taken
    EXPECT_FALSE(SGRules::FreeWinnersCaptives());

    // A loss: the computer's captives go home, ours are named.
    General(3).prisonerIdx = 1;
    // 13 and 15 are still held by king 0. With the left now the winner, the same records give the
    // line about captives sent home, and general 3 becomes the one to name.
    War::warResult = War::RightLost;
    ExpectSteps(SGRules::ClosingDialogue(false), {
                                                     {Kind::WarOver, 4, zw.wojunzhanbai},
                                                     {Kind::Freed, 4, zw.fuludewujiang},
                                                     {Kind::Captive, 4, n3 + zw.beifulule + zw.tanhao},
                                                 });
    // A retreat is a loss with its own first line; with nobody held, that line alone.
    for (int g : {3, 13, 15}) General(g).prisonerIdx = -1;
    ExpectSteps(SGRules::ClosingDialogue(true), {{Kind::WarOver, 4, zw.qingkuangbumiao}});
    EXPECT_EQ(n3 + zw.beifulule + zw.tanhao, n3 + "将军被敌军俘虏了！！");
}

TEST_F(SGRulesTest, TheDuelThatBeatsTheLastGeneralEndsTheWarAndItsCaptiveIsAnnounced) {
    battletest::AnnounceCityAssault();
    SGRules::InitLineUp();   // left 11 10 12
    // Only position 1, general 10, is left, so this single duel has to end the war.
    War::leftFailFlag = {true, false, true};
    War::leftSelectIdx = 1;
    War::warResult = War::LeftLost;
    engine::ScriptedRandom random({99});   // 10 is king 1's monarch and his king holds a city: b 3
    engine::ScopedRandomSource scope(random);
    General(10).escape = 2;                // two escapes before: 99 > 75 takes him
    bool prisoned = false;
    ASSERT_TRUE(SGRules::ApplyDuel(&prisoned));
    EXPECT_TRUE(prisoned);
    // The order matters: ApplyDuel sets the last flag and the captor, CheckWarOver then sees the
    // side beaten, and ClosingDialogue finds the new captive in his record.
    ASSERT_TRUE(SGRules::CheckWarOver());
    EXPECT_EQ(War::warResult, War::LeftLost);
    const auto steps = SGRules::ClosingDialogue(false);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].text, zw.wojundahuoquansheng);
    EXPECT_EQ(steps[1].text, zw.womenfulule + zw.GetGeneralName(10) + zw.tanhao);
}

}  // namespace
