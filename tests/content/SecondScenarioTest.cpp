// The second scenario, the one every new game plays until a game has been won, against
// its reference content: the fixed kings, cities and generals, and the figures the other
// rows follow.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "ShippedContent.h"

using namespace content_test;

namespace {

// MOD02's cities: King, Population, Money, Reservist, ReservistMax, Defense.
constexpr std::array<std::array<int, 6>, 48> kCities = {{
    {-1, 77000, 2827, 0, 140, 369}, {6, 90000, 2925, 0, 146, 252}, {4, 172739, 3472, 0, 179, 321},
    {-1, 88000, 2910, 0, 145, 300}, {4, 355340, 4822, 0, 252, 439}, {1, 330000, 4725, 0, 242, 365},
    {7, 214229, 3795, 0, 195, 312}, {8, 129646, 3135, 0, 161, 320}, {9, 167000, 3502, 0, 176, 227},
    {0, 221000, 3907, 0, 198, 206}, {3, 425000, 5437, 0, 280, 500}, {3, 142000, 3315, 0, 166, 232},
    {3, 308093, 4492, 0, 233, 513}, {-1, 89000, 2917, 0, 145, 245}, {-1, 121000, 3157, 0, 158, 373},
    {10, 160000, 3450, 0, 174, 515}, {11, 167000, 3502, 0, 176, 140}, {11, 188000, 3660, 0, 185, 106},
    {-1, 321000, 4657, 0, 238, 429}, {12, 233000, 3997, 0, 206, 305}, {-1, 251000, 4132, 0, 210, 137},
    {5, 325000, 4687, 0, 240, 317}, {-1, 213000, 3847, 0, 195, 207}, {13, 370566, 4950, 0, 258, 345},
    {-1, 254000, 4155, 0, 211, 214}, {13, 132000, 3240, 0, 162, 236}, {13, 233000, 3997, 0, 203, 294},
    {-1, 109000, 3067, 0, 153, 175}, {2, 224000, 3930, 0, 199, 473}, {-1, 174000, 3555, 0, 179, 121},
    {-1, 225000, 3937, 0, 200, 132}, {14, 154000, 3405, 0, 171, 182}, {14, 290000, 4425, 0, 226, 420},
    {15, 232000, 3990, 0, 202, 336}, {16, 139000, 3292, 0, 165, 160}, {-1, 170000, 3525, 0, 178, 203},
    {-1, 213000, 3847, 0, 195, 233}, {-1, 181000, 3607, 0, 182, 502}, {-1, 115000, 3112, 0, 156, 211},
    {17, 235000, 4012, 0, 204, 306}, {17, 308000, 4560, 0, 233, 284}, {-1, 236000, 4020, 0, 204, 268},
    {17, 211000, 3832, 0, 194, 162}, {-1, 176000, 3570, 0, 180, 193}, {-1, 303000, 4522, 0, 231, 375},
    {-1, 149000, 3367, 0, 169, 112}, {-1, 166000, 3495, 0, 176, 244}, {-1, 62000, 2715, 0, 134, 108},
}};
// The kings' own generals: general, King, City, Magic0, Equipment, Strength, Intellect,
// HealthMax, ManaMax, Arms, Formation.
constexpr std::array<std::array<int, 11>, 18> kMonarchRows = {{
    {98, 0, 9, 19, 11, 96, 96, 86, 47, 1, 18},
    {134, 1, 5, 27, 17, 90, 80, 85, 45, 8, 3},
    {59, 2, 28, 26, 15, 101, 85, 88, 45, 1, 68},
    {121, 3, 10, 27, 28, 92, 60, 86, 41, 257, 5},
    {71, 4, 4, 22, -1, 81, 77, 85, 44, 1, 10},
    {72, 5, 21, 19, -1, 75, 70, 84, 42, 8, 17},
    {3, 6, 1, 24, -1, 86, 70, 85, 42, 2, 20},
    {156, 7, 6, 27, -1, 69, 48, 82, 38, 8, 18},
    {7, 8, 7, 1, -1, 45, 89, 77, 46, 256, 65},
    {189, 9, 8, 2, -1, 68, 60, 82, 41, 256, 20},
    {79, 10, 15, 26, -1, 91, 61, 86, 41, 16, 12},
    {110, 11, 17, 0, -1, 51, 70, 79, 42, 8, 34},
    {6, 12, 19, 0, -1, 42, 81, 77, 45, 256, 24},
    {132, 13, 23, 2, -1, 63, 77, 81, 44, 1, 17},
    {137, 14, 31, 0, -1, 42, 60, 77, 41, 1, 48},
    {167, 15, 33, 19, -1, 80, 52, 85, 39, 256, 80},
    {172, 16, 34, 0, -1, 60, 86, 81, 45, 256, 66},
    {133, 17, 40, 0, -1, 42, 78, 77, 44, 8, 66},
}};
// Complete rows: general, then the 21 attributes in file order.
constexpr std::array<std::array<int, 22>, 6> kFullRows = {{
    {0, -1, -1, 27, -1, -1, -1, -1, 84, 68, 200, 2, 85, 85, 42, 42, 10, 10, 0, 0, 9, 41},
    {1, -1, 18, 21, -1, -1, -1, -1, 81, 71, 200, 2, 85, 85, 42, 42, 10, 10, 0, 0, 1, 66},
    {28, 3, 10, 28, -1, -1, -1, 9, 110, 42, 200, 2, 89, 89, 37, 37, 10, 10, 0, 0, 6, 6},
    {145, -1, -1, 4, -1, -1, -1, 2, 68, 109, 200, 2, 82, 82, 49, 49, 10, 10, 0, 0, 9, 51},
    {164, 1, 5, 28, -1, -1, -1, 8, 109, 85, 200, 2, 88, 88, 45, 45, 10, 10, 0, 0, 1, 9},
    {232, -1, -1, 27, -1, -1, -1, -1, 75, 60, 180, 2, 84, 84, 41, 41, 10, 10, 0, 0, 16, 5},
}};

// Per king: the cities he owns and the number of generals serving him.
const std::vector<std::pair<std::vector<int>, int>> kKings = {
    {{9}, 8}, {{5}, 4}, {{28}, 9}, {{10, 11, 12}, 18}, {{2, 4}, 12}, {{21}, 4}, {{1}, 3}, {{6}, 4},
    {{7}, 3}, {{8}, 3}, {{15}, 3}, {{16, 17}, 6}, {{19}, 1}, {{23, 25, 26}, 7}, {{31, 32}, 4},
    {{33}, 2}, {{34}, 2}, {{39, 40, 42}, 9},
};

// General, then the item he holds: 28 holds item 9. Anyone not listed must hold nothing.
const std::map<int, int> kItemHolders = {
    {13, 16}, {14, 24}, {28, 9}, {37, 18}, {40, 13}, {52, 19}, {59, 15}, {63, 14},
    {89, 10}, {98, 11}, {112, 20}, {121, 28}, {134, 17}, {145, 2}, {164, 8}, {231, 12},
};

// Tactic, then how many generals have it as their first. The counts add up to 255, one for each
// general, so a changed row moves two of them.
const std::map<int, int> kFirstTactics = {
    {0, 24}, {1, 18}, {2, 15}, {3, 3}, {4, 11}, {5, 16}, {19, 17}, {20, 10},
    {21, 21}, {22, 17}, {23, 15}, {24, 27}, {25, 11}, {26, 18}, {27, 26}, {28, 6},
};

// ManaMax by intellect: lowest intellect, highest, value. No other intellect occurs.
constexpr std::array<std::array<int, 3>, 15> kManaSteps = {{
    {25, 25, 34}, {30, 32, 35}, {36, 39, 36}, {40, 46, 37}, {47, 49, 38}, {50, 53, 39},
    {54, 59, 40}, {60, 66, 41}, {67, 73, 42}, {74, 74, 43}, {75, 78, 44}, {80, 86, 45},
    {87, 93, 46}, {94, 99, 47}, {109, 109, 49},
}};

// Intellect 80 lies in the row from 80 to 86 and gives 45. One in a gap, such as 27, gives -1,
// which no general's mana matches, so the comparison in the test fails and shows the intellect.
int ManaOf(int intellect) {
    for (const auto& [lo, hi, value] : kManaSteps)
        if (lo <= intellect && intellect <= hi) return value;
    return -1;
}

// Health is 40 over the same steps read by strength, a strength between two rows taking
// the row below it, and one past the last row the last.
int HealthStepOf(int strength) {
    // Only the upper end counts here, so the rows must stay in rising order. Strength 100 passes
    // the row ending at 99 and takes the next one, 49, which makes 89. Strength 110 is past them
    // all and ends up with the same 89.
    for (const auto& [lo, hi, value] : kManaSteps)
        if (strength <= hi) return value + 40;
    return kManaSteps.back()[2] + 40;
}

// City, then its prefect. The first 18 are cities where a monarch stands, each led by him. The
// last nine, from city 2 on, are owned cities without their monarch.
const std::map<int, int> kPrefects = {
    {1, 3}, {4, 71}, {5, 134}, {6, 156}, {7, 7}, {8, 189}, {9, 98}, {10, 121}, {15, 79},
    {17, 110}, {19, 6}, {21, 72}, {23, 132}, {28, 59}, {31, 137}, {33, 167}, {34, 172}, {40, 133},
    {2, 88}, {11, 113}, {12, 248}, {16, 200}, {25, 116}, {26, 144}, {32, 185}, {39, 191}, {42, 170},
};

// The order has to stay that of the columns in kFullRows after the general's number, since the two
// are compared as whole arrays. The city must stay in second place, because the test replaces that
// entry.
std::array<int, 21> Row(const GeneralInfo& g) {
    return {g.king, g.city, g.magic[0], g.magic[1], g.magic[2], g.magic[3], g.equipment,
            g.strength, g.intellect, g.experience, g.level, g.healthMax, g.healthCur,
            g.manaMax, g.manaCur, g.soldierMax, g.soldierCur, g.knightMax, g.knightCur,
            g.arms, g.formation};
}

// Index 1 is MOD02. The world is loaded again for each test, so none depends on another having
// run.
class SecondScenario : public testing::Test {
protected:
    void SetUp() override { LoadWorld(1); }
    static Informations& World() { return Informations::Instance(); }
    static const GeneralInfo& General(int g) { return World().generals[g]; }
};

TEST_F(SecondScenario, KingsOwnTheirCitiesAndGenerals) {
    ASSERT_EQ(World().kingNum, 18);
    // Eighteen kings and the remnant's slot.
    ASSERT_EQ(World().kings.size(), 19u);
    int serving = 0;
    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(World().kings[k].generalIdx, kMonarchs[1][k]) << "king " << k;
        // Compares whole lists, so the cities must also come in the order of the table.
        EXPECT_EQ(World().kings[k].cities, kKings[k].first) << "king " << k;
        EXPECT_EQ(int(World().kings[k].generals.size()), kKings[k].second) << "king " << k;
        serving += int(World().kings[k].generals.size());
    }
    // The 102 who serve leave 153 of the 255 generals free, the number the test of the free
    // generals expects.
    EXPECT_EQ(serving, 102);
    // King 12 has nobody but his monarch.
    EXPECT_EQ(World().kings[12].generals, std::vector<int>{6});
}

