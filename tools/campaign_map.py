#!/usr/bin/env python3
"""Generates content/CampaignMap.xml: the campaign map's cities, road nodes,
link breaks, flag places and the terrain the map picture draws.

Cities stand at their historical sites (latitude, longitude), projected
plate carree onto a 1280 x 960 map centred on the origin (y grows north),
then nudged apart where the plain is too crowded for two flags.  Every pair of
neighbouring cities gets a road; roads are sampled into nodes no more than
ROAD_STEP apart, so that the game's 30-unit linking joins each node to the
next, and every other pair of nodes closer than that gets a link break.

Run:  python3 tools/campaign_map.py [output]      (default content/CampaignMap.xml)
Then: python3 tools/check_campaign_map.py
"""
import math
import os
import sys

WIDTH, HEIGHT = 1280, 960
LINK = 30.0          # the game links nodes this far apart or nearer
ROAD_STEP = 28.0     # at most this far between nodes along a road (margin for rounding)
BREAK_MARGIN = 2.0   # break every unrelated pair nearer than LINK + this
MIN_CITY_GAP = 48.0  # two city marks and their flags need this much room
FLAG_OFFSET = 13.0   # flag base from the city's node

# (latitude, longitude) of each city's seat, by city index.
CITIES = [
    (41.27, 123.17),  # 0  Xiangping (Liaoyang)
    (39.90, 118.10),  # 1  Beiping (Tuyin, Youbeiping)
    (39.85, 114.57),  # 2  Dai county (Yu county)
    (37.72, 112.47),  # 3  Jinyang (Taiyuan)
    (38.03, 116.70),  # 4  Nanpi
    (37.17, 116.43),  # 5  Pingyuan
    (36.33, 114.60),  # 6  Ye (Linzhang)
    (36.68, 118.78),  # 7  Beihai (Ju, Shouguang)
    (35.71, 115.02),  # 8  Puyang
    (34.77, 114.62),  # 9  Chenliu
    (34.72, 112.63),  # 10 Luoyang
    (34.58, 110.87),  # 11 Hongnong (Lingbao)
    (34.30, 108.90),  # 12 Chang'an
    (35.68, 107.20),  # 13 Anding (Linjing, Zhenyuan)
    (34.75, 105.33),  # 14 Tianshui (Ji, Gangu)
    (37.93, 102.64),  # 15 Xiliang (Guzang, Wuwei)
    (34.32, 117.95),  # 16 Xiapi
    (34.26, 117.19),  # 17 Xuzhou (Pengcheng)
    (34.03, 113.85),  # 18 Xuchang
    (33.87, 115.78),  # 19 Qiao (Bozhou)
    (32.97, 114.64),  # 20 Runan (Pingyu)
    (33.00, 112.53),  # 21 Wan (Nanyang)
    (32.52, 112.36),  # 22 Xinye
    (32.01, 112.14),  # 23 Xiangyang
    (32.23, 110.23),  # 24 Shangyong (Zhushan)
    (30.58, 114.30),  # 25 Jiangxia (Xiakou)
    (30.35, 112.19),  # 26 Jiangling
    (29.03, 111.69),  # 27 Wuling (Linyuan, Changde)
    (28.20, 112.97),  # 28 Changsha
    (25.80, 113.03),  # 29 Guiyang (Chen, Chenzhou)
    (26.42, 111.61),  # 30 Lingling (Quanling, Yongzhou)
    (32.58, 116.78),  # 31 Shouchun
    (32.05, 118.78),  # 32 Jianye
    (31.30, 120.62),  # 33 Wu
    (30.00, 120.58),  # 34 Kuaiji (Shanyin)
    (31.40, 116.95),  # 35 Lujiang (Shu)
    (28.68, 115.89),  # 36 Yuzhang (Nanchang)
    (33.07, 107.03),  # 37 Hanzhong (Nanzheng)
    (33.74, 105.72),  # 38 Xiabian (Cheng county)
    (31.64, 105.17),  # 39 Zitong
    (30.66, 104.07),  # 40 Chengdu
    (31.04, 109.53),  # 41 Yong'an (Baidi, Fengjie)
    (29.56, 106.55),  # 42 Jiangzhou (Chongqing)
    (25.50, 103.80),  # 43 Jianning (Wei, Qujing)
    (25.47, 100.56),  # 44 Yunnan (Xiangyun)
    (27.11, 114.99),  # 45 Luling (Ji'an)
    (29.00, 116.68),  # 46 Poyang
    (23.90, 120.60),  # 47 Yizhou (Taiwan)
]

