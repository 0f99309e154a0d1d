#pragma once
// CampaignMap.h: the campaign map as content/CampaignMap.xml gives it: its extent,
// the road nodes and their link breaks, the roads between neighbouring cities,
// each city's node and flag place, and the land, water and mountains its picture
// shows. The one reader of the map file.
//
// Map units are design units: origin at the map's centre, y up, z always 0.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"

class CampaignMap {
public:
    static constexpr int kCityNum = 48;
    static constexpr const char* kAssetName = "CampaignMap";   // content/CampaignMap.xml

    struct City {
        int node = -1;            // the node standing for the city
        engine::Vec3 flag;        // where the city's flag stands
    };
    struct Road {
        int from = -1, to = -1;   // the two cities it joins
        bool sea = false;         // a sea lane rather than a road on land
        std::vector<int> nodes;   // node numbers from the node of `from` to the node of `to`
    };

    struct Terrain {
        enum class Kind { Land, Lake, Mountains, River };
        Kind kind = Kind::Land;
        float width = 0;                    // a river's width at its mouth; 0 for the rest
        std::vector<engine::Vec3> points;   // an outline (land, lake) or a line (mountains, river)
    };

    float width = 0, height = 0;            // the extent, centred on the origin
    std::vector<engine::Vec3> nodes;        // by node number
    std::vector<std::vector<int>> breaks;   // by node: the nodes it must not link to
    std::vector<City> cities;               // by city index; kCityNum of them in a loaded map
    std::vector<Road> roads;
    std::vector<Terrain> terrain;           // for the picture only: no rule reads it

    bool IsEmpty() const { return nodes.empty(); }
    engine::Vec3 GetCityPos(int city) const;    // the city's node; zero outside the cities
    engine::Vec3 GetFlagPos(int city) const;    // zero outside the cities

    // Parses a map document. Everything is checked before anything is kept:
    // any fault gives nullopt and one error line naming it.
    static std::optional<CampaignMap> Parse(std::string_view xml);

    // The shipped map, read on first use. A missing or faulty file is logged
    // once and gives an empty map: no roads, every city at the origin.
    static const CampaignMap& Instance();
    static void Reset();   // tests: the next Instance reads the file again

private:
    static std::unique_ptr<CampaignMap> instance;
};
