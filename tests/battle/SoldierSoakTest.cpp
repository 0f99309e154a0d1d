// SoldierSoakTest.cpp: seeded duels with full armies for the formations and troop types, a script
// answering the bubbles and the order menu with random orders. Every duel must end by a death, a
// flight or the time limit; losses equal deaths; no dead or vanished man stays listed; indexes are
// unique; every living man keeps his mark; the clock's speed is 1 afterwards.
// The short form runs a handful of duels; tools/soldier_soak.sh runs every formation with every
// troop type over several seeds (ZHULU_SOLDIER_SOAK_ALL=1, ZHULU_SOLDIER_SOAK_SEED).
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>

#include "battle/SolidersController.h"
#include "battle/WSDialogue.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "engine/Camera.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "state/Informations.h"
#include "state/MODLoadController.h"
#include "state/MagicManager.h"
#include "state/SceneStatics.h"
#include "support/EngineFixture.h"
#include "ui/MiscUi.h"
#include "ui/UiKit.h"

namespace soldiertest {
namespace {

using Side = WarSceneController::WhichSide;
using SState = SolidersController::State;
constexpr int kLeftIdx = 3, kRightIdx = 10;
constexpr int kFormations[7] = {1, 2, 4, 8, 16, 32, 64};

long EnvOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

struct Tally { int duels = 0, deaths = 0, flights = 0, timeUps = 0, men = 0, died = 0, fled = 0; };

class SoldierSoak : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Informations::Reset();
        ResetGameStatics();
        MagicManager::ResetForTests();
        Misc::ResetBack();
        uikit::RegisterTemplates();
        warscene::RegisterWarScene();
        engine::Scenes::Register(WarSceneController::kNextScene, 5, [this] { ++returns; });
        ASSERT_TRUE(MODLoadController::Instance().LoadMOD(1));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Scenes::Clear();
        Informations::Reset();
        ResetGameStatics();
        MagicManager::ResetForTests();
    }

    // A tap at screen pixels (y up), or on an object of the display.
    void TapPixel(engine::Vec2 px) {
        backend.Press(px);
        Step(1);
        backend.Release();
        Step(1);
    }
    void Tap(engine::Vec2 world) {
        const engine::Camera* cam = engine::Camera::Main();
        if (!cam) return;
        backend.Press(cam->WorldToScreenPoint({world.x, world.y, 0}));
        Step(1);
        backend.Release();
        Step(1);
    }

    // One duel: formation bits and troop types for both sides, troops drawn by the script.
    void Duel(int seed, int leftFormation, int leftType, int rightFormation, int rightType, Tally& tally);

    // The lists after a frame: only living, standing men, each index once, never a general's.
    void CheckLists(const WarSceneController& war) {
        for (Side side : {Side::Left, Side::Right}) {
            std::set<int> seen;
            for (const auto& r : side == Side::Left ? war.leftSoliders : war.rightSoliders) {
                const SolidersController* s = r.Get();
                ASSERT_NE(s, nullptr) << "a vanished man still listed";
                ASSERT_NE(s->GetState(), SState::Dead) << "a fallen man still listed";
                const int idx = s->GetIndex();
                ASSERT_TRUE(side == Side::Left ? idx < 0 : idx > 0);
                ASSERT_NE(std::abs(idx), 1000);
                ASSERT_TRUE(seen.insert(idx).second) << "index " << idx << " twice";
                ASSERT_NE(s->mapPoint.Get(), nullptr) << "a standing man without his mark";
            }
        }
    }

    int returns = 0;
    std::mt19937 script{1};
};

