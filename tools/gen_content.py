#!/usr/bin/env python3
"""Writes the five scenarios (content/MOD01.xml .. MOD05.xml), the tactic table
(content/MagicConfig.xml) and the tactic effect templates (content/MagicTemplates.xml).

    tools/gen_content.py            write the files
    tools/gen_content.py --check    only tell whether the files are what this script writes

The output depends on nothing but this script and content_reference.py: the random
choices come from a fixed seed through our own generator, so every run and every Python
version writes the same bytes. Check the result with tools/check_content.py.

Design:
- MOD02 keeps the fixed kings, cities and general rows; the other rows are drawn to meet
  its figures exactly (per-king counts, free generals, Magic0 histogram, arms and
  formation bit counts, the ManaMax and HealthMax steps, the pinned prefects).
- A general is the same person in every scenario: his abilities, tactic, item, troop types
  and formations come from his MOD02 row. The other scenarios only differ in who rules
  which cities and who serves whom, and every one of them starts in year 190.
- In MOD01, MOD03, MOD04 and MOD05 the kings a player can pick get starts of about the same
  population and the same number of generals, drafted so that the sums of strength and
  intellect come out even; the computer kings get smaller but real holdings.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_reference as R  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
SEED = 190


class Rng:
    """splitmix64: small, fast, and the same on every platform."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def int(self, lo, hi):
        """Integer in [lo, hi], both ends included."""
        return lo + self.next() % (hi - lo + 1)

    def bell(self, lo, hi):
        """Integer in [lo, hi], more often near the middle."""
        span = hi - lo
        return lo + (self.int(0, span) + self.int(0, span) + self.int(0, span)) // 3

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.int(0, i)
            items[i], items[j] = items[j], items[i]

    def choice(self, items):
        return items[self.int(0, len(items) - 1)]


def bits_of(mask):
    return [b for b in range(32) if mask >> b & 1]


def popcount(mask):
    return len(bits_of(mask))


# --- MOD02 ---------------------------------------------------------------------------

# How many of each king's generals stand in each of his cities (MOD02).
MOD02_CITY_PLAN = [
    {9: 8}, {5: 4}, {28: 9}, {10: 10, 11: 4, 12: 4}, {4: 6, 2: 6}, {21: 4}, {1: 3}, {6: 4},
    {7: 3}, {8: 3}, {15: 3}, {17: 3, 16: 3}, {19: 1}, {23: 3, 25: 2, 26: 2}, {31: 2, 32: 2},
    {33: 2}, {34: 2}, {40: 3, 39: 3, 42: 3},
]

# Item holders whose rows are not fixed, and the king each of them serves.
MOD02_HOLDER_KINGS = {13: 3, 14: 3, 37: 0, 40: 4, 52: 2, 63: 13, 89: 17, 112: 11, 231: 1}

# Generals who rule a king in another scenario: strong, and free in MOD02 (61 serves king 2).
FUTURE_LORDS = sorted({g for i in (0, 2, 3, 4) for g in R.MONARCHS[i]} - set(R.MONARCHS[1]))
MOD02_STORY_KINGS = {61: 2}

# Tactics by how much they lean on intellect: the cleverer a general, the earlier in this list.
MAGIC0_BY_INTELLECT = [4, 0, 3, 25, 2, 22, 1, 21, 20, 26, 27, 5, 24, 19, 23, 28]

ALLOWED_INTELLECT = [v for lo, hi, _ in R.MANA_STEPS for v in range(lo, hi + 1) if v < 100]


def snap_intellect(value):
    return min(ALLOWED_INTELLECT, key=lambda v: (abs(v - value), v))


def make_row(king, city, magic0, equipment, strength, intellect, health, mana, arms, formation,
             experience=200, level=2):
    return {
        "King": king, "City": city, "Magic0": magic0, "Magic1": -1, "Magic2": -1, "Magic3": -1,
        "Equipment": equipment, "Strength": strength, "Intellect": intellect,
        "Experience": experience, "Level": level, "HealthMax": health, "HealthCur": health,
        "ManaMax": mana, "ManaCur": mana, "SoldierMax": 5 * level, "SoldierCur": 5 * level,
        "KnightMax": 0, "KnightCur": 0, "Arms": arms, "Formation": formation,
    }


