#!/usr/bin/env python3
"""Checks content/MOD01.xml .. MOD05.xml, content/MagicConfig.xml and
content/MagicTemplates.xml against the game's content rules.

    tools/check_content.py [--summary] [content folder]

Prints one line per fault and exits with 1 when there is any; --summary also prints each
scenario's kings with their cities, generals and strength, to judge the balance by eye.
The files are read as the game reads them: the records of a section are its child
elements in order, found by position, never by tag name.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content_reference as R  # noqa: E402
from campaign_map import NEIGHBOURS  # noqa: E402

INT_RE = re.compile(r"^\s*[+-]?\d+\s*$")
FLOAT_RE = re.compile(r"^\s*[+-]?(\d+(\.\d*)?|\.\d+)\s*$")

CITY_ATTRS = ["King", "Population", "Money", "Reservist", "ReservistMax", "Defense"]
MAGIC_INT_ATTRS = ["SEQUENCE", "MP", "POWER", "ATTACK", "TYPE"]
MAGIC_TEXT_ATTRS = ["NAME", "SCRIPT", "ATTRIB", "TITLE", "NOTE", "ACTIVE"]

# Balance of the scenarios whose kings we designed (all but MOD02).
FAIR_POPULATION = 0.25      # a pickable king's population within this share of their mean
FAIR_POWER = 0.10           # the same for the sum of his generals' strength and intellect
MIN_GENERALS = 3            # every king starts with at least this many generals


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, where, text):
        self.lines.append("%s: %s" % (where, text))


def parse(path, faults, name):
    try:
        parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True, insert_pis=True))
        with open(path, encoding="utf-8") as f:
            return ET.fromstring(f.read().strip(), parser=parser)
    except (OSError, ET.ParseError, UnicodeDecodeError) as e:
        faults.add(name, "cannot be read: %s" % e)
        return None


def records(section, where, faults):
    """The records of a section; a comment or instruction among them stops the game's load."""
    out = []
    for child in section:
        if not isinstance(child.tag, str):
            faults.add(where, "holds a comment or instruction among its records")
            return None
        out.append(child)
    return out


def read_ints(element, attrs, where, faults):
    values = {}
    for a in attrs:
        text = element.get(a)
        if text is None or not INT_RE.match(text) or not -2**31 <= int(text) < 2**31:
            faults.add(where, "%s is %r, not a 32-bit decimal integer" % (a, text))
            return None
        values[a] = int(text)
    return values


# --- Tactics -----------------------------------------------------------------------------

def check_templates(folder, faults):
    name = "MagicTemplates.xml"
    root = parse(os.path.join(folder, name), faults, name)
    templates = {}
    if root is None:
        return templates
    for n, t in enumerate(e for e in root if isinstance(e.tag, str)):
        where = "%s template %d" % (name, n)
        tname, script = t.get("NAME"), t.get("SCRIPT")
        if not tname or tname in templates:
            faults.add(where, "NAME %r is missing or repeated" % tname)
            continue
        where = "%s template %s" % (name, tname)
        if script not in R.EFFECT_SCRIPTS:
            faults.add(where, "carries %r, which is none of the 22 effect scripts" % script)
            continue
        allowed = R.SCRIPT_VALUES.get(script, {})
        values = {}
        for key, text in t.attrib.items():
            if key in ("NAME", "SCRIPT"):
                continue
            if key not in allowed:
                faults.add(where, "%s takes no value %s" % (script, key))
            elif not INT_RE.match(text) or int(text) not in allowed[key]:
                faults.add(where, "%s=%r is outside %d..%d" % (key, text, allowed[key][0],
                                                              allowed[key][-1]))
            else:
                values[key] = int(text)
        for key in allowed:
            if key not in t.attrib:
                faults.add(where, "%s needs the value %s" % (script, key))
        templates[tname] = (script, values)

    for tname, script in R.FIXED_TEMPLATE_SCRIPTS.items():
        if templates.get(tname, (None,))[0] != script:
            faults.add(name, "template %s must carry %s" % (tname, script))
    for combo, parts in R.COMBINATION_PARTS.items():
        for part in parts:
            script = templates.get(part, (None,))[0]
            if script is None:
                faults.add(name, "%s creates template %s, which is missing" % (combo, part))
            elif part == R.CUE_PART:
                if script not in R.CUE_SCRIPTS:
                    faults.add(name, "template %s is started by the cue, so it must wait for it"
                               % part)
            elif script in R.CUE_SCRIPTS or script in R.COMBINATION_SCRIPTS:
                faults.add(name, "template %s gets no cue and must start by itself, not %s"
                           % (part, script))
    return templates


