// MyPathfindingTest.cpp: links, route search, nearest node and city look-ups on small roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "state/CampaignMap.h"
#include "campaign/MyPathfinding.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"

using engine::Vec3;

namespace {

using Edges = std::vector<std::pair<int, int>>;

CampaignMap MapOf(std::vector<Vec3> points, const Edges& breaks = {}, std::vector<int> cityNodes = {}) {
    CampaignMap map;
    map.width = 1280;
    map.height = 960;
    map.nodes = std::move(points);
    map.breaks.assign(map.nodes.size(), {});
    for (auto [a, b] : breaks) map.breaks[size_t(a)].push_back(b);
    for (int node : cityNodes) map.cities.push_back({node, {}});
    return map;
}

// Any graph: the nodes stand on a small circle, all within linking distance,
// and every pair that is not an edge carries a break.
CampaignMap GraphOf(int count, const Edges& edges, std::vector<int> cityNodes = {}) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * float(i) / float(count);
        points.push_back({10 * std::cos(a), 10 * std::sin(a), 0});
    }
    std::set<std::pair<int, int>> linked;
    for (auto [a, b] : edges) linked.insert({std::min(a, b), std::max(a, b)});
    Edges breaks;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (!linked.count({i, j})) breaks.push_back({i, j});
    return MapOf(std::move(points), breaks, std::move(cityNodes));
}

class Pathfinding : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MyPathfinding::ResetLinks();
    }
    void TearDown() override {
        MyPathfinding::ResetLinks();
        EngineFixture::TearDown();
    }

    MyPathfinding& Build(const CampaignMap& m) {
        map = m;
        MyPathfinding::ResetLinks();
        return *MyPathfinding::CreateRoad(map);
    }

    // The node numbers a route walks through.
    std::vector<int> Nodes(const MyPathfinding::Route& route) const {
        std::vector<int> out;
        for (const Vec3& p : route) {
            int found = -1;
            for (size_t i = 0; i < map.nodes.size() && found < 0; ++i)
                if (map.nodes[i] == p) found = int(i);
            out.push_back(found);
        }
        return out;
    }

    CampaignMap map;
};

TEST_F(Pathfinding, LinksNodesUpToThirtyUnitsApartInXAndYOnly) {
    const struct {
        Vec3 second;
        bool linked;
    } cases[] = {
        {{30, 0, 0}, true},       // exactly the distance
        {{18, 24, 0}, true},      // exactly, on a slant
        {{30.01f, 0, 0}, false},  // just over
        {{0, 30.5f, 0}, false},
        {{10, 0, 500}, true},     // z is a drawing order, not a place
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "second node at " << c.second.x << "," << c.second.y << "," << c.second.z);
        MyPathfinding& road = Build(MapOf({{0, 0, 0}, c.second}));
        EXPECT_EQ(road.GetLinkedNodes(0).size(), c.linked ? 1u : 0u);
        EXPECT_EQ(road.GetRoutePoints(0, 1).empty(), !c.linked);
    }
}

TEST_F(Pathfinding, ALinkBreakOnEitherNodeKeepsThePairApart) {
    // Three nodes in a row, 10 apart: 0-1, 1-2 and 0-2 are all near enough.
    const std::vector<Vec3> row = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    for (const Edges& breaks : {Edges{{0, 1}}, Edges{{1, 0}}}) {
        SCOPED_TRACE(testing::Message() << "break on node " << breaks[0].first);
        MyPathfinding& road = Build(MapOf(row, breaks));
        EXPECT_EQ(std::vector<int>(road.GetLinkedNodes(0).begin(), road.GetLinkedNodes(0).end()), (std::vector<int>{2}));
        EXPECT_EQ(std::vector<int>(road.GetLinkedNodes(1).begin(), road.GetLinkedNodes(1).end()), (std::vector<int>{2}));
        EXPECT_EQ(Nodes(road.GetRoutePoints(0, 1)), (std::vector<int>{2, 1}));   // round by node 2
    }
}

TEST_F(Pathfinding, RoutesHoldEveryNodeAfterTheStartEndingAtTheEnd) {
    // A chain 0-1-2-3-4 with a spur 2-5.
    MyPathfinding& road = Build(GraphOf(6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {2, 5}}));
    EXPECT_EQ(Nodes(road.GetRoutePoints(3, 3)), (std::vector<int>{3}));   // to itself: one point
    EXPECT_EQ(Nodes(road.GetRoutePoints(3, 4)), (std::vector<int>{4}));   // to a neighbour: the neighbour
    EXPECT_EQ(Nodes(road.GetRoutePoints(0, 4)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Nodes(road.GetRoutePoints(5, 0)), (std::vector<int>{2, 1, 0}));
}

