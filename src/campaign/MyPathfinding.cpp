// MyPathfinding.cpp: links and the breadth-first route search; the neighbour table lives in state.
#include "campaign/MyPathfinding.h"

#include <limits>
#include <string>

#include "state/CampaignMap.h"
#include "state/CityNeighbours.h"
#include "engine/Log.h"

// Turns a campaign map into a road object with one child per node, links the nodes that lie close
// together and searches routes over those links. The link tables are static, so all roads share
// them, and linksRoad tells which road they currently answer for. EnsureLinks keeps, takes over or
// rebuilds them before a lookup. The GetRoute overloads reduce positions, cities and node objects
// to node numbers, and GetRoutePoints does the search.
bool MyPathfinding::isInit = false;
std::vector<std::vector<int>> MyPathfinding::connectList;
std::vector<int> MyPathfinding::cityPointsIdx;
engine::Ref<const MyPathfinding> MyPathfinding::linksRoad;

MyPathfinding::MyPathfinding(std::vector<engine::Ref<engine::GameObject>> cityPoints)
    : cityPoints(std::move(cityPoints)) {}

MyPathfinding* MyPathfinding::CreateRoad(const CampaignMap& map, engine::GameObject* parent) {
    engine::GameObject* road = engine::GameObject::Create("Roads", parent);
    road->tag = kTag;
    std::vector<engine::GameObject*> nodes;
    nodes.reserve(map.nodes.size());
    for (size_t i = 0; i < map.nodes.size(); ++i) {
        engine::GameObject* node = engine::GameObject::Create("Node" + std::to_string(i), road);
        node->localPosition = map.nodes[i];
        nodes.push_back(node);
    }
    // Break lists beyond the last node are ignored, as are targets that are not node numbers.
    for (size_t i = 0; i < map.breaks.size() && i < nodes.size(); ++i) {
        if (map.breaks[i].empty()) continue;
        auto* lb = nodes[i]->AddComponent<LinkBreak>();
        for (int b : map.breaks[i])
            if (b >= 0 && b < int(nodes.size())) lb->node.emplace_back(nodes[size_t(b)]);
    }
    // Sized for all cities from the start, so the index stays the city number; a city without a
    // usable node keeps an empty Ref.
    std::vector<engine::Ref<engine::GameObject>> points(static_cast<size_t>(CampaignMap::kCityNum));
    for (size_t k = 0; k < map.cities.size() && k < points.size(); ++k) {
        const int n = map.cities[k].node;
        if (n >= 0 && n < int(nodes.size())) points[k] = nodes[size_t(n)];
    }
    // Added last, because Awake builds the links from the children and their LinkBreaks; nodes or
    // breaks attached afterwards would be missed by that build.
    return road->AddComponent<MyPathfinding>(std::move(points));
}

void MyPathfinding::Awake() { EnsureLinks(); }

void MyPathfinding::ResetLinks() {
    isInit = false;
    connectList.clear();
    cityPointsIdx.clear();
    linksRoad.Reset();
}

int MyPathfinding::NodeCount() const { return gameObject() ? gameObject()->ChildCount() : 0; }

// A missing node gives the zero vector, which looks the same as a node at the origin, so
// GetRoutePoints checks its numbers before asking.
engine::Vec3 MyPathfinding::NodePos(int node) const {
    const engine::GameObject* n = gameObject() ? gameObject()->GetChild(node) : nullptr;
    return n ? n->Position() : engine::Vec3{};
}

// Built once per process: a later road of the same size takes them over once
// the road they were built for is gone. A road of another size would index past
// them, and a second road standing beside the first may differ, so each of
// those builds its own.
void MyPathfinding::EnsureLinks() const {
    const MyPathfinding* owner = linksRoad.Get();
    // Only the number of nodes is compared, not their positions.
    const bool sameSize = int(connectList.size()) == NodeCount();
    // An owner that is another living road fails this test, so calls that alternate between two
    // roads rebuild the tables each time.
    if (isInit && sameSize && (owner == this || !owner)) {
        linksRoad = this;
        return;
    }
    if (isInit && !sameSize)
        engine::Log::Info("MyPathfinding: the road has " + std::to_string(NodeCount()) + " nodes, not " +
                          std::to_string(connectList.size()) + "; building its links anew");
    isInit = true;
    linksRoad = this;
    BuildLinks();
}