def check_magic(folder, templates, faults):
    """The tactic table's rows by id, as (ints, texts, time, script, values)."""
    name = "MagicConfig.xml"
    root = parse(os.path.join(folder, name), faults, name)
    rows = {}
    if root is None:
        return rows
    elements = records(root, name, faults)
    if elements is None:
        return rows
    for n, e in enumerate(elements):
        where = "%s row %d" % (name, n)
        ints = read_ints(e, MAGIC_INT_ATTRS, where, faults)
        if ints is None:
            continue
        no = ints["SEQUENCE"]
        where = "%s tactic %d" % (name, no)
        time_text = e.get("TIME")
        if time_text is None or not FLOAT_RE.match(time_text):
            faults.add(where, "TIME %r is not a decimal number with '.'" % time_text)
            continue
        if no in rows:
            faults.add(where, "SEQUENCE repeats")
            continue
        texts = {a: e.get(a, "") for a in MAGIC_TEXT_ATTRS}
        template = templates.get(texts["SCRIPT"])
        if template is None:
            faults.add(where, "SCRIPT %r names no template of MagicTemplates.xml" % texts["SCRIPT"])
            continue
        rows[no] = (ints, texts, float(time_text), template[0], template[1])

    if sorted(rows) != list(range(R.MAGIC_NUM)):
        faults.add(name, "holds ids %s, not 0..%d" % (sorted(rows), R.MAGIC_NUM - 1))
    for no, (ints, texts, time, script, values) in sorted(rows.items()):
        where = "%s tactic %d" % (name, no)
        if 0 <= no < R.MAGIC_NUM and texts["NAME"] != R.MAGIC_NAMES[no]:
            faults.add(where, "NAME %r is not the tactic's name %s" % (texts["NAME"],
                                                                      R.MAGIC_NAMES[no]))
        if not 1 <= ints["MP"] <= 999:
            faults.add(where, "MP %d is outside 1..999" % ints["MP"])
        if not 1 <= ints["POWER"] <= 5:
            faults.add(where, "POWER (the rank) %d is outside 1..5" % ints["POWER"])
        if ints["ATTACK"] < 0:
            faults.add(where, "ATTACK is negative")
        if ints["TYPE"] not in R.TACTIC_TYPES:
            faults.add(where, "TYPE %d gives no casting pose" % ints["TYPE"])
        if script in R.CUE_SCRIPTS and ints["TYPE"] < 2:
            faults.add(where, "%s waits for the throw cue, so TYPE must be 2..5" % script)
        # The caster is posed 0.5 s into his casting time; a cue-driven effect needs time
        # after that for the pose to reach its throw frame, the melee chain five times over.
        least = 3.0 if script == "MagicShenGuiLuanWu" else 1.0 if script in R.CUE_SCRIPTS else 0.5
        if not least <= time <= 5.0:
            faults.add(where, "TIME %.2f is outside %.1f..5.0 s" % (time, least))
        # The charge of the ghost combination gets its cue at 1.8 s of the effect (2.3 s into
        # the cast); a caster still casting when re-posed at 2.0 s would send a second one.
        if script == "MagicGuiKuShenHao" and time >= 2.0:
            faults.add(where, "TIME must end before 2.0 s so the charge is cued once")
        active = texts["ACTIVE"]
        if not active or not re.search(r"[\u4e00-\u9fff]", active) or len(active) > 24:
            faults.add(where, "ACTIVE must be a Chinese text of 1..24 characters")
        if (no in R.COMBINATION_IDS) != (script in R.COMBINATION_SCRIPTS) or \
                (no in R.COMBINATION_IDS and R.COMBINATION_IDS[no] != script):
            faults.add(where, "only tactics 18 and 49 are the combinations "
                              "(MagicTianDiWuYong and MagicGuiKuShenHao), which end on three reports")
        if no in R.FIXED_ID_READERS and R.FIXED_ID_READERS[no] != script:
            faults.add(where, "the battle reads this row for %s, but it carries %s"
                       % (R.FIXED_ID_READERS[no], script))

    if len(rows) != R.MAGIC_NUM:
        return rows
    attack = {no: r[0]["ATTACK"] for no, r in rows.items()}
    # Effects that take their damage from a fixed row carry that row's value.
    for no, (ints, _, _, script, values) in sorted(rows.items()):
        source = {"Magic2617": 14, "MagicLightningStrokeHead": 15, "MagicJuShi": 38,
                  "MagicFenShenZhan": 40}.get(script)
        if script == "MagicArcher":
            source = 27 if values.get("isWithFire") else 1
        if source is not None and ints["ATTACK"] != attack[source]:
            faults.add("%s tactic %d" % (name, no), "%s deals tactic %d's ATTACK %d; carry it"
                       % (script, source, attack[source]))
    scripts = {r[3] for r in rows.values()}
    for script in R.EFFECT_SCRIPTS:
        if script not in scripts:
            faults.add(name, "no tactic uses %s" % script)

    # Costs rise with rank; within one effect, the rank and the damage rise with the level.
    by_rank = {}
    for no, r in rows.items():
        by_rank.setdefault(r[0]["POWER"], []).append((r[0]["MP"], no))
    ranks = sorted(by_rank)
    for low, high in zip(ranks, ranks[1:]):
        if max(by_rank[low])[0] >= min(by_rank[high])[0]:
            faults.add(name, "tactic %d of rank %d costs no less than tactic %d of rank %d"
                       % (max(by_rank[low])[1], low, min(by_rank[high])[1], high))
    fixed_damage = {"MagicArcher", "Magic2617", "MagicLightningStrokeHead", "MagicJuShi",
                    "MagicFenShenZhan", "MagicShenGuiLuanWu", "MagicAmbush", "MagicChongChe",
                    "MagicBaMenJinSuo"}
    for a in rows:
        for b in rows:
            ia, _, _, sa, va = rows[a]
            ib, _, _, sb, vb = rows[b]
            if sa != sb or a == b:
                continue
            if va.get("isWithFire") != vb.get("isWithFire"):
                continue
            if "level" in va and va["level"] < vb["level"] and ia["POWER"] >= ib["POWER"]:
                faults.add(name, "tactics %d and %d: the higher level needs the higher rank"
                           % (a, b))
            if ia["POWER"] < ib["POWER"] and ia["MP"] >= ib["MP"]:
                faults.add(name, "tactics %d and %d: the higher rank must cost more" % (a, b))
            if sa not in fixed_damage and ia["POWER"] < ib["POWER"] and \
                    ia["ATTACK"] >= ib["ATTACK"]:
                faults.add(name, "tactics %d and %d: the higher rank must hit harder" % (a, b))
    return rows


