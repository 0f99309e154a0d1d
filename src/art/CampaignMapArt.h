#pragma once
// CampaignMapArt.h: what the campaign map's picture "Map/Campaign" is drawn from. The game
// parses its map once (state's CampaignMap) and hands the shapes over as plain numbers, so
// art reads no map file of its own.
#include <vector>

namespace art {

// In map units: the origin at the map's centre, y up; the picture has one pixel per unit.
struct CampaignMapShapes {
    struct Point { double x = 0, y = 0; };
    struct River { double width = 3; std::vector<Point> points; };   // from its source to its mouth
    struct Road { bool sea = false; std::vector<Point> points; };    // node places from city to city

    int width = 0, height = 0;                           // the map's extent; 1 to 2048 each
    std::vector<std::vector<Point>> land, lakes;         // closed outlines
    std::vector<std::vector<Point>> ranges;              // the lines mountain ranges follow
    std::vector<River> rivers;
    std::vector<Road> roads;
    std::vector<Point> cities;                           // by city index
};

// Registers "Map/Campaign" drawn from these shapes; a later call replaces it. Shapes of no
// drawable extent register nothing and log one line.
void RegisterCampaignMap(CampaignMapShapes shapes);

}  // namespace art
