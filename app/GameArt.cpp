// GameArt.cpp: the game's art handed to the engine, and the campaign map handed to the art.
#include "GameArt.h"

#include "art/Art.h"
#include "art/CampaignMapArt.h"
#include "state/CampaignMap.h"

namespace game_art {

// Adapts the art module to the engine's types. Pictures and sounds go out as callbacks that take a
// name and make the asset when called, so handing them over draws nothing. The campaign map goes
// the other way: its terrain, roads and cities are flattened into plain 2D shapes and moved into
// the art, which Window.cpp has done before it opens the window.
engine::PictureSource Pictures() {
    return [](const std::string& name) { return art::DrawPicture(name); };
}

engine::SoundSource Sounds() {
    return [](const std::string& name) { return art::MakeSound(name); };
}

void RegisterCampaignMap(const CampaignMap& map) {
    if (map.IsEmpty()) return;
    using Shapes = art::CampaignMapShapes;
    auto point = [](engine::Vec3 v) { return Shapes::Point{v.x, v.y}; };
    auto line = [&](const std::vector<engine::Vec3>& points) {
        std::vector<Shapes::Point> out;
        for (engine::Vec3 v : points) out.push_back(point(v));
        return out;
    };
    Shapes s;
    s.width = int(map.width);
    s.height = int(map.height);
    for (const CampaignMap::Terrain& t : map.terrain) {
        switch (t.kind) {
            case CampaignMap::Terrain::Kind::Land: s.land.push_back(line(t.points)); break;
            case CampaignMap::Terrain::Kind::Lake: s.lakes.push_back(line(t.points)); break;
            case CampaignMap::Terrain::Kind::Mountains: s.ranges.push_back(line(t.points)); break;
            // Only rivers carry a width of their own; the other kinds are passed on as bare point
            // lists.
            case CampaignMap::Terrain::Kind::River: s.rivers.push_back({t.width, line(t.points)}); break;
        }
    }
    for (const CampaignMap::Road& r : map.roads) {
        Shapes::Road road{r.sea, {}};
        // A road holds indices into map.nodes, resolved here so that the shapes need no node
        // table.
        for (int node : r.nodes) road.points.push_back(point(map.nodes[size_t(node)]));
        s.roads.push_back(std::move(road));
    }
    // Pushed in index order, so position i in s.cities is city i.
    for (int city = 0; city < int(map.cities.size()); ++city) s.cities.push_back(point(map.GetCityPos(city)));
    art::RegisterCampaignMap(std::move(s));
}

bool SavePng(const engine::Image& image, const std::string& path) { return art::SavePng(image, path); }

}  // namespace game_art