void MyPathfinding::BuildLinks() const {
    const int n = NodeCount();
    std::vector<engine::Vec3> pos(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) pos[size_t(i)] = NodePos(i);

    // forbidden[i] lists the nodes i must not link to, from breaks on either side.
    std::vector<std::vector<bool>> forbidden(size_t(n), std::vector<bool>(size_t(n), false));
    for (int i = 0; i < n; ++i) {
        const auto* lb = gameObject()->GetChild(i)->GetComponent<LinkBreak>();
        if (!lb) continue;
        for (const auto& ref : lb->node) {
            // This overload looks only at the object hierarchy. The one taking a city would
            // re-enter EnsureLinks while the tables are half built.
            const int j = GetPointIdx(ref.Get());
            if (j < 0) continue;
            forbidden[size_t(i)][size_t(j)] = true;
            forbidden[size_t(j)][size_t(i)] = true;
        }
    }

    // Distance and breaks count the same both ways, so links do too; the route search relies on
    // that when it spreads from the end. The limit is inclusive: at 30, nodes exactly 30 apart are
    // linked. Counting j upward keeps each list ascending.
    connectList.assign(size_t(n), {});
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (j != i && !forbidden[size_t(i)][size_t(j)] &&
                engine::DistanceXY(pos[size_t(i)], pos[size_t(j)]) <= float(maxDistance))
                connectList[size_t(i)].push_back(j);

    cityPointsIdx.assign(cityPoints.size(), -1);
    for (size_t k = 0; k < cityPoints.size(); ++k) cityPointsIdx[k] = GetPointIdx(cityPoints[k].Get());
}

std::span<const int> MyPathfinding::GetCityNearbyIdx(int city) { return CityNeighbours::GetCityNearbyIdx(city); }

engine::Vec3 MyPathfinding::GetCityPos(int city) const {
    if (city < 0 || city >= int(cityPoints.size())) return {};
    const engine::GameObject* node = cityPoints[size_t(city)].Get();
    return node ? node->Position() : engine::Vec3{};
}

// Returns the lowest-numbered city within reach, not the nearest one. With distance 10, a city
// exactly 10 away does not count.
int MyPathfinding::GetCityIndex(engine::Vec3 position, int distance) const {
    for (size_t k = 0; k < cityPoints.size(); ++k) {
        const engine::GameObject* node = cityPoints[k].Get();
        if (node && engine::DistanceXY(position, node->Position()) < float(distance)) return int(k);
    }
    return -1;
}

int MyPathfinding::GetPointIdx(int city) const {
    EnsureLinks();
    if (city < 0 || city >= int(cityPointsIdx.size())) return -1;
    return cityPointsIdx[size_t(city)];
}

// Only a direct child of the road is a node, and its number is its place among the children, so
// adding, removing or reordering children renumbers the nodes.
int MyPathfinding::GetPointIdx(const engine::GameObject* node) const {
    if (!node || !gameObject() || node->Parent() != gameObject()) return -1;
    return node->SiblingIndex();
}

