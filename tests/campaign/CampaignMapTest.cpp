// CampaignMapTest.cpp: reading the map document, and the shipped map against the campaign's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "state/CampaignMap.h"
#include "campaign/MyPathfinding.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

using engine::Vec3;

namespace {

// Tests of the campaign map in two halves. The first builds small documents with Doc and hands
// their text to CampaignMap::Parse, checking the values read from a good one and the single logged
// error of each bad one; one test then feeds a faulty asset through CampaignMap::Instance. The
// second half loads the shipped map, lets MyPathfinding build its links from it, and compares
// cities, roads, links, neighbour rows and routes with each other. The map instance and the
// pathfinding links outlive a single test, so they are reset before use.
constexpr int kCities = CampaignMap::kCityNum;

// A map document: 48 nodes 40 apart along x, one city on each, plus whatever is asked.
struct Doc {
    // Pasted as raw text into the element of node 3, so it has to be one or more whole attributes,
    // quotes included.
    std::string nodeExtra;          // attributes added to node 3
    std::string cityExtra;          // more City elements
    std::string roads = R"(<Road from="0" to="1" nodes="0 1"/>)";
    std::string header = R"(width="1280" height="960")";
    int cities = kCities;
    int nodes = kCities;
    // While this is empty, city 5 stands on node 5 like its fellows, each on the node of its own
    // index.
    std::string cityNode = "";      // node attribute of city 5, when set
    std::string terrain = R"(<Land points="-600,-400 600,-400 0,400"/><River width="4.5" points="0,0 10,-20.5"/>)";

    // Node i lies at x = 40i - 900 and the flag of city k at 40k - 890, ten to the right of its
    // city: node 3 is at -780, city 10 at -500, its flag at -490. The last node is at 980, beyond
    // half the width of 1280, and Parse still accepts the document; lying within the map is asked
    // only of the shipped one.
    std::string Text() const {
        std::string s = "<CampaignMap " + header + "><Nodes>";
        for (int i = 0; i < nodes; ++i)
            s += "<Node index=\"" + std::to_string(i) + "\" x=\"" + std::to_string(i * 40 - 900) + "\" y=\"1.5\"" +
                 (i == 3 ? " " + nodeExtra : std::string()) + "/>";
        s += "</Nodes><Cities>";
        // Cities are written from 0 upwards, so a count of 47 leaves out exactly city 47.
        for (int k = 0; k < cities; ++k)
            s += "<City index=\"" + std::to_string(k) + "\" node=\"" +
                 (k == 5 && !cityNode.empty() ? cityNode : std::to_string(k)) + "\" flagX=\"" +
                 std::to_string(k * 40 - 890) + "\" flagY=\"14\"/>";
        s += cityExtra + "</Cities><Roads>" + roads + "</Roads><Terrain>" + terrain + "</Terrain></CampaignMap>";
        return s;
    }
};

TEST(CampaignMapParse, ReadsNodesBreaksCitiesFlagsAndRoads) {
    Doc doc;
    doc.nodeExtra = R"(breaks="4 7")";
    doc.roads = R"(<Road from="2" to="3" nodes="2 3"/><Road from="33" to="34" sea="1" nodes="33 34"/>)";
    auto map = CampaignMap::Parse(doc.Text());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->width, 1280);
    EXPECT_EQ(map->height, 960);
    ASSERT_EQ(map->nodes.size(), size_t(kCities));
    EXPECT_EQ(map->nodes[3], (Vec3{-780, 1.5f, 0}));
    EXPECT_EQ(map->breaks[3], (std::vector<int>{4, 7}));
    // Node 3 names node 4 in its breaks, yet the list of node 4 stays empty: Parse records a break
    // only on the node that declares it.
    EXPECT_TRUE(map->breaks[4].empty());
    EXPECT_EQ(map->GetCityPos(10), (Vec3{-500, 1.5f, 0}));
    EXPECT_EQ(map->GetFlagPos(10), (Vec3{-490, 14, 0}));
    // An index just outside 0 to 47, on either side, yields the zero vector instead of an element
    // of the table.
    EXPECT_EQ(map->GetCityPos(-1), Vec3{});
    EXPECT_EQ(map->GetCityPos(48), Vec3{});
    ASSERT_EQ(map->roads.size(), 2u);
    // The first road carries no sea attribute, so this also fixes the default as a land road.
    EXPECT_FALSE(map->roads[0].sea);
    EXPECT_TRUE(map->roads[1].sea);
    EXPECT_EQ(map->roads[1].nodes, (std::vector<int>{33, 34}));
    ASSERT_EQ(map->terrain.size(), 2u);
    EXPECT_EQ(map->terrain[0].kind, CampaignMap::Terrain::Kind::Land);
    EXPECT_EQ(map->terrain[0].points, (std::vector<Vec3>{{-600, -400, 0}, {600, -400, 0}, {0, 400, 0}}));
    EXPECT_EQ(map->terrain[1].kind, CampaignMap::Terrain::Kind::River);
    EXPECT_FLOAT_EQ(map->terrain[1].width, 4.5f);
    EXPECT_EQ(map->terrain[1].points, (std::vector<Vec3>{{0, 0, 0}, {10, -20.5f, 0}}));
}

