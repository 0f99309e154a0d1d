"""Fixed facts about the game's content that both the generator and the checker rely on.

The second scenario (MOD02) is the one every new game plays until a game has been won;
its kings, cities and a few generals are fixed, the rest follows the figures below.
"""

KING_COUNTS = [14, 18, 8, 8, 5]          # kings of MOD01 .. MOD05
PICKABLE = [6, 7, 5, 5, 5]               # kings 0..n-1 a player may choose
CITY_NUM = 48
GENERAL_NUM = 255
MAGIC_NUM = 50
EQUIPMENT_NUM = 31
ARMS_NUM = 11
FORMATION_NUM = 7

# Monarch (general index) of each king, king 0 first, per scenario.
MONARCHS = [
    [207, 210, 59, 121, 209, 3, 133, 156, 220, 188, 110, 6, 137, 167],
    [98, 134, 59, 121, 71, 72, 3, 156, 7, 189, 79, 110, 6, 132, 137, 167, 172, 133],
    [98, 134, 61, 71, 79, 132, 196, 90],
    [98, 134, 61, 79, 46, 196, 90, 236],
    [98, 134, 61, 46, 228],
]

CITY_NAMES = [
    "襄平", "北平", "代县", "晋阳", "南皮", "平原", "邺", "北海", "濮阳", "陈留", "洛阳", "弘农",
    "长安", "安定", "天水", "西凉", "下邳", "徐州", "许昌", "谯", "汝南", "宛", "新野", "襄阳",
    "上庸", "江夏", "江陵", "武陵", "长沙", "桂阳", "零陵", "寿春", "建业", "吴", "会稽", "庐江",
    "予章", "汉中", "下弁", "梓潼", "成都", "永安", "江州", "建宁", "云南", "庐陵", "鄱阳", "夷州",
]

MAGIC_NAMES = [
    "命疗术", "火箭", "地雷", "炎龙", "雷击", "落月弓", "御飞刀", "火箭烈", "地雷震", "炎龙无双",
    "雷击闪", "伏兵组阵", "伏兵排阵", "炎龙杀阵", "黄龙天翔", "五雷轰顶", "火箭无袭", "地雷震爆",
    "天地无用", "神剑", "突石", "冲车", "八面火", "鬼戟", "落日弓", "旋龙", "落石", "飞矢", "半月斩",
    "伏兵班阵", "突石剑", "四冲车", "乱飞矢", "神剑闪", "八面火转", "三日月斩", "旋龙合壁", "回天术",
    "炬石轰", "八门金锁", "分身斩", "炬石炼狱", "神剑闪华", "突剑四方", "飞矢烈震", "旋龙天舞",
    "伏兵连阵", "神鬼乱舞", "日月轮斩", "鬼哭神号",
]

# --- MOD02 -----------------------------------------------------------------------------