def fixed_rows():
    rows = {}
    for g, (k, c, m, e, s, i, hm, mm, a, f) in R.MOD02_MONARCH_ROWS.items():
        rows[g] = make_row(k, c, m, e, s, i, hm, mm, a, f)
    for g, values in R.MOD02_FULL_ROWS.items():
        rows[g] = dict(zip(R.GENERAL_ATTRS, values))
    return rows


def draw_masks(rng, count_by_bit, count_by_size, allowed, forced):
    """Masks of distinct bits whose bit and size counts are exactly the ones given.
    `allowed(mask)` rejects masks; `forced` masks are part of the result."""
    for _ in range(10000):
        bits = [b for b, n in enumerate(count_by_bit) for _ in range(n)]
        sizes = dict(count_by_size)
        masks = []
        ok = True
        for m in forced:
            for b in bits_of(m):
                bits.remove(b)
            sizes[popcount(m)] -= 1
            masks.append(m)
        rng.shuffle(bits)
        for size in sorted(sizes, reverse=True):
            for _ in range(sizes[size]):
                mask = 0
                for _ in range(size):
                    candidates = [i for i, b in enumerate(bits)
                                  if not mask >> b & 1 and allowed(mask | 1 << b)]
                    if not candidates:
                        ok = False
                        break
                    i = candidates[rng.int(0, min(len(candidates), 6) - 1)]
                    mask |= 1 << bits.pop(i)
                if not ok:
                    break
                masks.append(mask)
            if not ok:
                break
        if ok and not bits:
            return masks
    raise RuntimeError("could not draw the masks")


def arms_allowed(mask):
    return mask <= R.MOD02_ARMS_RANGE[1]


def formation_allowed(mask):
    return mask <= R.MOD02_FORMATION_RANGE[1]


