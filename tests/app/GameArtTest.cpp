// GameArtTest.cpp: the game's own art as the engine gets it: the campaign map's picture
// from the shipped map, and the pictures and clips through the window backend.
#include <gtest/gtest.h>

#include "app/GameArt.h"
#include "art/Art.h"
#include "art/CampaignMapArt.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "state/CampaignMap.h"
#include "support/MapPixel.h"

#ifdef ZHULU_HAVE_SDL
#include "engine/Sound.h"
#include "sdl/WindowFixture.h"
#endif

namespace {

using testsupport::MapColour;
using testsupport::MapPixel;

class ShippedMap : public ::testing::Test {
protected:
    void SetUp() override { CampaignMap::Reset(); }
    void TearDown() override {
        engine::Assets::ClearOverrides();
        CampaignMap::Reset();
    }
};

TEST_F(ShippedMap, ItsPictureCoversTheMapWithSeaLandAndAMarkOnEveryCity) {
    const CampaignMap& map = CampaignMap::Instance();
    ASSERT_FALSE(map.IsEmpty());
    game_art::RegisterCampaignMap(map);
    const auto picture = game_art::Pictures()("Map/Campaign");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1280);
    ASSERT_EQ(picture->height, 960);
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) ASSERT_EQ(picture->rgba[i], 255) << "pixel " << i / 4;

    const MapColour sea = MapPixel(*picture, 600, -100);    // the East Sea
    const MapColour land = MapPixel(*picture, -560, 380);   // the northern steppe, away from roads and hills
    EXPECT_GT(sea.b, sea.r);
    EXPECT_GT(land.r, land.b + 30);
    for (int city = 0; city < CampaignMap::kCityNum; ++city) {
        const engine::Vec3 p = map.GetCityPos(city);
        const MapColour mark = MapPixel(*picture, p.x + 4, p.y);   // in the red wall, beside the gold keep
        EXPECT_TRUE(mark.r > 120 && mark.r > mark.g + 60 && mark.r > mark.b + 60)
            << "city " << city << " shows " << mark.r << "," << mark.g << "," << mark.b;
    }
}

TEST_F(ShippedMap, AFaultyMapFileGivesNoPictureOfItsOwn) {
    engine::Assets::Override(CampaignMap::kAssetName, "<Map/>");
    engine::LogCapture log;
    const CampaignMap& map = CampaignMap::Instance();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(log.ErrorCount(), 1);   // the map's reader says so, once; the art reads no file
    game_art::RegisterCampaignMap(map);
    EXPECT_EQ(log.ErrorCount(), 1);
}

#ifdef ZHULU_HAVE_SDL
using engine::Color;
using engine::Sprite;
using sdltest::Rgba;

class GameArtWindow : public sdltest::WindowTest {};

TEST_F(GameArtWindow, TheGamesOwnPicturesAreDrawnBySpriteName) {
    Open(640, 480, game_art::Pictures());
    MakeCamera(Color::Black());
    const auto picture = art::DrawPicture("Head/Head001");
    ASSERT_TRUE(picture.has_value());
    Sprite* head = MakeSprite({0, 0}, float(picture->width), float(picture->height), Color::White());
    head->spriteName = "Head/Head001";
    MakeSprite({200, 0}, 20, 20, Color::Red())->spriteName = "No/Such/Picture";   // falls back to its tint

    const auto img = Frame();
    const sdltest::PixelBox box = sdltest::PixelBox::FromWorld(head->WorldBounds());
    int differ = 0;
    for (int y = 0; y < picture->height; ++y)
        for (int x = 0; x < picture->width; ++x) {
            const std::uint8_t* p = picture->Pixel(x, y);
            differ += At(img, box.x0 + x, box.y0 + y) != Rgba{p[0], p[1], p[2], 255};
        }
    EXPECT_EQ(differ, 0);   // a portrait is opaque: drawn 1:1 it is its own pixels
    EXPECT_EQ(AtWorld(img, 200.5f, 0.5f), (Rgba{255, 0, 0, 255}));
}

TEST_F(GameArtWindow, TheGamesOwnClipsPlayIncludingTwoMusicTracksAtOnce) {
    Open(640, 480, {}, game_art::Sounds());
    engine::SoundDevice& dev = backend->Sound();
    const int click = dev.Play("00038", 1, false);
    const int music = dev.Play("Music01", 1, true);
    const int battle = dev.Play("01", 0.2f, true);
    EXPECT_GT(click, 0);
    EXPECT_TRUE(dev.IsPlaying(music));
    EXPECT_TRUE(dev.IsPlaying(battle));
}
#endif

}  // namespace
