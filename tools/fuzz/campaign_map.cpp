// campaign_map.cpp: the campaign map document. Promise: a refused map logs one line; a
// parsed one has every city on a node, every road between two cities along existing nodes,
// every break naming another node, and finite places.
#include <cmath>

#include "Fuzz.h"
#include "engine/Log.h"
#include "state/CampaignMap.h"

namespace {
// isfinite is false for NaN as well as for both infinities, so one bad coordinate rejects the
// point.
bool Finite(const engine::Vec3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

// The capture is created before Parse runs, so that the lines Parse logs are the ones counted
// below.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture log;
    const std::optional<CampaignMap> map = CampaignMap::Parse(fuzz::Text(data, size));
    if (!map) {
        // Exactly one: a silent refusal breaks the promise just as a doubled message does.
        FUZZ_CHECK(log.ErrorCount() == 1, "one log line for a refused map, got:\n" + log.Text());
        return 0;
    }
    FUZZ_CHECK(log.ErrorCount() == 0, "a parsed map logs no error, got:\n" + log.Text());
    // NaN already fails the > 0 comparison, but positive infinity would pass it without isfinite.
    FUZZ_CHECK(std::isfinite(map->width) && std::isfinite(map->height) && map->width > 0 && map->height > 0,
               "a positive, finite extent");
    const int nodes = int(map->nodes.size());
    // Must hold before the loop, which reads breaks[i] for each node. A node may have no breaks,
    // but not one naming itself.
    FUZZ_CHECK(int(map->breaks.size()) == nodes, "breaks by node");
    for (int i = 0; i < nodes; ++i) {
        FUZZ_CHECK(Finite(map->nodes[i]), "node " + std::to_string(i) + " at a finite place");
        for (int b : map->breaks[i]) FUZZ_CHECK(b >= 0 && b < nodes && b != i, "break of node " + std::to_string(i));
    }
    FUZZ_CHECK(int(map->cities.size()) == CampaignMap::kCityNum, "48 cities");
    for (int c = 0; c < CampaignMap::kCityNum; ++c) {
        // This also rules out a map without nodes: with nodes = 0 no index satisfies both bounds,
        // so city 0 fails.
        FUZZ_CHECK(map->cities[c].node >= 0 && map->cities[c].node < nodes, "city " + std::to_string(c) + " on a node");
        FUZZ_CHECK(Finite(map->cities[c].flag) && Finite(map->GetCityPos(c)), "city " + std::to_string(c) + " placed");
    }
    for (const CampaignMap::Road& road : map->roads) {
        FUZZ_CHECK(road.from >= 0 && road.from < CampaignMap::kCityNum && road.to >= 0 && road.to < CampaignMap::kCityNum,
                   "a road between two cities");
        FUZZ_CHECK(road.nodes.size() >= 2, "a road of two nodes at least");
        for (int v : road.nodes) FUZZ_CHECK(v >= 0 && v < nodes, "a road along existing nodes");
    }
    return 0;
}