def build_mod02(rng):
    rows = fixed_rows()
    pinned = {g: c for c, g in R.MOD02_PREFECTS.items() if g not in rows}
    city_king = [c[0] for c in R.MOD02_CITIES]

    # Who serves whom, and where.
    placed = {g: (r["King"], r["City"]) for g, r in rows.items()}
    for g, c in pinned.items():
        placed[g] = (city_king[c], c)
    for g, k in {**MOD02_STORY_KINGS, **MOD02_HOLDER_KINGS}.items():
        placed[g] = (k, None)
    pool = [g for g in range(R.GENERAL_NUM) if g not in placed and g not in FUTURE_LORDS]
    rng.shuffle(pool)
    for k, n in enumerate(R.MOD02_KING_GENERALS):
        have = sum(1 for kk, _ in placed.values() if kk == k)
        for _ in range(n - have):
            placed[pool.pop()] = (k, None)
    for k, plan in enumerate(MOD02_CITY_PLAN):
        room = dict(plan)
        for g, (kk, c) in placed.items():
            if kk == k and c is not None:
                room[c] -= 1
        for g in sorted(placed):
            kk, c = placed[g]
            if kk == k and c is None:
                city = next(cc for cc in plan if room[cc] > 0)
                room[city] -= 1
                placed[g] = (k, city)
        assert all(v == 0 for v in room.values()), (k, room)

    free = [g for g in range(R.GENERAL_NUM) if g not in placed]   # free rows not fixed
    free_fixed = [g for g in rows if rows[g]["King"] == -1]
    free_cities = {g: -1 for g in free}
    movable = list(free)
    rng.shuffle(movable)
    neutral = [c for c in range(R.CITY_NUM) if city_king[c] == -1]
    owned = [c for c in range(R.CITY_NUM) if city_king[c] != -1]
    for want, cities in ((R.MOD02_FREE_IN_NEUTRAL_CITY, neutral),
                         (R.MOD02_FREE_IN_KINGS_CITY, owned)):
        have = sum(1 for g in free_fixed if rows[g]["City"] in cities)
        for _ in range(want - have):
            free_cities[movable.pop()] = rng.choice(cities)
    for g in free:
        placed[g] = (-1, free_cities[g])

    # Abilities.
    stats = {}
    for g in range(R.GENERAL_NUM):
        if g in rows:
            continue
        if g in FUTURE_LORDS:
            s, i = rng.int(68, 96), rng.int(62, 94)
        else:
            kind = rng.int(0, 2)
            if kind == 0:        # a fighter
                s, i = rng.bell(58, 108), rng.bell(25, 72)
            elif kind == 1:      # a strategist
                s, i = rng.bell(30, 74), rng.bell(56, 99)
            else:
                s, i = rng.bell(40, 92), rng.bell(38, 90)
        stats[g] = [s, snap_intellect(i)]

    # The pinned prefect is the strongest of his king's generals in his city, untied.
    for g, c in pinned.items():
        others = [o for o, (k, cc) in placed.items()
                  if cc == c and k == city_king[c] and o != g and o not in rows]
        best = max(others, key=lambda o: stats[o][0], default=None)
        if best is not None and stats[best][0] >= stats[g][0]:
            stats[g][0], stats[best][0] = stats[best][0], stats[g][0]
        for o in others:
            if stats[o][0] == stats[g][0]:
                stats[o][0] -= 1

    # Magic0: the histogram, cleverer generals towards the spell-like tactics.
    left = dict(R.MOD02_MAGIC0_COUNTS)
    for r in rows.values():
        left[r["Magic0"]] -= 1
    order = sorted(stats, key=lambda g: (-(stats[g][1] - stats[g][0] + rng.int(-20, 20)), g))
    magic0 = {}
    for tactic in MAGIC0_BY_INTELLECT:
        for _ in range(left[tactic]):
            magic0[order.pop(0)] = tactic
    assert not order

    # Arms and formations: exactly the bit and size counts that remain after the fixed rows.
    def remaining(counts_by_bit, counts_by_size, column):
        by_bit = list(counts_by_bit)
        by_size = dict(counts_by_size)
        for r in rows.values():
            for b in bits_of(r[column]):
                by_bit[b] -= 1
            by_size[popcount(r[column])] -= 1
        return by_bit, by_size

    arms = draw_masks(rng, *remaining(R.MOD02_ARMS_BIT_COUNTS, R.MOD02_ARMS_SIZE_COUNTS, "Arms"),
                      arms_allowed, [1024 | 32])
    formations = draw_masks(rng, *remaining(R.MOD02_FORMATION_BIT_COUNTS,
                                            R.MOD02_FORMATION_SIZE_COUNTS, "Formation"),
                            formation_allowed, [64 | 32 | 1, 1])
    rng.shuffle(arms)
    rng.shuffle(formations)

    # Health off the step by a point or two in a few rows, as in the fixed rows.
    deviating = sorted(stats)
    rng.shuffle(deviating)
    fixed_deviations = sum(1 for r in rows.values()
                           if r["HealthMax"] != R.health_step(r["Strength"]) + 40)
    deviations = {}
    for g in deviating[:R.MOD02_HEALTH_DEVIATIONS - fixed_deviations]:
        base = R.health_step(stats[g][0]) + 40
        step = rng.choice([-2, -1, 1, 2])
        if not 75 <= base + step <= 89:
            step = -step
        deviations[g] = step

    generals = []
    for g in range(R.GENERAL_NUM):
        if g in rows:
            generals.append(rows[g])
            continue
        s, i = stats[g]
        king, city = placed[g]
        generals.append(make_row(king, city, magic0[g], R.MOD02_EQUIPMENT.get(g, -1), s, i,
                                 R.health_step(s) + 40 + deviations.get(g, 0), R.mana_of(i),
                                 arms.pop(), formations.pop()))
    kings = [(1, m) for m in R.MONARCHS[1]]
    return kings, list(R.MOD02_CITIES), generals


# --- The other scenarios ------------------------------------------------------------