# The game's city-neighbour table, as the program holds it.
NEIGHBOURS = [
    [1], [0, 2, 4], [1, 4, 3], [2, 10, 6], [5, 7, 2, 1], [4, 7, 6, 8],
    [9, 18, 3, 10, 5, 8], [5, 4, 16, 17], [6, 5, 9, 17, 19], [8, 17, 19, 6, 18],
    [3, 6, 18, 21, 11], [22, 10, 12], [11, 13, 37], [12, 14], [13, 15, 38], [14],
    [7, 17, 32], [8, 9, 19, 7, 16, 31], [6, 9, 19, 10], [20, 8, 9, 17, 18],
    [31, 19, 21], [10, 20, 22], [23, 24, 21, 11], [25, 26, 22, 24],
    [23, 22, 37, 41], [35, 23, 26, 28], [41, 27, 25, 23], [41, 26, 28, 30],
    [27, 30, 25, 29, 36], [30, 28], [27, 28, 29], [32, 35, 17, 20],
    [16, 33, 31, 35], [32, 34], [33, 47, 46], [32, 31, 25, 46],
    [28, 45, 46], [38, 12, 24], [14, 37, 39], [38, 40],
    [39, 43, 42], [42, 24, 27, 26], [40, 41], [40, 44],
    [43], [36], [35, 34, 36], [34],
]

# Junctions where roads meet away from a city.  A junction may only join
# cities that are all neighbours of one another, or a city would reach a
# stranger without passing another city.
#   ("fork", city, (a, b), d): a road leaves the city and forks for a and b,
#       d units out toward their midpoint; within one step of the city, so
#       that the fork is never a longer way than a detour through a third city;
#   ("cross", (cities)): a crossroads at the mean of their positions.
JUNCTIONS = {
    "Central": ("cross", (8, 9, 17, 19)),        # Puyang, Chenliu, Xuzhou and Qiao
    "Ye": ("fork", 6, (9, 18), 27.0),            # south from Ye to Chenliu and Xuchang
    "Beihai": ("fork", 7, (4, 5), 27.0),         # west from Beihai to Nanpi and Pingyuan
    "BeihaiSouth": ("fork", 7, (16, 17), 27.0),  # south-west from Beihai to Xiapi and Xuzhou
    "Shangyong": ("fork", 24, (22, 23), 27.0),   # east from Shangyong to Xinye and Xiangyang
}

# The junctions a road passes, in order from its lower city to its higher.
ROAD_JUNCTIONS = {
    (8, 19): ["Central"], (9, 17): ["Central"], (8, 17): ["Central"], (9, 19): ["Central"],
    (6, 9): ["Ye"], (6, 18): ["Ye"],
    (4, 7): ["Beihai"], (5, 7): ["Beihai"],
    (7, 16): ["BeihaiSouth"], (7, 17): ["BeihaiSouth"],
    (22, 24): ["Shangyong"], (23, 24): ["Shangyong"],
}

# Legs that do not run straight: the points they pass, (latitude, longitude),
# from the leg's first end to its second.
VIAS = {
    (0, 1): [(41.02, 122.05), (40.62, 120.75), (40.12, 119.55)],   # the Liaoxi corridor
    (14, 15): [(36.05, 103.85)],                                    # by way of Lanzhou
    (26, 41): [(30.72, 111.25), (31.02, 110.35)],                   # up the Yangtze gorges
    (41, 42): [(30.82, 108.40), (29.78, 107.40)],                   # up the Yangtze
    (33, 34): [(30.35, 120.10)],                                    # round the head of the bay
    (34, 47): [(29.90, 121.45), (29.35, 122.30), (27.60, 121.55),   # the sea lane to Yizhou
               (26.00, 120.55), (24.75, 120.30)],
    (34, 46): [(29.30, 118.40)],
    (3, 10): [(36.05, 112.35)],                                     # through the Taihang passes
}
SEA_ROADS = {(34, 47)}

# ---------------------------------------------------------------- projection
LAT0 = (min(c[0] for c in CITIES) + max(c[0] for c in CITIES)) / 2
LON0 = (min(c[1] for c in CITIES) + max(c[1] for c in CITIES)) / 2
SCALE = 49.5   # map units per degree, both ways: the cities fill about 1120 x 860


