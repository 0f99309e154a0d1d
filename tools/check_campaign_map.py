#!/usr/bin/env python3
"""Checks content/CampaignMap.xml against the rules the campaign relies on.

  - 48 cities, each on its own node; every node, city and flag on the map;
  - nodes link when 30 units apart or nearer, unless a link break forbids it,
    and the links are exactly the steps of the listed roads;
  - from every city's node, the cities reached without passing another city
    are that city's row of the neighbour table;
  - no road passes within 5 units of a third city's node;
  - the route search finds a route between every two neighbours, and that
    route passes no third city;
  - each flag stands beside its own city.

Run:  python3 tools/check_campaign_map.py [map.xml]
Prints one line per fault and exits 1 when there is any.
"""
import math
import os
import sys
import xml.etree.ElementTree as ET

LINK = 30.0
CLEARANCE = 5.0     # an army within this of a city's node is at that city
FLAG_REACH = 25.0   # a flag this far from its city or nearer

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_map import NEIGHBOURS, dist, seg_dist  # noqa: E402  one copy for both tools


def ints(text):
    return [int(v) for v in text.split()] if text else []


class Map:
    def __init__(self, path):
        root = ET.parse(path).getroot()
        self.width = float(root.get("width"))
        self.height = float(root.get("height"))
        self.nodes, self.breaks = [], []
        for i, n in enumerate(root.find("Nodes")):
            if int(n.get("index")) != i:
                raise ValueError(f"node {i} is numbered {n.get('index')}")
            self.nodes.append((float(n.get("x")), float(n.get("y"))))
            self.breaks.append(ints(n.get("breaks")))
        self.city_node, self.flags = {}, {}
        for c in root.find("Cities"):
            k = int(c.get("index"))
            self.city_node[k] = int(c.get("node"))
            self.flags[k] = (float(c.get("flagX")), float(c.get("flagY")))
        self.roads = [(int(r.get("from")), int(r.get("to")), ints(r.get("nodes")))
                      for r in root.find("Roads")]


def links_of(m, faults):
    n = len(m.nodes)
    forbidden = set()
    for a, row in enumerate(m.breaks):
        for b in row:
            if not 0 <= b < n or b == a:
                faults.append(f"node {a}: link break names node {b}")
                continue
            forbidden.add((min(a, b), max(a, b)))
    links = [[] for _ in range(n)]
    for i in range(n):
        for j in range(i + 1, n):
            d = dist(m.nodes[i], m.nodes[j])
            if abs(d - LINK) < 0.05 and (i, j) not in forbidden:
                faults.append(f"nodes {i} and {j}: {d:.3f} apart, too near the linking distance to be sure")
            if d <= LINK and (i, j) not in forbidden:
                links[i].append(j)
                links[j].append(i)
    for row in links:
        row.sort()
    return links


def reached_cities(links, node_city, start):
    """Cities reached from a city's node without passing through another city."""
    seen = {start}
    found = []
    stack = list(reversed(links[start]))
    while stack:
        x = stack.pop()
        if x in seen:
            continue
        seen.add(x)
        if x in node_city:
            found.append(node_city[x])
            continue
        stack.extend(reversed(links[x]))
    return found


def route(links, start, end):
    """The game's breadth-first search: nodes after start, ending with end."""
    if start == end:
        return [end]
    marks = [0] * len(links)
    marks[end] = 1
    frontier = list(links[end])
    level = 1
    while frontier:
        nxt = []
        for x in reversed(frontier):
            if x == start:
                path, cur = [], start
                for m in range(level, 0, -1):
                    cur = next(y for y in links[cur] if marks[y] == m)
                    path.append(cur)
                return path
            if marks[x] == 0:
                marks[x] = level + 1
                nxt.extend(links[x])
        frontier = nxt
        level += 1
    return []