# Per scenario, per king: the cities, the capital first; each king's cities are linked
# by roads between neighbours.
HOLDINGS = {
    0: [[18, 9], [6, 3, 2], [28, 29, 30], [10, 11], [5, 7], [1, 4, 0],
        [40, 39], [8], [19, 20], [15, 14], [17, 16], [21], [31], [33, 34]],
    2: [[9, 18], [17, 16, 19], [32, 33, 34], [6, 5], [15, 14, 13, 12],
        [23, 26, 25], [40, 39, 42], [37, 38]],
    3: [[18, 10], [23, 22], [32, 31, 33], [12, 13, 14, 15], [4, 5],
        [40, 39, 42], [37, 38], [44, 43]],
    4: [[18, 10], [40, 39, 38], [32, 33, 34], [4, 1, 2], [12, 14, 15, 13]],
}
# Generals serving each king, the monarch included.
ROSTER_SIZES = {
    0: [9, 9, 9, 9, 9, 9, 6, 4, 4, 5, 5, 3, 4, 5],
    2: [12, 12, 12, 12, 12, 12, 10, 6],
    3: [12, 12, 12, 12, 12, 10, 6, 8],
    4: [14, 14, 14, 14, 14],
}


def power(row):
    return row["Strength"] + row["Intellect"]


def build_other(index, mod02_generals, rng):
    monarchs = R.MONARCHS[index]
    holdings = HOLDINGS[index]
    sizes = ROSTER_SIZES[index]
    persons = []
    for row in mod02_generals:
        person = dict(row)
        person["Experience"] = R.level_experience(person["Level"])
        persons.append(person)

    # Draft: the strongest pool first, each to the king whose generals average lowest so far.
    rosters = [[m] for m in monarchs]
    pool = [g for g in range(R.GENERAL_NUM) if g not in monarchs]
    rng.shuffle(pool)
    drafted = sorted(pool[:sum(sizes) - len(monarchs)], key=lambda g: (-power(persons[g]), g))
    totals = [power(persons[m]) for m in monarchs]
    for g in drafted:
        open_kings = [k for k in range(len(monarchs)) if len(rosters[k]) < sizes[k]]
        k = min(open_kings, key=lambda k: (totals[k] / sizes[k], k))
        rosters[k].append(g)
        totals[k] += power(persons[g])

    for g in range(R.GENERAL_NUM):
        persons[g]["King"] = -1
        persons[g]["City"] = -1
    for k, roster in enumerate(rosters):
        cities = holdings[k]
        for n, g in enumerate(roster):
            persons[g]["King"] = k
            persons[g]["City"] = cities[n % len(cities)]

    owner = {c: k for k, cities in enumerate(holdings) for c in cities}
    cities = [(owner.get(c, -1),) + R.MOD02_CITIES[c][1:] for c in range(R.CITY_NUM)]
    kings = [(1, m) for m in monarchs]
    return kings, cities, persons


# --- Tactics -------------------------------------------------------------------------

# Effect templates: name -> (script, template values). These names are fixed: the
# combinations create their parts by them, and the dragon, the charge and the heal are
# known by them. Rows with the same effect and values share a template.
FIXED_TEMPLATES = {
    "2604": ("MagicLightningStroke", {"level": 2}),
    "2617": ("Magic2617", {}),
    "2622": ("MagicBaMianHuo", {"level": 2}),
    "2626": ("MagicTornado", {"level": 3}),
    "2628": ("MagicTuShi", {"level": 3}),
    "2646": ("MagicFenShenZhan", {}),
    "2666": ("Magic2666", {}),
}