# --- Scenarios ---------------------------------------------------------------------------

def read_scenario(folder, index, faults):
    name = "MOD0%d.xml" % (index + 1)
    root = parse(os.path.join(folder, name), faults, name)
    if root is None:
        return None
    sections = {}
    for tag in ("King", "City", "General"):
        section = root.find(tag)
        if section is None:
            faults.add(name, "has no %s section" % tag)
            return None
        sections[tag] = records(section, "%s section %s" % (name, tag), faults)
        if sections[tag] is None:
            return None
    kings = [read_ints(e, ["Active", "GeneralIdx"], "%s king %d" % (name, n), faults)
             for n, e in enumerate(sections["King"])]
    cities = [read_ints(e, CITY_ATTRS, "%s city %d" % (name, n), faults)
              for n, e in enumerate(sections["City"])]
    generals = [read_ints(e, R.GENERAL_ATTRS, "%s general %d" % (name, n), faults)
                for n, e in enumerate(sections["General"])]
    if None in kings or None in cities or None in generals:
        return None
    return kings, cities, generals


def prefects(kings, cities, generals):
    """The prefect of every owned city after a scenario load (the game's linking rule)."""
    out = {}
    for c, city in enumerate(cities):
        k = city["King"]
        if k == -1:
            continue
        monarch = kings[k]["GeneralIdx"]
        if generals[monarch]["City"] == c:
            out[c] = monarch
            continue
        best = -1
        for g in range(len(generals) - 1, -1, -1):
            r = generals[g]
            if r["City"] == c and r["King"] == k and (best == -1 or
                                                      r["Strength"] > generals[best]["Strength"]):
                best = g
        out[c] = best
    return out


