// CampaignMapArtTest.cpp: the campaign map picture, drawn from the shapes it is handed.
#include <gtest/gtest.h>

#include <string>

#include "art/Art.h"
#include "art/CampaignMapArt.h"
#include "engine/Log.h"
#include "support/MapPixel.h"

namespace {

using testsupport::MapColour;
using testsupport::MapPixel;

// An island in a 400x300 sea, a road across it between two cities.
art::CampaignMapShapes Island() {
    art::CampaignMapShapes s;
    s.width = 400;
    s.height = 300;
    s.land = {{{-150, -100}, {150, -100}, {150, 100}, {-150, 100}}};
    s.roads = {{false, {{-100, 0}, {0, 10}, {100, 0}}}};
    s.cities = {{-100, 0}, {100, 0}};
    return s;
}

TEST(CampaignMapPicture, DrawsTheSeaTheLandAndAMarkOnEveryCityOfItsShapes) {
    art::RegisterCampaignMap(Island());
    const auto picture = art::DrawPicture("Map/Campaign");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 400);
    ASSERT_EQ(picture->height, 300);
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) ASSERT_EQ(picture->rgba[i], 255) << "pixel " << i / 4;
    const MapColour sea = MapPixel(*picture, 0, 130);
    const MapColour land = MapPixel(*picture, 0, -60);
    EXPECT_GT(sea.b, sea.r);
    EXPECT_GT(land.r, land.b + 30);
    for (double x : {-100.0, 100.0}) {
        const MapColour mark = MapPixel(*picture, x + 4, 0);   // in the red wall, beside the gold keep
        EXPECT_TRUE(mark.r > 120 && mark.r > mark.g + 60 && mark.r > mark.b + 60)
            << "city at " << x << " shows " << mark.r << "," << mark.g << "," << mark.b;
    }
    const auto again = art::DrawPicture("Map/Campaign");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->rgba, picture->rgba);   // the same on every drawing
}

TEST(CampaignMapPicture, ShapesOfNoDrawableExtentRegisterNothingAndSaySo) {
    art::RegisterCampaignMap(Island());
    art::CampaignMapShapes wide = Island();
    wide.width = 5000;
    engine::LogCapture log;
    art::RegisterCampaignMap(wide);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Map/Campaign")) << log.Text();
    const auto kept = art::DrawPicture("Map/Campaign");   // the earlier picture stays
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, 400);
}

}  // namespace