# One row per tactic id: (effect script, template values, rank, MP, ATTACK, TYPE, TIME,
# ATTRIB, TITLE, ACTIVE). The rank goes to POWER. Mana cost climbs with the rank; the
# damage climbs with the rank within each effect. Effects that read a fixed row's ATTACK
# carry that row's value so the numbers say what the battle does.
TACTICS = [
    ("Magic2666", {}, 1, 10, 30, 1, 1.0, "治", "恢复", "运气疗伤，恢复自身体力。"),
    ("MagicArcher", {"level": 1, "isWithFire": 1}, 1, 12, 20, 0, 1.0, "火", "攻兵",
     "弓兵列阵，火箭齐射敌军。"),
    ("MagicMine", {"level": 1}, 1, 12, 24, 1, 1.0, "土", "近身", "引爆身旁地雷，炸伤近敌。"),
    ("MagicFireDragon", {"level": 1}, 1, 14, 12, 1, 1.0, "火", "攻兵", "召唤炎龙，横扫敌军阵中。"),
    ("MagicLightningStroke", {"level": 1}, 1, 11, 20, 1, 1.0, "雷", "攻兵",
     "招来天雷，劈击敌军士兵。"),
    ("MagicMoonArrow", {"type": 0}, 1, 10, 22, 2, 1.5, "箭", "攻将", "拉弓射出月箭，直取敌将。"),
    ("MagicMoonArrow", {"type": 2}, 2, 16, 30, 3, 1.5, "刃", "攻将", "掷出飞刀，疾取敌将首级。"),
    ("MagicArcher", {"level": 2, "isWithFire": 1}, 2, 18, 20, 0, 1.0, "火", "攻兵",
     "两队弓兵，火箭如雨倾下。"),
    ("MagicMine", {"level": 2}, 2, 20, 34, 1, 1.0, "土", "近身", "地雷连环炸裂，周身尽毁。"),
    ("MagicFireDragon", {"level": 2}, 2, 22, 14, 1, 1.0, "火", "攻兵", "双龙喷火，烧尽敌军阵线。"),
    ("MagicLightningStroke", {"level": 2}, 2, 18, 28, 1, 1.0, "雷", "攻兵",
     "雷光连闪，劈倒大片敌兵。"),
    ("MagicAmbush", {"level": 0}, 1, 10, 0, 0, 1.0, "兵", "援兵", "伏兵杀出，补充少量兵力。"),
    ("MagicAmbush", {"level": 1}, 2, 17, 0, 0, 1.0, "兵", "援兵", "伏兵排阵而出，补充兵力。"),
    ("MagicFireDragon", {"level": 3}, 3, 32, 16, 1, 1.0, "火", "攻兵", "三龙齐出，烈焰吞没敌阵。"),
    ("Magic2617", {}, 4, 38, 22, 1, 1.2, "火", "攻兵", "黄龙升天，火球坠落敌阵。"),
    ("MagicLightningStrokeHead", {}, 4, 36, 45, 1, 1.0, "雷", "攻将", "五雷轰顶，天雷直击敌将。"),
    ("MagicArcher", {"level": 3, "isWithFire": 1}, 3, 28, 20, 0, 1.0, "火", "攻兵",
     "三队弓兵，火箭遮天蔽日。"),
    ("MagicMine", {"level": 3}, 3, 30, 44, 1, 1.0, "土", "近身", "地雷大爆，方圆之内尽毁。"),
    ("MagicTianDiWuYong", {}, 5, 50, 30, 1, 1.0, "天", "合击", "天降龙火，地起石剑旋风。"),
    ("MagicSword", {"level": 1}, 1, 12, 20, 1, 1.0, "刃", "攻兵", "神剑自天而降，斩杀敌兵。"),
    ("MagicTuShi", {"level": 1}, 1, 11, 22, 0, 1.0, "土", "攻将", "巨石破土而出，击伤敌将。"),
    ("MagicChongChe", {"level": 1}, 1, 10, 0, 0, 1.0, "兵", "攻兵", "冲车两辆，碾过敌军阵中。"),
    ("MagicBaMianHuo", {"level": 1}, 1, 12, 24, 1, 1.0, "火", "近身", "八方烈火，焚烧身旁敌人。"),
    ("MagicGuiJi", {}, 1, 13, 24, 4, 1.5, "刃", "攻将", "鬼戟飞出，贯穿敌阵中路。"),
    ("MagicMoonArrow", {"type": 1}, 1, 13, 26, 2, 1.5, "箭", "攻将", "射出烈日之箭，重创敌将。"),
    ("MagicTornado", {"level": 2}, 1, 14, 12, 1, 1.0, "风", "攻兵", "旋风卷起，袭击敌军。"),
    ("MagicJuShi", {"level": 1}, 1, 12, 16, 0, 1.0, "土", "攻兵", "后阵抛石，砸向敌军。"),
    ("MagicArcher", {"level": 1, "isWithFire": 0}, 1, 9, 20, 0, 1.0, "箭", "攻兵",
     "弓兵列阵，箭矢齐射敌军。"),
    ("MagicHalfMoonChopped", {"level": 1}, 1, 12, 24, 4, 1.5, "刃", "攻将",
     "挥出半月刀气，斩向敌将。"),
    ("MagicAmbush", {"level": 2}, 3, 26, 0, 0, 1.0, "兵", "援兵", "大队伏兵杀出，补充兵力。"),
    ("MagicTuShi", {"level": 2}, 2, 20, 32, 0, 1.0, "土", "攻将", "乱石如剑破土，重创敌将。"),
    ("MagicChongChe", {"level": 2}, 2, 17, 0, 0, 1.0, "兵", "攻兵", "四辆冲车，横扫敌军。"),
    ("MagicArcher", {"level": 2, "isWithFire": 0}, 2, 16, 20, 0, 1.0, "箭", "攻兵",
     "两队弓兵，乱箭齐发。"),
    ("MagicSword", {"level": 2}, 2, 21, 25, 1, 1.0, "刃", "攻兵", "双剑降世，斩杀敌兵。"),
    ("MagicBaMianHuo", {"level": 2}, 2, 21, 34, 1, 1.0, "火", "近身", "烈火双环，焚尽近身之敌。"),
    ("MagicHalfMoonChopped", {"level": 2}, 2, 20, 34, 4, 1.5, "刃", "攻将",
     "三道月刃，席卷敌军。"),
    ("MagicTornado", {"level": 3}, 2, 22, 14, 1, 1.0, "风", "攻兵", "三道旋风，合击敌军。"),
    ("Magic2666", {}, 3, 26, 80, 1, 1.0, "治", "恢复", "回天妙术，大幅恢复体力。"),
    ("MagicJuShi", {"level": 2}, 2, 22, 16, 0, 1.0, "土", "攻兵", "投石齐发，巨石轰击敌阵。"),
    ("MagicBaMenJinSuo", {}, 3, 29, 0, 1, 1.0, "阵", "牵制", "布下八门金锁，困住敌兵。"),
    ("MagicFenShenZhan", {}, 3, 30, 42, 5, 1.5, "刃", "攻将", "化出分身，冲杀直取敌将。"),
    ("MagicJuShi", {"level": 3}, 3, 33, 16, 0, 1.0, "土", "攻兵", "巨石如雨，敌阵化为炼狱。"),
    ("MagicSword", {"level": 3}, 3, 31, 30, 1, 1.0, "刃", "攻兵", "三剑齐降，剑光闪耀四方。"),
    ("MagicTuShi", {"level": 3}, 3, 30, 42, 0, 1.0, "土", "攻将", "石剑四起，刺穿敌将周围。"),
    ("MagicArcher", {"level": 3, "isWithFire": 0}, 3, 26, 20, 0, 1.0, "箭", "攻兵",
     "三队弓兵，箭雨震天。"),
    ("MagicTornado", {"level": 5}, 3, 34, 16, 1, 1.0, "风", "攻兵", "五道旋风，狂舞敌阵。"),
    ("MagicAmbush", {"level": 3}, 4, 37, 0, 0, 1.0, "兵", "援兵", "伏兵连阵而出，兵力大增。"),
    ("MagicShenGuiLuanWu", {}, 4, 40, 50, 5, 3.5, "刃", "攻将", "近身连击，刀光乱舞。"),
    ("MagicHalfMoonChopped", {"level": 3}, 3, 32, 46, 4, 1.5, "刃", "攻将",
     "日月轮刃齐飞，斩尽敌阵。"),
    ("MagicGuiKuShenHao", {}, 5, 55, 40, 1, 1.5, "雷", "合击", "雷火交加，分身斩破敌将。"),
]

