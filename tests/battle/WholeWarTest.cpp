// Whole wars through the selection scene and the stand-in battlefield, from the campaign's
// hand-off to its outcome and the campaign map.
#include <gtest/gtest.h>

#include "DuelScene.h"
#include "battle/SGGeneralsListController.h"
#include "battle/SGMenuPanels.h"
#include "battle/SGPanels.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

using War = SelectGeneralToWarStatics;
using State = SelectGeneralToWarController::State;

namespace battletest {
namespace {

// Plays a whole war by queuing the random numbers it will draw, fighting duels with a given result
// and reading the dialogues up to the campaign's new state. The computer's generals stand on the
// left, the player's on the right. Numbers must be pushed before the call that draws them, in the
// order they are drawn.
class WholeWar : public DuelScene {
protected:
    const ZhongWen& zw = ZhongWen::Instance();
    static std::string Name(int g) { return ZhongWen::Instance().GetGeneralName(g); }
    // A missing label reads "?", so it fails a comparison instead of crashing and differs from a
    // label that is there but blank.
    static std::string LabelText(const SGLabel& l) { return l ? l.Get()->text : "?"; }
};

TEST_F(WholeWar, AWonFieldBattleEndsOnTheCampaignMapWithTheCaptiveTakenOnce) {
    AnnounceFieldBattle();
    random.Push(0);                            // the computer's first pick: 14, its commander
    Enter();
    ASSERT_NE(Ctrl(), nullptr);
    // The commander is put first on each side, so an index drawn or selected later counts in this
    // order: here 0 is 14, 1 is 13 and 2 is 15.
    EXPECT_EQ(War::leftGenerals, (std::vector<int>{14, 13, 15}));
    EXPECT_EQ(War::rightGenerals, (std::vector<int>{4, 3, 5}));
    EXPECT_EQ(Ctrl()->state, State::Menu);
    EXPECT_EQ(LabelText(Ctrl()->leftGeneralInfo.Get()->generalName), Name(14));
    EXPECT_EQ(LabelText(RightCard()->generalName), Name(4));
    EXPECT_EQ(LabelText(RightCard()->position), zw.houlie);
    EXPECT_EQ(LabelText(Ctrl()->rightBar.Get()->armyName), zw.GetKingName(0) + zw.jun);
    EXPECT_EQ(LabelText(Ctrl()->rightBar.Get()->solidersNum), "150");

    // Duel 1: 14 falls and is taken (99 > 50).
    random.Push(99);
    random.Push(1);                            // then 13 is drawn
    Fight(War::LeftLost);
    ASSERT_NE(Ctrl(), nullptr);
    EXPECT_EQ(Ctrl()->state, State::DuelResult);
    EXPECT_EQ(DialogueText(), zw.wojundasheng + Name(14) + zw.tanhao);
    EXPECT_FALSE(Menu(SelectGeneralToWarController::ToWar)->IsEnabled());
    // The index is that of the king who holds him, here the player's king 0.
    EXPECT_EQ(General(14).prisonerIdx, 0);
    EXPECT_EQ(War::leftSelectIdx, 1);
    NextDialogue();
    EXPECT_EQ(Ctrl()->state, State::Menu);
    EXPECT_TRUE(Menu(SelectGeneralToWarController::ToWar)->IsEnabled());

    // Duel 2: 4 reaches level 6 (mana, then health), 13 flees the field: no roll. Then 15 (a
    // beaten one drawn is drawn again).
    for (int r : {1, 1, 0, 2}) random.Push(r);
    // The four numbers go in order: 1 and 1 for the level, then 0 lands on the beaten 14 and is
    // passed over, and 2 picks 15.
    Fight(War::LeftLost, true);
    EXPECT_EQ(DialogueText(), zw.wojunshengli);
    EXPECT_EQ(General(13).escape, 1);
    NextDialogue();

    // Duel 3: 15 escapes the roll; the left is all beaten: only the war-over dialogue.
    random.Push(0);
    // Only the capture roll is queued, because with nobody left on the left no next general is
    // drawn.
    Fight(War::LeftLost);
    EXPECT_EQ(Ctrl()->state, State::WarOver);
    EXPECT_EQ(DialogueText(), zw.wojundahuoquansheng);
    EXPECT_EQ(War::warResult, War::LeftLost);
    EXPECT_FALSE(Columns()->leftBlink.Get()->ActiveSelf());
    EXPECT_FALSE(Columns()->rightBlink.Get()->ActiveSelf());
    for (int i = 0; i < SelectGeneralToWarController::MenuCount; ++i) EXPECT_FALSE(Menu(i)->IsEnabled()) << i;
    NextDialogue();
    EXPECT_EQ(Ctrl()->state, State::Captives);
    EXPECT_EQ(DialogueText(), zw.womenfulule + Name(14) + zw.tanhao);
    // Taken while the last dialogue is still up, so the change seen after it comes from applying
    // the outcome.
    const std::string before = Fingerprint();
    NextDialogue(1.2);   // the last: slides out, the outcome, the fade

    EXPECT_EQ(strategyScenes, 1);
    EXPECT_EQ(Ctrl(), nullptr);
    EXPECT_NE(Fingerprint(), before);
    EXPECT_EQ(Mine()->prisons, (std::vector<int>{14}));
    EXPECT_EQ(Mine()->state, 2);
    // 14 is gone from the beaten army, while 13, who fled, and 15, who escaped the roll, stay in
    // it.
    EXPECT_EQ(Enemy()->generals, (std::vector<int>{13, 15}));
    EXPECT_EQ(Enemy()->state, 1);
    // The war's bonus once: half of level 5's band, and of level 6's for 4, who won the duels.
    EXPECT_EQ(General(3).experience, 1302 + 334);
    EXPECT_EQ(General(4).level, 6);
    // Duels 1 and 2 give 334 each at level 5, which makes 1970 and level 6; duel 3 and the war's
    // bonus then give 402 each, 2774 in all.
    EXPECT_EQ(General(4).experience, 1302 + 334 + 334 + 402 + 402);
    const std::string after = Fingerprint();
    // Running on after the hand-over shows that the outcome is not applied, nor the map opened, a
    // second time.
    Step(60);
    EXPECT_EQ(Fingerprint(), after);
    EXPECT_EQ(strategyScenes, 1);
    // Together these two pin the number of draws: no queued number is left over and none was asked
    // for beyond the queue.
    EXPECT_EQ(random.Remaining(), 0);
    EXPECT_FALSE(random.Exhausted());
}

TEST_F(WholeWar, ALostDefenceGivesUpTheCityAndNamesTheCaptives) {
    AnnounceCityDefence();
    random.Push(0);
    Enter();
    EXPECT_EQ(War::rightGenerals, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(War::mineCommander, 1);
    EXPECT_EQ(LabelText(RightCard()->cityDefense), "300");

    // 1 is taken; the winner 14 may be drawn again.
    for (int r : {99, 0}) random.Push(r);
    // 99 takes general 1, then 0 picks index 0, which is 14 again, since a winner stays in the
    // draw.
    Fight(War::RightLost);
    EXPECT_EQ(DialogueText(), zw.wozhanbai);
    EXPECT_EQ(Dialogue()->headSelct.Get()->go.Get()->name, "Head002");   // the beaten general speaks
    NextDialogue();
    EXPECT_EQ(War::leftSelectIdx, 0);
    // The beaten one keeps only information and retreat.
    for (int i = 0; i < SelectGeneralToWarController::MenuCount; ++i)
        EXPECT_EQ(Menu(i)->IsEnabled(), i >= SelectGeneralToWarController::Information) << i;

    // The monarch 0, whose king holds a city, cannot be taken at his first defeat; 14 levels up.
    Tap(engine::Vec3{218, 168 - 73, 0});
    EXPECT_EQ(War::rightSelectIdx, 1);
    for (int i = 0; i < SelectGeneralToWarController::MenuCount; ++i) EXPECT_TRUE(Menu(i)->IsEnabled()) << i;
    // 1 and 1 go to 14's level, 99 is the roll that took general 1 but only makes the monarch
    // flee, and 0 draws 14 once more.
    for (int r : {1, 1, 99, 0}) random.Push(r);
    Fight(War::RightLost);
    EXPECT_EQ(DialogueText(), zw.henyihan);
    EXPECT_EQ(General(0).escape, 1);
    NextDialogue();

    Tap(engine::Vec3{218, 168 - 2 * 73, 0});
    // No draw follows this roll, as general 2 is the last of the defenders.
    random.Push(99);
    Fight(War::RightLost);
    EXPECT_EQ(War::warResult, War::RightLost);
    EXPECT_EQ(DialogueText(), zw.wojunzhanbai);
    NextDialogue();
    EXPECT_EQ(DialogueText(), Name(1) + zw.beifulule + zw.tanhao);
    NextDialogue();
    EXPECT_EQ(DialogueText(), Name(2) + zw.beifulule + zw.tanhao);
    // Queued only now because the number is drawn while the outcome is applied, after the last
    // dialogue.
    random.Push(0);   // the fleeing monarch's one unowned neighbour
    NextDialogue(1.2);

    EXPECT_EQ(strategyScenes, 1);
    const CityInfo& city = *Informations::Instance().GetCityInfo(kPlayerCity);
    EXPECT_EQ(city.king, 1);
    // The city lists its new holders as 13, 14, 15, not in the battle order with the commander
    // first.
    EXPECT_EQ(city.generals, (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(city.prisons, (std::vector<int>{2, 1, 8}));
    // The monarch leaves the lost city alone, in the army at the end of the list.
    const ArmyInfo& fled = *Informations::Instance().armys.back();
    EXPECT_EQ(fled.generals, (std::vector<int>{0}));
    EXPECT_EQ(fled.cityTo, 0);
    EXPECT_EQ(random.Remaining(), 0);
    EXPECT_FALSE(random.Exhausted());
}

TEST_F(WholeWar, ARetreatGivesUpTheCapturedGeneralAndTheArmyFleesHome) {
    AnnounceFieldBattle();
    random.Push(1);
    Enter();
    // 99 takes the commander 4, and 1 draws 13 again.
    for (int r : {99, 1}) random.Push(r);
    Fight(War::RightLost);
    NextDialogue();

    Click(SelectGeneralToWarController::Retreat);
    // The click alone only opens the confirmation; the war is given up by its OK button, so the
    // test stops here if the panel is not showing.
    ASSERT_TRUE(Ctrl()->retreatConfirm.Get()->gameObject()->ActiveSelf());
    Tap(Ctrl()->retreatConfirm.Get()->okButton.Get()->gameObject());
    EXPECT_EQ(War::warResult, War::RightLost);
    EXPECT_EQ(DialogueText(), zw.qingkuangbumiao);
    // Two steps for the two dialogues that follow: the retreat itself and the one captive.
    EXPECT_EQ(Ctrl()->ClosingSteps().size(), 2u);
    for (int i = 0; i < SelectGeneralToWarController::MenuCount; ++i) EXPECT_FALSE(Menu(i)->IsEnabled()) << i;
    NextDialogue();
    EXPECT_EQ(DialogueText(), Name(4) + zw.beifulule + zw.tanhao);
    NextDialogue(1.2);

    EXPECT_EQ(strategyScenes, 1);
    EXPECT_EQ(Enemy()->prisons, (std::vector<int>{8, 4}));
    EXPECT_EQ(Enemy()->state, 2);
    EXPECT_EQ(Mine()->generals, (std::vector<int>{3, 5}));
    // 4 led the army and was taken, so a new commander has to be chosen from 3 and 5.
    EXPECT_EQ(Mine()->commander, 5);   // the strongest left
    EXPECT_EQ(Mine()->cityTo, kPlayerCity);
    EXPECT_EQ(Mine()->money, 100);
    EXPECT_EQ(random.Remaining(), 0);
}

TEST_F(WholeWar, AWarAgainstAnEmptyCityEndsAtOnce) {
    // Emptied before the war is announced, so that the hand-off already finds no defenders.
    Informations::Instance().GetCityInfo(kEnemyCity)->generals.clear();
    AnnounceCityAssault();
    Enter();
    EXPECT_EQ(Ctrl()->state, State::WarOver);
    EXPECT_EQ(DialogueText(), zw.wojundahuoquansheng);
    // Blank, not "?": the card is there but has no general to show.
    EXPECT_EQ(LabelText(Ctrl()->leftGeneralInfo.Get()->generalName), "");
    EXPECT_EQ(LabelText(Ctrl()->leftGeneralInfo.Get()->terrain), "");
    EXPECT_TRUE(Columns()->leftGeneralsList.empty());
    EXPECT_FALSE(Columns()->rightBlink.Get()->ActiveSelf());
    // With no opponent to choose, the opening pick is skipped and uses no random number.
    EXPECT_EQ(random.Draws(), 0);
    NextDialogue(1.2);
    EXPECT_EQ(strategyScenes, 1);
    const CityInfo& city = *Informations::Instance().GetCityInfo(kEnemyCity);
    EXPECT_EQ(city.king, 0);
    // The attackers move in as the city's generals, though no duel was fought.
    EXPECT_EQ(city.generals, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(city.prisons, (std::vector<int>{7}));
    EXPECT_EQ(General(7).prisonerIdx, 0);   // king 0's own man, held where king 0 now rules
    EXPECT_EQ(random.Draws(), 0);
}

TEST_F(WholeWar, ADrawMarksNobodyShowsNothingAndTheComputerDrawsAgain) {
    AnnounceFieldBattle();
    random.Push(0);
    Enter();
    // Taken after the scene has opened, so only the duel itself could make a difference.
    const std::string before = Fingerprint();
    random.Push(2);
    Fight(War::DuelDraw);
    // A draw skips the result dialogue and goes straight back to the menu, ready for the next
    // duel.
    EXPECT_EQ(Ctrl()->state, State::Menu);
    EXPECT_EQ(DialogueText(), "");
    EXPECT_EQ(War::leftFailFlag, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(War::rightFailFlag, (std::vector<bool>{false, false, false}));
    // The computer's pick moves from index 0 to 2 although 14 was not beaten.
    EXPECT_EQ(War::leftSelectIdx, 2);
    EXPECT_EQ(Fingerprint(), before);
    EXPECT_TRUE(Menu(SelectGeneralToWarController::ToWar)->IsEnabled());
}

}  // namespace
}  // namespace battletest
