#pragma once
// ArmyFixture.h: the campaign scene with armies made through the game's own template, generals
// stationed and moved by hand, and a scripted random source that fails a test drawing past its plan.
#include <algorithm>
#include <memory>
#include <vector>

#include "StrategyFixture.h"
#include "campaign/MyPathfinding.h"
#include "engine/Random.h"
#include "engine/Sprites.h"

namespace campaigntest {

class ArmyFixture : public StrategyFixture {
protected:
    void TearDown() override {
        EXPECT_FALSE(rnd.Exhausted()) << "a draw past the plan";
        engine::Random::SetSource(nullptr);
        StrategyFixture::TearDown();
    }

    // Starts the scene with the scripted source in place; later draws are planned by Plan().
    void EnterScripted() {
        engine::Random::SetSource(&rnd);
        Enter();
    }
    void Plan(std::initializer_list<double> values) {
        for (double v : values) rnd.Push(v);
    }
    int DrawsLeft() const { return rnd.Remaining(); }

    static GeneralInfo& G(int g) { return *Info().GetGeneralInfo(g); }
    static CityInfo& C(int c) { return *Info().GetCityInfo(c); }
    static KingInfo& K(int k) { return *Info().GetKingInfo(k); }
    static MyPathfinding* Road() { return Loop()->pathfinding.Get(); }
    static engine::Vec3 CityPos(int c) { return Road()->GetCityPos(c); }

    // A fit general of level 2 whose experience gains stay below level 3 (power 240 + the draw).
    static void Plain(int g, int king) {
        GeneralInfo& x = G(g);
        x.king = king;
        x.level = 2;
        x.experience = 0;
        x.strength = 50;
        x.healthCur = x.healthMax = 80;
        x.manaCur = x.manaMax = 40;
        x.soldierCur = x.soldierMax = 10;
        x.knightCur = x.knightMax = 0;
        x.equipment = -1;
        x.escape = 0;
        x.prisonerIdx = -1;
    }

    // Out of every list of the world.
    static void Detach(int g) {
        for (CityInfo& c : Info().cities) {
            std::erase(c.generals, g);
            std::erase(c.prisons, g);
        }
        for (KingInfo& k : Info().kings) std::erase(k.generals, g);
        for (auto& a : Info().armys) {
            std::erase(a->generals, g);
            std::erase(a->prisons, g);
        }
    }
    // Serving king k in city c (appended to both lists).
    static void Station(int g, int king, int city) {
        Detach(g);
        GeneralInfo& general = G(g);
        general.king = king;
        general.city = city;
        general.prisonerIdx = -1;
        C(city).generals.push_back(g);
        if (king >= 0) K(king).generals.push_back(g);
    }
    static void SetOwner(int city, int king) {
        CityInfo& c = C(city);
        if (c.king >= 0) std::erase(K(c.king).cities, city);
        c.king = king;
        if (king >= 0) K(king).cities.push_back(city);
        Flags()->SetFlag(city);
    }
    // Every general of the city away (free and nowhere), so it can be filled anew.
    static void EmptyCity(int city) {
        const std::vector<int> held = C(city).generals;
        for (int g : held) {
            Detach(g);
            G(g).king = G(g).city = -1;
        }
        C(city).prefect = -1;
    }

    // An army of the king with these generals (taken out of wherever they were), made through
    // SetArmy and listed, as the game makes them.
    std::shared_ptr<ArmyInfo> March(int king, const std::vector<int>& generals, engine::Vec3 at, int cityFrom = -1,
                                    int cityTo = -1, int state = ArmyController::Running) {
        auto army = std::make_shared<ArmyInfo>();
        army->king = king;
        army->cityFrom = cityFrom;
        army->cityTo = cityTo;
        army->state = state;
        army->pos = at;
        for (int g : generals) {
            Detach(g);
            G(g).king = king;
            G(g).city = -1;
            G(g).prisonerIdx = -1;
            if (king >= 0) K(king).generals.push_back(g);
            army->generals.push_back(g);
        }
        army->commander = generals.empty() ? -1 : generals.front();
        Loop()->SetArmy(army);
        Info().armys.push_back(army);
        return army;
    }
    static ArmyController* Ctrl(const std::shared_ptr<ArmyInfo>& a) { return a->armyCtrl.Get(); }
    static engine::GameObject* Obj(const std::shared_ptr<ArmyInfo>& a) { return Ctrl(a)->gameObject(); }
    static engine::SpriteAnimation* ArmyClip(const std::shared_ptr<ArmyInfo>& a) {
        return Obj(a)->GetComponent<engine::SpriteAnimation>();
    }
    static engine::GameObject* FlagOf(const std::shared_ptr<ArmyInfo>& a) { return Obj(a)->FirstChild(); }
    static bool Listed(const std::shared_ptr<ArmyInfo>& a) {
        return std::find(Info().armys.begin(), Info().armys.end(), a) != Info().armys.end();
    }
    static int CountOf(const std::vector<int>& list, int g) { return int(std::count(list.begin(), list.end(), g)); }

    engine::ScriptedRandom rnd;
};

}  // namespace campaigntest
