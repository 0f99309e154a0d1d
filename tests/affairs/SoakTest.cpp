// Centuries of the computer kings' yearly affairs on every shipped scenario, seeded (again every
// fifty years) with prisoners of every kind and with cities storing four and five objects, the
// world checked after each year.
// The short form runs here; tools/affairs_soak.sh runs the long one (ZHULU_AFFAIRS_SOAK_YEARS,
// ZHULU_AFFAIRS_SOAK_SEEDS).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

#include "affairs/IAOverController.h"
#include "engine/Random.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "support/StateReset.h"

namespace {

// An unset or empty variable gives the fallback. Text that is not a number parses as 0, which as a
// count of years or seeds makes the matching loop run no times.
long EnvOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

Informations& World() { return Informations::Instance(); }

// The range test turns away -1, which stands for no king, and kingNum itself, although Check still
// walks the kings entry at that index.
bool IsComputerKing(int k) { return k >= 0 && k < World().kingNum && k != Controller::kingIndex; }

// Flattens a general into one line of text, so that Before can store it and Check can find a
// change in any of these fields with a single string comparison. A field not written here goes
// uncompared for the player's generals.
std::string Describe(const GeneralInfo& g) {
    std::ostringstream out;
    out << g.active << ' ' << g.king << ' ' << g.city << ' ' << g.prisonerIdx << ' ' << g.loyalty << ' ' << g.magic[0]
        << ',' << g.magic[1] << ',' << g.magic[2] << ',' << g.magic[3] << ' ' << g.job << ' ' << g.equipment << ' '
        << g.strength << ' ' << g.intellect << ' ' << g.experience << ' ' << g.level << ' ' << g.healthMax << ' '
        << g.healthCur << ' ' << g.manaMax << ' ' << g.manaCur << ' ' << g.soldierCur << ' ' << g.knightCur << ' '
        << g.arms << ' ' << g.formation;
    return out.str();
}

// The letters o, g and p mark where each list starts, so an index that moves from the generals to
// the prisons changes the text even though the numbers stay the same. The order within a list
// counts too.
std::string Describe(const CityInfo& c) {
    std::ostringstream out;
    out << c.king << ' ' << c.prefect << ' ' << c.population << ' ' << c.money << ' ' << c.defense << " o";
    for (int v : c.objects) out << ' ' << v;
    out << " g";
    for (int v : c.generals) out << ' ' << v;
    out << " p";
    for (int v : c.prisons) out << ' ' << v;
    return out.str();
}

// Items held by generals and stored in cities, by item index.
std::map<int, int> Items() {
    // A count per index rather than a set, since the same item may exist several times; two
    // generals with item 5 and one city storing it give 3.
    std::map<int, int> items;
    for (const GeneralInfo& g : World().generals)
        if (g.equipment != -1) ++items[g.equipment];
    for (const CityInfo& c : World().cities)
        for (int code : c.objects)
            if (CityObjectKindOf(code) == CityObjectKind::Equipment) ++items[CityObjectValue(code)];
    return items;
}

// What a year may not change, and what it may only raise.
struct Before {
    // Indexed by city number, in the order of World().cities; Check relies on that when it
    // compares city c with entry c.
    std::vector<int> money, defense, population;
    std::map<int, int> items;
    std::map<int, std::string> playerCities, playerGenerals;