TEST_F(SecondScenario, CitiesAreTheReferenceCities) {
    for (int c = 0; c < 48; ++c) {
        const CityInfo& city = World().cities[c];
        // Same order as the columns of kCities, so that a whole city is compared at once.
        const std::array<int, 6> got = {city.king, city.population, city.money, city.reservist, city.reservistMax, city.defense};
        EXPECT_EQ(got, kCities[c]) << "city " << c;
    }
}

// Compares the loaded world with two tables: a few generals in full, and every monarch in the ten
// columns that differ most between kings.
TEST_F(SecondScenario, FixedGeneralRowsAreTheReferenceRows) {
    pugi::xml_document doc;
    ParseAsset("MOD02", doc);
    std::vector<pugi::xml_node> rows;
    // A general's number is his place among the rows, counted from 0. The size is asserted next
    // because the rows are then indexed by that number.
    for (pugi::xml_node n : doc.document_element().child("General").children()) rows.push_back(n);
    ASSERT_EQ(rows.size(), 255u);
    for (const auto& full : kFullRows) {
        // As written in the file: the linking sets a free general's city to -1.
        std::array<int, 21> want;
        // The first of the 22 entries is the general's number, not an attribute. The other 21 fill
        // the array completely.
        std::copy(full.begin() + 1, full.end(), want.begin());
        std::array<int, 21> got = Row(General(full[0]));
        // General 0, for one, is free. The default of -99 keeps a missing attribute apart from a
        // written -1, which means no city.
        got[1] = rows[full[0]].attribute("City").as_int(-99);
        EXPECT_EQ(got, want) << "general " << full[0];
    }
    for (const auto& m : kMonarchRows) {
        const GeneralInfo& g = General(m[0]);
        // The loaded city can be used as it is here, since monarchs serve a king and keep theirs.
        // The order follows kMonarchRows after its first column.
        const std::array<int, 10> got = {g.king, g.city, g.magic[0], g.equipment, g.strength, g.intellect,
                                         g.healthMax, g.manaMax, g.arms, g.formation};
        std::array<int, 10> want;
        std::copy(m.begin() + 1, m.end(), want.begin());
        EXPECT_EQ(got, want) << "general " << m[0];
    }
}