void SoldierSoak::Duel(int seed, int leftFormation, int leftType, int rightFormation, int rightType, Tally& tally) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << " left " << leftFormation << "/" << leftType << " right "
                                    << rightFormation << "/" << rightType);
    engine::Random::Seed(std::uint32_t(seed));
    script.seed(std::uint32_t(seed) * 7919u);
    std::uniform_int_distribution<int> troops(0, 50);
    // Now and then a player quick to retreat, or generals too sturdy to fall before the time runs out.
    const int kind = int(script() % 4);
    const bool hasty = kind == 0, sturdy = kind == 1;
    int start[2][2];
    for (int i = 0; i < 2; ++i) {
        GeneralInfo& g = *Informations::Instance().GetGeneralInfo(i == 0 ? kLeftIdx : kRightIdx);
        g.soldierCur = g.soldierMax = troops(script);
        g.knightCur = g.knightMax = troops(script);
        g.armsCur = 1 << (i == 0 ? leftType : rightType);
        g.formationCur = i == 0 ? leftFormation : rightFormation;
        g.healthMax = sturdy ? 5000 : 100;
        g.healthCur = sturdy ? 5000 : 60;
        g.strength = 70;
        g.magic.fill(-1);   // no tactics: they are not the soldiers' part
        start[i][0] = g.soldierCur;
        start[i][1] = g.knightCur;
    }
    WarSceneController::leftGeneralIdx = kLeftIdx;
    WarSceneController::rightGeneralIdx = kRightIdx;
    WarSceneController::rightGeneralPosition = int(script() % 2);
    const int before = returns;
    engine::Scenes::Load(warscene::kScene);
    Step(2);
    engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag);
    ASSERT_NE(gc, nullptr);
    engine::Ref<WarSceneController> war = gc->GetComponent<WarSceneController>();

    std::map<SolidersController*, engine::Ref<SolidersController>> men;
    for (auto* list : {&war->leftSoliders, &war->rightSoliders})
        for (const auto& r : *list) men[r.Get()] = r;
    ASSERT_EQ(int(men.size()), start[0][0] + start[0][1] + start[1][0] + start[1][1]);
    std::map<SolidersController*, SState> last;
    std::set<SolidersController*> counted;
    int died[2] = {0, 0}, fled = 0;
    bool ended = false, escaped = false;
    int menuFrames = 0;
    const engine::Vec2 field{320, 300};   // pixels: the field above the display
    for (int frame = 0; frame < 64 * 500 && returns == before; ++frame) {
        Step(1);
        if (returns != before || !war) break;
        for (auto& [raw, ref] : men) {
            if (SolidersController* s = ref.Get()) {
                last[raw] = s->GetState();
                if (s->GetState() == SState::Dead && counted.insert(raw).second) ++died[s->side == Side::Left ? 0 : 1];
            } else if (!counted.count(raw)) {
                ASSERT_EQ(last[raw], SState::Escape) << "a man vanished without falling or fleeing";
                counted.insert(raw);
                ++fled;
            }
        }
        CheckLists(*war);
        for (int i = 0; i < 2; ++i) {
            const GeneralInfo& g = *Informations::Instance().GetGeneralInfo(i == 0 ? kLeftIdx : kRightIdx);
            ASSERT_GE(g.soldierCur, 0);
            ASSERT_GE(g.knightCur, 0);
            ASSERT_EQ(start[i][0] + start[i][1] - g.soldierCur - g.knightCur, died[i]) << "losses are deaths";
        }
        const WSDialogue* bubble = war->dialog.Get();
        const bool typed = bubble && bubble->gameObject()->ActiveSelf() && !bubble->IsShowingText();
        const bool menuOpen = war->commandsMenu && war->commandsMenu->ActiveSelf();
        menuFrames = menuOpen ? menuFrames + 1 : 0;
        switch (WarSceneController::state) {
            case WarSceneController::State::Beginning:
            case WarSceneController::State::Assault:
                if (typed) TapPixel(field);
                break;
            case WarSceneController::State::Menu:
                if (menuFrames > 0 && menuFrames % 64 == 0) {
                    const int orders[] = {0, 0, 1, 2, 3, 4, 5, 5, 7, 7};
                    const bool retreat = script() % (hasty ? 3 : 40) == 0;
                    if (script() % 6 == 0 && !retreat) {
                        backend.PressKey(engine::Key::Escape);
                        Step(1);
                    } else if (engine::GameObject* b = war->commandsMenu->FindChild(
                                   "Order" + std::to_string(retreat ? 8 : orders[script() % 10]))) {
                        Tap({b->Position().x, b->Position().y});
                    }
                }
                break;
            case WarSceneController::State::Running:
                if (script() % 400 == 0) TapPixel(field);   // the menu again, now and then
                break;
            case WarSceneController::State::End:
                ended = true;
                escaped = WarSceneController::isEscape;
                if (typed) TapPixel(field);
                break;
            default: break;
        }
    }
    ASSERT_EQ(returns, before + 1) << "the duel never ended";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
    ++tally.duels;
    (ended ? (escaped ? tally.flights : tally.deaths) : tally.timeUps)++;
    tally.men += int(men.size());
    tally.died += died[0] + died[1];
    tally.fled += fled;
}

void Report(const Tally& t) {
    std::printf("soldier soak: %d duels (%d by a general's death, %d by flight, %d by time), %d men, %d fell, %d fled\n",
                t.duels, t.deaths, t.flights, t.timeUps, t.men, t.died, t.fled);
}

TEST_F(SoldierSoak, DuelsOfEveryFormationEndCleanly) {
    const int seed = int(EnvOr("ZHULU_SOLDIER_SOAK_SEED", 22));
    const bool all = EnvOr("ZHULU_SOLDIER_SOAK_ALL", 0) != 0;
    Tally tally;
    for (int f = 0; f < 7; ++f) {
        for (int t = 0; t < 11; ++t) {
            if (!all && t != (f * 3 + seed) % 11) continue;   // short form: one troop type per formation
            Duel(seed * 100 + f * 11 + t, kFormations[f], t, kFormations[(f + 3) % 7], (t + 5) % 11, tally);
            if (HasFatalFailure()) return;
        }
    }
    Report(tally);
    EXPECT_EQ(tally.duels, all ? 77 : 7);
}

}  // namespace
}  // namespace soldiertest