TEST_F(Pathfinding, AmongEquallyShortRoutesEachStepTakesTheLowestNumberedNode) {
    // From 5 to 0 in three steps by 5-1-2-0, 5-1-4-0 or 5-3-2-0. The first
    // step takes 1 over 3, the second 2 over 4.
    const Edges edges = {{5, 3}, {5, 1}, {3, 2}, {1, 4}, {1, 2}, {2, 0}, {4, 0}};
    MyPathfinding& road = Build(GraphOf(6, edges));
    EXPECT_EQ(Nodes(road.GetRoutePoints(5, 0)), (std::vector<int>{1, 2, 0}));

    // Back the other way: 2 over 4 first, then 1 over 3.
    EXPECT_EQ(Nodes(road.GetRoutePoints(0, 5)), (std::vector<int>{2, 1, 5}));
}

TEST_F(Pathfinding, TheShortestRouteWinsOverALowerNumberedLongerOne) {
    // 1-2-3-4-0 is longer than 5-0 though it starts on a lower number.
    MyPathfinding& road = Build(GraphOf(7, {{6, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {6, 5}, {5, 0}}));
    EXPECT_EQ(Nodes(road.GetRoutePoints(6, 0)), (std::vector<int>{5, 0}));
}

TEST_F(Pathfinding, UnreachableEndsAndUnknownNodesGiveNoRoute) {
    // Two islands: 0-1 and 2-3; node 4 stands alone.
    MyPathfinding& road = Build(GraphOf(5, {{0, 1}, {2, 3}}, {0, 2}));
    EXPECT_TRUE(road.GetRoutePoints(0, 3).empty());
    EXPECT_TRUE(road.GetRoutePoints(4, 0).empty());
    EXPECT_TRUE(road.GetRoutePoints(0, 4).empty());   // an end with no links at all
    EXPECT_TRUE(road.GetRoutePoints(-1, 0).empty());
    EXPECT_TRUE(road.GetRoutePoints(0, -1).empty());
    EXPECT_TRUE(road.GetRoutePoints(0, 5).empty());   // past the last node
    EXPECT_TRUE(road.GetRoute(0, -1).empty());        // an army record with no destination
    EXPECT_TRUE(road.GetRoute(-1, 0).empty());
    EXPECT_TRUE(road.GetRoute(0, 48).empty());
    EXPECT_TRUE(road.GetRoute(0, 1).empty());         // city 1 stands on node 2, on the other island
    EXPECT_TRUE(road.GetRoute(Vec3{0, 0, 0}, 7).empty());   // a city without a node
    EXPECT_EQ(road.GetRoute(0, 0).size(), 1u);
}

TEST_F(Pathfinding, ARoadWithoutNodesGivesNoRouteAndNoNearestNode) {
    MyPathfinding& road = Build(MapOf({}));
    EXPECT_EQ(road.GetPointIdx(Vec3{0, 0, 0}), -1);
    EXPECT_TRUE(road.GetRoute(Vec3{0, 0, 0}, Vec3{5, 5, 0}).empty());
    EXPECT_EQ(road.GetCityIndex(Vec3{0, 0, 0}, 30), -1);
}

TEST_F(Pathfinding, RoutesBetweenPositionsStartAtTheNearestNodes) {
    // A line of nodes 20 apart along x.
    MyPathfinding& road = Build(MapOf({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {60, 0, 0}}, {}, {3}));
    EXPECT_EQ(Nodes(road.GetRoute(Vec3{2, 7, 0}, Vec3{45, -3, 0})), (std::vector<int>{1, 2}));
    EXPECT_EQ(Nodes(road.GetRoute(Vec3{21, 0, 9}, 0)), (std::vector<int>{2, 3}));   // to city 0
}

TEST_F(Pathfinding, NearestNodeKeepsTheFirstOfEqualsAndStopsAtTheFirstWithinOneUnit) {
    std::vector<Vec3> points(10, Vec3{500, 500, 0});
    points[2] = {10, 0, 0};
    points[3] = {-10, 0, 0};   // as near as node 2, but later
    points[5] = {100.9f, 0, 0};
    points[7] = {96, 0, 0};    // nearer than 5, but after it; 5 is under a unit away
    points[9] = {100.5f, 0, 0};
    MyPathfinding& road = Build(MapOf(points));
    EXPECT_EQ(road.GetPointIdx(Vec3{0, 0, 0}), 2);
    EXPECT_EQ(road.GetPointIdx(Vec3{100, 0, 0}), 5);    // 0.9 from node 5, 0.5 from node 9
    EXPECT_EQ(road.GetPointIdx(Vec3{97, 0, 0}), 7);     // strictly nearer replaces
    EXPECT_EQ(road.GetPointIdx(Vec3{10, 0, -300}), 2);  // z plays no part
}

TEST_F(Pathfinding, CityIndexIsTheFirstCityStrictlyNearerThanTheDistance) {
    // City 0 on node 1, city 1 on node 0, city 2 on node 2.
    MyPathfinding& road = Build(MapOf({{0, 0, 0}, {100, 0, 0}, {104, 0, 0}}, {}, {1, 0, 2}));
    const struct {
        Vec3 at;
        int distance, city;
    } cases[] = {
        {{5, 0, 0}, 5, -1},        // exactly the distance is not nearer
        {{4.99f, 0, 0}, 5, 1},
        {{3, 4, 0}, 5, -1},        // exactly, on a slant
        {{0, 0, 40}, 5, 1},        // z plays no part
        {{102, 0, 0}, 5, 0},       // two cities near: the lower index
        {{103, 0, 0}, 5, 0},       // ... even when the other is nearer
        {{107, 0, 0}, 5, 2},
        {{70, 0, 0}, 30, -1},
        {{71, 0, 0}, 30, 0},
        {{50, 0, 0}, 30, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << "," << c.at.y << " within " << c.distance);
        EXPECT_EQ(road.GetCityIndex(c.at, c.distance), c.city);
    }
}

TEST_F(Pathfinding, CityPositionsAndNodeNumbers) {
    MyPathfinding& road = Build(MapOf({{0, 0, 0}, {100, 50, 0}, {104, 0, 0}}, {}, {1, 0, 2}));
    EXPECT_EQ(road.GetCityPos(0), (Vec3{100, 50, 0}));
    EXPECT_EQ(road.GetCityPos(-1), Vec3{});
    EXPECT_EQ(road.GetCityPos(3), Vec3{});      // no node for that city
    EXPECT_EQ(road.GetCityPos(48), Vec3{});
    EXPECT_EQ(road.GetPointIdx(0), 1);
    EXPECT_EQ(road.GetPointIdx(2), 2);
    EXPECT_EQ(road.GetPointIdx(5), -1);
    EXPECT_EQ(road.GetPointIdx(-1), -1);

    engine::GameObject* node2 = road.gameObject()->GetChild(2);
    engine::GameObject* stranger = engine::GameObject::Create("Node2");
    EXPECT_EQ(road.GetPointIdx(node2), 2);
    EXPECT_EQ(road.GetPointIdx(stranger), -1);
    EXPECT_EQ(road.GetPointIdx(static_cast<const engine::GameObject*>(nullptr)), -1);
    EXPECT_TRUE(road.GetRoute(stranger, node2).empty());
    EXPECT_EQ(Nodes(road.GetRoute(node2, road.gameObject()->GetChild(2))), (std::vector<int>{2}));
}

TEST_F(Pathfinding, LinksOfTheFirstRoadAreKeptForLaterRoadsOfTheSameSize) {
    MyPathfinding::ResetLinks();
    MyPathfinding* first = MyPathfinding::CreateRoad(MapOf({{0, 0, 0}, {20, 0, 0}}));
    engine::Destroy(first->gameObject());
    // The second road's nodes are too far apart to link, yet it walks the first one's links.
    map = MapOf({{0, 0, 0}, {200, 0, 0}});
    MyPathfinding* second = MyPathfinding::CreateRoad(map);
    EXPECT_EQ(Nodes(second->GetRoutePoints(0, 1)), (std::vector<int>{1}));

    // A road of another size cannot use them: it builds its own.
    engine::LogCapture log;
    map = MapOf({{0, 0, 0}, {200, 0, 0}, {400, 0, 0}});
    MyPathfinding* third = MyPathfinding::CreateRoad(map);
    EXPECT_TRUE(third->GetRoutePoints(0, 1).empty());
    EXPECT_TRUE(log.Contains("3 nodes, not 2"));
}

// Every call that reads the links first makes them its own road's: two roads
// standing at once, of other sizes or of one size but other cities, and a road
// made under a hidden parent (so without its awake) each route by their own nodes.
TEST_F(Pathfinding, EveryCallThatReadsTheLinksTakesThemForItsOwnRoad) {
    using Route = MyPathfinding::Route;
    auto* hidden = engine::GameObject::Create("hidden");
    hidden->SetActive(false);
    const CampaignMap line3 = MapOf({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}}, {}, {0, 2});
    const CampaignMap line5 = MapOf({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}, {60, 0, 0}, {80, 0, 0}}, {}, {4, 0});
    const CampaignMap swapped = MapOf({{0, 0, 0}, {20, 0, 0}, {40, 0, 0}}, {}, {2, 0});
    MyPathfinding* a = MyPathfinding::CreateRoad(line3, hidden);
    MyPathfinding* b = MyPathfinding::CreateRoad(line5);
    MyPathfinding* c = MyPathfinding::CreateRoad(swapped);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        EXPECT_EQ(a->GetPointIdx(1), 2);
        EXPECT_EQ(a->GetRoute(0, 1), (Route{{20, 0, 0}, {40, 0, 0}}));
        EXPECT_EQ(b->GetRoute(0, 1), (Route{{60, 0, 0}, {40, 0, 0}, {20, 0, 0}, {0, 0, 0}}));
        EXPECT_EQ(b->GetPointIdx(0), 4);
        EXPECT_EQ(c->GetRoute(0, 1), (Route{{20, 0, 0}, {0, 0, 0}}));
        EXPECT_EQ(a->GetRoute(Vec3{0, 0, 0}, 1), (Route{{20, 0, 0}, {40, 0, 0}}));
    }
}

