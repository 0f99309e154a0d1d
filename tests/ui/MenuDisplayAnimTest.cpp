// Panel slide: real-time pacing, positions at start and end, rest-position capture.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "support/EngineFixture.h"
#include "ui/MenuDisplayAnim.h"

using engine::GameObject;
using engine::Vec3;
using Anim = MenuDisplayAnim::AnimType;

namespace {

// The frame counts in these tests rest on a frame of 1/64 s. The panel field points at the panel
// made last, so a loop that makes several checks the newest one.
class Slide : public testsupport::EngineFixture {
protected:
    // Position and autoPlay are set before any frame runs, because the component's start, in the
    // first frame, takes the rest position from the panel and may begin the slide.
    MenuDisplayAnim* MakePanel(Vec3 at, bool autoPlay = false) {
        panel = GameObject::Create("Panel");
        panel->localPosition = at;
        auto* anim = panel->AddComponent<MenuDisplayAnim>();
        anim->autoPlay = autoPlay;
        return anim;
    }
    GameObject* panel = nullptr;
};

TEST_F(Slide, TakesFourTenthsOfRealTimeWhateverTheGameSpeed) {
    for (float scale : {0.0f, 0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << scale);
        engine::World::ResetForTests();
        // A scale of 0 stops game time altogether, so reaching the end at that scale proves the
        // slide runs on real time. The scale is set after the reset, on the fresh world.
        engine::Time::SetTimeScale(scale);
        MenuDisplayAnim* anim = MakePanel({0, 0, 0});
        Step();                                   // started, at rest
        anim->SetAnim(Anim::OutToLeft);
        float lastX = 0;
        for (int frame = 1; frame <= 25; ++frame) {   // 25/64 s < 0.4 s
            Step();
            ASSERT_TRUE(anim->IsPlaying());
            ASSERT_TRUE(panel->ActiveSelf());
            EXPECT_LT(panel->localPosition.x, lastX);
            lastX = panel->localPosition.x;
        }
        Step();                                   // 26/64 s >= 0.4 s
        EXPECT_FALSE(anim->IsPlaying());
        EXPECT_EQ(panel->localPosition, Vec3(-300, 0, 0));
        EXPECT_FALSE(panel->ActiveSelf());
    }
}

TEST_F(Slide, EachFrameClosesTheElapsedFractionOfTheGap) {
    MenuDisplayAnim* anim = MakePanel({0, 0, 0});
    Step();
    anim->SetAnim(Anim::OutToRight);
    Step();
    EXPECT_FLOAT_EQ(panel->localPosition.x, 300.0f / 64);
    const float x1 = panel->localPosition.x;
    Step();
    // The fraction is the elapsed time in seconds, not elapsed time over 0.4. Frame 1 closes 1/64
    // of 300 and gives 4.6875; frame 2 closes 2/64 of the remaining 295.3125 and gives about
    // 13.92. The frame that passes 0.4 s must therefore place the panel on its end itself.
    EXPECT_FLOAT_EQ(panel->localPosition.x, x1 + (300 - x1) * 2.0f / 64);
}

TEST_F(Slide, InwardSlideShowsAHiddenPanelBesideItsRestAndEndsExactlyThere) {
    MenuDisplayAnim* anim = MakePanel({10, 20, 5});
    Step();                                       // rest position (10, 20, 5) captured at start
    panel->localPosition = {40, 0, 7};            // moved away, then hidden
    panel->SetActive(false);
    anim->SetAnim(Anim::InsertFromTop);
    EXPECT_TRUE(panel->ActiveSelf());
    // y is the rest height plus 300, 20 + 300 = 320, while x and z stay where the panel stood.
    EXPECT_EQ(panel->localPosition, Vec3(40, 320, 7));
    Step();
    EXPECT_EQ(panel->localPosition.x, 40);        // only y moves during the slide
    EXPECT_LT(panel->localPosition.y, 320);
    RunFor(0.4);
    EXPECT_FALSE(anim->IsPlaying());
    // x and z are put right by the final placement, from 40 to 10 and from 7 to 5.
    EXPECT_EQ(panel->localPosition, Vec3(10, 20, 5));
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(Slide, StartPositionsOfEveryInwardKind) {
    const struct { Anim type; Vec3 start; } cases[] = {
        {Anim::InsertFromLeft, {-300, 0, 0}},  {Anim::InsertFromRight, {300, 0, 0}},
        {Anim::InsertFromTop, {0, 300, 0}},    {Anim::InsertFromBottom, {0, -300, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        MenuDisplayAnim* anim = MakePanel({0, 0, 0});
        // No frame has run yet, so SetAnim itself has to place the panel and set destPos without
        // waiting for the start.
        anim->SetAnim(c.type);
        EXPECT_EQ(panel->localPosition, c.start);
        EXPECT_EQ(anim->destPos, Vec3(0, 0, 0));
    }
}

TEST_F(Slide, OutwardEndsOfEveryKind) {
    const struct { Anim type; Vec3 end; } cases[] = {
        {Anim::OutToLeft, {-300, 0, 0}}, {Anim::OutToRight, {300, 0, 0}},
        {Anim::OutToTop, {0, 300, 0}},   {Anim::OutToBottom, {0, -300, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        MenuDisplayAnim* anim = MakePanel({0, 0, 0});
        Step();
        anim->SetAnim(c.type);
        EXPECT_EQ(panel->localPosition, Vec3(0, 0, 0));   // not moved at once
        RunFor(0.5);
        EXPECT_EQ(panel->localPosition, c.end);
        EXPECT_FALSE(panel->ActiveSelf());
    }
}

TEST_F(Slide, AutoPlayAtSceneLoadSlidesInFromTheLeft) {
    MenuDisplayAnim* anim = MakePanel({100, 50, 0}, true);
    Step();
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(anim->type, Anim::InsertFromLeft);
    // The rest x of 100 less 300 gives -200. The frame of the start leaves the panel exactly
    // there; movement begins a frame later.
    EXPECT_EQ(panel->localPosition, Vec3(-200, 50, 0));
    RunFor(0.4);
    EXPECT_EQ(panel->localPosition, Vec3(100, 50, 0));
}

TEST_F(Slide, APanelNeverActiveBeforeSetAnimStartsRightAfterIt) {
    for (bool autoPlay : {true, false}) {
        SCOPED_TRACE(autoPlay ? "autoPlay" : "no autoPlay");
        engine::World::ResetForTests();
        auto* root = GameObject::Create("Root");
        root->SetActive(false);
        panel = GameObject::Create("Panel", root);
        auto* anim = panel->AddComponent<MenuDisplayAnim>();
        anim->autoPlay = autoPlay;
        root->SetActive(true);
        // No frame runs between showing the root and hiding the panel, so the start is still
        // pending when SetAnim shows the panel again.
        panel->SetActive(false);
        anim->SetAnim(Anim::InsertFromBottom);
        Step(4);                                  // started in the first frame
        const float afterFour = panel->localPosition.y;
        EXPECT_GT(afterFour, -300);
        if (autoPlay) {
            // The start replayed the slide: it restarted at the frame of the start.
            Step();
            // timeTick was set back in the first frame, so five frames add up to less than 5/64 s.
            EXPECT_LT(anim->timeTick, 5.0f / 64);
        } else {
            Step();
            EXPECT_FLOAT_EQ(anim->timeTick, 5.0f / 64);
        }
    }
}

TEST_F(Slide, RestPositionOfOneOneOneCountsAsUnsetAndIsRecaptured) {
    MenuDisplayAnim* anim = MakePanel({50, 0, 0});
    Step();
    EXPECT_EQ(anim->GetOriginalPosition(), Vec3(50, 0, 0));
    anim->SetOriginalPosition({1, 1, 1});
    panel->localPosition = {80, 0, 0};
    anim->SetAnim(Anim::OutToLeft);
    // 80 - 300 = -220: the rest position was taken afresh from the panel. Taking (1, 1, 1)
    // literally would give -299.
    EXPECT_EQ(anim->destPos, Vec3(-220, 0, 0));
    anim->SetOriginalPosition({1, 1.000001f, 1});   // within the tolerance: still unset
    // Reading the rest position recaptures it too; the outward slide has not moved the panel yet,
    // so x is still 80.
    EXPECT_EQ(anim->GetOriginalPosition(), Vec3(80, 0, 0));
}

TEST_F(Slide, SetAnimDuringASlideStartsAnewFromWhereThePanelStands) {
    MenuDisplayAnim* anim = MakePanel({0, 0, 0});
    Step();
    anim->SetAnim(Anim::OutToLeft);
    Step(10);
    const float x = panel->localPosition.x;
    anim->SetAnim(Anim::OutToRight);
    EXPECT_EQ(panel->localPosition.x, x);
    EXPECT_EQ(anim->timeTick, 0);
    RunFor(0.4);
    // The end is measured from rest, 0 + 300, not from x, where the second slide began.
    EXPECT_EQ(panel->localPosition, Vec3(300, 0, 0));
}

TEST_F(Slide, AnUnknownKindIsRefused) {
    MenuDisplayAnim* anim = MakePanel({0, 0, 0});
    Step();
    engine::LogCapture log;
    anim->SetAnim(9);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_FALSE(anim->IsPlaying());
}

}  // namespace
