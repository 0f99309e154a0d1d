// Whole wars through the selection scene and the stand-in battlefield, from the campaign's
// hand-off to its outcome and the campaign map.
#include <gtest/gtest.h>

#include "DuelScene.h"
#include "battle/SGGeneralsListController.h"
#include "battle/SGPanels.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/ZhongWen.h"

using War = SelectGeneralToWarStatics;
using State = SelectGeneralToWarController::State;

namespace battletest {
namespace {

class WholeWar : public DuelScene {
protected:
    const ZhongWen& zw = ZhongWen::Instance();
    static std::string Name(int g) { return ZhongWen::Instance().GetGeneralName(g); }
    static std::string LabelText(const SGLabel& l) { return l ? l.Get()->text : "?"; }
};

TEST_F(WholeWar, AWonFieldBattleEndsOnTheCampaignMapWithTheCaptiveTakenOnce) {
    AnnounceFieldBattle();
    random.Push(0);                            // the computer's first pick: 14, its commander
    Enter();
    ASSERT_NE(Ctrl(), nullptr);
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
    EXPECT_EQ(General(14).prisonerIdx, 0);
    EXPECT_EQ(War::leftSelectIdx, 1);
    NextDialogue();
    EXPECT_EQ(Ctrl()->state, State::Menu);
    EXPECT_TRUE(Menu(SelectGeneralToWarController::ToWar)->IsEnabled());

    // Duel 2: 4 reaches level 6 (mana, then health), 13 flees the field: no roll. Then 15 (a
    // beaten one drawn is drawn again).
    for (int r : {1, 1, 0, 2}) random.Push(r);
    Fight(War::LeftLost, true);
    EXPECT_EQ(DialogueText(), zw.wojunshengli);
    EXPECT_EQ(General(13).escape, 1);
    NextDialogue();

    // Duel 3: 15 escapes the roll; the left is all beaten: only the war-over dialogue.
    random.Push(0);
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
    const std::string before = Fingerprint();
    NextDialogue(1.2);   // the last: slides out, the outcome, the fade

    EXPECT_EQ(strategyScenes, 1);
    EXPECT_EQ(Ctrl(), nullptr);
    EXPECT_NE(Fingerprint(), before);
    EXPECT_EQ(Mine()->prisons, (std::vector<int>{14}));
    EXPECT_EQ(Mine()->state, 2);
    EXPECT_EQ(Enemy()->generals, (std::vector<int>{13, 15}));
    EXPECT_EQ(Enemy()->state, 1);
    // The war's bonus once: half of level 5's band, and of level 6's for 4, who won the duels.
    EXPECT_EQ(General(3).experience, 1302 + 334);
    EXPECT_EQ(General(4).level, 6);
    EXPECT_EQ(General(4).experience, 1302 + 334 + 334 + 402 + 402);
    const std::string after = Fingerprint();
    Step(60);
    EXPECT_EQ(Fingerprint(), after);
    EXPECT_EQ(strategyScenes, 1);
    EXPECT_EQ(random.Remaining(), 0);
    EXPECT_FALSE(random.Exhausted());
}

}  // namespace
}  // namespace battletest