TEST(CampaignMapParse, RefusesAFaultyMapWithOneErrorNamingTheFault) {
    // Each case starts from a fresh valid Doc and changes one thing, so the reported error can
    // only come from that change.
    auto with = [](auto change) {
        Doc d;
        change(d);
        return d.Text();
    };
    // Changes the first occurrence only. The text index="3" occurs on a node and again on a city,
    // and the node is hit because Nodes are written before Cities. The searched text must exist:
    // otherwise find gives npos and replace throws std::out_of_range.
    auto replaced = [](std::string from, std::string to) {
        std::string text = Doc().Text();
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each row holds the label for the trace, the document, and a piece of text the logged error
    // has to contain. Rewording a message in Parse means adjusting the third column.
    const struct {
        const char* what;
        std::string text;
        const char* named;
    } cases[] = {
        {"not XML", "<CampaignMap", "well-formed"},
        {"no root", "<Map/>", "no CampaignMap"},
        {"no size", with([](Doc& d) { d.header = R"(width="1280")"; }), "width and height"},
        {"negative size", with([](Doc& d) { d.header = R"(width="-5" height="960")"; }), "width and height"},
        {"a coordinate that is not a number", replaced(R"(x="-780")", R"(x="-780a")"), "node 3"},
        {"a break naming no node", with([](Doc& d) { d.nodeExtra = R"(breaks="99")"; }), "node 99"},
        {"a break on itself", with([](Doc& d) { d.nodeExtra = R"(breaks="3")"; }), "node 3"},
        {"a malformed break list", with([](Doc& d) { d.nodeExtra = R"(breaks="4,5")"; }), "breaks list"},
        {"a city missing", with([](Doc& d) { d.cities = 47; }), "city 47 is missing"},
        {"a city twice", with([](Doc& d) { d.cityExtra = R"(<City index="4" node="4" flagX="0" flagY="0"/>)"; }), "repeated"},
        {"a city past the table", with([](Doc& d) { d.cityExtra = R"(<City index="48" node="4" flagX="0" flagY="0"/>)"; }), "out-of-range"},
        {"a city on no node", with([](Doc& d) { d.cityNode = "48"; }), "city 5 stands on no node"},
        {"a city on a negative node", with([](Doc& d) { d.cityNode = "-1"; }), "city 5"},
        {"a road to no city", with([](Doc& d) { d.roads = R"(<Road from="0" to="48" nodes="0 1"/>)"; }), "two cities"},
        {"a road over no node", with([](Doc& d) { d.roads = R"(<Road from="0" to="1" nodes="0 480"/>)"; }), "node 480"},
        {"a road of one node", with([](Doc& d) { d.roads = R"(<Road from="0" to="1" nodes="0"/>)"; }), "road 0-1"},
        {"nodes out of order", replaced(R"(index="3")", R"(index="9")"), "node 3 is missing or out of order"},
        {"a terrain piece of no kind", with([](Doc& d) { d.terrain = R"(<Forest points="0,0 1,1 2,0"/>)"; }), "Forest"},
        {"land of two points", with([](Doc& d) { d.terrain = R"(<Land points="0,0 1,1"/>)"; }), "(Land) needs at least 3"},
        {"a point without its y", with([](Doc& d) { d.terrain = R"(<Mountains points="0,0 5"/>)"; }), "(Mountains)"},
        {"points apart by a comma", with([](Doc& d) { d.terrain = R"(<Lake points="0,0,1,1,2,0"/>)"; }), "(Lake)"},
        {"a river without a width", with([](Doc& d) { d.terrain = R"(<River points="0,0 5,5"/>)"; }), "positive width"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps the count at one per document instead of summing over
        // the table.
        engine::LogCapture log;
        EXPECT_FALSE(CampaignMap::Parse(c.text));
        // Exactly one error is wanted, so a fault may not set off follow-up messages about
        // whatever depends on it.
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains(c.named)) << log.Text();
    }
}

TEST(CampaignMapInstance, AFaultyFileLeavesAnEmptyMapAndTheGameRunning) {
    // Instance keeps the map it has read, so the old one is dropped first; otherwise the override
    // below would not be looked at.
    CampaignMap::Reset();
    engine::Assets::Override(CampaignMap::kAssetName, "<CampaignMap width=\"1280\"/>");
    {
        engine::LogCapture log;
        const CampaignMap& map = CampaignMap::Instance();
        // Instance hands out a usable empty map where Parse gives a false result, so callers need
        // no check before asking for a position: city 3 is simply at zero.
        EXPECT_TRUE(map.IsEmpty());
        EXPECT_EQ(map.GetCityPos(3), Vec3{});
        EXPECT_EQ(log.ErrorCount(), 1);
        CampaignMap::Instance();   // read once, logged once
        EXPECT_EQ(log.ErrorCount(), 1);
    }
    // Both steps are needed before the next Instance call. Without clearing the override the
    // faulty text would be read again, and without the reset the empty map would stay in place for
    // the tests that follow.
    engine::Assets::ClearOverrides();
    CampaignMap::Reset();
    EXPECT_FALSE(CampaignMap::Instance().IsEmpty());
}

// ------------------------------------------------------------ the shipped map

float SegmentDistance(Vec3 p, Vec3 a, Vec3 b) {
    // Projects p on the line through a and b, with t as the fraction of the way from a to b, and
    // measures to that point in x and y only; z is ignored.
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len2 = dx * dx + dy * dy;
    // A segment of zero length would divide by zero, so t is 0 there and the result is the
    // distance to a.
    float t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    // Keeps the nearest point on the segment. For a = (0,0), b = (10,0), p = (15,3) the raw t is
    // 1.5; clamped to 1 the distance is hypot(5, 3), about 5.8, where the endless line would give
    // 3.
    t = std::clamp(t, 0.0f, 1.0f);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

class ShippedCampaignMap : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The map and the links are both dropped before CreateRoad, so neither can come from a
        // document or road network an earlier test used.
        CampaignMap::Reset();
        MyPathfinding::ResetLinks();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests do not run on an
        // empty map or a null road.
        ASSERT_FALSE(map().IsEmpty());
        road = MyPathfinding::CreateRoad(map());
    }
    void TearDown() override {
        MyPathfinding::ResetLinks();
        EngineFixture::TearDown();
    }
    static const CampaignMap& map() { return CampaignMap::Instance(); }
    // Copies the neighbours into a vector, so callers can sort and compare them without touching
    // the pathfinding's own row.
    static std::vector<int> Row(int city) {
        auto r = MyPathfinding::GetCityNearbyIdx(city);
        return {r.begin(), r.end()};
    }

    // Set by SetUp for each test; the fixture keeps only the pointer and does not delete it.
    MyPathfinding* road = nullptr;
};

