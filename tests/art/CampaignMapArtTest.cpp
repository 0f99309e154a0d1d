// CampaignMapArtTest.cpp: the campaign map picture against the shipped map file.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "art/Art.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace {

struct Rgba {
    int r, g, b, a;
};

Rgba At(const art::Image& im, double mapX, double mapY) {
    const int x = int(mapX + im.width / 2.0), y = int(im.height / 2.0 - mapY);
    const std::uint8_t* p = im.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(CampaignMapPicture, CoversTheMapWithSeaLandAndAMarkOnEveryCity) {
    const auto picture = art::DrawPicture("Map/Campaign");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 1280);
    ASSERT_EQ(picture->height, 960);
    for (std::size_t i = 3; i < picture->rgba.size(); i += 4) ASSERT_EQ(picture->rgba[i], 255) << "pixel " << i / 4;

    const Rgba sea = At(*picture, 600, -100);    // the East Sea
    const Rgba land = At(*picture, -560, 380);   // the northern steppe, away from roads and hills
    EXPECT_GT(sea.b, sea.r);
    EXPECT_GT(land.r, land.b + 30);

    const auto text = engine::Assets::LoadText("CampaignMap");
    ASSERT_TRUE(text);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text->c_str()));
    const pugi::xml_node root = doc.child("CampaignMap");
    std::vector<std::pair<double, double>> nodes;
    for (const pugi::xml_node n : root.child("Nodes").children("Node"))
        nodes.push_back({n.attribute("x").as_double(), n.attribute("y").as_double()});
    int cities = 0;
    for (const pugi::xml_node c : root.child("Cities").children("City")) {
        const auto [x, y] = nodes.at(c.attribute("node").as_uint());
        const Rgba mark = At(*picture, x + 4, y);   // in the red wall, beside the gold keep
        EXPECT_TRUE(mark.r > 120 && mark.r > mark.g + 60 && mark.r > mark.b + 60)
            << "city " << c.attribute("index").value() << " shows " << mark.r << "," << mark.g << "," << mark.b;
        ++cities;
    }
    EXPECT_EQ(cities, 48);
}

TEST(CampaignMapPicture, IsTheSameOnEveryDrawing) {
    const auto a = art::DrawPicture("Map/Campaign");
    const auto b = art::DrawPicture("Map/Campaign");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->rgba, b->rgba);
}

TEST(CampaignMapPicture, AnUnreadableMapFileDrawsNothingAndSaysSo) {
    engine::Assets::Override("CampaignMap", "<Map/>");
    engine::LogCapture log;
    EXPECT_FALSE(art::DrawPicture("Map/Campaign"));
    EXPECT_TRUE(log.Contains("Map/Campaign")) << log.Text();
    engine::Assets::ClearOverrides();
}

}  // namespace
