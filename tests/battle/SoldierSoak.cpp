// SoldierSoak.cpp: arming the duellists and playing a duel to its end with every check.
#include "SoldierSoak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

#include "battle/SolidersController.h"
#include "battle/WSDialogue.h"
#include "battle/WarScene.h"
#include "battle/WarSceneController.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "state/Informations.h"

namespace soldiersoak {

namespace {
using Side = WarSceneController::WhichSide;
using SState = SolidersController::State;
// Counts passes of Play's loop, 32000 of them, not frames: a tap or a back key steps further
// frames within one pass.
constexpr int kMaxFrames = 64 * 500;

GeneralInfo& Record(int idx) { return *Informations::Instance().GetGeneralInfo(idx); }

// After a frame: only living, standing men listed, each index once, never a general's mark.
void CheckLists(const WarSceneController& war) {
    // Left men carry negative indexes and Right men positive ones, so 0 fits neither side, and a
    // fresh set for each side tests uniqueness within it. A failed assertion returns from this
    // helper only; Play's loop goes on.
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
}  // namespace

// Every choice is drawn from the caller's script, so the same seed arms the same duels. Of four
// equally likely kinds, 0 is hasty, 1 is sturdy and 2 and 3 are neither.
void DuelPlayer::Arm(int leftIdx, int rightIdx, const Armies& armies, std::mt19937& script) {
    std::uniform_int_distribution<int> troops(0, 50);
    const int kind = int(script() % 4);
    hasty = kind == 0;
    const bool sturdy = kind == 1;
    for (int i = 0; i < 2; ++i) {
        GeneralInfo& g = Record(i == 0 ? leftIdx : rightIdx);
        // One draw fills both current and maximum, so the army starts full. A draw of 0 is
        // possible and leaves the general without foot soldiers.
        g.soldierCur = g.soldierMax = troops(script);
        g.knightCur = g.knightMax = troops(script);
        // The troop type is a bit position, so type 3 is stored as 8, while the formation arrives
        // as a ready bit value and is copied unchanged.
        g.armsCur = 1 << (i == 0 ? armies.leftType : armies.rightType);
        g.formationCur = i == 0 ? armies.leftFormation : armies.rightFormation;
        g.healthMax = sturdy ? 5000 : 100;
        g.healthCur = sturdy ? 5000 : 60;
        g.strength = 70;
        g.magic.fill(-1);   // no tactics: they are not the soldiers' part
    }
}

// Press and release each get a frame of their own. Play's checks do not run between them; the next
// pass sees the result of both.
void DuelPlayer::TapPixel(float x, float y) {
    backend.Press({x, y});
    step(1);
    backend.Release();
    step(1);
}

void DuelPlayer::Play(std::mt19937& script, Tally& tally) {
    engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag);
    ASSERT_NE(gc, nullptr) << "no battlefield";
    engine::Ref<WarSceneController> war = gc->GetComponent<WarSceneController>();
    const int idx[2] = {WarSceneController::leftGeneralIdx, WarSceneController::rightGeneralIdx};
    // Taken before Play steps any frame, as the baseline for the head count and for the losses
    // checked on each pass.
    const int start[2] = {Record(idx[0]).soldierCur + Record(idx[0]).knightCur, Record(idx[1]).soldierCur + Record(idx[1]).knightCur};
    SCOPED_TRACE(testing::Message() << "duel of " << idx[0] << " (" << Record(idx[0]).formationCur << ", arms "
                                    << Record(idx[0]).armsCur << ") and " << idx[1] << " (" << Record(idx[1]).formationCur
                                    << ", arms " << Record(idx[1]).armsCur << ")");
    // The raw pointer serves only as a key once a man is gone; the Ref tells whether he still
    // exists. His side is kept separately because it can't be read from him after that.
    std::map<SolidersController*, engine::Ref<SolidersController>> men;
    std::map<SolidersController*, int> sides;
    for (auto* list : {&war->leftSoliders, &war->rightSoliders})
        for (const auto& r : *list) {
            men[r.Get()] = r;
            sides[r.Get()] = list == &war->leftSoliders ? 0 : 1;
        }
    bool fleeing[2] = {false, false};
    // Map keys are unique, so a man listed twice makes the total fall short: armies of 42 and 50
    // must give 92 entries.
    ASSERT_EQ(int(men.size()), start[0] + start[1]) << "a man missing or placed twice";
    std::map<SolidersController*, SState> last;
    // Holds the men whose end is already tallied, by death or by flight, so that nobody is counted
    // twice.
    std::set<SolidersController*> counted;
    int died[2] = {0, 0}, fled = 0, menuFrames = 0;
    bool ended = false, escaped = false;
    const float fieldX = 320, fieldY = 300;   // pixels, y up: the field above the display
    int frame = 0;
    for (; frame < kMaxFrames; ++frame) {
        step(1);
        // Leaving before the scans keeps men destroyed along with the battlefield from being taken
        // for vanished ones.
        if (!war || engine::Scenes::Current() != warscene::kScene) break;
        for (auto& [raw, ref] : men)
            if (SolidersController* s = ref.Get()) {
                last[raw] = s->GetState();
                if (s->GetState() == SState::Escape) fleeing[s->side == Side::Left ? 0 : 1] = true;
                // A fallen man stays Dead for many frames while he drops and fades; only the first
                // sighting inserts him and raises the count.
                if (s->GetState() == SState::Dead && counted.insert(raw).second) ++died[s->side == Side::Left ? 0 : 1];
            }
        // A man near his edge may be ordered off and be gone within one frame: his side is in flight.
        for (auto& [raw, ref] : men)
            if (!ref && !counted.count(raw)) {
                ASSERT_TRUE(last[raw] == SState::Escape || fleeing[sides[raw]]) << "a man vanished without falling or fleeing";
                counted.insert(raw);
                ++fled;
            }
        CheckLists(*war);
        for (int i = 0; i < 2; ++i) {
            const GeneralInfo& g = Record(idx[i]);
            ASSERT_GE(g.soldierCur, 0);
            ASSERT_GE(g.knightCur, 0);
            // Men who flee stay on the record, so only deaths may lower it. With 80 at the start
            // and 40 soldiers and 35 knights left, exactly 5 must have died.
            ASSERT_EQ(start[i] - g.soldierCur - g.knightCur, died[i]) << "losses are deaths";
        }
        const WSDialogue* bubble = war->dialog.Get();
        const bool typed = bubble && bubble->gameObject()->ActiveSelf() && !bubble->IsShowingText();
        const bool menuOpen = war->commandsMenu && war->commandsMenu->ActiveSelf();
        // Passes in a row with the menu open; closing it starts the count again.
        menuFrames = menuOpen ? menuFrames + 1 : 0;
        switch (WarSceneController::state) {
            case WarSceneController::State::Beginning:
            case WarSceneController::State::Assault:
                if (typed) TapPixel(fieldX, fieldY);
                break;
            case WarSceneController::State::Menu:
                // The first order comes on the 64th open pass, then another every 64. The test for
                // above 0 matters because 0 % 64 is also 0.
                if (menuFrames > 0 && menuFrames % 64 == 0) {
                    // Repeated entries are weights: 0, 5 and 7 each have two chances in ten. Order
                    // 8, the retreat, is reached only through the separate draw below.
                    const int orders[] = {0, 0, 1, 2, 3, 4, 5, 5, 7, 7};
                    const bool retreat = script() % (hasty ? 3 : 40) == 0;
                    // The draw comes before the retreat test, so it uses up a script number either
                    // way.
                    if (script() % 6 == 0 && !retreat) {
                        backend.PressKey(engine::Key::Escape);
                        step(1);
                    } else if (engine::GameObject* b = war->commandsMenu->FindChild("Order" + std::to_string(retreat ? 8 : orders[script() % 10]))) {
                        if (const engine::Camera* cam = engine::Camera::Main()) {
                            // The button stands in world coordinates, whereas the backend is
                            // pressed in screen pixels.
                            const engine::Vec2 px = cam->WorldToScreenPoint(b->Position());
                            TapPixel(px.x, px.y);
                        }
                    }
                }
                break;
            case WarSceneController::State::Running:
                if (script() % 400 == 0) TapPixel(fieldX, fieldY);   // the menu again, now and then
                break;
            case WarSceneController::State::End:
                ended = true;
                // Copied while the battlefield is still loaded, for the tally made after the loop.
                // The loop itself runs on until the scene is left.
                escaped = WarSceneController::isEscape;
                if (typed) TapPixel(fieldX, fieldY);
                break;
            default: break;
        }
    }
    // A break leaves the counter below the limit, so reaching it means the scene was never left.
    ASSERT_LT(frame, kMaxFrames) << "the duel never ended";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1) << "the clock's speed after the duel";
    // A duel that left the scene without End being seen counts as ended by time.
    ++tally.duels;
    (ended ? (escaped ? tally.flights : tally.deaths) : tally.timeUps)++;
    tally.men += int(men.size());
    tally.died += died[0] + died[1];
    tally.fled += fled;
}

// Men may exceed fallen plus fled, since those still standing at the end are in neither count.
void Report(const Tally& t) {
    std::printf("soldier soak: %d duels (%d by a general's death, %d by flight, %d by time), %d men, %d fell, %d fled\n",
                t.duels, t.deaths, t.flights, t.timeUps, t.men, t.died, t.fled);
}

}  // namespace soldiersoak
