// The horizontal slider: thumb size and place, drags in whole steps, arrows, freezing.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "ui/SliderHController.h"
#include "WidgetFixture.h"

using engine::GameObject;

namespace {

class SliderTest : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        auto* track = GameObject::Create("Slider");
        thumb = GameObject::Create("Thumb", track);
        thumb->localPosition = {-105, 0, 0};      // value 0: the track runs from -105 to 105
        auto* sprite = thumb->AddComponent<engine::Sprite>();
        sprite->width = 210;
        sprite->height = 20;
        sprite->pivot = engine::Pivot::Left;
        auto* box = thumb->AddComponent<engine::BoxCollider>();
        box->size = {210, 20, 1};
        box->center = {105, 0, 0};
        s = track->AddComponent<SliderHController>();
        s->slider = thumb;
        s->leftButton = MakeArrow("Left", {-150, 0, 0}, track);
        s->rightButton = MakeArrow("Right", {150, 0, 0}, track);
        s->SetSliderMoveHandler([this](int d) { moves.push_back(d); });
    }
    static ImageButton* MakeArrow(const char* name, engine::Vec3 pos, GameObject* parent) {
        auto* o = GameObject::Create(name, parent);
        o->localPosition = pos;
        for (const char* pic : {"Normal", "Pressed"}) {
            auto* sp = GameObject::Create(pic, o)->AddComponent<engine::Sprite>();
            sp->width = sp->height = 20;
        }
        return o->AddComponent<ImageButton>();
    }
    float Width() const { return thumb->GetComponent<engine::Sprite>()->width; }
    float Left() const { return thumb->localPosition.x; }
    // Presses the thumb's middle; returns the pointer x used.
    float PressThumb() {
        float x = Left() + Width() / 2;
        backend.Press(At(x, 0));
        Step();
        return x;
    }
    GameObject* thumb = nullptr;
    SliderHController* s = nullptr;
    std::vector<int> moves;
};

TEST_F(SliderTest, SetSliderSizesAndPlacesTheThumb) {
    const struct { int max, cur; float width, step, left; int value; } cases[] = {
        {100, 100, 10, 2, -105 + 200, 100},
        {5, 2, 160, 10, -105 + 20, 2},
        {0, 0, 210, 10, -105, 0},
        {10, 12, 110, 10, -105 + 100, 10},
        {21, 21, 10, 200 / 21.0f, 95, 21},   // the right edge meets the track's end at max
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "SetSlider(" << c.max << ", " << c.cur << ")");
        s->SetSlider(c.max, c.cur);
        EXPECT_FLOAT_EQ(Width(), c.width);
        EXPECT_FLOAT_EQ(s->GetStep(), c.step);
        EXPECT_NEAR(Left(), c.left, 1e-4);
        EXPECT_EQ(s->GetCurValue(), c.value);
        auto* box = thumb->GetComponent<engine::BoxCollider>();
        EXPECT_FLOAT_EQ(box->size.x, c.width);
        EXPECT_FLOAT_EQ(box->center.x, c.width / 2);
    }
    EXPECT_TRUE(moves.empty());
}

TEST_F(SliderTest, DragsStepInWholeStepsAndCarryTheRemainder) {
    s->SetSlider(5, 0);   // 10 units a value
    Step();
    float x = PressThumb();
    const struct { float dx; int value; std::vector<int> moves; } path[] = {
        {10, 0, {}},                // exactly one step's length: no move
        {25, 2, {2}},               // 2.5 steps: 2, half a step left in the anchor
        {30, 2, {2}},
        {31, 3, {2, 1}},
        {200, 5, {2, 1, 2}},        // pushed past the end: the steps are used up
        {190, 5, {2, 1, 2}},
        {189, 4, {2, 1, 2, -1}},    // back by more than a step: moves at once
    };
    for (const auto& p : path) {
        SCOPED_TRACE(testing::Message() << "dx " << p.dx);
        backend.Move(At(x + p.dx, 40));   // vertical movement is ignored
        Step();
        EXPECT_EQ(s->GetCurValue(), p.value);
        EXPECT_EQ(moves, p.moves);
        EXPECT_FLOAT_EQ(Left(), -105 + 10.0f * float(p.value));
    }
    backend.Release();
    Step();
    backend.Move(At(x - 100, 0));
    Step();
    EXPECT_EQ(s->GetCurValue(), 4);   // no drag after the release
}

