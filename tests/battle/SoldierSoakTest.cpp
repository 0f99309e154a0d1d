// SoldierSoakTest.cpp: whole wars through the duel selection and the real battlefield, every
// duel fought by full random armies of the formations and troop types in turn and played by a
// restless script (SoldierSoak.h). Every duel must end by a general's death, a flight or the
// time limit and hand back to the selection; every war must reach the campaign map.
// The short form covers each formation once; tools/soldier_soak.sh runs every formation with
// every troop type over several seeds (ZHULU_SOLDIER_SOAK_ALL=1, ZHULU_SOLDIER_SOAK_SEED).
#include <cstdlib>

#include "DuelScene.h"
#include "SoldierSoak.h"
#include "battle/WarScene.h"
#include "engine/World.h"
#include "state/SceneStatics.h"
#include "ui/UiKit.h"

namespace battletest {
namespace {

constexpr int kFormations[7] = {1, 2, 4, 8, 16, 32, 64};
using Ctl = SelectGeneralToWarController;
using War = SelectGeneralToWarStatics;

long EnvOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

class SoldierSoak : public DuelScene {
protected:
    void SetUp() override {
        DuelScene::SetUp();
        randomScope.reset();             // the game's own seeded source, not a script
        uikit::RegisterTemplates();
        warscene::RegisterWarScene();    // the real battlefield in the stand-in's place
    }
};

TEST_F(SoldierSoak, WarsOfEveryFormationAndTroopTypeEndCleanly) {
    const int seed = int(EnvOr("ZHULU_SOLDIER_SOAK_SEED", 22));
    const bool all = EnvOr("ZHULU_SOLDIER_SOAK_ALL", 0) != 0;
    std::vector<soldiersoak::Armies> plan;
    for (int f = 0; f < 7; ++f)
        for (int t = 0; t < 11; ++t)
            if (all || t == (f * 3 + seed) % 11) plan.push_back({kFormations[f], t, kFormations[(f + 3) % 7], (t + 5) % 11});
    std::mt19937 script(std::uint32_t(seed) * 7919u);
    soldiersoak::DuelPlayer player(backend, [this](int n) { Step(n); });
    soldiersoak::Tally tally;
    size_t next = 0;
    int wars = 0;
    while (next < plan.size()) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << " war " << wars);
        engine::Random::Seed(std::uint32_t(seed * 1000 + wars));
        BuildWorld();
        ResetGameStatics();
        AnnounceFieldBattle();
        const int before = strategyScenes;
        Enter();
        for (int guard = 0; guard < 400 && strategyScenes == before; ++guard) {
            Ctl* c = Ctrl();
            if (!c) {
                Step(1);
                continue;
            }
            if (c->state != Ctl::State::Menu) {
                NextDialogue();
                continue;
            }
            if (!Menu(Ctl::ToWar)->IsEnabled()) {   // our duellist lost: the next one still unbeaten
                bool picked = false;
                for (size_t k = 0; k < War::rightGenerals.size() && !picked; ++k)
                    if (!War::rightFailFlag[k]) {
                        Tap(engine::Vec3{218, 168 - 73 * float(k), 0});
                        picked = true;
                    }
                if (!picked) NextDialogue();   // all beaten: the war's end is on its way
                continue;
            }
            player.Arm(War::leftGenerals[size_t(War::leftSelectIdx)], War::rightGenerals[size_t(War::rightSelectIdx)],
                       plan[next++ % plan.size()], script);
            Click(Ctl::ToWar, 1);
            for (int i = 0; i < 200 && engine::Scenes::Current() != warscene::kScene; ++i) Step(1);
            ASSERT_EQ(engine::Scenes::Current(), warscene::kScene) << "the selection never handed the duel over";
            Step(2);
            player.Play(script, tally);
            if (HasFatalFailure()) return;
            for (int i = 0; i < 200 && !Ctrl(); ++i) Step(1);
            ASSERT_NE(Ctrl(), nullptr) << "the battlefield never handed back";
            Step(2);
            WaitForText();
        }
        ASSERT_EQ(strategyScenes, before + 1) << "the war never ended";
        ++wars;
    }
    soldiersoak::Report(tally);
    std::printf("soldier soak: %d wars\n", wars);
    EXPECT_GE(tally.duels, int(plan.size()));
}

}  // namespace
}  // namespace battletest
