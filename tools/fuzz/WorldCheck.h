/*
 * Walks the shared Informations tables once and aborts through FUZZ_CHECK at the first record that
 * disagrees with another. The table sizes come first, because the later loops index by them;
 * kings, cities, generals and armies follow. CheckWorld takes no arguments and changes nothing, so
 * a harness calls it after its loader has filled the singleton. Links are compared from both ends
 * where a list and a record both state them.
 */
#pragma once
// WorldCheck.h: the world model a loader left behind, checked as the game walks it: every
// index inside its table, and every list agreeing with the records it lists.
#include <string>

#include "Fuzz.h"
#include "state/Informations.h"

namespace fuzz {

// Both ends are inclusive, so callers pass the last valid index, not the table size; a lo of -1
// admits "none".
inline bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

inline void CheckWorld() {
    const Informations& info = Informations::Instance();
    const int kn = info.kingNum;
    FUZZ_CHECK(int(info.kings.size()) == kn + 1, "king table of kingNum + 1 slots");
    FUZZ_CHECK(int(info.cities.size()) == Informations::cityNum, "48 cities");
    FUZZ_CHECK(int(info.generals.size()) == Informations::generalNum, "255 generals");
    auto where = [](const char* what, int i) { return std::string(what) + " " + std::to_string(i); };

    // Runs to kn inclusive, matching the kingNum + 1 slots checked above: with kingNum 5, slots 0
    // to 5 are examined.
    for (int k = 0; k <= kn; ++k) {
        const KingInfo& king = info.kings[k];
        FUZZ_CHECK(In(king.generalIdx, 0, Informations::generalNum - 1), where("monarch of king", k));
        for (int c : king.cities) {
            // The range check has to stay ahead of the lookup: a failed check never returns, so
            // the next line indexes with a valid city only.
            FUZZ_CHECK(In(c, 0, Informations::cityNum - 1), where("city listed by king", k));
            FUZZ_CHECK(info.cities[c].king == k, where("city listed by a king it is not his: king", k));
        }
        for (int g : king.generals) {
            FUZZ_CHECK(In(g, 0, Informations::generalNum - 1), where("general listed by king", k));
            FUZZ_CHECK(info.generals[g].king == k && info.generals[g].prisonerIdx == -1,
                       where("general listed by a king he does not serve free: general", g));
        }
    }
    for (int c = 0; c < Informations::cityNum; ++c) {
        const CityInfo& city = info.cities[c];
        FUZZ_CHECK(In(city.king, -1, kn), where("owner of city", c));
        FUZZ_CHECK(In(city.prefect, -1, Informations::generalNum - 1), where("prefect of city", c));
        for (int g : city.generals) {
            FUZZ_CHECK(In(g, 0, Informations::generalNum - 1), where("general of city", c));
            const GeneralInfo& general = info.generals[g];
            // A city without an owner has king -1, so its stationed generals must have king -1
            // too.
            FUZZ_CHECK(general.city == c && general.king == city.king && general.prisonerIdx == -1,
                       where("stationed general who is not the owner's and here: general", g));
        }
        for (int g : city.prisons) {
            FUZZ_CHECK(In(g, 0, Informations::generalNum - 1), where("prisoner of city", c));
            FUZZ_CHECK(info.generals[g].city == c && info.generals[g].prisonerIdx == city.king,
                       where("prisoner not held here by the owner: general", g));
        }
        // Object codes of other kinds pass unexamined; only equipment carries an index into the
        // item table.
        for (int code : city.objects)
            if (CityObjectKindOf(code) == CityObjectKind::Equipment)
                FUZZ_CHECK(CityObjectValue(code) < Informations::equipmentNum, where("stored item of city", c));
    }
    for (int g = 0; g < Informations::generalNum; ++g) {
        const GeneralInfo& general = info.generals[g];
        FUZZ_CHECK(In(general.king, -1, kn), where("king of general", g));
        FUZZ_CHECK(In(general.city, -1, Informations::cityNum - 1), where("city of general", g));
        FUZZ_CHECK(In(general.prisonerIdx, -1, kn), where("captor of general", g));
        for (int m : general.magic) FUZZ_CHECK(In(m, -1, Informations::magicNum - 1), where("tactic of general", g));
        FUZZ_CHECK(In(general.equipment, -1, Informations::equipmentNum - 1), where("item of general", g));
        FUZZ_CHECK(In(general.job, -1, Informations::jobsNum - 1), where("job of general", g));
        // Listed by his king exactly when he serves one and is free.
        if (general.prisonerIdx == -1 && In(general.king, 0, kn)) {
            // Counting catches what the king loop cannot. A general listed twice by king 2 passes
            // that loop both times, but gives listed = 2 here; one his king forgot gives 0.
            int listed = 0;
            for (int h : info.kings[general.king].generals) listed += h == g;
            FUZZ_CHECK(listed == 1, where("free general of a king not listed once by him: general", g));
        }
    }
    for (size_t a = 0; a < info.armys.size(); ++a) {
        const ArmyInfo* army = info.armys[a].get();
        FUZZ_CHECK(army != nullptr, "army record");
        FUZZ_CHECK(In(army->king, 0, kn), where("king of army", int(a)));
        FUZZ_CHECK(In(army->cityFrom, -1, Informations::cityNum - 1), where("start of army", int(a)));
        FUZZ_CHECK(In(army->cityTo, -1, Informations::cityNum - 1), where("goal of army", int(a)));
        FUZZ_CHECK(In(army->commander, -1, Informations::generalNum - 1), where("commander of army", int(a)));
        FUZZ_CHECK(!army->generals.empty(), where("army without generals", int(a)));
        for (int g : army->generals) {
            FUZZ_CHECK(In(g, 0, Informations::generalNum - 1), where("general of army", int(a)));
            // A marching general has city -1, while a stationed one must name his city, so nobody
            // can be in an army and in a city's list at once.
            FUZZ_CHECK(info.generals[g].city == -1 && info.generals[g].king == army->king,
                       where("army general elsewhere or of another king: general", g));
        }
        for (int g : army->prisons) FUZZ_CHECK(In(g, 0, Informations::generalNum - 1), where("prisoner of army", int(a)));
    }
}

}  // namespace fuzz