    // Copies the world as it stands at construction, so it has to be built after any seeding and
    // before the year runs.
    Before() {
        for (const CityInfo& c : World().cities) {
            money.push_back(c.money);
            defense.push_back(c.defense);
            population.push_back(c.population);
        }
        items = Items();
        for (int c = 0; c < Informations::cityNum; ++c)
            if (World().cities[size_t(c)].king == Controller::kingIndex) playerCities[c] = Describe(World().cities[size_t(c)]);
        for (int g = 0; g < Informations::generalNum; ++g) {
            // The player's generals in captivity are left out: a year may work on a prisoner, so
            // only the free ones must come through unchanged.
            const GeneralInfo& x = World().generals[size_t(g)];
            if (x.king == Controller::kingIndex && x.prisonerIdx == -1) playerGenerals[g] = Describe(x);
        }
    }
};

// Every rule of the world the year must keep; the first few faults, each naming its record.
std::vector<std::string> Check(const Before& before) {
    std::vector<std::string> faults;
    auto fault = [&](const std::string& what) {
        // Checking goes on after the eighth fault, but further ones are dropped to keep a failure
        // message readable.
        if (faults.size() < 8) faults.push_back(what);
    };
    Informations& info = World();

    // The city whose generals or prisons list names each general, or -1 for none. It exposes
    // double listing here and later tells who holds a prisoner.
    std::vector<int> listedIn(Informations::generalNum, -1);
    int computerGenerals = 0;
    for (int c = 0; c < Informations::cityNum; ++c) {
        const CityInfo& city = info.cities[size_t(c)];
        if (IsComputerKing(city.king)) computerGenerals += int(city.generals.size());
        for (const auto* list : {&city.generals, &city.prisons})
            for (int g : *list) {
                // Also catches a general named twice in the same list, because the first mention
                // has already filled his entry.
                if (listedIn[size_t(g)] != -1) fault("general " + std::to_string(g) + " in two city lists");
                listedIn[size_t(g)] = c;
                if (info.generals[size_t(g)].city != c) fault("general " + std::to_string(g) + " listed in city " + std::to_string(c) + " but stands elsewhere");
            }
        for (int g : city.prisons)
            if (info.generals[size_t(g)].prisonerIdx == -1) fault("general " + std::to_string(g) + " in a prison but free");
        for (int g : city.generals)
            if (info.generals[size_t(g)].prisonerIdx != -1) fault("prisoner " + std::to_string(g) + " among city generals");
        if (city.money != before.money[size_t(c)]) fault("city " + std::to_string(c) + " money changed");
        // Defense and population may rise up to their caps but never fall: a city going from 9990
        // to 9999 passes, while 9990 to 9989 is a fault.
        if (city.defense > 9999 || city.defense < before.defense[size_t(c)]) fault("city " + std::to_string(c) + " defense " + std::to_string(city.defense));
        if (city.population > 999999 || city.population < before.population[size_t(c)])
            fault("city " + std::to_string(c) + " population " + std::to_string(city.population));
    }

    std::vector<int> inKingLists(Informations::generalNum, 0);
    // Runs to kingNum inclusive, so the entry just past the numbered kings is held to the same
    // rule.
    for (int k = 0; k <= info.kingNum; ++k)
        for (int g : info.kings[size_t(k)].generals) {
            ++inKingLists[size_t(g)];
            const GeneralInfo& x = info.generals[size_t(g)];
            if (x.king != k || x.prisonerIdx != -1) fault("general " + std::to_string(g) + " in king " + std::to_string(k) + "'s list");
        }
    for (int g = 0; g < Informations::generalNum; ++g) {
        const GeneralInfo& x = info.generals[size_t(g)];
        const std::string who = "general " + std::to_string(g) + ": ";
        const bool serving = x.king != -1 && x.prisonerIdx == -1;
        // A free general with a king must be in exactly one king's list, once; a prisoner or a
        // general without a king must be in none. A man of king 3 held by king 1 keeps king 3 in
        // his record but has to be gone from that king's list.
        if (inKingLists[size_t(g)] != (serving ? 1 : 0)) fault(who + "in " + std::to_string(inKingLists[size_t(g)]) + " king lists");
        for (int v : {x.strength, x.intellect, x.healthMax, x.manaMax})
            if (v < 0 || v > 999) fault(who + "ability " + std::to_string(v));
        if (x.healthCur > x.healthMax || x.manaCur > x.manaMax || x.soldierCur > x.soldierMax || x.knightCur > x.knightMax)
            fault(who + "a current value above its maximum");
        if (x.level < 1 || x.level > 50) fault(who + "level " + std::to_string(x.level));
        for (int t : x.magic)
            if (t < -1 || t > 49) fault(who + "tactic " + std::to_string(t));
        if (x.job < 0 || x.job > 49) fault(who + "job " + std::to_string(x.job));
        if (x.loyalty > 100) fault(who + "loyalty " + std::to_string(x.loyalty));
        if (x.prisonerIdx == -1 && x.loyalty < 0) fault(who + "free with loyalty " + std::to_string(x.loyalty));
        // Stays -1 for a prisoner whom no city lists, so it must be tested before it is used as a
        // city index below.
        const int heldIn = listedIn[size_t(g)];
        // Loyalty below zero is allowed for prisoners only, and in a computer king's city it may
        // go no lower than -19.
        if (x.prisonerIdx != -1 && heldIn != -1 && IsComputerKing(info.cities[size_t(heldIn)].king) && x.loyalty < -19)
            fault(who + "held by a computer king with loyalty " + std::to_string(x.loyalty));
    }

    // Items: none lost; new ones only from searches, at most one a general.
    const std::map<int, int> items = Items();
    int added = 0;
    for (const auto& [item, count] : before.items) {
        const auto it = items.find(item);
        if (it == items.end() || it->second < count) fault("item " + std::to_string(item) + " lost");
    }
    for (const auto& [item, count] : items) {
        const auto it = before.items.find(item);
        // An item unknown before counts in full, one known before by its growth: 2 before and 3
        // now adds 1.
        added += count - (it == before.items.end() ? 0 : it->second);
    }
    if (added > computerGenerals) fault(std::to_string(added) + " items appeared");

    // The text includes the city's prison list, so captives held by the player must also stay
    // where they are.
    for (const auto& [c, text] : before.playerCities)
        if (Describe(info.cities[size_t(c)]) != text) fault("the player's city " + std::to_string(c) + " changed");
    for (const auto& [g, text] : before.playerGenerals)
        if (Describe(info.generals[size_t(g)]) != text) fault("the player's general " + std::to_string(g) + " changed");
    return faults;
}

// ---- seeding ----

// A serving general of `king` who is neither the monarch nor a prefect, taken out of his lists.
int TakeServing(std::mt19937& rng, int king) {
    Informations& info = World();
    std::vector<int> candidates;
    for (int c = 0; c < Informations::cityNum; ++c) {
        const CityInfo& city = info.cities[size_t(c)];
        if (city.king != king) continue;
        for (int g : city.generals)
            if (g != city.prefect && g != info.kings[size_t(king)].generalIdx) candidates.push_back(g);
    }
    // Callers take -1 as "nobody to spare" and skip the seeding step. Returning here also keeps
    // size() - 1 below from wrapping round on an empty list.
    if (candidates.empty()) return -1;
    const int g = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(rng)];
    GeneralInfo& x = info.generals[size_t(g)];
    // Uses the general's city before Hold overwrites it. Until Hold runs he is in no list at all,
    // so the two calls belong together.
    std::erase(info.cities[size_t(x.city)].generals, g);
    std::erase(info.kings[size_t(king)].generals, g);
    return g;
}