def project(lat, lon):
    return ((lon - LON0) * SCALE, (lat - LAT0) * SCALE)


def dist(p, q):
    return math.hypot(p[0] - q[0], p[1] - q[1])


def seg_dist(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    den = dx * dx + dy * dy
    t = 0.0 if den == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / den))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def spread_cities(points):
    """Pushes crowded cities apart until no two are nearer than MIN_CITY_GAP,
    each moving as little as it can (springs pull them back to their site)."""
    q = [list(p) for p in points]
    n = len(q)
    for step in range(4000):
        worst = 0.0
        for i in range(n):
            for j in range(i + 1, n):
                d = dist(q[i], q[j])
                if d < MIN_CITY_GAP + 0.5:
                    worst = max(worst, MIN_CITY_GAP + 0.5 - d)
                    push = (MIN_CITY_GAP + 0.5 - d) * 0.25
                    ux, uy = (q[j][0] - q[i][0]) / d, (q[j][1] - q[i][1]) / d
                    q[i][0] -= ux * push
                    q[i][1] -= uy * push
                    q[j][0] += ux * push
                    q[j][1] += uy * push
        if worst == 0.0:
            break
        for i in range(n):
            q[i][0] += (points[i][0] - q[i][0]) * 0.02
            q[i][1] += (points[i][1] - q[i][1]) * 0.02
    return [(round(x, 2), round(y, 2)) for x, y in q]


# ---------------------------------------------------------------- roads
def catmull_rom(points, samples=24):
    """A smooth curve through every point (centripetal Catmull-Rom)."""
    if len(points) == 2:
        return [points[0], points[1]]
    pts = [points[0]] + points + [points[-1]]
    out = [points[0]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]

        def knot(t, a, b):
            return t + max(dist(a, b), 1e-6) ** 0.5
        t0 = 0.0
        t1 = knot(t0, p0, p1)
        t2 = knot(t1, p1, p2)
        t3 = knot(t2, p2, p3)
        for s in range(1, samples + 1):
            t = t1 + (t2 - t1) * s / samples

            def lerp(a, b, ta, tb):
                if tb == ta:
                    return a
                return ((tb - t) / (tb - ta) * a[0] + (t - ta) / (tb - ta) * b[0],
                        (tb - t) / (tb - ta) * a[1] + (t - ta) / (tb - ta) * b[1])
            a1 = lerp(p0, p1, t0, t1)
            a2 = lerp(p1, p2, t1, t2)
            a3 = lerp(p2, p3, t2, t3)
            b1 = lerp(a1, a2, t0, t2)
            b2 = lerp(a2, a3, t1, t3)
            out.append(lerp(b1, b2, t1, t2))
    return out


def resample(curve, step):
    """Points evenly spaced along the curve, both ends included, none more than step apart."""
    lengths = [0.0]
    for a, b in zip(curve, curve[1:]):
        lengths.append(lengths[-1] + dist(a, b))
    total = lengths[-1]
    count = max(1, math.ceil(total / step))
    out = []
    k = 0
    for i in range(count + 1):
        s = total * i / count
        while k < len(curve) - 2 and lengths[k + 1] < s:
            k += 1
        seg = lengths[k + 1] - lengths[k]
        t = 0.0 if seg == 0 else (s - lengths[k]) / seg
        a, b = curve[k], curve[k + 1]
        out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
    return out


def road_stops(ab):
    """The cities and junctions a road passes, in order."""
    return [ab[0]] + ROAD_JUNCTIONS.get(ab, []) + [ab[1]]


def leg_points(u, v, where):
    """The points of the leg from stop u to stop v: its ends and vias."""
    if (u, v) in VIAS:
        vias = [project(*p) for p in VIAS[(u, v)]]
    else:
        vias = [project(*p) for p in reversed(VIAS.get((v, u), []))]
    return [where[u]] + vias + [where[v]]


