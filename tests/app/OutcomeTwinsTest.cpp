// OutcomeTwinsTest.cpp: the duels' war outcome and the campaign's instant wars each keep their own
// helpers, which are meant to differ in four known ways only. The same small world goes through
// both, and every other observed value must agree.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "battle/WarOutcome.h"
#include "campaign/ArmyFixture.h"
#include "state/Misc.h"
#include "state/SceneStatics.h"
#include "state/WarRules.h"

using engine::Vec3;
using AC = ArmyController;

namespace {

enum class Family { Duels, InstantWars };
using Observed = std::map<std::string, int>;

class OutcomeTwins : public campaigntest::ArmyFixture {
public:   // the table's runs reach these through the fixture
    // The duels write the record (the campaign rebuilds its objects from it); the instant wars
    // drive the army's object, which writes the record when it goes.
    static int StateOf(Family f, const std::shared_ptr<ArmyInfo>& a) {
        return f == Family::InstantWars && a->armyCtrl ? int(Ctrl(a)->GetState()) : a->state;
    }
    static int Held(const std::vector<int>& list, int g) { return CountOf(list, g); }

    // The victory bonus at levels 4, 5 and 10, and whether it levelled up.
    static Observed Bonus(Family f) {
        Observed o;
        for (int level : {4, 5, 10}) {
            GeneralInfo& g = G(60);
            g.level = level;
            g.experience = Misc::GetLevelExperience(level);
            const bool up = f == Family::Duels ? WarOutcome::CheckLevelUp(g) : AC::CheckIsLevelUp(&g);
            o["gain" + std::to_string(level)] = g.experience - Misc::GetLevelExperience(level);
            o["up" + std::to_string(level)] = up;
            o["level" + std::to_string(level)] = g.level;
        }
        return o;
    }

    // King 2 falls while his city 2 holds prisoner 150 and his army holds 151.
    Observed KingFall(Family f) {
        auto army = March(2, {62}, {200, 0, 0});
        Plain(62, 2);
        C(2).prisons = {150};
        G(150).prisonerIdx = 2;
        army->prisons = {151};
        G(151).prisonerIdx = 2;
        if (f == Family::Duels)
            WarOutcome::SetKingOver(2);
        else
            Ctrl(army)->SetKingOver(2);
        return {{"prisoner150", G(150).prisonerIdx}, {"prisoner151", G(151).prisonerIdx},
                {"cityKing", C(2).king},          {"armyKing", army->king},
                {"monarchKing", G(2).king},       {"soldierKing", G(62).king},
                {"active", K(2).active},          {"kingGenerals", int(K(2).generals.size())},
                {"kingCities", int(K(2).cities.size())}, {"cityPrisons", int(C(2).prisons.size())},
                {"armyPrisons", int(army->prisons.size())}};
    }

    // King 1's army of 60 and 61, set out from city 10 toward city 3, is repulsed at city 2 of
    // king 2: 60 is taken, 61 escapes.
    Observed Repulse(Family f) {
        const int city = 2;
        Plain(2, 2);
        G(2).strength = 500;   // wins cheaply: unhurt for the second comparison
        auto army = March(1, {60, 61}, CityPos(city) + Vec3{0, 50, 0}, 10, 3);
        Plain(60, 1);
        Plain(61, 1);
        if (f == Family::Duels) {
            G(60).prisonerIdx = 2;   // taken in the duels
            WarOutcome::WarOverResultArmyToCity(*army, city, false);
        } else {
            Plan({0, 0, 99,    // 60 ties the monarch and is taken
                  0, 0, 0});   // 61 loses to the wall and escapes
            Ctrl(army)->AttackCity(city);
        }
        return {{"listed", Listed(army)},
                {"generals", int(army->generals.size())},
                {"stays61", Held(army->generals, 61)},
                {"commander", army->commander},
                {"cityHolds60", Held(C(city).prisons, 60)},
                {"prisoner60", G(60).prisonerIdx},
                {"city60", G(60).city},
                {"king1Has60", Held(K(1).generals, 60)},
                {"cityKing", C(city).king},
                {"cityFrom", army->cityFrom},
                {"cityTo", army->cityTo},
                {"state", StateOf(f, army)}};
    }