TEST_F(Pathfinding, FindNearbyCitiesCollectsCitiesWithoutWalkingThroughThem) {
    // Cities on nodes 0, 3 and 5: 0-1-2-3-4-5, 1-6-7-0 loops back, and 2-8 is a dead end.
    const Edges edges = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 6}, {6, 7}, {7, 0}, {2, 8}};
    MyPathfinding& road = Build(GraphOf(9, edges, {0, 3, 5}));
    std::vector<int> cities;
    std::vector<bool> marks;
    road.FindNearbyCitiesX(1, cities, marks);
    EXPECT_EQ(cities, (std::vector<int>{0, 1}));   // node 0 (city 0) first, then node 3; city 2 lies beyond 3
    EXPECT_FALSE(marks[4]);

    // From a city's own node, marked beforehand, over each of its links.
    cities.clear();
    marks.assign(9, false);
    marks[3] = true;
    for (int next : road.GetLinkedNodes(3)) road.FindNearbyCitiesX(next, cities, marks);
    EXPECT_EQ(cities, (std::vector<int>{0, 2}));

    cities.clear();
    road.FindNearbyCitiesX(42, cities, marks);
    EXPECT_TRUE(cities.empty());
}

TEST(NeighbourTable, RowsKeepTheirOrderAndTheRelationIsSymmetric) {
    auto row = [](int city) {
        auto r = MyPathfinding::GetCityNearbyIdx(city);
        return std::vector<int>(r.begin(), r.end());
    };
    EXPECT_EQ(row(0), (std::vector<int>{1}));
    EXPECT_EQ(row(6), (std::vector<int>{9, 18, 3, 10, 5, 8}));
    EXPECT_EQ(row(28), (std::vector<int>{27, 30, 25, 29, 36}));
    EXPECT_EQ(row(47), (std::vector<int>{34}));
    EXPECT_TRUE(row(-1).empty());
    EXPECT_TRUE(row(48).empty());

    size_t entries = 0;
    for (int a = 0; a < CampaignMap::kCityNum; ++a) {
        entries += row(a).size();
        for (int b : row(a)) {
            SCOPED_TRACE(testing::Message() << a << " lists " << b);
            ASSERT_TRUE(b >= 0 && b < CampaignMap::kCityNum && b != a);
            const auto back = row(b);
            EXPECT_NE(std::find(back.begin(), back.end(), a), back.end());
        }
    }
    EXPECT_EQ(entries, 158u);
}

}  // namespace
