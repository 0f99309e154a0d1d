// The back key: every source of a request reaches a polling screen once, in either update order.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "ui/BackController.h"
#include "ui/MiscUi.h"
#include "WidgetFixture.h"

using engine::GameObject;

namespace {

enum class Source { Escape, RightButton, TwoFingers, OnScreenButton };
const char* Name(Source s) {
    switch (s) {
        case Source::Escape: return "Escape";
        case Source::RightButton: return "right button";
        case Source::TwoFingers: return "two fingers";
        case Source::OnScreenButton: return "on-screen button";
    }
    return "";
}

class BackKey : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        Misc::ResetBack();
    }
    void TearDown() override {
        Misc::ResetBack();
        WidgetFixture::TearDown();
    }
    GameObject* MakeBackButton() {
        GameObject* o = MakeLabel("Back", {0, -200}, "返回");
        o->AddComponent<Button>();
        o->AddComponent<BackController>();
        button = o;
        return o;
    }
    // A screen that polls every frame while `polling`, noting the frames the poll said yes.
    void MakeScreen() {
        MakeProbe([this] {
            if (!polling) return;
            if (Misc::GetBack()) yes.push_back(engine::Time::FrameCount());
        });
    }
    void Request(Source s) {
        switch (s) {
            case Source::Escape: backend.PressKey(engine::Key::Escape); Step(); break;
            case Source::RightButton: backend.RightClick(); Step(); break;
            case Source::TwoFingers:
                backend.SetTouchCount(2);
                Step();
                backend.SetTouchCount(-1);
                break;
            case Source::OnScreenButton:
                backend.Press(At(0, -200));
                Step();
                backend.Release();
                Step();
                break;
        }
    }
    GameObject* button = nullptr;
    bool polling = true;
    std::vector<long> yes;
};

TEST_F(BackKey, EachRequestReachesAPollingScreenOnceInEitherUpdateOrder) {
    for (bool screenFirst : {true, false}) {
        for (Source s : {Source::Escape, Source::RightButton, Source::TwoFingers, Source::OnScreenButton}) {
            SCOPED_TRACE(testing::Message() << Name(s) << (screenFirst ? ", screen first" : ", button first"));
            TearDown();
            SetUp();
            yes.clear();
            if (screenFirst) MakeScreen();
            MakeBackButton();
            if (!screenFirst) MakeScreen();
            Step(3);
            EXPECT_TRUE(button->ActiveSelf());     // a polling screen keeps it shown
            EXPECT_TRUE(yes.empty());
            const long at = engine::Time::FrameCount() + 1;
            Request(s);
            Step(10);
            ASSERT_EQ(yes.size(), 1u);
            EXPECT_GE(yes[0], at);
            EXPECT_LE(yes[0], at + (s == Source::OnScreenButton ? 2 : 0));
        }
    }
}

TEST_F(BackKey, TwoFingersHeldAnswerEveryPollUntilOneIsLifted) {
    MakeBackButton();
    MakeScreen();
    Step(2);
    backend.SetTouchCount(2);
    Step(5);
    EXPECT_EQ(yes.size(), 5u);
    backend.SetTouchCount(-1);
    Step(5);
    EXPECT_EQ(yes.size(), 5u);
}

TEST_F(BackKey, TheButtonShowsOnlyWhileScreensPoll) {
    MakeBackButton();
    polling = false;
    Step();
    EXPECT_FALSE(button->ActiveSelf());         // hides when it starts
    EXPECT_EQ(Misc::BackButton(), button);
    EXPECT_FALSE(Misc::GetBack());              // a poll shows it
    EXPECT_TRUE(button->ActiveSelf());
    Step();                                     // its step finds the poll, and keeps it shown
    EXPECT_TRUE(button->ActiveSelf());
    Step();                                     // no poll since: hidden
    EXPECT_FALSE(button->ActiveSelf());
}

TEST_F(BackKey, AClickWhenNoScreenPollsIsDropped) {
    MakeScreen();
    MakeBackButton();
    Step(2);
    backend.Press(At(0, -200));
    Step();
    polling = false;                            // the screen closed by other means
    backend.Release();
    Step();                                     // the click lands on a step that finds no poll
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(Misc::IsBack());
    polling = true;
    Step(5);
    EXPECT_TRUE(yes.empty());
}

TEST_F(BackKey, APendingRequestAnswersEveryPollUntilTheButtonSteps) {
    MakeBackButton();
    polling = false;
    Step();
    Misc::SetBack();                            // as the battle does after a tactic is picked
    EXPECT_TRUE(Misc::GetBack());
    EXPECT_TRUE(Misc::GetBack());
    EXPECT_FALSE(Misc::IsNeedBack());           // a poll that says yes does not ask for more
    Step();
    EXPECT_FALSE(Misc::IsBack());
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_FALSE(Misc::GetBack());
    EXPECT_TRUE(button->ActiveSelf());
}

TEST_F(BackKey, ClearingDropsTheRequestAndHidesTheButton) {
    MakeBackButton();
    Step();
    EXPECT_FALSE(Misc::GetBack());              // shown by the poll
    Misc::SetBack();
    Misc::ClearBack();                          // as a screen back in its main mode does
    EXPECT_FALSE(Misc::IsBack());
    EXPECT_FALSE(button->ActiveSelf());
    Step();
    EXPECT_FALSE(Misc::GetBack());
}

TEST_F(BackKey, DestroyingTheButtonDropsAPendingRequest) {
    MakeBackButton();
    Step();
    Misc::SetBack();
    engine::Destroy(button);
    EXPECT_FALSE(Misc::IsBack());
    EXPECT_FALSE(Misc::BackButton());           // a poll before the next scene's button is safe
    EXPECT_FALSE(Misc::GetBack());
}

}  // namespace