// The rules that hold for all 255 rows: one tactic, level 2, 10 soldiers, no knights, and health
// and mana full at the start.
TEST_F(SecondScenario, ConstantColumnsAndItemHolders) {
    for (int g = 0; g < 255; ++g) {
        SCOPED_TRACE("general " + std::to_string(g));
        const GeneralInfo& r = General(g);
        EXPECT_EQ(r.magic[1], -1);
        EXPECT_EQ(r.magic[2], -1);
        EXPECT_EQ(r.magic[3], -1);
        EXPECT_EQ(r.level, 2);
        // General 232 is the single exception, with 180.
        EXPECT_EQ(r.experience, g == 232 ? 180 : 200);
        EXPECT_EQ(r.soldierMax, 10);
        EXPECT_EQ(r.soldierCur, 10);
        EXPECT_EQ(r.knightMax, 0);
        EXPECT_EQ(r.knightCur, 0);
        EXPECT_EQ(r.healthCur, r.healthMax);
        EXPECT_EQ(r.manaCur, r.manaMax);
        const auto holder = kItemHolders.find(g);
        // Tests both sides: a listed general must have his own item, and any other must have -1.
        EXPECT_EQ(r.equipment, holder == kItemHolders.end() ? -1 : holder->second);
    }
}

TEST_F(SecondScenario, FirstTacticsFollowTheHistogram) {
    std::map<int, int> counts;
    for (int g = 0; g < 255; ++g) ++counts[General(g).magic[0]];
    // The maps are compared whole, so a tactic that isn't in the table, or an empty first slot
    // counted under -1, fails as well.
    EXPECT_EQ(counts, kFirstTactics);
}

