#pragma once
// MyPathfinding.h: the campaign map's road network. The road object's children
// are the nodes (numbered in child order); nodes 30 units apart or nearer are
// linked unless a LinkBreak forbids it. Routes are found by a breadth-first
// wave from the end. Also maps positions to cities and nodes, and holds the
// fixed table of neighbouring cities.
//
// The links are built once per process, at the first road object, and shared
// by every later visit of the campaign scene; every call that reads them makes
// sure first that they are this road's. All distances are in x and y only: an
// army's z is a drawing order, not a place.
#include <span>
#include <vector>

#include "engine/GameObject.h"

class CampaignMap;

// On a node: the nodes it must not be linked to, although they are near.
// Either end of a pair may carry the break.
class LinkBreak : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> node;
};

class MyPathfinding : public engine::Component {
public:
    using Route = std::vector<engine::Vec3>;   // node positions to walk in order; the start is not in it
    static constexpr const char* kTag = "Pathfinding";

    // The city points are set here because the links and the city nodes are
    // built the moment the component is added.
    explicit MyPathfinding(std::vector<engine::Ref<engine::GameObject>> cityPoints);

    // The road object for a map: tagged kTag, one child per node (LinkBreaks
    // on the nodes that have breaks), and its MyPathfinding.
    static MyPathfinding* CreateRoad(const CampaignMap& map, engine::GameObject* parent = nullptr);

    int maxDistance = 30;                                       // nodes this far apart or nearer are linked
    std::vector<engine::Ref<engine::GameObject>> cityPoints;    // by city: the node standing for it

    // The neighbouring cities of a city, in the order the computer kings try
    // them; empty outside 0..47. The table is state's (CityNeighbours).
    static std::span<const int> GetCityNearbyIdx(int city);

    engine::Vec3 GetCityPos(int city) const;                  // the city's node; zero outside the cities
    int GetCityIndex(engine::Vec3 position, int distance) const;   // first city strictly nearer; -1 none
    int GetPointIdx(int city) const;                          // the city's node number; -1 none
    int GetPointIdx(const engine::GameObject* node) const;    // its node number; -1 when not a node
    int GetPointIdx(engine::Vec3 position) const;             // the nearest node; -1 with no nodes

    Route GetRoute(engine::Vec3 start, engine::Vec3 end) const;   // nearest node to nearest node
    Route GetRoute(engine::Vec3 start, int endCity) const;        // nearest node to the city's node
    Route GetRoute(int startCity, int endCity) const;
    Route GetRoute(const engine::GameObject* start, const engine::GameObject* end) const;
    // Empty when either node is -1 or unknown, or the end cannot be reached.
    Route GetRoutePoints(int start, int end) const;

    // Depth-first walk from a node over the links in their stored order,
    // collecting the cities met without walking through them. `marks` holds
    // one visited flag per node (grown to fit when short).
    void FindNearbyCitiesX(int node, std::vector<int>& cities, std::vector<bool>& marks) const;

    // The nodes linked to a node, in ascending order; empty for an unknown node.
    std::span<const int> GetLinkedNodes(int node) const;

    static void ResetLinks();   // tests: the next road object builds the links again

protected:
    void Awake() override;

private:
    int NodeCount() const;
    engine::Vec3 NodePos(int node) const;
    void EnsureLinks() const;
    void BuildLinks() const;

    static bool isInit;
    static std::vector<std::vector<int>> connectList;   // by node: its linked nodes, ascending
    static std::vector<int> cityPointsIdx;              // by city: its node number, -1 none
    static engine::Ref<const MyPathfinding> linksRoad;  // the road they were built or last taken for
};