    // Generals 60 and 61 of king 6 leave city 6, whose only neighbour of their king is 18.
    Observed Escape(Family f) {
        const int city = 6;
        EmptyCity(city);
        SetOwner(18, 6);
        Station(60, 6, city);
        Station(61, 6, city);
        auto other = March(1, {40}, {0, 300, 0});
        SelectGeneralToWarStatics::cityAttacked = city;
        Plan({0});
        if (f == Family::Duels)
            WarOutcome::SetEscapeFromCity(city);
        else
            Ctrl(other)->SetEscapeFromCity(city);
        Observed o{{"armies", int(Info().armys.size())}, {"cityGenerals", int(C(city).generals.size())},
                   {"city60", G(60).city}, {"king6Has60", Held(K(6).generals, 60)}};
        if (Info().armys.size() != 2) return o;
        const auto& flight = Info().armys.back();
        const std::map<std::string, int> more{
            {"first", flight->generals.empty() ? -1 : flight->generals.front()},
            {"count", int(flight->generals.size())},
            {"commander", flight->commander},
            {"king", flight->king},
            {"money", flight->money},
            {"cityFrom", flight->cityFrom},
            {"cityTo", flight->cityTo},
            {"state", StateOf(f, flight)},
            {"object", bool(flight->armyCtrl)},
            {"atOrigin", flight->pos == Vec3{}},
            {"atCity", flight->pos == CityPos(city)},
            {"route", flight->armyCtrl && !Ctrl(flight)->route.empty()}};
        o.insert(more.begin(), more.end());
        return o;
    }
};

TEST_F(OutcomeTwins, TheDuelsAndTheInstantWarsDifferOnlyWhereTheyAreMeantTo) {
    struct Differs { std::string key; int duels, instant; };
    struct Case {
        const char* name;
        std::function<Observed(OutcomeTwins&, Family)> run;
        std::vector<Differs> differs;   // every other observation agrees
    };
    const int remnant = 18;   // kingNum of the world
    const Case cases[] = {
        {"victory bonus: half the band from level 5, a quarter above level 4",
         [](OutcomeTwins&, Family f) { return Bonus(f); },
         {{"gain5", BandGain(5, 2), BandGain(5, 4)}, {"gain10", BandGain(10, 2), BandGain(10, 4)}}},
        {"a king's fall: the duels re-mark his prisoners with the remnant",
         [](OutcomeTwins& t, Family f) { return t.KingFall(f); },
         {{"prisoner150", remnant, 2}, {"prisoner151", remnant, 2}}},
        {"a repulsed army: from the city, or swapped",
         [](OutcomeTwins& t, Family f) { return t.Repulse(f); },
         {{"cityFrom", 2, 3}}},
        {"the flight from a city: records at the origin, or map objects with routes",
         [](OutcomeTwins& t, Family f) { return t.Escape(f); },
         {{"object", 0, 1}, {"atOrigin", 1, 0}, {"atCity", 0, 1}, {"route", 0, 1}}},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Observed seen[2];
        for (Family f : {Family::Duels, Family::InstantWars}) {
            if (!first) {
                TearDown();
                SetUp();
            }
            first = false;
            EnterScripted();
            ASSERT_EQ(Info().kingNum, remnant);
            seen[int(f)] = c.run(*this, f);
            EXPECT_EQ(DrawsLeft(), 0);
        }
        const Observed& duels = seen[0];
        const Observed& instant = seen[1];
        ASSERT_EQ(duels.size(), instant.size());
        std::set<std::string> expected;
        for (const Differs& d : c.differs) {
            expected.insert(d.key);
            ASSERT_TRUE(duels.count(d.key)) << d.key;
            EXPECT_EQ(duels.at(d.key), d.duels) << d.key;
            EXPECT_EQ(instant.at(d.key), d.instant) << d.key;
        }
        for (const auto& [key, value] : duels) {
            ASSERT_TRUE(instant.count(key)) << key;
            if (!expected.count(key)) {
                EXPECT_EQ(value, instant.at(key)) << key << " should agree";
            }
        }
    }
}

}  // namespace