# (King, Population, Money, Reservist, ReservistMax, Defense) of cities 0..47.
MOD02_CITIES = [
    (-1, 77000, 2827, 0, 140, 369), (6, 90000, 2925, 0, 146, 252),
    (4, 172739, 3472, 0, 179, 321), (-1, 88000, 2910, 0, 145, 300),
    (4, 355340, 4822, 0, 252, 439), (1, 330000, 4725, 0, 242, 365),
    (7, 214229, 3795, 0, 195, 312), (8, 129646, 3135, 0, 161, 320),
    (9, 167000, 3502, 0, 176, 227), (0, 221000, 3907, 0, 198, 206),
    (3, 425000, 5437, 0, 280, 500), (3, 142000, 3315, 0, 166, 232),
    (3, 308093, 4492, 0, 233, 513), (-1, 89000, 2917, 0, 145, 245),
    (-1, 121000, 3157, 0, 158, 373), (10, 160000, 3450, 0, 174, 515),
    (11, 167000, 3502, 0, 176, 140), (11, 188000, 3660, 0, 185, 106),
    (-1, 321000, 4657, 0, 238, 429), (12, 233000, 3997, 0, 206, 305),
    (-1, 251000, 4132, 0, 210, 137), (5, 325000, 4687, 0, 240, 317),
    (-1, 213000, 3847, 0, 195, 207), (13, 370566, 4950, 0, 258, 345),
    (-1, 254000, 4155, 0, 211, 214), (13, 132000, 3240, 0, 162, 236),
    (13, 233000, 3997, 0, 203, 294), (-1, 109000, 3067, 0, 153, 175),
    (2, 224000, 3930, 0, 199, 473), (-1, 174000, 3555, 0, 179, 121),
    (-1, 225000, 3937, 0, 200, 132), (14, 154000, 3405, 0, 171, 182),
    (14, 290000, 4425, 0, 226, 420), (15, 232000, 3990, 0, 202, 336),
    (16, 139000, 3292, 0, 165, 160), (-1, 170000, 3525, 0, 178, 203),
    (-1, 213000, 3847, 0, 195, 233), (-1, 181000, 3607, 0, 182, 502),
    (-1, 115000, 3112, 0, 156, 211), (17, 235000, 4012, 0, 204, 306),
    (17, 308000, 4560, 0, 233, 284), (-1, 236000, 4020, 0, 204, 268),
    (17, 211000, 3832, 0, 194, 162), (-1, 176000, 3570, 0, 180, 193),
    (-1, 303000, 4522, 0, 231, 375), (-1, 149000, 3367, 0, 169, 112),
    (-1, 166000, 3495, 0, 176, 244), (-1, 62000, 2715, 0, 134, 108),
]

# Generals serving each king of MOD02 (king 0 first).
MOD02_KING_GENERALS = [8, 4, 9, 18, 12, 4, 3, 4, 3, 3, 3, 6, 1, 7, 4, 2, 2, 9]

# Attribute order of a general row.
GENERAL_ATTRS = [
    "King", "City", "Magic0", "Magic1", "Magic2", "Magic3", "Equipment", "Strength",
    "Intellect", "Experience", "Level", "HealthMax", "HealthCur", "ManaMax", "ManaCur",
    "SoldierMax", "SoldierCur", "KnightMax", "KnightCur", "Arms", "Formation",
]

# The kings' own generals: general -> (King, City, Magic0, Equipment, Strength, Intellect,
# HealthMax, ManaMax, Arms, Formation); the constant columns are as for every row.
MOD02_MONARCH_ROWS = {
    98: (0, 9, 19, 11, 96, 96, 86, 47, 1, 18),
    134: (1, 5, 27, 17, 90, 80, 85, 45, 8, 3),
    59: (2, 28, 26, 15, 101, 85, 88, 45, 1, 68),
    121: (3, 10, 27, 28, 92, 60, 86, 41, 257, 5),
    71: (4, 4, 22, -1, 81, 77, 85, 44, 1, 10),
    72: (5, 21, 19, -1, 75, 70, 84, 42, 8, 17),
    3: (6, 1, 24, -1, 86, 70, 85, 42, 2, 20),
    156: (7, 6, 27, -1, 69, 48, 82, 38, 8, 18),
    7: (8, 7, 1, -1, 45, 89, 77, 46, 256, 65),
    189: (9, 8, 2, -1, 68, 60, 82, 41, 256, 20),
    79: (10, 15, 26, -1, 91, 61, 86, 41, 16, 12),
    110: (11, 17, 0, -1, 51, 70, 79, 42, 8, 34),
    6: (12, 19, 0, -1, 42, 81, 77, 45, 256, 24),
    132: (13, 23, 2, -1, 63, 77, 81, 44, 1, 17),
    137: (14, 31, 0, -1, 42, 60, 77, 41, 1, 48),
    167: (15, 33, 19, -1, 80, 52, 85, 39, 256, 80),
    172: (16, 34, 0, -1, 60, 86, 81, 45, 256, 66),
    133: (17, 40, 0, -1, 42, 78, 77, 44, 8, 66),
}