# Where a row's damage on a general comes from another row, say so in NOTE.
NOTES = {
    "MagicArcher": "射中武将时，火箭取飞矢之伤害，普通箭取火箭之伤害",
    "Magic2617": "火球伤害取黄龙天翔",
    "MagicLightningStrokeHead": "伤害取五雷轰顶",
    "MagicJuShi": "落石伤害取炬石轰",
    "MagicFenShenZhan": "伤害取分身斩",
    "MagicShenGuiLuanWu": "四击共五十点，不取本表伤害",
    "MagicTianDiWuYong": "黄龙天翔、突剑四方、旋龙合壁相继发动",
    "MagicGuiKuShenHao": "雷击闪、八面火转同时发动，再接分身斩",
    "MagicAmbush": "不造成伤害",
    "MagicChongChe": "碾死冲车所过之敌兵",
    "MagicBaMenJinSuo": "敌兵定身五秒",
}


def build_templates():
    """Template name of every tactic row, and the templates by name. A row's template is
    "26" and its id in two digits unless that name is taken; then the next free one from 2650."""
    templates = dict(FIXED_TEMPLATES)
    by_content = {(s, tuple(sorted(v.items()))): n for n, (s, v) in FIXED_TEMPLATES.items()}
    spare = 2650
    names = []
    for no, (script, values, *_) in enumerate(TACTICS):
        key = (script, tuple(sorted(values.items())))
        if key not in by_content:
            name = "26%02d" % no
            while name in templates:
                name, spare = str(spare), spare + 1
            by_content[key] = name
            templates[name] = (script, values)
        names.append(by_content[key])
    return names, templates


