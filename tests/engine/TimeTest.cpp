/*
 * Steps the engine clock frame by frame and checks when delayed calls and routines run against it.
 * A component with named methods logs each call and its game time, so a test arms calls, advances
 * with Step and compares the log. `dt` is the length of one frame, so a test that expects times in
 * hundredths sets it before stepping. Routines are started on their own components and note when
 * they resumed or how often they ran.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Invoke finds a method by its string name, so the constructor registers each one first. `fired`
// and `at` grow together: at[i] is the game time at which fired[i] ran.
class Caller : public Component {
public:
    std::vector<std::string> fired;
    std::vector<double> at;
    Caller() {
        for (const char* m : {"A", "B", "C", "Again"})
            RegisterMethod(m, [this, name = std::string(m)] {
                fired.push_back(name);
                at.push_back(Time::GameTime());
                if (name == "Again") Invoke("Again", 0);   // re-arming with no delay must not spin
            });
    }
};

class Timing : public testsupport::EngineFixture {};

TEST_F(Timing, DelayedCallsFireInDueOrderThenArmingOrder) {
    dt = 0.01f;
    auto* c = GameObject::Create("o")->AddComponent<Caller>();
    c->Invoke("C", 0.05f);
    c->Invoke("A", 0.02f);
    c->Invoke("B", 0.02f);   // same due time as A, armed after it
    // A second pending call of the same method joins the first instead of replacing it, so A fires
    // at 0.02 and again at 0.03.
    c->Invoke("A", 0.03f);
    Step(6);
    EXPECT_EQ(c->fired, (std::vector<std::string>{"A", "B", "A", "C"}));
    // Each in the first frame at or after its due time.
    EXPECT_NEAR(c->at[0], 0.02, 1e-6);
    EXPECT_NEAR(c->at[3], 0.05, 1e-6);
}

TEST_F(Timing, CancelAndDeathDropDelayedCalls) {
    auto* c = GameObject::Create("o")->AddComponent<Caller>();
    c->Invoke("A", 0.1f);
    c->Invoke("B", 0.1f);
    EXPECT_TRUE(c->IsInvoking("A"));
    c->CancelInvoke("A");
    EXPECT_FALSE(c->IsInvoking("A"));
    Step(10);
    EXPECT_EQ(c->fired, (std::vector<std::string>{"B"}));

    auto* d = GameObject::Create("d")->AddComponent<Caller>();
    d->Invoke("A", 0.05f);
    Destroy(d->gameObject());
    Step(10);   // the owner is gone: nothing fires, nothing crashes
}

TEST_F(Timing, DelayedCallsOfAHiddenObjectStillFire) {
    // A panel hides itself as it slides out and is brought back, or closes, by a delayed call.
    struct Panel : Caller {
        Panel() { RegisterMethod("Show", [this] { gameObject()->SetActive(true); }); }
    };
    dt = 0.01f;
    auto* p = GameObject::Create("panel")->AddComponent<Panel>();
    p->Invoke("A", 0.03f);
    // Due at 0.02, 0.04, 0.06, 0.08 and 0.10, which gives the five B entries, with A at 0.03
    // between the first two. The last B and Show both fall in the tenth and final frame.
    p->InvokeRepeating("B", 0.02f, 0.02f);
    p->Invoke("Show", 0.1f);
    p->gameObject()->SetActive(false);
    Step(10);
    EXPECT_EQ(p->fired, (std::vector<std::string>{"B", "A", "B", "B", "B", "B"}));
    EXPECT_TRUE(p->gameObject()->ActiveSelf());
}

TEST_F(Timing, SelfRearmingCallFiresOncePerFrame) {
    auto* c = GameObject::Create("o")->AddComponent<Caller>();
    c->Invoke("Again", 0);
    Step(3);
    EXPECT_EQ(c->fired.size(), 3u);
}

TEST_F(Timing, RepeatingCallKeepsItsRate) {
    dt = 0.1f;
    auto* c = GameObject::Create("o")->AddComponent<Caller>();
    c->InvokeRepeating("A", 0.5f, 0.5f);
    // Calls are due at 0.5, 1.0, 1.5 and 2.0 s. The frame beyond 2.0 keeps rounding in the summed
    // time from deciding the count.
    Step(21);   // 2.1 s
    EXPECT_EQ(c->fired.size(), 4u);
}

class Pauser : public Component {
public:
    std::vector<double> marks;
    Routine Run(float pause) {
        marks.push_back(Time::GameTime());
        co_await Wait(pause);
        marks.push_back(Time::GameTime());
        co_await NextFrame();
        marks.push_back(Time::GameTime());
        co_await Wait(pause);
        marks.push_back(Time::GameTime());
    }
};

TEST_F(Timing, RoutinePausesAreMeasuredFromTheFrameTheyResumedIn) {
    dt = 0.01f;
    auto* p = GameObject::Create("o")->AddComponent<Pauser>();
    Step();   // game time 0.01
    // The body runs at once up to its first Wait, hence the mark at 0.01. The pause ends at 0.06,
    // NextFrame gives 0.07, and the second pause counts from there to 0.12.
    p->StartRoutine(p->Run(0.05f));
    Step(20);
    ASSERT_EQ(p->marks.size(), 4u);
    EXPECT_NEAR(p->marks[0], 0.01, 1e-6);
    EXPECT_NEAR(p->marks[1], 0.06, 1e-6);
    EXPECT_NEAR(p->marks[2], 0.07, 1e-6);
    EXPECT_NEAR(p->marks[3], 0.12, 1e-6);
}

TEST_F(Timing, RoutineDiesWithItsObjectEvenWhenItDestroysItself) {
    struct SelfKiller : Component {
        bool after = false;
        Routine Run() {
            co_await Wait(0.05f);
            Destroy(gameObject());
            co_await Wait(0.05f);
            after = true;
        }
    };
    auto* k = GameObject::Create("o")->AddComponent<SelfKiller>();
    // The component is gone after the steps, so `k` must not be read then; the Ref turns false
    // instead.
    Ref<SelfKiller> ref(k);
    k->StartRoutine(k->Run());
    Step(20);
    EXPECT_FALSE(ref);
}

// Hiding an object (or an ancestor) ends its routines for good; showing it
// again does not bring them back. Its delayed calls are not touched.
TEST_F(Timing, RoutinesEndWhenTheirObjectIsHidden) {
    struct Ticker : Component {
        int ticks = 0;
        Routine Run() {
            for (;;) {
                co_await NextFrame();
                ++ticks;
            }
        }
    };
    auto* root = GameObject::Create("root");
    auto* self = GameObject::Create("self")->AddComponent<Ticker>();
    // This one is hidden through its parent, while `self` is hidden directly; both must stop
    // ticking.
    auto* child = GameObject::Create("child", root)->AddComponent<Ticker>();
    Step();
    self->StartRoutine(self->Run());
    child->StartRoutine(child->Run());
    Step(2);
    ASSERT_EQ(self->ticks, 2);
    ASSERT_EQ(child->ticks, 2);
    self->gameObject()->SetActive(false);
    root->SetActive(false);
    Step(3);
    self->gameObject()->SetActive(true);
    root->SetActive(true);
    Step(3);
    EXPECT_EQ(self->ticks, 2);
    EXPECT_EQ(child->ticks, 2);
}

TEST_F(Timing, GameTimeFollowsTheScaleAndRealTimeDoesNot) {
    struct Case { float scale; double game; };
    for (Case c : {Case{0.5f, 0.5}, Case{2.0f, 2.0}, Case{0.0f, 0.0}}) {
        // Puts the clocks back to zero, since each case expects exactly one second of real time.
        // Sixty-four frames of 1/64 add up without rounding, which allows the exact comparisons.
        World::ResetForTests();
        Time::SetTimeScale(c.scale);
        Step(64);   // one second at 1/64
        EXPECT_DOUBLE_EQ(Time::RealTime(), 1.0) << c.scale;
        EXPECT_DOUBLE_EQ(Time::GameTime(), c.game) << c.scale;
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.scale / 64) << c.scale;
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 64) << c.scale;
    }
}

TEST_F(Timing, DelayedCallsRunOnGameTime) {
    dt = 1.0f / 64;
    auto* c = GameObject::Create("o")->AddComponent<Caller>();
    Time::SetTimeScale(2);
    c->Invoke("A", 1.0f);
    Step(32);   // half a second of real time is a second of game time
    EXPECT_EQ(c->fired.size(), 1u);
}

}  // namespace
