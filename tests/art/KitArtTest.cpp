// The interface kit's panel and effect pictures: drawn at their catalogue sizes, visible, repeatable.
#include <gtest/gtest.h>

#include "art/Art.h"
#include "engine/Sprites.h"

namespace {

// Draws pictures by name through art::DrawPicture and holds each listed one against the catalogue
// entry of the same name, so a size changed on one side alone fails. Two further tests read pixel
// values instead: a near-white centre for the tinted pictures, black at full alpha for the
// curtain. The pixel loops step through rgba four bytes at a time, with alpha last.
const char* const kKitPictures[] = {
    "UI/Curtain", "Effects/Spark", "Effects/Smoke", "UI/Dialogue", "UI/PortraitFrame", "UI/Tab/Information",
    "UI/Tab/Formation", "UI/Tab/Magic", "UI/Tab/Equipment", "UI/Tab/Arms", "UI/Token", "UI/CityCard",
    "UI/KingCard", "UI/MiniMap", "UI/MiniMapCity", "UI/BackButton",
    "UI/DropDown/Field", "UI/DropDown/Frame", "UI/SliderTrack", "UI/SliderThumb", "UI/ListTrack", "UI/ListThumb",
    "UI/ArrowUpNormal", "UI/ArrowUpPressed", "UI/ArrowDownNormal", "UI/ArrowDownPressed", "UI/ArrowLeftNormal",
    "UI/ArrowLeftPressed", "UI/ArrowRightNormal", "UI/ArrowRightPressed",
};

TEST(KitArt, EveryPictureMatchesItsCatalogueSizeAndShowsSomething) {
    for (const char* name : kKitPictures) {
        SCOPED_TRACE(name);
        const auto image = art::DrawPicture(name);
        ASSERT_TRUE(image);
        const engine::SpriteInfo* info = engine::Catalogue::Sprite(name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(image->width, int(info->width));
        EXPECT_EQ(image->height, int(info->height));
        // Asserted, not just expected, because the loop below takes every fourth byte as a pixel's
        // alpha.
        ASSERT_EQ(image->rgba.size(), size_t(image->width) * image->height * 4);
        int opaque = 0;
        for (size_t i = 3; i < image->rgba.size(); i += 4) opaque += image->rgba[i] > 0;
        // Any alpha above 0 counts, and more than an eighth of the pixels must have it: a 16 by 16
        // picture needs at least 33 of its 256.
        EXPECT_GT(opaque, image->width * image->height / 8);
        // A second drawing must give the same bytes, so nothing random or left over from the first
        // call may enter a picture.
        EXPECT_EQ(art::DrawPicture(name)->rgba, image->rgba);
    }
}

TEST(KitArt, TintedPicturesAreWhiteAtHeart) {
    // The particles and the mini-map's cities take their colour from their sprite's tint.
    for (const char* name : {"Effects/Spark", "UI/MiniMapCity"}) {
        SCOPED_TRACE(name);
        const auto image = art::DrawPicture(name);
        ASSERT_TRUE(image);
        const std::uint8_t* centre = image->Pixel(image->width / 2, image->height / 2);
        EXPECT_GE(centre[0], 240);
        EXPECT_GE(centre[1], 240);
        EXPECT_GE(centre[2], 240);
    }
}

TEST(KitArt, TheCurtainIsOpaqueBlack) {
    const auto image = art::DrawPicture("UI/Curtain");
    ASSERT_TRUE(image);
    for (size_t i = 0; i < image->rgba.size(); i += 4) {
        EXPECT_EQ(image->rgba[i], 0);
        EXPECT_EQ(image->rgba[i + 3], 255);
    }
}

}  // namespace