# --- Writing ------------------------------------------------------------------------

HEADER = "<!-- Generated by tools/gen_content.py; change the tables there, rerun it, and check with tools/check_content.py. -->\n"


def attr(value):
    return (str(value).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;"))


def element(tag, pairs):
    return "    <%s %s/>\n" % (tag, " ".join('%s="%s"' % (k, attr(v)) for k, v in pairs))


def scenario_text(kings, cities, generals):
    out = ['<?xml version="1.0" encoding="utf-8"?>\n', HEADER, "<Scenario>\n", "  <King>\n"]
    for active, monarch in kings:
        out.append(element("KingInfo", [("Active", active), ("GeneralIdx", monarch)]))
    out.append("  </King>\n  <City>\n")
    names = ["King", "Population", "Money", "Reservist", "ReservistMax", "Defense"]
    for city in cities:
        out.append(element("CityInfo", list(zip(names, city))))
    out.append("  </City>\n  <General>\n")
    for row in generals:
        out.append(element("GeneralInfo", [(a, row[a]) for a in R.GENERAL_ATTRS]))
    out.append("  </General>\n</Scenario>\n")
    return "".join(out)


def magic_text():
    names, _ = build_templates()
    out = ['<?xml version="1.0" encoding="utf-8"?>\n', HEADER, "<MagicConfig>\n"]
    for no, (script, _, rank, mp, attack, pose, time, attrib, title, active) in enumerate(TACTICS):
        out.append(element("Magic", [
            ("SEQUENCE", no), ("NAME", R.MAGIC_NAMES[no]), ("MP", mp), ("POWER", rank),
            ("ATTACK", attack), ("SCRIPT", names[no]), ("ATTRIB", attrib), ("TITLE", title),
            ("NOTE", NOTES.get(script, "")), ("ACTIVE", active), ("TYPE", pose),
            ("TIME", "%.1f" % time)]).replace("    <", "  <"))
    out.append("</MagicConfig>\n")
    return "".join(out)


def templates_text():
    _, templates = build_templates()
    out = ['<?xml version="1.0" encoding="utf-8"?>\n', HEADER,
           "<!-- Each effect template under Magic/: the effect script it carries and the values\n"
           "     set on it. MagicConfig's SCRIPT names one of these. -->\n",
           "<MagicTemplates>\n"]
    for name in sorted(templates):
        script, values = templates[name]
        out.append(element("Template", [("NAME", name), ("SCRIPT", script)]
                           + sorted(values.items())).replace("    <", "  <"))
    out.append("</MagicTemplates>\n")
    return "".join(out)


def all_files():
    rng = Rng(SEED)
    files = {}
    kings, cities, mod02 = build_mod02(rng)
    files["MOD02.xml"] = scenario_text(kings, cities, mod02)
    for index in (0, 2, 3, 4):
        files["MOD0%d.xml" % (index + 1)] = scenario_text(*build_other(index, mod02, rng))
    files["MagicConfig.xml"] = magic_text()
    files["MagicTemplates.xml"] = templates_text()
    return files


def main(argv):
    check = "--check" in argv
    stale = []
    for name, text in sorted(all_files().items()):
        path = os.path.join(CONTENT, name)
        if check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
        else:
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
    if check and stale:
        print("content/%s differ from what tools/gen_content.py writes; edit the generator's "
              "tables and rerun it" % ", content/".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