// The first node of the smallest distance; any node nearer than 1 unit ends the scan.
int MyPathfinding::GetPointIdx(engine::Vec3 position) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int i = 0; i < NodeCount(); ++i) {
        const float d = engine::DistanceXY(position, NodePos(i));
        if (d < 1.0f) return i;
        // Strictly smaller, so of two equally near nodes the lower number wins.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Both positions snap to their nearest nodes, however far off. The last point is therefore the end
// node's position, not `end` itself.
MyPathfinding::Route MyPathfinding::GetRoute(engine::Vec3 start, engine::Vec3 end) const {
    return GetRoutePoints(GetPointIdx(start), GetPointIdx(end));
}

MyPathfinding::Route MyPathfinding::GetRoute(engine::Vec3 start, int endCity) const {
    return GetRoutePoints(GetPointIdx(start), GetPointIdx(endCity));
}

MyPathfinding::Route MyPathfinding::GetRoute(int startCity, int endCity) const {
    return GetRoutePoints(GetPointIdx(startCity), GetPointIdx(endCity));
}

MyPathfinding::Route MyPathfinding::GetRoute(const engine::GameObject* start, const engine::GameObject* end) const {
    return GetRoutePoints(GetPointIdx(start), GetPointIdx(end));
}

// A wave from the end marks each node with 1 + its distance in steps; the
// route then walks down the marks from the start, taking the lowest-numbered
// linked node at each step.
MyPathfinding::Route MyPathfinding::GetRoutePoints(int start, int end) const {
    EnsureLinks();
    const int n = int(connectList.size());
    if (start < 0 || end < 0 || start >= n || end >= n) return {};
    // Gives one point rather than none, so that an empty route always means failure.
    if (start == end) return {NodePos(end)};

    // 0 stands for a node not reached yet.
    std::vector<int> mark(size_t(n), 0);
    mark[size_t(end)] = 1;
    std::vector<int> frontier = connectList[size_t(end)];
    // On a chain 0-1-2 from 0 to 2, node 2 has mark 1 and the frontier is {1}. Level 1 marks node
    // 1 with 2 and queues 0 and 2; level 2 meets the start, and the walk takes node 1 (mark 2),
    // then node 2 (mark 1).
    for (int level = 1; !frontier.empty(); ++level) {
        std::vector<int> next;   // appended during this pass, walked in the next
        // The order within a pass does not affect the route: the walk reads marks up to `level`
        // only, and earlier passes have finished those.
        for (auto it = frontier.rbegin(); it != frontier.rend(); ++it) {
            const int x = *it;
            if (x == start) {
                Route route;
                int current = start;
                for (int m = level; m >= 1; --m) {
                    for (int y : connectList[size_t(current)])
                        if (mark[size_t(y)] == m) {
                            current = y;
                            break;
                        }
                    route.push_back(NodePos(current));
                }
                return route;
            }
            // The frontier may hold a node several times; only its first visit marks it and queues
            // its links, which keeps the marks smallest and ends the search.
            if (mark[size_t(x)] == 0) {
                mark[size_t(x)] = level + 1;
                next.insert(next.end(), connectList[size_t(x)].begin(), connectList[size_t(x)].end());
            }
        }
        frontier = std::move(next);
    }
    return {};
}

void MyPathfinding::FindNearbyCitiesX(int node, std::vector<int>& cities, std::vector<bool>& marks) const {
    EnsureLinks();
    const int n = int(connectList.size());
    if (node < 0 || node >= n) return;
    // Flags already set are respected, so calls sharing one vector do not visit a node twice, and
    // a marked start collects nothing.
    if (int(marks.size()) < n) marks.resize(size_t(n), false);
    auto cityOf = [](int x) {
        for (size_t k = 0; k < cityPointsIdx.size(); ++k)
            if (cityPointsIdx[k] == x) return int(k);
        return -1;
    };
    // An explicit stack, links pushed in reverse, visits in the same order as
    // the recursive walk without its depth.
    std::vector<int> stack{node};
    while (!stack.empty()) {
        const int x = stack.back();
        stack.pop_back();
        // A node can be pushed by several neighbours before its turn, so the test belongs here, at
        // the pop.
        if (marks[size_t(x)]) continue;
        marks[size_t(x)] = true;
        if (const int city = cityOf(x); city >= 0) {
            cities.push_back(city);
            // The start gets no exception: a walk from a city's own node yields just that city.
            continue;
        }
        const auto& links = connectList[size_t(x)];
        // Links {3, 7} are pushed as 7, 3, so 3 is popped first.
        stack.insert(stack.end(), links.rbegin(), links.rend());
    }
}

// The span looks into the shared table, so it must not be kept across a rebuild or ResetLinks.
std::span<const int> MyPathfinding::GetLinkedNodes(int node) const {
    EnsureLinks();
    if (node < 0 || node >= int(connectList.size())) return {};
    return connectList[size_t(node)];
}