def build(cities):
    """Nodes, roads (node lists) and link breaks."""
    nodes = list(cities)                       # nodes 0..47 are the cities
    where = {k: cities[k] for k in range(len(cities))}
    number = {k: k for k in range(len(cities))}
    for name in sorted(JUNCTIONS):
        kind, *args = JUNCTIONS[name]
        if kind == "cross":
            members = args[0]
            x = sum(cities[c][0] for c in members) / len(members)
            y = sum(cities[c][1] for c in members) / len(members)
        else:
            origin, (a, b), d = args
            mx, my = (cities[a][0] + cities[b][0]) / 2, (cities[a][1] + cities[b][1]) / 2
            ox, oy = cities[origin]
            length = math.hypot(mx - ox, my - oy)
            x, y = ox + (mx - ox) * d / length, oy + (my - oy) * d / length
        where[name] = (round(x, 2), round(y, 2))
        number[name] = len(nodes)
        nodes.append(where[name])

    pairs = sorted({(min(a, b), max(a, b)) for a, row in enumerate(NEIGHBOURS) for b in row})
    legs = {}
    for ab in pairs:
        stops = road_stops(ab)
        for u, v in zip(stops, stops[1:]):
            if (u, v) not in legs and (v, u) not in legs:
                legs[(u, v)] = leg_points(u, v, where)

    # Longer legs take the lower node numbers.  Where a road and a detour by
    # way of a third city are equally many steps long, the route search takes
    # the lower-numbered first step, which is then the road itself: the
    # detour's legs are each shorter than the road.
    def length(points):
        return sum(dist(p, q) for p, q in zip(points, points[1:]))
    inner = {}
    for key in sorted(legs, key=lambda k: -length(legs[k])):
        points = resample(catmull_rom(legs[key]), ROAD_STEP)
        inner[key] = []
        for p in points[1:-1]:
            inner[key].append(len(nodes))
            nodes.append((round(p[0], 2), round(p[1], 2)))

    roads = []
    for ab in pairs:
        stops = road_stops(ab)
        road = [number[stops[0]]]
        for u, v in zip(stops, stops[1:]):
            road += inner[(u, v)] if (u, v) in inner else list(reversed(inner[(v, u)]))
            road.append(number[v])
        roads.append((ab[0], ab[1], road))

    linked = set()
    for _, _, road in roads:
        for u, v in zip(road, road[1:]):
            linked.add((min(u, v), max(u, v)))
    breaks = []
    for i in range(len(nodes)):
        for j in range(i + 1, len(nodes)):
            if (i, j) not in linked and dist(nodes[i], nodes[j]) <= LINK + BREAK_MARGIN:
                breaks.append((i, j))
    return nodes, roads, breaks


# ---------------------------------------------------------------- flags
def flag_places(cities, nodes, roads):
    """Each flag stands beside its city where its pole and cloth keep off the
    roads and the other cities, preferring above and to the right."""
    segments = [(nodes[u], nodes[v]) for _, _, road in roads for u, v in zip(road, road[1:])]
    places = []
    for k, c in enumerate(cities):
        best, best_score = None, -1e9
        for step in range(16):
            ang = math.radians(22.5 * step)
            base = (c[0] + FLAG_OFFSET * math.cos(ang), c[1] + FLAG_OFFSET * math.sin(ang))
            body = [(base[0] + dx, base[1] + dy) for dx in (0, 6, 12) for dy in (0, 8, 16, 24)]
            clear = min(min(seg_dist(p, a, b) for a, b in segments) for p in body)
            clear = min(clear, min(dist(p, o) for o in cities if o != c for p in body))
            clear = min(clear, min(dist(p, f) for f in places for p in body) if places else 99)
            score = min(clear, 20) + 2 * math.sin(ang) + math.cos(ang)   # up, then right
            if score > best_score:
                best, best_score = base, score
        places.append((round(best[0], 2), round(best[1], 2)))
    return places


