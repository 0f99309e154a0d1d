// The ready-made widgets work as built, and their pictures are in the shipped catalogue.
#include <gtest/gtest.h>

#include "engine/Sprites.h"
#include "ui/Button.h"
#include "ui/ListController.h"
#include "ui/PushedButton.h"
#include "ui/SliderHController.h"
#include "ui/WidgetBuilders.h"
#include "WidgetFixture.h"

using engine::GameObject;

namespace {

// Builds each widget with its default pictures and sizes, then works it by pointer at world
// positions derived from that layout. A change to the builders' measurements therefore shows up
// here as a missed tap.
class WidgetBuildersTest : public uitest::WidgetFixture {
protected:
    void Tap(float x, float y) {
        backend.Tap(At(x, y));
        Step(2);
    }
};

TEST(WidgetCatalogue, EveryKitPictureIsShippedWithASize) {
    // Without this, entries left by an earlier test could stand in for the shipped ones.
    engine::Catalogue::Clear();   // read the shipped file afresh
    for (const char* name : {widget::kArrowUpNormal, widget::kArrowUpPressed, widget::kArrowDownNormal,
                             widget::kArrowDownPressed, widget::kArrowLeftNormal, widget::kArrowLeftPressed,
                             widget::kArrowRightNormal, widget::kArrowRightPressed, widget::kSliderTrack,
                             widget::kSliderThumb, widget::kListTrack, widget::kListThumb}) {
        SCOPED_TRACE(name);
        const engine::SpriteInfo* info = engine::Catalogue::Sprite(name);
        ASSERT_NE(info, nullptr);
        EXPECT_GT(info->width, 0);
        EXPECT_GT(info->height, 0);
    }
}

TEST_F(WidgetBuildersTest, ButtonsWorkAsBuilt) {
    GameObject* panel = GameObject::Create("Panel");
    panel->localPosition = {100, 0, 0};
    Button* b = widget::MakeButton(panel, "确定", {0, 50, 0});
    PushedButton* p = widget::MakePushedButton(panel, "张飞", {-40, -50, 0});
    EXPECT_EQ(p->text(), "张飞");
    EXPECT_EQ(p->gameObject()->GetComponent<engine::SpriteFont>()->text, "张飞");
    Step();
    // The panel's offset is added to the button's own: (100, 0) + (0, 50). The second button is
    // centred at (60, -50), so the tap at 65 lands 5 units off its middle.
    Tap(100, 50);
    EXPECT_EQ(Clicks(), 1);
    Tap(65, -50);
    // One tap leaves the pushed button down, while the ordinary one has sprung back.
    EXPECT_EQ(p->GetButtonState(), PushedButton::ButtonState::Pressed);
    EXPECT_EQ(b->GetButtonState(), Button::ButtonState::Normal);
}

TEST_F(WidgetBuildersTest, SliderWorksAsBuilt) {
    SliderHController* s = widget::MakeSlider(nullptr, {0, -100, 0});
    s->SetSlider(20, 0);   // 10 units a value, a 10-unit thumb
    Step();
    Tap(105 + 24, -100);   // the right arrow
    EXPECT_EQ(s->GetCurValue(), 1);
    backend.Press(At(-105 + 10 + 5, -100));   // the thumb's middle
    Step();
    // 35 units are 3.5 steps, of which three whole ones count: 1 + 3 = 4. The spare half matters,
    // because a drag of exactly a step's length does not yet move the slider.
    backend.Move(At(-105 + 10 + 5 + 35, -100));
    Step();
    EXPECT_EQ(s->GetCurValue(), 4);
    backend.Release();
    Step();
}

TEST_F(WidgetBuildersTest, ListWorksAsBuilt) {
    ListController* list = widget::MakeList(nullptr, {-200, 100, 0}, 4, 160);
    Step();
    for (int i = 0; i < 10; ++i) list->AddItem("第" + std::to_string(i));
    int picks = 0;
    list->SetSelectItemHandler([&] { ++picks; });
    Step();
    Tap(-190, 70);   // the second row
    EXPECT_EQ(list->GetSelectIndex(), 1);
    EXPECT_EQ(picks, 1);
    const float barX = -200 + 160 + 16;
    // Rows are 30 high and the first is centred at y 100, so the list's top edge is at 115 and
    // four rows reach down to -5. The arrow's middle lies 14 below that.
    Tap(barX, 100 + 15 - 120 - 14);   // the down arrow
    EXPECT_EQ(list->GetTopIndex(), 1);
    backend.Press(At(barX, 100));       // the thumb
    Step();
    // The pointer goes far past the track's end, yet the top index stops at 6, where the last four
    // of the ten items fill the rows.
    backend.Move(At(barX, 100 - 200));
    Step();
    EXPECT_EQ(list->GetTopIndex(), 6);
    backend.Release();
    Step();
}

}  // namespace