TEST_F(ShippedCampaignMap, EveryCityNodeFlagAndNodeLiesOnTheMap) {
    EXPECT_EQ(map().width, 1280);
    EXPECT_EQ(map().height, 960);
    // The origin is the middle of the map, so the limits are half of 1280 and half of 960, edges
    // included.
    auto onMap = [](Vec3 p) { return std::abs(p.x) <= 640 && std::abs(p.y) <= 480; };
    for (size_t i = 0; i < map().nodes.size(); ++i) EXPECT_TRUE(onMap(map().nodes[i])) << "node " << i;
    // A set drops duplicates, so its final size of 48 proves that no two cities share a node.
    std::set<int> cityNodes;
    for (int k = 0; k < kCities; ++k) {
        SCOPED_TRACE(testing::Message() << "city " << k);
        cityNodes.insert(map().cities[size_t(k)].node);
        EXPECT_EQ(road->GetCityPos(k), map().GetCityPos(k));
        EXPECT_EQ(road->GetPointIdx(k), map().cities[size_t(k)].node);
        // The flag stands beside its own city, nearer to it than to any other.
        const Vec3 flag = map().GetFlagPos(k);
        EXPECT_TRUE(onMap(flag));
        EXPECT_LE(engine::DistanceXY(flag, map().GetCityPos(k)), 25.0f);
        for (int other = 0; other < kCities; ++other) {
            if (other == k) continue;
            // Strictly nearer: a flag halfway between two cities fails.
            EXPECT_LT(engine::DistanceXY(flag, map().GetCityPos(k)), engine::DistanceXY(flag, map().GetCityPos(other)))
                << "nearer city " << other;
        }
    }
    EXPECT_EQ(cityNodes.size(), size_t(kCities));
}

