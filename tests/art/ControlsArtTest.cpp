// The widget kit's control pictures (their sizes and repeatability are checked with the kit's others).
#include <gtest/gtest.h>

#include "art/Art.h"

namespace {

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
