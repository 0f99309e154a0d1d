// CampaignMap.cpp: reading and checking the campaign map document.
#include "state/CampaignMap.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "state/ContentXml.h"

// Turns the map document into one checked CampaignMap and answers where cities and their flags
// stand. Parse fills a local map in order of dependence: nodes come first because breaks, cities
// and roads refer to them by number, and terrain comes last. The map is handed out only after the
// last check has passed. Instance runs Parse on first use and keeps the result, or an empty map
// after a failure, until Reset.
std::unique_ptr<CampaignMap> CampaignMap::instance;

namespace {

// Strict number reading: the whole attribute must be the number.
bool ReadFloat(const pugi::xml_node& n, const char* name, float& out) {
    const pugi::xml_attribute a = n.attribute(name);
    if (!a) return false;
    const std::string_view text = a.value();
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // from_chars skips no leading blanks and stops at the first character that does not fit, so p
    // == end refuses "12px" and "12 ". It also accepts "inf" and "nan", hence the isfinite test. A
    // refused text may already have written its leading number to out, so out counts only when the
    // result is true.
    return ec == std::errc() && p == end && std::isfinite(out);
}

bool ReadInt(const pugi::xml_node& n, const char* name, int& out) {
    const pugi::xml_attribute a = n.attribute(name);
    if (!a) return false;
    const std::string_view text = a.value();
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // "3.5" stops at the point and is refused, not cut to 3; a number too large for int comes back
    // as an error code.
    return ec == std::errc() && p == end;
}

// A blank-separated list of integers; an absent attribute is an empty list.
bool ReadIntList(const pugi::xml_node& n, const char* name, std::vector<int>& out) {
    out.clear();
    // An absent attribute is a null handle in pugixml and its value is "", so the loop does not
    // run and the list stays empty.
    const std::string_view text = n.attribute(name).value();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') { ++i; continue; }
        int v = 0;
        auto [p, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v);
        // A number must end at a blank or at the end of the text. "4 17" gives 4 and 17, while
        // "4,17" is refused at the comma. The end is compared first, so *p is read only inside the
        // text.
        if (ec != std::errc() || (p != text.data() + text.size() && *p != ' ')) return false;
        out.push_back(v);
        i = size_t(p - text.data());
    }
    return true;
}

// "x,y x,y ...": pairs of numbers, a comma inside a pair and one blank between pairs.
bool ReadPointList(const pugi::xml_node& n, const char* name, std::vector<engine::Vec3>& out) {
    out.clear();
    const std::string_view text = n.attribute(name).value();
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        engine::Vec3 v;
        auto [q, ec] = std::from_chars(p, end, v.x);
        // The test for q == end comes before *q, so a lone "5" is refused without reading past the
        // text.
        if (ec != std::errc() || q == end || *q != ',' || !std::isfinite(v.x)) return false;
        auto [r, ec2] = std::from_chars(q + 1, end, v.y);
        if (ec2 != std::errc() || !std::isfinite(v.y)) return false;
        out.push_back(v);
        if (r == end) break;
        // After a pair exactly one blank must follow, with another pair behind it. "1,2 3,4" gives
        // two points; a trailing blank fails here, and a second blank fails in the next round,
        // because from_chars does not skip it.
        if (*r != ' ' || r + 1 == end) return false;
        p = r + 1;
    }
    return true;
}

struct TerrainKind {
    const char* element;
    CampaignMap::Terrain::Kind kind;
    size_t minPoints;   // an outline needs three, a line two
};
// Parse looks the element's name up here, letter case included. A new kind of terrain needs a row
// here as well as its enum value.
constexpr TerrainKind kTerrainKinds[] = {
    {"Land",      CampaignMap::Terrain::Kind::Land,      3},
    {"Lake",      CampaignMap::Terrain::Kind::Lake,      3},
    {"Mountains", CampaignMap::Terrain::Kind::Mountains, 2},
    {"River",     CampaignMap::Terrain::Kind::River,     2},
};

}  // namespace

engine::Vec3 CampaignMap::GetCityPos(int city) const {
    if (city < 0 || city >= int(cities.size())) return {};
    const int node = cities[size_t(city)].node;
    // A city that was never filled in has node -1, so the node number is checked as well as the
    // city's.
    return node >= 0 && node < int(nodes.size()) ? nodes[size_t(node)] : engine::Vec3{};
}

engine::Vec3 CampaignMap::GetFlagPos(int city) const {
    if (city < 0 || city >= int(cities.size())) return {};
    return cities[size_t(city)].flag;
}

