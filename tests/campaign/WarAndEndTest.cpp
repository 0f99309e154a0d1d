// WarAndEndTest.cpp: the announcement of a war of the player and its hand-off record, and the
// defeat and victory found when the campaign scene starts, with the victory line.
#include <gtest/gtest.h>

#include "StrategyFixture.h"
#include "campaign/VictoryDialogController.h"
#include "engine/Settings.h"
#include "engine/Utf8.h"
#include "state/ZhongWen.h"

using engine::Vec3;
using War = SelectGeneralToWarStatics;

namespace {

class WarAndEnd : public campaigntest::StrategyFixture {
protected:
    int VictoryTexts() const {
        int n = 0;
        for (const engine::GameObject* child : Camera()->Children()) n += child->GetComponent<VictoryDialogController>() != nullptr;
        return n;
    }
};

TEST_F(WarAndEnd, EachWarModeIsAnnouncedByTheMonarchAndWritesOnlyItsOwnFields) {
    const ZhongWen& zw = ZhongWen::Instance();
    const std::string commander0 = zw.GetGeneralName(0), commander1 = zw.GetGeneralName(1);
    struct Case {
        int mode;
        std::string text;
        Vec3 target;   // the camera's, clamped
    };
    const Case cases[] = {
        {War::FieldBattle, zw.wojun + commander0 + zw.budui + zw.zaoyu + commander1 + zw.jun + zw.fashengzhandou, {320, 240, 0}},
        {War::CityDefence, zw.GetCityName(7) + zw.chengTarget + zw.zaodao + commander1 + zw.jun + zw.degongji, {-100, 50, 0}},
        {War::CityAssault, zw.wojun + commander0 + zw.budui + zw.gongji + zw.GetCityName(7) + zw.chengTarget + zw.tanhao, {320, 240, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Enter();
        auto mine = AddArmy(0, 0, {500, 300, 0});
        auto enemy = AddArmy(1, 1, {-100, 50, 0});
        auto stale = std::make_shared<ArmyInfo>();
        War::mine = War::enemy = stale;
        War::cityAttacked = 33;
        War::isWarBegin = false;
        War::mode = -1;
        switch (c.mode) {
            case War::FieldBattle: Loop()->SetWarDialogue(mine, enemy); break;
            case War::CityDefence: Loop()->SetWarDialogue(7, enemy); break;
            case War::CityAssault: Loop()->SetWarDialogue(mine, 7); break;
        }
        EXPECT_EQ(State(), StrategyController::State::OnWar);
        EXPECT_EQ(Dialog()->text, c.text);
        EXPECT_TRUE(Dialog()->headSelct->go);
        EXPECT_EQ(StrategyStatics::strategyCamPos.XY(), c.target.XY());
        EXPECT_EQ(War::mode, c.mode);
        EXPECT_TRUE(War::isWarBegin);
        EXPECT_EQ(War::mine, c.mode == War::CityDefence ? stale : mine);
        EXPECT_EQ(War::enemy, c.mode == War::CityAssault ? stale : enemy);
        EXPECT_EQ(War::cityAttacked, c.mode == War::FieldBattle ? 33 : 7);
        EXPECT_FALSE(mine->armyCtrl->IsEnabled());   // armies stop, and flags, and the date slides out
        EXPECT_TRUE(Flags()->flags[0]->IsPaused());
        EXPECT_EQ(Loop()->hTimeCtrl->type, MenuDisplayAnim::AnimType::OutToLeft);

        // A second war in the same frame, or the year end, waits: the first announcement stands.
        Loop()->SetWarDialogue(enemy, mine);
        Loop()->OnTimeOver();
        EXPECT_EQ(War::mode, c.mode);
        EXPECT_EQ(State(), StrategyController::State::OnWar);
        TearDown();
        SetUp();
    }
}

TEST_F(WarAndEnd, TheCameraGlidesToTheWarAndAPressLeavesItWhereTheGlideGot) {
    StrategyStatics::strategyCamPos = {-320, -240, 0};
    Enter();
    auto mine = AddArmy(0, 0, {320, 240, 0});
    auto enemy = AddArmy(1, 1, {330, 240, 0});
    Loop()->SetWarDialogue(mine, enemy);
    Seconds(0.25);
    // 500 units a second along the straight line, 800 units long.
    EXPECT_NEAR(Camera()->Position().x, -320 + 100, 1e-2);
    EXPECT_NEAR(Camera()->Position().y, -240 + 75, 1e-2);
    EXPECT_EQ(Camera()->Position().z, strategyscene::kCameraZ);
    AnswerDialogue();
    EXPECT_EQ(State(), StrategyController::State::ChangeScene);
    const Vec3 stopped = StrategyStatics::strategyCamPos;
    EXPECT_EQ(stopped, Camera()->Position());
    EXPECT_GT(stopped.x, -220);
    EXPECT_LT(stopped.x, 320);
    EXPECT_NEAR((stopped.y + 240) / (stopped.x + 320), 0.75, 1e-3);
    Seconds(1);
    EXPECT_EQ(loads["SelectGeneralToWar"], 1);
}

TEST_F(WarAndEnd, AWarIsAnnouncedOnlyFromTheRunningMap) {
    Enter();
    auto mine = AddArmy(0, 0, {0, 200, 0});
    auto enemy = AddArmy(1, 1, {10, 200, 0});
    War::isWarBegin = false;
    Loop()->SetGamePause();
    Loop()->SetWarDialogue(mine, enemy);
    EXPECT_EQ(State(), StrategyController::State::Pause);
    EXPECT_FALSE(War::isWarBegin);
    EXPECT_FALSE(War::mine);
}

// The calendar's object was made before anything that announces wars, so in a frame where the
// year ends and a war would be announced after it, the year end stands and the war waits.
TEST_F(WarAndEnd, TheYearsLastTickAndAWarInOneFrameGiveTheYearEnd) {
    HistoryTimeController::month = 11;
    HistoryTimeController::timeCount = 9;
    Enter();
    auto mine = AddArmy(0, 0, {0, 200, 0});
    auto enemy = AddArmy(1, 1, {10, 200, 0});
    bool tried = false;
    MakeProbe([&] {
        if (tried || HistoryTimeController::month != 0) return;
        tried = true;
        Loop()->SetWarDialogue(mine, enemy);
    });
    Seconds(0.5);
    EXPECT_TRUE(tried);
    EXPECT_EQ(State(), StrategyController::State::TimePass);
    EXPECT_FALSE(War::mine);
}

TEST_F(WarAndEnd, DefeatComesBeforeVictoryAndLeadsToTheGameOverScene) {
    for (int c = 0; c < 48; ++c) world.Set("City", c, "King", "0");
    world.Set("King", 0, "Active", "0");
    Enter();
    EXPECT_EQ(State(), StrategyController::State::GameOver);
    EXPECT_EQ(Dialog()->text, ZhongWen::Instance().henyihantongyi);
    EXPECT_FALSE(engine::Settings::HasKey("GamePass"));
    AnswerDialogue();
    Seconds(1);
    EXPECT_EQ(loads["GameOver"], 1);
}

TEST_F(WarAndEnd, AllCitiesWinTheGameRecordTheVictoryAndTypeTheLineOncePerHalfSecond) {
    for (int c = 0; c < 48; ++c) world.Set("City", c, "King", "0");
    Controller::historyTime = 203;
    Enter();
    EXPECT_EQ(State(), StrategyController::State::GameVictory);
    EXPECT_EQ(Dialog()->text, ZhongWen::Instance().jieshuyu);
    engine::Settings::Reload();   // what was saved
    EXPECT_EQ(engine::Settings::GetInt("GamePass"), 1);

    AnswerDialogue();
    EXPECT_EQ(State(), StrategyController::State::ChangeScene);
    ASSERT_EQ(VictoryTexts(), 1);
    VictoryDialogController* victory = Camera()->FindChild("VictoryDialog")->GetComponent<VictoryDialogController>();
    EXPECT_EQ(victory->gameObject()->localPosition, Vec3{});
    const ZhongWen& zw = ZhongWen::Instance();
    const std::string line = zw.yu + zw.xiyuan + "203" + zw.nian + zw.daohao + zw.GetKingName(0) + zw.tongyile;
    EXPECT_EQ(victory->text, line);

    // A character each time more than half a second has passed: 33 frames of 1/64 s. The line
    // started in the frame after the press and has run one frame.
    Step(31);
    EXPECT_EQ(victory->index, 0);
    Step(1);
    EXPECT_EQ(victory->index, 1);
    EXPECT_EQ(victory->showText->text, engine::utf8::Substring(line, 0, 1));
    backend.Tap({5, 5});   // a press while it types opens nothing more
    Step(2);
    EXPECT_EQ(VictoryTexts(), 1);
    EXPECT_EQ(victory->state, 0);
    const int length = engine::utf8::Length(line);
    Step(33 * (length - 1) - 2);
    EXPECT_EQ(victory->state, 1);
    EXPECT_EQ(victory->showText->text, line);
    backend.Tap({5, 5});
    Seconds(1);
    EXPECT_EQ(loads["GameVictory"], 1);
}

TEST_F(WarAndEnd, CityFlagsShowTheOwnersBannerHideForNoneAndDrawLowerOnesInFront) {
    world.Set("City", 30, "King", "-1");
    Enter();
    FlagsController* flags = Flags();
    EXPECT_EQ(flags->flags[0]->CurrentClip(), "Flag" + std::to_string(FlagsController::GetFlagNumber(0)));
    EXPECT_FALSE(flags->flags[30]->gameObject()->GetComponent<engine::Sprite>()->visible);
    Info().GetCityInfo(30)->king = Info().kingNum;   // taken by the remnant king
    flags->SetFlag(30);
    EXPECT_EQ(flags->flags[30]->CurrentClip(), "Flag19");
    EXPECT_TRUE(flags->flags[30]->gameObject()->GetComponent<engine::Sprite>()->visible);
    for (int c = 0; c < 48; ++c)
        for (int d = 0; d < 48; ++d) {
            const engine::GameObject* a = flags->flags[size_t(c)]->gameObject();
            const engine::GameObject* b = flags->flags[size_t(d)]->gameObject();
            if (b->Position().y > a->Position().y - 8) continue;   // b at least 8 units lower
            EXPECT_LT(b->localPosition.z, a->localPosition.z) << c << " " << d;   // nearer the camera
            EXPECT_LT(a->GetComponent<engine::Sprite>()->depth, b->GetComponent<engine::Sprite>()->depth) << c << " " << d;
        }
}

TEST_F(WarAndEnd, AKingKeepsHisFlagInEveryScenarioAndTheRemnantFliesNineteen) {
    // General 3's king is king 5 of the first scenario and king 6 of the second.
    Controller::MODSelect = 0;
    const int first = FlagsController::GetFlagNumber(5);
    Controller::MODSelect = 1;
    EXPECT_EQ(FlagsController::GetFlagNumber(6), first);
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 30);
    // The remnant king's slot lies past the scenario's kings: its name is empty.
    EXPECT_EQ(FlagsController::GetFlagNumber(Informations::modKingNum[1]), 19);
}

}  // namespace