TEST_F(SliderTest, OnAScreenTwiceTheDesignWidthAFingerMovesTwoPixelsPerUnit) {
    engine::Screen::SetSize(1280, 480);   // the camera then shows 1280 units; origin at x 640
    s->SetSlider(5, 0);
    Step();
    float x = Left() + Width() / 2 + 640;
    backend.Press({x, 240});
    Step();
    backend.Move({x + 20, 240});
    Step();
    EXPECT_EQ(s->GetCurValue(), 0);
    backend.Move({x + 22, 240});
    Step();
    EXPECT_EQ(s->GetCurValue(), 1);
}

TEST_F(SliderTest, ArrowsStepByOneAndStopAtTheEnds) {
    s->SetSlider(2, 1);
    Step();
    auto tap = [&](float worldX) {
        backend.Tap(At(worldX, 0));
        Step(2);
    };
    tap(150);
    tap(150);   // at the end: no move, no handler
    EXPECT_EQ(s->GetCurValue(), 2);
    tap(-150);
    tap(-150);
    tap(-150);
    EXPECT_EQ(s->GetCurValue(), 0);
    EXPECT_EQ(moves, (std::vector<int>{1, -1, -1}));

    s->SetSlider(0, 0);   // nothing to move
    tap(150);
    float x = PressThumb();
    backend.Move(At(x + 100, 0));
    Step();
    EXPECT_EQ(s->GetCurValue(), 0);
    EXPECT_EQ(moves.size(), 3u);
}

TEST_F(SliderTest, AHandlerThatResetsTheSliderWinsAndTheDragGoesOn) {
    s->SetSlider(10, 0);
    s->SetSliderMoveHandler([this](int d) {
        moves.push_back(d);
        if (s->GetCurValue() > 2) s->SetSlider(10, 2);   // not enough reservists: undo
    });
    Step();
    float x = PressThumb();
    backend.Move(At(x + 45, 0));   // 4 steps, put back to 2
    Step();
    EXPECT_EQ(s->GetCurValue(), 2);
    EXPECT_FLOAT_EQ(Left(), -105 + 20);
    backend.Move(At(x + 29, 0));   // the anchor advanced by 40: back more than a step
    Step();
    EXPECT_EQ(s->GetCurValue(), 1);
    EXPECT_EQ(moves, (std::vector<int>{4, -1}));
}

TEST_F(SliderTest, FrozenOrHiddenSliderIgnoresInputAndDropsItsDrag) {
    s->SetSlider(5, 1);
    Step();
    s->SetSliderEnable(false);
    s->SetSliderEnable(false);
    backend.Tap(At(150, 0));
    Step(2);
    float x = PressThumb();
    backend.Move(At(x + 50, 0));
    Step();
    EXPECT_EQ(s->GetCurValue(), 1);
    backend.Release();
    Step();

    s->SetSliderEnable(true);
    x = PressThumb();                 // a drag under way when the slider freezes...
    backend.Move(At(x + 15, 0));
    Step();
    EXPECT_EQ(s->GetCurValue(), 2);
    s->SetSliderEnable(false);
    backend.Release();                // ...released while frozen
    Step();
    s->SetSliderEnable(true);
    backend.Press(At(0, 200));        // the next press misses the thumb
    Step();
    backend.Move(At(100, 200));
    Step();
    EXPECT_EQ(s->GetCurValue(), 2);   // no jump from the old anchor
    backend.Release();
    Step();

    x = PressThumb();
    s->gameObject()->SetActive(false);
    backend.Release();
    Step();
    s->gameObject()->SetActive(true);
    backend.Press(At(0, 200));
    Step();
    backend.Move(At(-100, 200));
    Step();
    EXPECT_EQ(s->GetCurValue(), 2);
}

TEST_F(SliderTest, KeepsReadingThePointerWithTwoTouchesAndNeverDividesByZero) {
    s->SetSlider(5, 0);
    Step();
    backend.SetTouchCount(2);
    float x = PressThumb();
    backend.Move(At(x + 15, 0));
    Step();
    EXPECT_EQ(s->GetCurValue(), 1);
    backend.SetTouchCount(-1);
    backend.Release();
    Step();

    thumb->GetComponent<engine::Sprite>()->width = 10;   // a track no longer than the shortest thumb
    auto* other = GameObject::Create("Other")->AddComponent<SliderHController>();
    other->slider = thumb;
    other->SetSlider(3, 0);
    EXPECT_FLOAT_EQ(other->GetStep(), 0);
    Step();
    backend.Press(At(Left() + 5, 0));
    Step();
    backend.Move(At(Left() + 60, 0));
    Step();
    EXPECT_EQ(other->GetCurValue(), 0);
}

}  // namespace