# ---------------------------------------------------------------- terrain
# (longitude, latitude) outlines; off-map points close the polygons.
MAINLAND = [
    (127.0, 44.0), (127.0, 37.6), (125.3, 37.6), (125.0, 38.2), (125.2, 38.8), (124.9, 39.5),
    (124.3, 39.85), (123.6, 39.75), (122.9, 39.5), (122.3, 39.2), (121.6, 38.85), (121.2, 38.95),
    (121.5, 39.35), (121.8, 39.8), (122.1, 40.3), (122.2, 40.7), (121.9, 41.0), (121.4, 40.9),
    (120.8, 40.6), (120.2, 40.1), (119.7, 39.95), (119.2, 39.4), (118.9, 39.1), (118.5, 39.0),
    (117.9, 39.1), (117.7, 38.95), (117.6, 38.6), (117.8, 38.2), (118.1, 38.05), (118.7, 38.0),
    (119.1, 37.75), (119.3, 37.6), (119.0, 37.25), (119.5, 37.1), (119.9, 37.35), (120.3, 37.65),
    (120.75, 37.8), (121.4, 37.55), (122.1, 37.5), (122.6, 37.4), (122.4, 37.0), (121.6, 36.75),
    (120.9, 36.4), (120.6, 36.1), (120.3, 36.0), (120.0, 35.8), (119.6, 35.45), (119.3, 34.9),
    (119.4, 34.75), (119.9, 34.3), (120.3, 33.7), (120.7, 33.0), (120.95, 32.6), (121.4, 32.2),
    (121.9, 31.8), (121.7, 31.55), (121.9, 31.2), (121.9, 31.0), (121.6, 30.85), (121.0, 30.6),
    (120.6, 30.4), (120.3, 30.3), (120.8, 30.15), (121.3, 30.2), (121.9, 29.95), (121.9, 29.6),
    (121.95, 29.1), (121.6, 28.7), (121.2, 28.3), (120.9, 27.95), (120.6, 27.5), (120.3, 27.1),
    (119.9, 26.7), (119.6, 26.1), (119.3, 25.6), (119.0, 25.2), (118.6, 24.8), (118.1, 24.45),
    (117.6, 24.0), (117.0, 23.5), (116.6, 23.2), (116.0, 22.9), (115.4, 22.75), (114.8, 22.6),
    (114.3, 22.3), (113.6, 22.1), (113.0, 21.8), (112.0, 21.7), (112.0, 20.0), (96.0, 20.0),
    (96.0, 44.0),
]
ISLANDS = [
    [(121.55, 25.3), (122.0, 25.0), (121.85, 24.5), (121.6, 23.9), (121.4, 23.2), (121.0, 22.6),
     (120.85, 21.9), (120.7, 22.35), (120.3, 22.55), (120.1, 23.0), (120.15, 23.6), (120.4, 24.3),
     (120.75, 24.8), (121.05, 25.05)],                                             # Taiwan
    [(122.0, 30.15), (122.35, 30.05), (122.3, 29.85), (122.0, 29.9)],             # Zhoushan
]
LAKES = [  # centre (lon, lat), half sizes in degrees
    (112.85, 29.25, 0.45, 0.25),   # Dongting
    (116.3, 29.15, 0.22, 0.45),    # Poyang
    (120.2, 31.2, 0.28, 0.25),     # Tai
    (117.55, 31.6, 0.22, 0.12),    # Chao
    (118.65, 33.3, 0.22, 0.2),     # Hongze
    (102.7, 24.85, 0.1, 0.22),     # Dian
    (100.2, 25.8, 0.06, 0.2),      # Erhai
    (100.2, 36.9, 0.45, 0.22),     # Qinghai
]
RIVERS = [  # (width in map units, (lon, lat) ...)
    (5.0, [(98.5, 35.2), (100.0, 35.5), (101.6, 36.0), (103.0, 36.05), (103.8, 36.05),
           (104.5, 36.6), (105.2, 37.5), (106.2, 38.3), (106.8, 39.3), (107.5, 40.7), (109.0, 40.6),
           (110.0, 40.55), (111.0, 40.3), (111.2, 39.5), (110.7, 38.5), (110.5, 37.5), (110.4, 36.5),
           (110.3, 35.6), (110.3, 34.7), (111.0, 34.8), (112.0, 34.88), (112.8, 34.88),
           (113.6, 34.92), (114.3, 35.0), (114.8, 35.4), (115.4, 35.9), (116.0, 36.4),
           (116.6, 36.9), (117.3, 37.2), (118.0, 37.45), (118.6, 37.6), (119.2, 37.68)]),  # Yellow
    (6.0, [(98.6, 29.5), (99.3, 28.4), (99.9, 27.3), (100.2, 26.8), (100.8, 26.4), (101.7, 26.6),
           (102.4, 26.3), (102.9, 26.9), (103.6, 28.0), (104.6, 28.77), (105.4, 28.9),
           (106.3, 29.3), (106.58, 29.57), (107.4, 29.8), (108.35, 30.75), (109.5, 31.05),
           (110.4, 31.0), (111.3, 30.7), (112.2, 30.25), (112.9, 29.8), (113.15, 29.45),
           (113.8, 29.9), (114.3, 30.55), (114.9, 30.4), (115.6, 29.9), (116.0, 29.75),
           (116.8, 30.4), (117.05, 30.5), (117.8, 30.95), (118.4, 31.4), (118.8, 32.1),
           (119.4, 32.25), (120.3, 32.0), (120.9, 31.85), (121.75, 31.6)]),               # Yangtze
    (3.5, [(106.6, 33.15), (107.6, 33.0), (108.6, 32.8), (109.0, 32.7), (109.8, 32.8),
           (110.8, 32.6), (111.5, 32.6), (112.1, 32.05), (112.5, 31.3), (112.7, 30.85),
           (113.3, 30.6), (114.25, 30.57)]),                                            # Han
    (3.0, [(104.2, 35.1), (105.7, 34.55), (107.1, 34.37), (108.2, 34.3), (108.9, 34.4),
           (109.6, 34.55), (110.3, 34.62)]),                                            # Wei
    (3.0, [(111.8, 38.9), (112.5, 37.9), (111.9, 37.1), (111.5, 36.2), (110.6, 35.55)]),  # Fen
    (3.5, [(113.4, 32.4), (114.1, 32.3), (115.0, 32.5), (115.8, 32.5), (116.8, 32.65),
           (117.4, 32.95), (118.4, 33.1), (118.65, 33.3), (119.2, 33.6), (120.3, 33.95)]),  # Huai
    (3.0, [(110.9, 25.5), (111.6, 26.4), (112.6, 26.9), (112.9, 27.8), (112.95, 28.2),
           (112.9, 28.8), (112.85, 29.05)]),                                            # Xiang
    (2.5, [(109.0, 26.8), (109.9, 27.5), (110.4, 28.4), (111.7, 29.0), (112.4, 29.15)]),  # Yuan
    (3.0, [(115.0, 25.9), (114.9, 26.7), (115.0, 27.1), (115.6, 28.0), (115.9, 28.7),
           (116.2, 29.0)]),                                                             # Gan
    (3.0, [(106.2, 33.3), (105.8, 32.4), (106.0, 31.55), (106.1, 30.8), (106.4, 30.0),
           (106.58, 29.57)]),                                                           # Jialing
    (3.0, [(103.5, 32.6), (103.6, 31.0), (103.8, 30.4), (103.8, 29.6), (104.6, 28.77)]),  # Min
    (3.0, [(105.0, 23.6), (106.5, 23.1), (108.3, 22.8), (109.5, 23.1), (110.2, 23.4),
           (111.3, 23.5), (112.5, 23.1), (113.2, 22.9), (113.6, 22.3)]),                # Xi
    (2.5, [(114.6, 40.6), (115.5, 40.0), (116.3, 39.6), (117.2, 39.3), (117.7, 38.98)]),  # Sanggan
    (2.5, [(124.5, 43.0), (123.9, 42.0), (123.2, 41.5), (122.5, 41.1), (122.2, 40.75)]),  # Liao
]
MOUNTAINS = [  # ranges as spines (lon, lat)
    [(104.5, 34.2), (106.0, 33.95), (107.5, 33.85), (109.0, 33.9), (110.3, 34.1),
     (111.5, 33.8), (112.5, 33.5)],                                        # Qinling, Funiu
    [(106.3, 32.6), (107.5, 32.3), (108.7, 31.9), (110.0, 31.6), (110.8, 31.8)],  # Daba
    [(112.8, 35.2), (113.4, 35.8), (113.7, 36.5), (113.8, 37.5), (114.1, 38.4), (114.3, 39.1)],
    [(111.3, 38.6), (111.2, 37.5), (111.0, 36.5)],                        # Luliang
    [(115.5, 40.6), (116.8, 40.7), (118.0, 40.45), (119.2, 40.5)],        # Yan
    [(107.5, 41.2), (109.5, 41.0), (111.5, 41.1), (113.5, 41.4)],         # Yin
    [(105.9, 39.0), (106.0, 38.3)],                                       # Helan
    [(106.3, 36.2), (106.2, 35.3)],                                       # Liupan
    [(98.5, 39.5), (100.0, 38.4), (101.8, 37.4), (103.0, 36.8)],          # Qilian
    [(99.4, 31.5), (101.0, 30.8), (102.2, 30.2), (102.5, 29.0), (101.8, 27.8)],  # the western rim
    [(103.6, 33.5), (103.9, 32.5), (103.5, 31.6)],                        # Min
    [(108.5, 29.5), (109.5, 28.5), (110.2, 27.6)],                        # Wuling
    [(110.3, 27.9), (111.0, 27.0), (110.8, 26.0)],                        # Xuefeng
    [(110.0, 25.5), (111.5, 25.1), (112.8, 25.15), (114.0, 25.05), (115.5, 24.8)],  # Nanling
    [(114.0, 27.8), (113.9, 26.8), (114.1, 26.1)],                        # Luoxiao
    [(116.5, 26.0), (117.3, 27.0), (118.0, 27.8), (118.5, 28.3)],         # Wuyi
    [(117.8, 30.1), (118.8, 30.3), (119.5, 30.45)],                       # Huang, Tianmu
    [(114.0, 31.6), (115.2, 31.2), (116.2, 31.0)],                        # Dabie
    [(116.8, 36.2), (117.5, 36.3), (118.3, 36.1)],                        # Tai
    [(120.9, 24.6), (121.0, 23.2)],                                       # Taiwan's spine
    [(122.5, 40.0), (123.5, 40.6)],                                       # Qian
    [(104.5, 26.5), (106.0, 27.0), (107.5, 27.5)],                        # Dalou
    [(100.8, 24.4), (101.5, 23.5)],                                       # Ailao
]