def check_scenario(index, data, tactics, faults):
    name = "MOD0%d.xml" % (index + 1)
    kings, cities, generals = data
    king_num = R.KING_COUNTS[index]
    if (len(kings), len(cities), len(generals)) != (king_num, R.CITY_NUM, R.GENERAL_NUM):
        faults.add(name, "holds %d kings, %d cities and %d generals, not %d, %d and %d"
                   % (len(kings), len(cities), len(generals), king_num, R.CITY_NUM,
                      R.GENERAL_NUM))
        return
    for k, king in enumerate(kings):
        if king["Active"] != 1:
            faults.add("%s king %d" % (name, k), "must start in play (Active 1)")
        if king["GeneralIdx"] != R.MONARCHS[index][k]:
            faults.add("%s king %d" % (name, k), "monarch %d, but the king lists make him %d"
                       % (king["GeneralIdx"], R.MONARCHS[index][k]))
    for c, city in enumerate(cities):
        where = "%s city %d" % (name, c)
        if not -1 <= city["King"] < king_num:
            faults.add(where, "King %d is outside -1..%d" % (city["King"], king_num - 1))
        for a in CITY_ATTRS[1:]:
            if city[a] < 0:
                faults.add(where, "%s is negative" % a)
        if city["Reservist"] > city["ReservistMax"]:
            faults.add(where, "more reservists than its maximum")
        if city["Population"] > 999999 or city["Money"] > 999999 or city["Defense"] > 9999:
            faults.add(where, "population, money or defense above the game's caps")

    held = {}
    for g, r in enumerate(generals):
        where = "%s general %d" % (name, g)
        if not -1 <= r["King"] < king_num:
            faults.add(where, "King %d is outside -1..%d" % (r["King"], king_num - 1))
            continue
        if not -1 <= r["City"] < R.CITY_NUM:
            faults.add(where, "City %d is outside -1..47" % r["City"])
            continue
        if r["King"] != -1 and (r["City"] == -1 or cities[r["City"]]["King"] != r["King"]):
            faults.add(where, "serves king %d but does not stand in one of his cities" % r["King"])
        slots = [r["Magic%d" % i] for i in range(4)]
        if slots[0] == -1:
            faults.add(where, "has no first tactic")
        for s in slots:
            if s != -1 and s not in tactics:
                faults.add(where, "tactic %d is not in the tactic table" % s)
        used = [s for s in slots if s != -1]
        if len(set(used)) != len(used):
            faults.add(where, "holds one tactic twice")
        if not -1 <= r["Equipment"] < R.EQUIPMENT_NUM:
            faults.add(where, "item %d is outside -1..30" % r["Equipment"])
        elif r["Equipment"] != -1:
            if r["Equipment"] in held:
                faults.add(where, "holds item %d, as general %d does" % (r["Equipment"],
                                                                        held[r["Equipment"]]))
            held[r["Equipment"]] = g
        for a in ("Strength", "Intellect"):
            if not 1 <= r[a] <= 999:
                faults.add(where, "%s %d is outside 1..999" % (a, r[a]))
        level = r["Level"]
        if not 1 <= level <= 50:
            faults.add(where, "Level %d is outside 1..50" % level)
            continue
        # MOD02's general 232 starts below his level's threshold; the reference keeps him so.
        low = R.level_experience(level) if (index, g) != (1, 232) else 0
        high = R.level_experience(level + 1) if level < 50 else 100000
        if not low <= r["Experience"] < high:
            faults.add(where, "Experience %d does not fit level %d" % (r["Experience"], level))
        soldier_max, knight_max = R.troop_caps(level)
        if r["SoldierMax"] != soldier_max or (knight_max is not None and
                                              r["KnightMax"] != knight_max):
            faults.add(where, "troop caps %d/%d do not fit level %d"
                       % (r["SoldierMax"], r["KnightMax"], level))
        for cur, top in (("HealthCur", "HealthMax"), ("ManaCur", "ManaMax"),
                         ("SoldierCur", "SoldierMax"), ("KnightCur", "KnightMax")):
            if not 0 <= r[cur] <= r[top]:
                faults.add(where, "%s %d is outside 0..%s %d" % (cur, r[cur], top, r[top]))
        for top in ("HealthMax", "ManaMax"):
            if not 1 <= r[top] <= 999:
                faults.add(where, "%s %d is outside 1..999" % (top, r[top]))
        if not 0 < r["Arms"] < 1 << R.ARMS_NUM:
            faults.add(where, "Arms %d must hold troop types from bits 0..10 only" % r["Arms"])
        if not 0 < r["Formation"] < 1 << R.FORMATION_NUM:
            faults.add(where, "Formation %d must hold formations from bits 0..6 only"
                       % r["Formation"])

    serving = [[] for _ in range(king_num)]
    for g, r in enumerate(generals):
        if 0 <= r["King"] < king_num:
            serving[r["King"]].append(g)
    owned = [[c for c in range(R.CITY_NUM) if cities[c]["King"] == k] for k in range(king_num)]
    per_city = {}
    for g, r in enumerate(generals):
        if r["King"] != -1:
            per_city[r["City"]] = per_city.get(r["City"], 0) + 1
    for c, n in per_city.items():
        if n > R.MOD02_CITY_CAPACITY:
            faults.add("%s city %d" % (name, c), "holds %d generals of its king, more than 10" % n)
    for k in range(king_num):
        monarch = kings[k]["GeneralIdx"]
        m = generals[monarch]
        if m["King"] != k or m["City"] not in owned[k]:
            faults.add("%s king %d" % (name, k), "monarch %d must serve him and stand in one "
                                                 "of his cities" % monarch)
        if not owned[k]:
            faults.add("%s king %d" % (name, k), "owns no city")
        for c in owned[k]:
            if per_city.get(c, 0) == 0:
                faults.add("%s city %d" % (name, c), "is owned by king %d but holds none of "
                                                     "his generals, so it has no prefect" % k)
    if len({k["GeneralIdx"] for k in kings}) != king_num:
        faults.add(name, "one general is the monarch of two kings")

    if index == 1:
        check_mod02(kings, cities, generals, serving, faults)
    else:
        check_balance(name, index, cities, generals, serving, owned, faults)


