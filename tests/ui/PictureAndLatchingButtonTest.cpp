// The picture button (arrows) and the latching button (radio and multi-choice rows).
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"
#include "ui/ImageButton.h"
#include "ui/PushedButton.h"
#include "WidgetFixture.h"

using engine::Color;
using engine::GameObject;

namespace {

class ImageButtonTest : public uitest::WidgetFixture {
protected:
    // A 20 x 20 arrow at `pos` with its two pictures.
    ImageButton* MakeArrow(engine::Vec3 pos = {}) {
        auto* o = GameObject::Create("Arrow");
        o->localPosition = pos;
        for (const char* name : {"Normal", "Pressed"}) {
            auto* s = GameObject::Create(name, o)->AddComponent<engine::Sprite>();
            s->width = s->height = 20;
        }
        auto* b = o->AddComponent<ImageButton>();
        b->SetButtonClickHandler([this] {
            ++clicks;
            soundBeforeHandler = Clicks() == clicks;
        });
        return b;
    }
    static bool ShowsPressed(ImageButton* b) {
        return b->gameObject()->FindChild("Pressed")->ActiveSelf() && !b->gameObject()->FindChild("Normal")->ActiveSelf();
    }
    int clicks = 0;
    bool soundBeforeHandler = false;
};

TEST_F(ImageButtonTest, OnlyThePositionAtTheReleaseDecides) {
    ImageButton* b = MakeArrow();
    Step();
    EXPECT_FALSE(ShowsPressed(b));
    backend.Press(At(0, 0));
    Step();
    EXPECT_EQ(b->GetState(), ImageButton::ButtonState::Pressed);
    EXPECT_TRUE(ShowsPressed(b));
    backend.Move(At(200, 100));
    Step(3);
    EXPECT_EQ(b->GetState(), ImageButton::ButtonState::Pressed);
    backend.Move(At(5, 5));
    backend.Release();
    Step();
    EXPECT_EQ(b->GetState(), ImageButton::ButtonState::Clicked);
    EXPECT_FALSE(ShowsPressed(b));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(soundBeforeHandler);
    Step();
    EXPECT_EQ(b->GetState(), ImageButton::ButtonState::Normal);

    backend.Press(At(0, 0));
    Step();
    backend.Release(At(100, 0));   // released elsewhere
    Step();
    EXPECT_EQ(b->GetState(), ImageButton::ButtonState::Normal);
    EXPECT_FALSE(ShowsPressed(b));
    backend.Press(At(100, 0));     // pressed elsewhere, released on it
    Step();
    backend.Release(At(0, 0));
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(ImageButtonTest, AClickConsumesTheReleaseAndAHiddenPressSurvives) {
    ImageButton* b = MakeArrow();
    bool laterSawRelease = false;
    MakeProbe([&] { laterSawRelease |= engine::Input::GetMouseButtonUp(0); });
    Step();
    backend.Tap(At(0, 0));
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(laterSawRelease);

    backend.Press(At(0, 0));
    Step();
    b->gameObject()->SetActive(false);   // keeps Pressed while hidden
    backend.Release();
    Step();
    b->gameObject()->SetActive(true);
    EXPECT_EQ(b->GetState(), ImageButton::ButtonState::Pressed);
    backend.Tap(At(50, 0));              // its down frame misses; the release is not over it
    Step(2);
    EXPECT_EQ(b->GetState(), ImageButton::ButtonState::Normal);
    EXPECT_EQ(clicks, 1);
}

class PushedButtonTest : public uitest::WidgetFixture {
protected:
    using State = PushedButton::ButtonState;
    // Rows at y = 0, -30, -60, ... with their index as data.
    std::vector<PushedButton*> MakeRows(int n) {
        std::vector<PushedButton*> rows;
        for (int i = 0; i < n; ++i) {
            auto* b = MakeLabel("Row", {0, -30.0f * float(i), 0})->AddComponent<PushedButton>();
            b->SetButtonData(i);
            rows.push_back(b);
        }
        return rows;
    }
    void TapRow(int i) {
        backend.Tap(At(0, -30.0f * float(i)));
        Step(2);
    }
    static Color Tint(PushedButton* b) { return b->gameObject()->GetComponent<engine::SpriteFont>()->colorTop; }
    static std::vector<int> Latched(const std::vector<PushedButton*>& rows) {
        std::vector<int> out;
        for (int i = 0; i < int(rows.size()); ++i)
            if (rows[size_t(i)]->GetButtonState() != State::Normal) out.push_back(i);
        return out;
    }
};

TEST_F(PushedButtonTest, RadioRowsByHandlerAndByPolling) {
    auto rows = MakeRows(3);
    int chosen = -1, calls = 0;
    for (auto* r : rows)
        r->SetButtonDownHandler([&](const std::any& d) {
            ++calls;
            int idx = std::any_cast<int>(d);
            if (idx == chosen) return;               // a repeated choice ends the nesting
            if (chosen >= 0) rows[size_t(chosen)]->SetButtonState(State::Normal);
            chosen = idx;
            rows[size_t(idx)]->SetButtonState(State::Pressed);
        });
    rows[0]->SetButtonState(State::Down);           // the first row chosen when the list is built
    Step();
    EXPECT_EQ(Latched(rows), std::vector<int>{0});
    TapRow(2);
    EXPECT_EQ(Latched(rows), std::vector<int>{2});
    EXPECT_EQ(Tint(rows[0]), Color::White());
    EXPECT_EQ(Tint(rows[2]), Color::Red());
    TapRow(2);                                      // latched again: handlers run anew
    EXPECT_EQ(Latched(rows), std::vector<int>{2});
    EXPECT_EQ(calls, 5);   // 2 at the build and 2 for the new row (each with its nested latch), 1 for the repeat

    // Polling instead: each press is seen as Down in exactly one poll.
    for (auto* r : rows) r->SetButtonDownHandler(PushedButton::MessageDelegate1{});
    int downsSeen = 0;
    MakeProbe([&] {
        for (auto* r : rows) downsSeen += r->GetButtonState() == State::Down;
    });
    TapRow(1);
    Step(2);
    EXPECT_EQ(downsSeen, 1);
}

TEST_F(PushedButtonTest, MultiChoiceTogglesUpToALimit) {
    auto rows = MakeRows(4);
    int picked = 0;
    for (auto* r : rows)
        r->SetButtonDownHandler([&, r](const std::any&) {
            // Called as the row latches; a row that was already on, or one
            // past the limit of two, is switched back off.
            bool wasOn = r->text() == "on";
            if (wasOn || picked == 2) {
                if (wasOn) --picked;
                r->text("off");
                r->SetButtonState(State::Normal);
                return;
            }
            ++picked;
            r->text("on");
        });
    TapRow(0);
    TapRow(3);
    TapRow(1);   // past the limit
    EXPECT_EQ(Latched(rows), (std::vector<int>{0, 3}));
    TapRow(0);   // toggled off
    TapRow(1);
    EXPECT_EQ(Latched(rows), (std::vector<int>{1, 3}));
    EXPECT_EQ(rows[0]->gameObject()->GetComponent<engine::SpriteFont>()->text, "off");
}

TEST_F(PushedButtonTest, LatchingIgnoresReleasesAndConsumesNothing) {
    auto rows = MakeRows(1);
    auto* overlap = MakeLabel("Overlap", {0, 0, 0})->AddComponent<PushedButton>();
    Step();
    backend.Press(At(0, 0));
    backend.Release();           // a press and release in one frame latch like a long press
    Step(3);
    EXPECT_EQ(rows[0]->GetButtonState(), State::Pressed);
    EXPECT_EQ(overlap->GetButtonState(), State::Pressed);   // both rows under the press

    backend.SetTouchCount(2);
    rows[0]->SetButtonState(State::Normal);
    backend.Tap(At(0, 0));
    Step(2);
    EXPECT_EQ(rows[0]->GetButtonState(), State::Normal);    // two touches: ignored
    backend.SetTouchCount(-1);
}

TEST_F(PushedButtonTest, SetStateLatchesAlsoWhileDisabledOrHidden) {
    auto rows = MakeRows(2);
    int calls = 0;
    rows[0]->SetButtonDownHandler([&] { ++calls; });
    Step();
    rows[0]->SetEnabled(false);
    rows[1]->gameObject()->SetActive(false);
    rows[0]->SetButtonState(State::Pressed);
    rows[1]->SetButtonState(State::Down);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tint(rows[0]), Color::Red());
    EXPECT_EQ(Tint(rows[1]), Color::Red());
    TapRow(0);                               // disabled: no press
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rows[1]->GetButtonState(), State::Down);   // stays Down until it runs again
    rows[1]->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(rows[1]->GetButtonState(), State::Pressed);
}

}  // namespace