std::optional<CampaignMap> CampaignMap::Parse(std::string_view xml) {
    // Every refusal in Parse leaves through this one function, which keeps it to a single log line
    // for each failed document.
    auto fail = [](const std::string& what) -> std::optional<CampaignMap> {
        engine::Log::Error("CampaignMap::Parse: " + what + "; regenerate it with tools/campaign_map.py");
        return std::nullopt;
    };
    pugi::xml_document doc;
    // An empty string from ParseContentXml means success; any other text is the fault and
    // completes the sentence.
    if (std::string fault = ParseContentXml(xml, doc); !fault.empty()) return fail("the map is " + fault);
    const pugi::xml_node root = doc.child("CampaignMap");
    if (!root) return fail("no CampaignMap element");

    CampaignMap map;
    if (!ReadFloat(root, "width", map.width) || !ReadFloat(root, "height", map.height) ||
        map.width <= 0 || map.height <= 0)
        return fail("the map's width and height must be positive numbers");

    // A missing Nodes element gives an empty range, not an error. The document still fails further
    // down, because no city can then stand on a node.
    for (const pugi::xml_node n : root.child("Nodes").children("Node")) {
        const int expected = int(map.nodes.size());
        int index = -1;
        engine::Vec3 p;
        std::vector<int> breaks;
        // The index must equal the number of nodes read so far: after nodes 0, 1 and 2 only 3 is
        // accepted. This makes a node's place in the vector the number that breaks, cities and
        // roads use for it.
        if (!ReadInt(n, "index", index) || index != expected)
            return fail("node " + std::to_string(expected) + " is missing or out of order");
        if (!ReadFloat(n, "x", p.x) || !ReadFloat(n, "y", p.y))
            return fail("node " + std::to_string(index) + " has no proper x and y");
        if (!ReadIntList(n, "breaks", breaks))
            return fail("node " + std::to_string(index) + " has a malformed breaks list");
        map.nodes.push_back(p);
        // Pushed together with the position, so nodes and breaks keep the same length and share
        // their index.
        map.breaks.push_back(std::move(breaks));
    }
    const int nodeCount = int(map.nodes.size());
    auto isNode = [nodeCount](int v) { return v >= 0 && v < nodeCount; };
    // Checked in a second pass, since a node may name one that comes later in the document.
    for (int i = 0; i < nodeCount; ++i)
        for (int b : map.breaks[size_t(i)])
            if (!isNode(b) || b == i)
                return fail("node " + std::to_string(i) + " breaks its link to node " + std::to_string(b) +
                            ", which is not another node");

    map.cities.resize(kCityNum);
    // Tells a city that was read from one that only holds the defaults of resize. Cities, unlike
    // nodes, may come in any order.
    std::vector<bool> seen(kCityNum, false);
    for (const pugi::xml_node c : root.child("Cities").children("City")) {
        int index = -1;
        City city;
        // The range tests must stand before seen[index], which would otherwise be read out of
        // bounds.
        if (!ReadInt(c, "index", index) || index < 0 || index >= kCityNum || seen[size_t(index)])
            return fail("a city has a missing, repeated or out-of-range index '" +
                        std::string(c.attribute("index").value()) + "'");
        if (!ReadInt(c, "node", city.node) || !isNode(city.node))
            return fail("city " + std::to_string(index) + " stands on no node");
        if (!ReadFloat(c, "flagX", city.flag.x) || !ReadFloat(c, "flagY", city.flag.y))
            return fail("city " + std::to_string(index) + " has no proper flag place");
        seen[size_t(index)] = true;
        map.cities[size_t(index)] = city;
    }
    // Repeated indices were refused above, so passing this loop means that each of the 48 cities
    // was given exactly once.
    for (int k = 0; k < kCityNum; ++k)
        if (!seen[size_t(k)]) return fail("city " + std::to_string(k) + " is missing");

    for (const pugi::xml_node r : root.child("Roads").children("Road")) {
        Road road;
        int sea = 0;
        if (!ReadInt(r, "from", road.from) || !ReadInt(r, "to", road.to) || road.from < 0 ||
            road.from >= kCityNum || road.to < 0 || road.to >= kCityNum)
            return fail("a road does not join two cities");
        const std::string name = "road " + std::to_string(road.from) + "-" + std::to_string(road.to);
        if (!ReadIntList(r, "nodes", road.nodes) || road.nodes.size() < 2)
            return fail(name + " has no proper node list");
        for (int v : road.nodes)
            if (!isNode(v)) return fail(name + " names node " + std::to_string(v) + ", which does not exist");
        // The sea attribute may be left out, which means a road on land. If present it must be an
        // integer, and any value but 0 makes a sea lane.
        if (r.attribute("sea") && !ReadInt(r, "sea", sea)) return fail(name + " has a malformed sea flag");
        road.sea = sea != 0;
        map.roads.push_back(std::move(road));
    }

    // Walks all child nodes, not only elements: a comment between the pieces has an empty name,
    // matches no kind and fails the document.
    for (const pugi::xml_node t : root.child("Terrain").children()) {
        const std::string element = t.name();
        const TerrainKind* kind = nullptr;
        // Bound by reference, so that kind points into the static table and stays valid after the
        // loop.
        for (const TerrainKind& k : kTerrainKinds)
            if (element == k.element) kind = &k;
        const std::string name = "terrain piece " + std::to_string(map.terrain.size()) + " (" + element + ")";
        if (!kind) return fail(name + " is of no known kind");
        Terrain piece;
        piece.kind = kind->kind;
        // An absent points attribute reads as an empty list and is caught by the minimum count.
        if (!ReadPointList(t, "points", piece.points) || piece.points.size() < kind->minPoints)
            return fail(name + " needs at least " + std::to_string(kind->minPoints) + " points \"x,y\" apart by blanks");
        // Only a river's width is read; the other kinds keep 0, whatever their element says.
        if (piece.kind == Terrain::Kind::River && (!ReadFloat(t, "width", piece.width) || piece.width <= 0))
            return fail(name + " needs a positive width");
        map.terrain.push_back(std::move(piece));
    }
    return map;
}

const CampaignMap& CampaignMap::Instance() {
    if (!instance) {
        // The empty map is stored before the file is tried. If loading or parsing fails it simply
        // stays, and later calls neither read the file nor log again.
        instance = std::make_unique<CampaignMap>();
        // A missing, unreadable or oversized file: the asset store has said which, in one line.
        if (auto text = engine::Assets::LoadText(kAssetName))
            if (auto map = Parse(*text)) *instance = std::move(*map);
    }
    return *instance;
}

// References handed out by Instance dangle after this, so they must be fetched anew.
void CampaignMap::Reset() { instance.reset(); }
