// The widget kit's control pictures: drawn at their catalogue sizes, visible, the same each time.
#include <gtest/gtest.h>

#include "art/Art.h"
#include "engine/Sprites.h"

namespace {

TEST(ControlsArt, EveryPictureMatchesItsCatalogueSizeAndShowsSomething) {
    for (const char* name : {"UI/DropDown/Field", "UI/DropDown/Frame", "UI/SliderTrack", "UI/SliderThumb"}) {
        SCOPED_TRACE(name);
        const auto image = art::DrawPicture(name);
        ASSERT_TRUE(image);
        const engine::SpriteInfo* info = engine::Catalogue::Sprite(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(image->width, int(info->width));
        EXPECT_EQ(image->height, int(info->height));
        int opaque = 0;
        for (size_t i = 3; i < image->rgba.size(); i += 4) opaque += image->rgba[i] > 200;
        EXPECT_GT(opaque, image->width * image->height / 2);
        EXPECT_EQ(art::DrawPicture(name)->rgba, image->rgba);
    }
}

TEST(ControlsArt, TheOpenListIsDarkSoItsLightRowsReadOnIt) {
    const auto frame = art::DrawPicture("UI/DropDown/Frame");
    ASSERT_TRUE(frame);
    const std::uint8_t* middle = frame->Pixel(frame->width / 2, frame->height / 2);
    EXPECT_LT(middle[0] + middle[1] + middle[2], 3 * 90);
    const auto field = art::DrawPicture("UI/DropDown/Field");
    const std::uint8_t* text = field->Pixel(20, field->height / 2);   // where the choice is written, in ink
    EXPECT_GT(text[0] + text[1] + text[2], 3 * 160);
}

}  // namespace