# Further complete rows, all 21 attributes in GENERAL_ATTRS order.
MOD02_FULL_ROWS = {
    0: (-1, -1, 27, -1, -1, -1, -1, 84, 68, 200, 2, 85, 85, 42, 42, 10, 10, 0, 0, 9, 41),
    1: (-1, 18, 21, -1, -1, -1, -1, 81, 71, 200, 2, 85, 85, 42, 42, 10, 10, 0, 0, 1, 66),
    28: (3, 10, 28, -1, -1, -1, 9, 110, 42, 200, 2, 89, 89, 37, 37, 10, 10, 0, 0, 6, 6),
    145: (-1, -1, 4, -1, -1, -1, 2, 68, 109, 200, 2, 82, 82, 49, 49, 10, 10, 0, 0, 9, 51),
    164: (1, 5, 28, -1, -1, -1, 8, 109, 85, 200, 2, 88, 88, 45, 45, 10, 10, 0, 0, 1, 9),
    232: (-1, -1, 27, -1, -1, -1, -1, 75, 60, 180, 2, 84, 84, 41, 41, 10, 10, 0, 0, 16, 5),
}

# Generals holding an item at the start (general -> item); everyone else holds none.
MOD02_EQUIPMENT = {
    13: 16, 14: 24, 28: 9, 37: 18, 40: 13, 52: 19, 59: 15, 63: 14, 89: 10, 98: 11,
    112: 20, 121: 28, 134: 17, 145: 2, 164: 8, 231: 12,
}

MOD02_MAGIC0_COUNTS = {
    0: 24, 1: 18, 2: 15, 3: 3, 4: 11, 5: 16, 19: 17, 20: 10, 21: 21, 22: 17, 23: 15,
    24: 27, 25: 11, 26: 18, 27: 26, 28: 6,
}

MOD02_ARMS_BIT_COUNTS = [60, 39, 6, 56, 28, 29, 27, 6, 42, 4, 13]
MOD02_ARMS_SIZE_COUNTS = {1: 202, 2: 51, 3: 2}
MOD02_ARMS_RANGE = (1, 1056)
MOD02_FORMATION_BIT_COUNTS = [127, 88, 52, 61, 92, 50, 55]
MOD02_FORMATION_SIZE_COUNTS = {1: 28, 2: 191, 3: 29, 4: 7}
MOD02_FORMATION_RANGE = (1, 97)

MOD02_FREE_GENERALS = 153
MOD02_FREE_NO_CITY = 119
MOD02_FREE_IN_NEUTRAL_CITY = 15
MOD02_FREE_IN_KINGS_CITY = 19
MOD02_CITY_CAPACITY = 10            # kings' generals in one city at most; city 10 holds exactly 10
MOD02_HEALTH_DEVIATIONS = 13        # rows whose HealthMax is off the step value by 1 or 2

# Prefects after the load and linking, for the 27 owned cities.
MOD02_PREFECTS = {
    1: 3, 4: 71, 5: 134, 6: 156, 7: 7, 8: 189, 9: 98, 10: 121, 15: 79, 17: 110, 19: 6,
    21: 72, 23: 132, 28: 59, 31: 137, 33: 167, 34: 172, 40: 133,
    2: 88, 11: 113, 12: 248, 16: 200, 25: 116, 26: 144, 32: 185, 39: 191, 42: 170,
}

# ManaMax by Intellect: (lowest, highest, value). Only these intellects occur in MOD02.
MANA_STEPS = [
    (25, 25, 34), (30, 32, 35), (36, 39, 36), (40, 46, 37), (47, 49, 38), (50, 53, 39),
    (54, 59, 40), (60, 66, 41), (67, 73, 42), (74, 74, 43), (75, 78, 44), (80, 86, 45),
    (87, 93, 46), (94, 99, 47), (109, 109, 49),
]