def check_mod02(kings, cities, generals, serving, faults):
    name = "MOD02.xml"
    for c, city in enumerate(cities):
        if tuple(city[a] for a in CITY_ATTRS) != R.MOD02_CITIES[c]:
            faults.add("%s city %d" % (name, c), "differs from the reference city")
    for g, values in R.MOD02_FULL_ROWS.items():
        if tuple(generals[g][a] for a in R.GENERAL_ATTRS) != values:
            faults.add("%s general %d" % (name, g), "differs from the reference row")
    for g, (k, c, m, e, s, i, hm, mm, a, f) in R.MOD02_MONARCH_ROWS.items():
        r = generals[g]
        got = (r["King"], r["City"], r["Magic0"], r["Equipment"], r["Strength"], r["Intellect"],
               r["HealthMax"], r["ManaMax"], r["Arms"], r["Formation"])
        if got != (k, c, m, e, s, i, hm, mm, a, f):
            faults.add("%s general %d" % (name, g), "differs from the king's reference row")

    health_off = 0
    magic0 = {}
    arms_bits = [0] * R.ARMS_NUM
    arms_sizes = {}
    form_bits = [0] * R.FORMATION_NUM
    form_sizes = {}
    free_no_city = free_neutral = free_owned = 0
    for g, r in enumerate(generals):
        where = "%s general %d" % (name, g)
        constant = {"Magic1": -1, "Magic2": -1, "Magic3": -1, "Level": 2,
                    "Experience": 180 if g == 232 else 200, "SoldierMax": 10,
                    "SoldierCur": 10, "KnightMax": 0, "KnightCur": 0,
                    "HealthCur": r["HealthMax"], "ManaCur": r["ManaMax"]}
        for a, v in constant.items():
            if r[a] != v:
                faults.add(where, "%s is %d, not %d" % (a, r[a], v))
        if r["Equipment"] != R.MOD02_EQUIPMENT.get(g, -1):
            faults.add(where, "holds item %d, not %d" % (r["Equipment"],
                                                       R.MOD02_EQUIPMENT.get(g, -1)))
        if not 30 <= r["Strength"] <= 110 or not 25 <= r["Intellect"] <= 109:
            faults.add(where, "strength or intellect outside 30..110 and 25..109")
        if (r["Strength"] == 110) != (g == 28) or (r["Intellect"] == 109) != (g == 145):
            faults.add(where, "only general 28 has strength 110 and only 145 intellect 109")
        if R.mana_of(r["Intellect"]) != r["ManaMax"]:
            faults.add(where, "ManaMax %d does not follow intellect %d" % (r["ManaMax"],
                                                                            r["Intellect"]))
        off = r["HealthMax"] - (R.health_step(r["Strength"]) + 40)
        if off:
            health_off += 1
            if abs(off) > 2:
                faults.add(where, "HealthMax is %+d off its step" % off)
        if not 75 <= r["HealthMax"] <= 89:
            faults.add(where, "HealthMax %d is outside 75..89" % r["HealthMax"])
        magic0[r["Magic0"]] = magic0.get(r["Magic0"], 0) + 1
        for b in range(R.ARMS_NUM):
            arms_bits[b] += r["Arms"] >> b & 1
        n = bin(r["Arms"]).count("1")
        arms_sizes[n] = arms_sizes.get(n, 0) + 1
        for b in range(R.FORMATION_NUM):
            form_bits[b] += r["Formation"] >> b & 1
        n = bin(r["Formation"]).count("1")
        form_sizes[n] = form_sizes.get(n, 0) + 1
        if r["King"] == -1:
            if r["City"] == -1:
                free_no_city += 1
            elif cities[r["City"]]["King"] == -1:
                free_neutral += 1
            else:
                free_owned += 1

    def same(what, got, want):
        if got != want:
            faults.add(name, "%s are %s, not %s" % (what, got, want))

    same("generals per king", [len(s) for s in serving], R.MOD02_KING_GENERALS)
    same("free generals without a city, in a neutral city, in a king's city",
         (free_no_city, free_neutral, free_owned),
         (R.MOD02_FREE_NO_CITY, R.MOD02_FREE_IN_NEUTRAL_CITY, R.MOD02_FREE_IN_KINGS_CITY))
    same("generals per first tactic", magic0, R.MOD02_MAGIC0_COUNTS)
    same("generals per troop-type bit", arms_bits, R.MOD02_ARMS_BIT_COUNTS)
    same("troop-type masks by bit count", arms_sizes, R.MOD02_ARMS_SIZE_COUNTS)
    same("generals per formation bit", form_bits, R.MOD02_FORMATION_BIT_COUNTS)
    same("formation masks by bit count", form_sizes, R.MOD02_FORMATION_SIZE_COUNTS)
    same("rows off the health step", health_off, R.MOD02_HEALTH_DEVIATIONS)
    same("troop-type mask range", (min(r["Arms"] for r in generals),
                                   max(r["Arms"] for r in generals)), R.MOD02_ARMS_RANGE)
    same("formation mask range", (min(r["Formation"] for r in generals),
                                  max(r["Formation"] for r in generals)), R.MOD02_FORMATION_RANGE)
    in_city_10 = [g for g, r in enumerate(generals) if r["King"] != -1 and r["City"] == 10]
    if len(in_city_10) != 10 or any(generals[g]["King"] != 3 for g in in_city_10):
        faults.add(name, "city 10 must hold exactly 10 generals, all of king 3")
    same("prefects", prefects(kings, cities, generals), R.MOD02_PREFECTS)
    for c, prefect in R.MOD02_PREFECTS.items():
        k = cities[c]["King"]
        if prefect == kings[k]["GeneralIdx"]:
            continue
        rivals = [g for g, r in enumerate(generals) if r["City"] == c and r["King"] == k and
                  g != prefect and r["Strength"] >= generals[prefect]["Strength"]]
        if rivals:
            faults.add("%s city %d" % (name, c), "prefect %d ties or loses on strength with %s"
                       % (prefect, rivals))