// Mana must match its step exactly. Health may stray from its step by up to 2, and the number of
// generals who stray at all is fixed too.
TEST_F(SecondScenario, StrengthIntellectManaAndHealthFollowTheirSteps) {
    int offStep = 0;
    for (int g = 0; g < 255; ++g) {
        SCOPED_TRACE("general " + std::to_string(g));
        const GeneralInfo& r = General(g);
        EXPECT_GE(r.strength, 30);
        EXPECT_LE(r.strength, 110);
        EXPECT_GE(r.intellect, 25);
        EXPECT_LE(r.intellect, 109);
        // Comparing two truths covers both directions: general 28 has 110, and nobody else does.
        EXPECT_EQ(r.strength == 110, g == 28) << "general 28 is the strongest";
        EXPECT_EQ(r.intellect == 109, g == 145) << "general 145 is the cleverest";
        EXPECT_EQ(r.manaMax, ManaOf(r.intellect)) << "intellect " << r.intellect;
        EXPECT_GE(r.healthMax, 75);
        EXPECT_LE(r.healthMax, 89);
        // General 98 has strength 96, whose step gives 47 + 40 = 87. His health is 86, so he is
        // off by -1.
        const int off = r.healthMax - HealthStepOf(r.strength);
        EXPECT_LE(std::abs(off), 2) << "strength " << r.strength;
        // Adds 1 for any difference, whatever its size or sign.
        offStep += off != 0;
    }
    EXPECT_EQ(offStep, 13);
}

// Counts each mask in two ways, by bit and by how many bits a general has, so the totals must
// agree: the troop types make 310 both ways, as 202 + 2 * 51 + 3 * 2, and the formations 525.
TEST_F(SecondScenario, TroopTypeAndFormationMasksHaveTheirBitCounts) {
    std::vector<int> armsBits(11), formationBits(7);
    std::map<int, int> armsSizes, formationSizes;
    // The lows start above every mask in the tables and the highs at 0, so the first general
    // replaces both.
    int armsLow = 1 << 30, armsHigh = 0, formationLow = 1 << 30, formationHigh = 0;
    for (int g = 0; g < 255; ++g) {
        const GeneralInfo& r = General(g);
        // The shift binds before the &, so this reads bit b alone. For 257 it adds one to entries
        // 0 and 8.
        for (int b = 0; b < 11; ++b) armsBits[b] += r.arms >> b & 1;
        for (int b = 0; b < 7; ++b) formationBits[b] += r.formation >> b & 1;
        ++armsSizes[Bits(r.arms)];
        ++formationSizes[Bits(r.formation)];
        armsLow = std::min(armsLow, r.arms);
        armsHigh = std::max(armsHigh, r.arms);
        formationLow = std::min(formationLow, r.formation);
        formationHigh = std::max(formationHigh, r.formation);
    }
    EXPECT_EQ(armsBits, (std::vector<int>{60, 39, 6, 56, 28, 29, 27, 6, 42, 4, 13}));
    EXPECT_EQ(armsSizes, (std::map<int, int>{{1, 202}, {2, 51}, {3, 2}}));
    // The highest troop mask, 1056, is 1024 + 32, so bits 10 and 5.
    EXPECT_EQ(std::make_pair(armsLow, armsHigh), std::make_pair(1, 1056));
    EXPECT_EQ(formationBits, (std::vector<int>{127, 88, 52, 61, 92, 50, 55}));
    EXPECT_EQ(formationSizes, (std::map<int, int>{{1, 28}, {2, 191}, {3, 29}, {4, 7}}));
    // Here 97 is 64 + 32 + 1: formations 6, 5 and 0.
    EXPECT_EQ(std::make_pair(formationLow, formationHigh), std::make_pair(1, 97));
}

