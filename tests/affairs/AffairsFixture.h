#pragma once
// AffairsFixture.h: a small world for the internal affairs, straight into the tables, and a
// scripted random source whose draws a test can read back with their bounds.
//
// Scenario 4's five kings; the player leads king 0. King k's monarch is general k, stationed in
// city k, which king k owns; general 0..4 of level 5. Every other city has no owner and every
// other general is free, of level 5 with strength and intellect 50, no item and one tactic (0).
// Slot 5 is the remnant king. Helpers station, imprison and equip further generals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "state/Informations.h"
#include "support/StateReset.h"

namespace iatest {

constexpr int kPlayer = 0;
constexpr int kRemnant = 5;

void BuildWorld();

inline GeneralInfo& G(int g) { return *Informations::Instance().GetGeneralInfo(g); }
inline CityInfo& C(int c) { return *Informations::Instance().GetCityInfo(c); }
inline KingInfo& K(int k) { return *Informations::Instance().GetKingInfo(k); }

void GiveCity(int city, int king);                 // owned by king, on his city list
void Station(int general, int city);               // serves the city's king there
void Imprison(int general, int ownKing, int city); // held in the city, still of his own king

// One line per general and city: everything a record holds, for "nothing changed".
std::string WorldFingerprint();

// The draws made so far: "lo..hi=value" with the upper bound excluded, in order.
std::vector<std::string> DrawLog(const engine::ScriptedRandom& r);

class AffairsTest : public StateTest {
protected:
    AffairsTest() { BuildWorld(); }
    void Plan(std::vector<double> values) {
        for (double v : values) script.Push(v);
    }
    engine::ScriptedRandom script;
    engine::ScopedRandomSource scoped{script};
};

}  // namespace iatest