// Second half of a capture, after TakeServing. The general keeps his own king; only prisonerIdx
// names the holder, taken from the king who owns the city.
void Hold(int g, int city, int loyalty) {
    GeneralInfo& x = World().generals[size_t(g)];
    x.city = city;
    x.prisonerIdx = World().cities[size_t(city)].king;
    x.loyalty = loyalty;
    World().cities[size_t(city)].prisons.push_back(g);
}

// Cities that belong to neither the player nor a computer king appear in neither result.
std::vector<int> CitiesOf(bool player) {
    std::vector<int> cities;
    for (int c = 0; c < Informations::cityNum; ++c) {
        const int k = World().cities[size_t(c)].king;
        if (player ? k == Controller::kingIndex : IsComputerKing(k)) cities.push_back(c);
    }
    return cities;
}

int ObjectCode(std::mt19937& rng) {
    // Formations and arms are coded as a single bit, 1 to 64 and 1 to 1024, equipment as a plain
    // index. Draws 2 and 3 both fall to the default, so about half the objects are equipment.
    switch (std::uniform_int_distribution<int>(0, 3)(rng)) {
        case 0: return MakeCityObject(CityObjectKind::Formation, 1 << std::uniform_int_distribution<int>(0, 6)(rng));
        case 1: return MakeCityObject(CityObjectKind::Arms, 1 << std::uniform_int_distribution<int>(0, 10)(rng));
        default: return MakeCityObject(CityObjectKind::Equipment, std::uniform_int_distribution<int>(0, 30)(rng));
    }
}