def mana_of(value):
    """Step value for an intellect that the table lists; None for one it does not."""
    for lo, hi, v in MANA_STEPS:
        if lo <= value <= hi:
            return v
    return None


def health_step(strength):
    """Step value for a strength: a number between two rows takes the row below it
    (the next higher range); beyond the last row, the last row."""
    for lo, hi, v in MANA_STEPS:
        if strength <= hi:
            return v
    return MANA_STEPS[-1][2]


def level_experience(lv):
    """Experience needed for a level (the game's own table)."""
    if lv in (2, 3, 4):
        return {2: 200, 3: 377, 4: 771}[lv]
    if lv > 49:
        return 99999
    return 1302 + 531 * (lv - 5) + 137 * (lv - 5) * (lv - 4) // 2


def troop_caps(level):
    """(soldierMax, knightMax) that the level rules give; knightMax None below 21 (kept)."""
    if level <= 20:
        return 5 * level, None
    if level <= 40:
        return 200 - 5 * level, 5 * level - 100
    return 0, 100


# --- Tactic effects -------------------------------------------------------------------

EFFECT_SCRIPTS = [
    "MagicArcher", "MagicMoonArrow", "MagicHalfMoonChopped", "MagicFenShenZhan", "MagicGuiJi",
    "MagicShenGuiLuanWu", "MagicGuiKuShenHao", "MagicTianDiWuYong", "MagicAmbush",
    "MagicChongChe", "MagicBaMenJinSuo", "Magic2666", "Magic2617", "MagicFireDragon",
    "MagicBaMianHuo", "MagicLightningStroke", "MagicLightningStrokeHead", "MagicSword",
    "MagicJuShi", "MagicTuShi", "MagicTornado", "MagicMine",
]

# Scripts that wait for the caster's throw cue: their rows need a pose of 2..5.
CUE_SCRIPTS = {"MagicMoonArrow", "MagicHalfMoonChopped", "MagicFenShenZhan", "MagicGuiJi",
               "MagicShenGuiLuanWu"}
COMBINATION_SCRIPTS = {"MagicGuiKuShenHao", "MagicTianDiWuYong"}

# Template values each script takes from its template, with the values allowed.
SCRIPT_VALUES = {
    "MagicArcher": {"level": range(1, 4), "isWithFire": range(0, 2)},
    "MagicMoonArrow": {"type": range(0, 3)},
    "MagicHalfMoonChopped": {"level": range(1, 4)},
    "MagicAmbush": {"level": range(0, 4)},
    "MagicChongChe": {"level": range(1, 3)},
    "MagicFireDragon": {"level": range(1, 4)},
    "MagicBaMianHuo": {"level": range(1, 4)},
    "MagicLightningStroke": {"level": range(1, 4)},
    "MagicSword": {"level": range(1, 4)},
    "MagicJuShi": {"level": range(1, 4)},
    "MagicTuShi": {"level": range(1, 4)},
    "MagicTornado": {"level": range(1, 6)},
    "MagicMine": {"level": range(1, 4)},
}

# Templates the combination scripts create by name, and what each part must be.
COMBINATION_PARTS = {
    "MagicGuiKuShenHao": ["2604", "2622", "2646"],
    "MagicTianDiWuYong": ["2617", "2628", "2626"],
}
CUE_PART = "2646"                       # the afterimage charge started by the forwarded cue
FIXED_TEMPLATE_SCRIPTS = {"2617": "Magic2617", "2646": "MagicFenShenZhan", "2666": "Magic2666"}

# Tactic ids whose row the battle reads by number, and the script that reads it.
FIXED_ID_READERS = {
    1: "MagicArcher", 27: "MagicArcher", 14: "Magic2617", 15: "MagicLightningStrokeHead",
    38: "MagicJuShi", 40: "MagicFenShenZhan",
}
COMBINATION_IDS = {18: "MagicTianDiWuYong", 49: "MagicGuiKuShenHao"}
TACTIC_TYPES = range(0, 6)