def check_balance(name, index, cities, generals, serving, owned, faults):
    pickable = range(R.PICKABLE[index])
    population = [sum(cities[c]["Population"] for c in owned[k]) for k in range(len(owned))]
    strength = [sum(generals[g]["Strength"] + generals[g]["Intellect"] for g in s)
                for s in serving]
    for what, values, share in (("population", population, FAIR_POPULATION),
                                ("strength and intellect", strength, FAIR_POWER)):
        mean = sum(values[k] for k in pickable) / len(pickable)
        for k in pickable:
            if abs(values[k] - mean) > share * mean:
                faults.add("%s king %d" % (name, k), "%s %d is more than %d%% off the pickable "
                           "kings' mean %d" % (what, values[k], share * 100, mean))
    for k, cities_of_king in enumerate(owned):
        reached, todo = set(cities_of_king[:1]), list(cities_of_king[:1])
        while todo:
            for n in NEIGHBOURS[todo.pop()]:
                if n in cities_of_king and n not in reached:
                    reached.add(n)
                    todo.append(n)
        if len(reached) != len(cities_of_king):
            faults.add("%s king %d" % (name, k), "cities %s are not joined by roads between "
                       "neighbours" % cities_of_king)
    counts = [len(serving[k]) for k in pickable]
    if max(counts) - min(counts) > 1:
        faults.add(name, "the pickable kings start with %s generals; make them even" % counts)
    for k, s in enumerate(serving):
        if len(s) < MIN_GENERALS:
            faults.add("%s king %d" % (name, k), "starts with fewer than %d generals"
                       % MIN_GENERALS)