def check(path):
    faults = []
    m = Map(path)
    n = len(m.nodes)
    half_w, half_h = m.width / 2, m.height / 2

    def on_map(p):
        return -half_w <= p[0] <= half_w and -half_h <= p[1] <= half_h

    if sorted(m.city_node) != list(range(48)):
        faults.append(f"cities: expected indexes 0..47, found {sorted(m.city_node)}")
    if len(set(m.city_node.values())) != len(m.city_node):
        faults.append("cities: two cities share a node")
    for k, v in m.city_node.items():
        if not 0 <= v < n:
            faults.append(f"city {k}: node {v} does not exist")
    if faults:
        return faults
    for i, p in enumerate(m.nodes):
        if not on_map(p):
            faults.append(f"node {i} at {p} is off the map")
    node_city = {v: k for k, v in m.city_node.items()}
    city_pos = {k: m.nodes[v] for k, v in m.city_node.items()}

    links = links_of(m, faults)
    road_steps = set()
    pairs = set()
    for a, b, road in m.roads:
        if any(not 0 <= v < n for v in road):
            faults.append(f"road {a}-{b}: names a node that does not exist")
            continue
        if road[0] != m.city_node.get(a) or road[-1] != m.city_node.get(b):
            faults.append(f"road {a}-{b}: does not run from city {a}'s node to city {b}'s")
        pairs.add((min(a, b), max(a, b)))
        for u, v in zip(road, road[1:]):
            road_steps.add((min(u, v), max(u, v)))
            if v not in links[u]:
                faults.append(f"road {a}-{b}: nodes {u} and {v} are not linked")
        for c in range(48):
            if c in (a, b):
                continue
            for u, v in zip(road, road[1:]):
                d = seg_dist(city_pos[c], m.nodes[u], m.nodes[v])
                if d < CLEARANCE:
                    faults.append(f"road {a}-{b}: passes {d:.1f} units from city {c}")
                    break
    for i in range(n):
        for j in links[i]:
            if i < j and (i, j) not in road_steps:
                faults.append(f"nodes {i} and {j} are linked but are no step of any road")
    expected = {(min(a, b), max(a, b)) for a, row in enumerate(NEIGHBOURS) for b in row}
    for a, b in sorted(expected - pairs):
        faults.append(f"neighbours {a} and {b} have no road")
    for a, b in sorted(pairs - expected):
        faults.append(f"road {a}-{b} joins cities that are not neighbours")

    for k in range(48):
        found = reached_cities(links, node_city, m.city_node[k])
        if sorted(found) != sorted(NEIGHBOURS[k]):
            faults.append(f"city {k}: reaches cities {sorted(found)} without passing another, "
                          f"its neighbours are {sorted(NEIGHBOURS[k])}")
        for b in NEIGHBOURS[k]:
            path = route(links, m.city_node[k], m.city_node[b])
            if not path:
                faults.append(f"no route from city {k} to its neighbour {b}")
                continue
            points = [m.nodes[m.city_node[k]]] + [m.nodes[v] for v in path]
            for c in range(48):
                if c in (k, b):
                    continue
                if any(seg_dist(city_pos[c], p, q) < CLEARANCE for p, q in zip(points, points[1:])):
                    faults.append(f"route from city {k} to its neighbour {b} passes city {c}")

    for k, f in m.flags.items():
        if not on_map(f):
            faults.append(f"city {k}: flag at {f} is off the map")
        if dist(f, city_pos[k]) > FLAG_REACH:
            faults.append(f"city {k}: flag stands {dist(f, city_pos[k]):.1f} units away")
        nearest = min(range(48), key=lambda c: dist(f, city_pos[c]))
        if nearest != k:
            faults.append(f"city {k}: flag stands nearer city {nearest}")
    return faults


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "CampaignMap.xml")
    try:
        faults = check(path)
    except (ET.ParseError, ValueError, TypeError, AttributeError) as e:
        faults = [f"cannot read the map: {e}"]
    for f in faults:
        print(f"{path}: {f}")
    if not faults:
        print(f"{path}: ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