def fmt_points(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def lake(cx, cy, rx, ry, count=14):
    return [project(cy + ry * math.sin(2 * math.pi * i / count) * (1 + 0.15 * math.sin(3 * i)),
                    cx + rx * math.cos(2 * math.pi * i / count) * (1 + 0.1 * math.cos(5 * i)))
            for i in range(count)]


def generate():
    sites = [project(lat, lon) for lat, lon in CITIES]
    cities = spread_cities(sites)
    nodes, roads, breaks = build(cities)
    flags = flag_places(cities, nodes, roads)
    by_node = {}
    for a, b in breaks:
        by_node.setdefault(a, []).append(b)

    out = ['<?xml version="1.0" encoding="utf-8"?>',
           "<!-- The campaign map. Generated by tools/campaign_map.py; checked by",
           "     tools/check_campaign_map.py. Map units, origin at the centre, y up. -->",
           f'<CampaignMap width="{WIDTH}" height="{HEIGHT}">',
           "  <Cities>"]
    for k in range(len(cities)):
        out.append(f'    <City index="{k}" node="{k}" flagX="{flags[k][0]:.2f}" flagY="{flags[k][1]:.2f}"/>')
    out.append("  </Cities>")
    out.append("  <Nodes>")
    for i, (x, y) in enumerate(nodes):
        extra = f' breaks="{" ".join(map(str, by_node[i]))}"' if i in by_node else ""
        out.append(f'    <Node index="{i}" x="{x:.2f}" y="{y:.2f}"{extra}/>')
    out.append("  </Nodes>")
    out.append("  <Roads>")
    for a, b, road in roads:
        sea = ' sea="1"' if (a, b) in SEA_ROADS else ""
        out.append(f'    <Road from="{a}" to="{b}"{sea} nodes="{" ".join(map(str, road))}"/>')
    out.append("  </Roads>")
    out.append("  <Terrain>")
    out.append(f'    <Land points="{fmt_points(project(lat, lon) for lon, lat in MAINLAND)}"/>')
    for island in ISLANDS:
        out.append(f'    <Land points="{fmt_points(project(lat, lon) for lon, lat in island)}"/>')
    for l in LAKES:
        out.append(f'    <Lake points="{fmt_points(lake(*l))}"/>')
    for width, river in RIVERS:
        out.append(f'    <River width="{width:.1f}" points="{fmt_points(project(lat, lon) for lon, lat in river)}"/>')
    for ridge in MOUNTAINS:
        out.append(f'    <Mountains points="{fmt_points(project(lat, lon) for lon, lat in ridge)}"/>')
    out.append("  </Terrain>")
    out.append("</CampaignMap>")
    return "\n".join(out) + "\n"


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "CampaignMap.xml")
    text = generate()
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"wrote {target}")


if __name__ == "__main__":
    main()