// Reads the same generals from the loaded world and from the file. In the world none of the free
// ones has a city, while 34 of their rows still name one.
TEST_F(SecondScenario, FreeGeneralsNameCitiesOnlyInTheFile) {
    pugi::xml_document doc;
    ParseAsset("MOD02", doc);
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node n : doc.document_element().child("General").children()) rows.push_back(n);
    ASSERT_EQ(rows.size(), 255u);
    int free = 0, noCity = 0, neutralCity = 0, kingsCity = 0;
    for (int g = 0; g < 255; ++g) {
        if (General(g).king != -1) continue;
        ++free;
        EXPECT_EQ(General(g).city, -1) << "general " << g;
        // Sorted by the owner of that city in kCities. A missing attribute would give -99, and
        // at() throws on it rather than reading outside the table.
        const int city = rows[g].attribute("City").as_int(-99);
        if (city == -1)
            ++noCity;
        else if (kCities.at(city)[0] == -1)
            ++neutralCity;
        else
            ++kingsCity;
    }
    // The three groups below add up to this: 119 + 15 + 19 = 153.
    EXPECT_EQ(free, 153);
    EXPECT_EQ(noCity, 119);
    EXPECT_EQ(neutralCity, 15);
    EXPECT_EQ(kingsCity, 19);
}

// Ten is the most a city holds, and city 10 is exactly full. King 3 has 18 generals, so the other
// eight stand in his cities 11 and 12.
TEST_F(SecondScenario, CityTenHoldsTenGeneralsOfKingThreeAndNoCityMore) {
    for (int c = 0; c < 48; ++c) EXPECT_LE(World().cities[c].generals.size(), 10u) << "city " << c;
    const std::vector<int>& inTen = World().cities[10].generals;
    ASSERT_EQ(inTen.size(), 10u);
    for (int g : inTen) EXPECT_EQ(General(g).king, 3) << "general " << g;
    std::set<int> kingThreeCities;
    for (int g : World().kings[3].generals) kingThreeCities.insert(General(g).city);
    // An exact set: each of his three cities has at least one general, and none of them stands
    // elsewhere.
    EXPECT_EQ(kingThreeCities, (std::set<int>{10, 11, 12}));
}

TEST_F(SecondScenario, TheTwentySevenOwnedCitiesGetTheirPrefects) {
    // Gathered into a map first, so that an owned city too many or too few shows up as well as a
    // wrong prefect.
    std::map<int, int> prefects;
    for (int c = 0; c < 48; ++c)
        if (World().cities[c].king != -1) prefects[c] = World().cities[c].prefect;
    EXPECT_EQ(prefects, kPrefects);
    // Where the monarch is away, the prefect is strictly the strongest of the owner's there.
    for (const auto& [c, prefect] : kPrefects) {
        const CityInfo& city = World().cities[c];
        // A monarch leads his city whatever his strength, so the rule of the strongest is not
        // applied to him.
        if (prefect == World().kings[city.king].generalIdx) continue;
        // A tie would fail here, so the choice of prefect never hangs on the order in which the
        // generals are listed.
        for (int g : city.generals)
            if (g != prefect) { EXPECT_LT(General(g).strength, General(prefect).strength) << "city " << c << " general " << g; }
    }
    // King 4 shows both cases: his monarch, general 71, stands in city 4 and leads it, so city 2
    // goes to general 88.
    EXPECT_EQ(World().cities[2].prefect, 88);
    EXPECT_EQ(General(71).city, 4);
}

}  // namespace