TEST_F(ShippedCampaignMap, LinksAreExactlyTheStepsOfTheRoads) {
    std::set<std::pair<int, int>> steps;
    std::set<std::pair<int, int>> pairs;
    for (const auto& r : map().roads) {
        // The node list must run from the from city to the to city. These checks are fatal because
        // the sets built below mean nothing if a road ends elsewhere.
        ASSERT_EQ(r.nodes.front(), map().cities[size_t(r.from)].node);
        ASSERT_EQ(r.nodes.back(), map().cities[size_t(r.to)].node);
        // Pairs are stored smaller index first, so a road from 5 to 2 and one from 2 to 5 both
        // become (2, 5). The node steps, links and neighbour rows get the same treatment, which
        // makes the sets comparable.
        pairs.insert({std::min(r.from, r.to), std::max(r.from, r.to)});
        for (size_t i = 0; i + 1 < r.nodes.size(); ++i)
            steps.insert({std::min(r.nodes[i], r.nodes[i + 1]), std::max(r.nodes[i], r.nodes[i + 1])});
    }
    std::set<std::pair<int, int>> links;
    // A link is collected from its lower-numbered end only, so that end has to list it.
    for (int i = 0; i < int(map().nodes.size()); ++i)
        for (int j : road->GetLinkedNodes(i))
            if (i < j) links.insert({i, j});
    // Equality works both ways: a step of a road without a link fails, and so does a link that no
    // road uses.
    EXPECT_EQ(links, steps);

    std::set<std::pair<int, int>> neighbours;
    for (int a = 0; a < kCities; ++a)
        for (int b : Row(a)) neighbours.insert({std::min(a, b), std::max(a, b)});
    EXPECT_EQ(pairs, neighbours);   // one road for every pair of neighbours, and no other
}

TEST_F(ShippedCampaignMap, FromEachCityTheCitiesReachedWithoutPassingAnotherAreItsNeighbours) {
    for (int k = 0; k < kCities; ++k) {
        SCOPED_TRACE(testing::Message() << "city " << k);
        const int node = road->GetPointIdx(k);
        std::vector<int> found;
        // Fresh marks for each city, with the starting node marked beforehand so that the search
        // does not walk back through it. The same marks and result list then serve all branches
        // leaving the city.
        std::vector<bool> marks(map().nodes.size(), false);
        marks[size_t(node)] = true;
        for (int next : road->GetLinkedNodes(node)) road->FindNearbyCitiesX(next, found, marks);
        std::vector<int> expected = Row(k);
        // Only the order is evened out. Duplicates stay in the vectors, so a city reported twice
        // makes the comparison fail.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(found, expected);
    }
}

TEST_F(ShippedCampaignMap, NoRoadPassesWithinFiveUnitsOfAThirdCity) {
    for (const auto& r : map().roads) {
        for (int c = 0; c < kCities; ++c) {
            // A road touches its own two cities at distance zero, so they are left out.
            if (c == r.from || c == r.to) continue;
            for (size_t i = 0; i + 1 < r.nodes.size(); ++i) {
                // Measured against the whole step, not its end nodes: a long step can run close to
                // a city while both of its nodes are far away.
                const float d = SegmentDistance(map().GetCityPos(c), map().nodes[size_t(r.nodes[i])],
                                                map().nodes[size_t(r.nodes[i + 1])]);
                EXPECT_GE(d, 5.0f) << "road " << r.from << "-" << r.to << " passes city " << c;
            }
        }
    }
}

// An army sent to a neighbour gets a route, arrives at that city, and passes
// no other city on the way (it would attack a foreign one).
TEST_F(ShippedCampaignMap, EveryNeighbourCanBeReachedWithoutPassingAThirdCity) {
    for (int a = 0; a < kCities; ++a) {
        for (int b : Row(a)) {
            SCOPED_TRACE(testing::Message() << "from city " << a << " to " << b);
            const MyPathfinding::Route route = road->GetRoute(a, b);
            ASSERT_FALSE(route.empty());
            // The last route point has to equal the city's position exactly, and the next check
            // makes sure the pathfinding turns that point back into the same city.
            EXPECT_EQ(route.back(), road->GetCityPos(b));
            EXPECT_EQ(road->GetCityIndex(route.back(), 5), b);
            // The walk starts at city a, so the leg up to the first route point is checked too.
            // Should a route begin with the city's own position, that leg has zero length, which
            // SegmentDistance handles.
            Vec3 from = road->GetCityPos(a);
            for (const Vec3& to : route) {
                for (int c = 0; c < kCities; ++c) {
                    if (c == a || c == b) continue;
                    EXPECT_GE(SegmentDistance(road->GetCityPos(c), from, to), 5.0f) << "city " << c;
                }
                from = to;
            }
        }
    }
}

}  // namespace