void Seed(std::mt19937& rng) {
    const std::vector<int> computerCities = CitiesOf(false), playerCities = CitiesOf(true);
    // Needs a list with at least one city, since size() - 1 wraps round on an empty one.
    auto pick = [&](const std::vector<int>& from) {
        return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
    };
    const int loyalties[] = {0, 3, 50, 89, 99, 100};
    // Held by computer kings: the player's generals and other kings'.
    for (int i = 0; i < 8; ++i) {
        const int city = pick(computerCities);
        const int owner = World().cities[size_t(city)].king;
        // For odd i this holds a city number for a moment; the next line turns it into that city's
        // king.
        int king = i % 2 == 0 ? Controller::kingIndex : pick(computerCities);
        if (i % 2) king = World().cities[size_t(king)].king;
        // An odd draw may hit the holder himself. It is skipped, so a seeding can make fewer than
        // eight of these captives.
        if (king == owner) continue;
        if (const int g = TakeServing(rng, king); g >= 0) Hold(g, city, loyalties[i % 6]);
    }
    // Held by the player.
    for (int i = 0; i < 3; ++i) {
        const int king = World().cities[size_t(pick(computerCities))].king;
        if (const int g = TakeServing(rng, king); g >= 0) Hold(g, pick(playerCities), loyalties[(i + 2) % 6]);
    }
    // Held in their own king's city.
    for (int i = 0; i < 2; ++i) {
        // Holder and king are the same here, so prisonerIdx equals the general's own king.
        const int city = pick(computerCities);
        if (const int g = TakeServing(rng, World().cities[size_t(city)].king); g >= 0) Hold(g, city, 70);
    }
    // Stores of four and of five objects, one with a code of no known kind.
    for (int i = 0; i < 6; ++i) {
        CityInfo& city = World().cities[size_t(pick(computerCities))];
        // Throws away what the city stored, equipment included. Seeding must therefore come before
        // the Before snapshot, or Check would report those items as lost.
        city.objects.clear();
        for (int n = 0; n < 4 + i % 2; ++n) city.objects.push_back(ObjectCode(rng));
    }
    // Added after the loop, so no clear() can remove it again; a city already given five objects
    // ends with six.
    World().cities[size_t(pick(computerCities))].objects.push_back(0x70000 + 3);
}

class AffairsSoak : public StateTest {};

TEST_F(AffairsSoak, CenturiesOfComputerYearsKeepTheWorldWhole) {
    const int years = int(EnvOr("ZHULU_AFFAIRS_SOAK_YEARS", 100));
    const int seeds = int(EnvOr("ZHULU_AFFAIRS_SOAK_SEEDS", 2));
    const int firstSeed = int(EnvOr("ZHULU_AFFAIRS_SOAK_FIRST_SEED", 1));
    for (int scenario = 0; scenario < 5; ++scenario)
        for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            SCOPED_TRACE(testing::Message() << "scenario " << scenario << " seed " << seed);
            Fresh();
            ASSERT_TRUE(MODLoadController::Instance().LoadMOD(scenario));
            // Must be set before Seed and Check, which use it to tell the player's cities from the
            // computer kings'. It varies with the seed, so different seeds can play different
            // kings.
            Controller::kingIndex = seed % Informations::modKingNum[4];
            // Seed 1 gives 7919 to 7923 over the five scenarios and seed 2 starts at 15838, so
            // each run seeds its world differently. The yearly affairs draw from engine::Random,
            // seeded separately below.
            std::mt19937 rng(std::uint32_t(seed * 7919 + scenario));
            Seed(rng);
            engine::Random::Seed(std::uint32_t(seed));
            // Compares the world with itself, so only the standing rules can fail. It proves that
            // the seeded world is sound and that a later fault comes from a year.
            ASSERT_EQ(Check(Before()), std::vector<std::string>{}) << "before the first year";
            for (int year = 1; year <= years; ++year) {
                if (year % 50 == 0) Seed(rng);   // the wars of half a century: new prisoners, new finds
                const Before before;
                IAOverController::OnIAOver();
                const std::vector<std::string> faults = Check(before);
                // Stops at the first bad year, because later years would only build on a broken
                // world; the trace above names the scenario and seed to run again.
                ASSERT_EQ(faults, std::vector<std::string>{}) << "year " << year;
                // Comes after the check, so the active flags of the player's generals are compared
                // as the year left them.
                for (GeneralInfo& g : World().generals) g.active = 1;   // the campaign's year end
            }
        }
    engine::Random::SetSource(nullptr);
}

}  // namespace