def summary(index, data):
    kings, cities, generals = data
    lines = ["MOD0%d: king monarch cities population generals strength+intellect" % (index + 1)]
    for k, king in enumerate(kings):
        owned = [c for c in range(R.CITY_NUM) if cities[c]["King"] == k]
        serving = [g for g, r in enumerate(generals) if r["King"] == k]
        lines.append("  %2d%s %3d %-24s %7d %3d %5d" % (
            k, "*" if k < R.PICKABLE[index] else " ", king["GeneralIdx"],
            " ".join(R.CITY_NAMES[c] for c in owned),
            sum(cities[c]["Population"] for c in owned), len(serving),
            sum(generals[g]["Strength"] + generals[g]["Intellect"] for g in serving)))
    return "\n".join(lines)


def main(argv):
    show = "--summary" in argv
    rest = [a for a in argv if not a.startswith("--")]
    folder = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                               "..", "content")
    faults = Faults()
    templates = check_templates(folder, faults)
    tactics = check_magic(folder, templates, faults)
    for index in range(len(R.KING_COUNTS)):
        data = read_scenario(folder, index, faults)
        if data is None:
            continue
        check_scenario(index, data, tactics, faults)
        if show:
            print(summary(index, data))
    for line in faults.lines:
        print(line)
    if faults.lines:
        print("%d fault(s)" % len(faults.lines))
        return 1
    print("content is sound")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
