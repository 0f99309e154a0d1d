// Callbacks that change the object tree, start routines or replace handlers
// while the engine is walking its own lists.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Sprites.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Runs a hook from one of its callbacks.
class Hook : public Component {
public:
    // On an active object awake has already run by the time AddComponent returns, so setting the
    // awake hook works only if the object is inactive when the component is added.
    std::function<void()> awake, destroy;
    int starts = 0, updates = 0;

protected:
    void Awake() override { if (awake) awake(); }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    void OnDestroy() override { if (destroy) destroy(); }
};

class Lifetime : public testsupport::EngineFixture {};

TEST_F(Lifetime, ChildMovedOutOfADyingTreeByAnOnDestroySurvivesWhereItWent) {
    enum class Mover { RootItself, EarlierSibling };
    struct Case { const char* name; Mover mover; bool toKeeper; };
    const Case cases[] = {
        {"root's on-destroy, under another object", Mover::RootItself, true},
        {"root's on-destroy, to the top", Mover::RootItself, false},
        {"sibling's on-destroy, under another object", Mover::EarlierSibling, true},
        {"sibling's on-destroy, to the top", Mover::EarlierSibling, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs an empty world, because the live count at its end must be exactly two:
        // the keeper and the saved object.
        World::ResetForTests();
        auto* keeper = GameObject::Create("keeper");
        auto* doomed = GameObject::Create("doomed");
        auto* first = GameObject::Create("first", doomed);
        auto* saved = GameObject::Create("saved", doomed);
        saved->AddComponent<Hook>();
        Ref<GameObject> savedRef(saved);
        GameObject* mover = c.mover == Mover::RootItself ? doomed : first;
        // The callback moves the saved object while its old parent is being destroyed. In one pair
        // of cases the dying root does it, in the other the sibling that was created before it.
        // The lambda borrows loop locals, which is fine because it runs within this pass of the
        // loop.
        mover->AddComponent<Hook>()->destroy = [&] { saved->SetParent(c.toKeeper ? keeper : nullptr); };
        Step();
        Destroy(doomed);
        Step(2);   // frees the dead tree
        ASSERT_TRUE(savedRef);
        EXPECT_EQ(GameObject::Find("saved"), saved);
        EXPECT_EQ(saved->Parent(), c.toKeeper ? keeper : nullptr);
        EXPECT_EQ(keeper->ChildCount(), c.toKeeper ? 1 : 0);
        // One frame before the Destroy and two after it make three updates, so the move must not
        // cost the object a single frame.
        EXPECT_EQ(saved->GetComponent<Hook>()->updates, 3);
        EXPECT_EQ(World::Get().LiveObjectCount(), 2);
    }
}

TEST_F(Lifetime, ComponentWhoseAwakeHidesItsObjectStartsWhenShownAgain) {
    auto* panel = GameObject::Create("panel");
    panel->SetActive(false);
    auto* hook = panel->AddComponent<Hook>();
    // This calls SetActive(false) from inside the SetActive(true) below, while the outer call is
    // still switching the object on. The inner call has to win.
    hook->awake = [&] { panel->SetActive(false); };   // a panel that hides itself when first shown
    panel->SetActive(true);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    Step(2);
    EXPECT_EQ(hook->starts, 0);
    // Awake runs once in a component's life, so the object does not hide itself again this time.
    // If it did, starts would stay at 0.
    panel->SetActive(true);
    Step();
    EXPECT_EQ(hook->starts, 1);
    EXPECT_EQ(hook->updates, 1);
}

TEST_F(Lifetime, UntilConditionThatStartsRoutinesRunsSafely) {
    struct Waiter : Component {
        int checks = 0;
        bool resumed = false;
        Routine Idle() { co_await NextFrame(); }
        Routine Run() {
            // The condition starts enough routines to move the engine's list.
            co_await Until([this] {
                for (int i = 0; i < 64; ++i) StartRoutine(Idle());
                // The first check makes checks 1 and returns false, the second makes it 2 and ends
                // the wait. A condition that has come true is not asked again, so the count is
                // still 2 after three steps.
                return ++checks >= 2;
            });
            resumed = true;
        }
    };
    auto* w = GameObject::Create("o")->AddComponent<Waiter>();
    w->StartRoutine(w->Run());
    Step(3);
    EXPECT_EQ(w->checks, 2);
    EXPECT_TRUE(w->resumed);
}

// A handler that clears itself as it runs must still finish with its own captures.
TEST_F(Lifetime, HandlersMayReplaceThemselvesWhileTheyRun) {
    Catalogue::AddClip({"Test/Once", "Once_", 2, 10, false});
    auto* o = GameObject::Create("o");
    o->AddComponent<Sprite>();
    auto* tween = o->AddComponent<Tween>();
    auto* anim = o->AddComponent<SpriteAnimation>();
    const std::string label(64, 'x');   // large enough that the handler lives on the heap
    std::vector<std::string> seen;
    tween->duration = 0.05f;
    // The label is captured by value and so lives inside the handler object. Clearing onFinished
    // would destroy it before the next line reads it, unless the engine keeps the running handler
    // alive for the length of the call.
    tween->onFinished = [tween, label, &seen] {
        tween->onFinished = nullptr;
        seen.push_back("tween " + label);
    };
    anim->onFrame = [anim, label, &seen](const std::string&, int frame) {
        // Frame 0 passes through untouched, so the handler clears itself during the advance to
        // frame 1.
        if (frame == 0) return;
        anim->onFrame = nullptr;
        seen.push_back("frame " + label);
    };
    anim->onEnded = [anim, label, &seen](const std::string&) {
        anim->onEnded = nullptr;
        seen.push_back("ended " + label);
    };
    tween->PlayForward();
    anim->Play("Test/Once");
    dt = 0.05f;
    // Six steps of 0.05 s make 0.3 s. The tween finishes after 0.05 s, frame 1 shows at 0.1 s and
    // the two-frame clip ends at 0.2 s, which gives the order of the lines below.
    Step(6);
    EXPECT_EQ(seen, (std::vector<std::string>{"tween " + label, "frame " + label, "ended " + label}));
}

TEST_F(Lifetime, ObjectsMadeWhileASceneUnloadsGoWithIt) {
    // Every on-destroy makes a stray object; while `left` lasts, strays make more.
    int left = 0, made = 0;
    std::function<void()> make = [&] {
        auto* stray = GameObject::Create("stray");
        ++made;
        // With left at 3 the spawner's stray and the next two carry a hook and the fourth does
        // not, so four are made, one more than the chain. The function refers to itself by
        // reference, so it must outlive every hook that holds a copy.
        if (left-- > 0) stray->AddComponent<Hook>()->destroy = make;
    };
    Scenes::Register("Old", 0, [&] { GameObject::Create("spawner")->AddComponent<Hook>()->destroy = make; });
    Scenes::Register("New", 1, [] { GameObject::Create("scenery"); });
    struct Case { int chain; bool endless; };
    for (Case c : {Case{0, false}, Case{3, false}, Case{100000, true}}) {
        SCOPED_TRACE(c.chain);
        World::ResetForTests();
        // The counters are set after the reset, so nothing that it destroys can count towards this
        // case.
        left = c.chain;
        made = 0;
        Scenes::Load("Old");
        Step();
        // The capture begins once the old scene is in place, so the error count covers the unload
        // alone.
        LogCapture log;
        Scenes::Load("New");
        Step();
        EXPECT_GE(made, 1);
        EXPECT_NE(GameObject::Find("scenery"), nullptr);
        if (c.endless) {
            EXPECT_LT(made, c.chain);   // the unload gives up, and says so
            EXPECT_EQ(log.ErrorCount(), 1);
        } else {
            EXPECT_EQ(made, c.chain + 1);
            EXPECT_EQ(GameObject::FindIncludingInactive("stray"), nullptr);
            EXPECT_EQ(World::Get().LiveObjectCount(), 1);
            EXPECT_EQ(log.ErrorCount(), 0);
        }
        // An endless case can leave a hooked stray behind. With left at 0, destroying it later
        // makes one plain object and no new chain.
        left = 0;
    }
    // The hooks reach local variables of this test, so the world is emptied while those still
    // exist.
    World::ResetForTests();
    Scenes::Clear();
}

// Every callback may, by a seeded roll, reshape the tree, start routines, arm
// calls or load the scene again. Whatever it does, the live tree must never
// list a destroyed object (freed at frame end, it would dangle), and every
// object's active-in-hierarchy must be what its ancestors' flags say, also in
// the middle of the engine's own walks.
bool WalkedActive(const GameObject* o) {
    // An object that is destroyed, or has a destroyed ancestor, counts as inactive here, so the
    // engine must report it as inactive from the moment of the Destroy.
    for (; o; o = o->Parent())
        if (!o->ActiveSelf() || o->IsDestroyed()) return false;
    return true;
}

struct Chaos {
    std::mt19937 rng;
    // Held as Refs, so an entry whose object has died reads as null instead of dangling.
    std::vector<Ref<GameObject>> seen;
    // Counts the Act calls now in progress, since an action can run callbacks that act again
    // before it returns.
    int depth = 0;
    int staleReads = 0;
    void CheckActiveStates() {
        for (auto& ref : seen)
            if (GameObject* o = ref.Get(); o && o->ActiveInHierarchy() != WalkedActive(o)) ++staleReads;
    }
    // Gives 0 to n - 1, and n must be at least 1. The standard leaves the distribution's method to
    // the library, so a seed replays the same run only with the same standard library.
    int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    GameObject* Any() { return seen.empty() ? nullptr : seen[size_t(Roll(int(seen.size())))].Get(); }
    void Act(Component* self);
};
Chaos* chaos = nullptr;

class Chaotic : public Component {
public:
    Chaotic() { RegisterMethod("Ping", [this] { chaos->Act(this); }); }
    Routine Run() {
        for (int i = 0; i < 4; ++i) {
            co_await Wait(0.02f * float(chaos->Roll(3)));
            chaos->Act(this);
            // The condition may itself act, which can destroy or disable the very component whose
            // routine is being polled.
            co_await Until([this] {
                if (chaos->Roll(4) == 0) chaos->Act(this);
                return chaos->Roll(2) == 0;
            });
            co_await NextFrame();
        }
    }

protected:
    void Awake() override { Maybe(8); }
    void OnEnable() override { Maybe(8); }
    void Start() override { Maybe(4); }
    void Update() override { Maybe(3); }
    void LateUpdate() override { Maybe(6); }
    void OnDisable() override { Maybe(6); }
    void OnDestroy() override { Maybe(4); }

private:
    void Maybe(int oneIn) { if (chaos->Roll(oneIn) == 0) chaos->Act(this); }
};

void Chaos::Act(Component* self) {
    // The check comes before the depth limit, so even a call that is too deep to act still
    // compares the states in the middle of a walk.
    CheckActiveStates();
    if (depth > 6) return;
    ++depth;
    // The two picks are independent: either may be null, both may be the same object, or one may
    // be an ancestor of the other, so SetParent is also asked for moves that would form a loop.
    GameObject* a = Any();
    GameObject* b = Any();
    switch (Roll(14)) {
        case 0: if (a) a->SetActive(!a->ActiveSelf()); break;
        case 1: if (a) a->SetParent(Roll(4) == 0 ? nullptr : b, Roll(2) == 0); break;
        // Unlike most cases this has no guard, so Destroy is also called with null when the pick
        // is empty or dead.
        case 2: Destroy(a); break;
        case 3: if (a) a->AddComponent<Chaotic>(); break;
        case 4: {
            auto* o = GameObject::Create("made", Roll(2) ? b : nullptr);
            // Recorded before the component is added, because its awake may act at once and can
            // then pick the new object.
            seen.emplace_back(o);
            if (Roll(2)) o->AddComponent<Chaotic>();
            break;
        }
        case 5: if (a) a->SendMessage("Ping"); break;
        case 6: self->Invoke("Ping", 0.01f * float(Roll(4))); break;
        // The cast holds because every caller of Act passes a Chaotic as self. Keep it so when
        // adding a caller.
        case 7: self->StartRoutine(static_cast<Chaotic*>(self)->Run()); break;
        case 8: self->SetEnabled(!self->IsEnabled()); break;
        case 9: if (a) Destroy(a->GetComponent<Chaotic>()); break;
        case 10: if (Roll(3) == 0) Scenes::Load("Chaos"); break;
        case 11: if (a) a->DontDestroyOnLoad(); break;
        case 12: if (a) Destroy(a, 0.01f * float(Roll(5))); break;
        case 13: self->CancelInvoke(); if (Roll(2)) self->StopAllRoutines(); break;
    }
    --depth;
}

void ExpectSoundTree(const GameObject* o) {
    // A failed ASSERT returns from this call alone, so the walk goes on with the next sibling, and
    // one bad node can show up as several failures.
    ASSERT_FALSE(o->IsDestroyed()) << o->name;
    ASSERT_EQ(o->ActiveInHierarchy(), WalkedActive(o)) << o->name;
    for (const GameObject* child : o->Children()) {
        ASSERT_EQ(child->Parent(), o);
        ExpectSoundTree(child);
    }
}

TEST_F(Lifetime, RandomCallbacksReshapingTheTreeLeaveNoDeadObjectListed) {
    Chaos state;
    chaos = &state;
    Scenes::Register("Chaos", 0, [] {
        for (int i = 0; i < 8; ++i) {
            // From the second object on, seen has at least one entry, so back() is valid. That
            // entry may be an object made by a nested action, or a dead one, in which case the new
            // object goes to the top.
            GameObject* parent = i > 0 && chaos->Roll(2) ? chaos->seen.back().Get() : nullptr;
            auto* o = GameObject::Create("scene", parent);
            chaos->seen.emplace_back(o);
            o->AddComponent<Chaotic>();
        }
    });
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        World::ResetForTests();
        // Seeding and clearing after the reset keep whatever callbacks it runs out of this seed's
        // sequence and list.
        state.rng.seed(seed);
        state.seen.clear();
        Scenes::Load("Chaos");
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            for (const GameObject* root : World::Get().Roots()) ExpectSoundTree(root);
            // Trimming happens between frames, when nothing is iterating over the list. Objects
            // that drop out stay in the world and are still checked through the roots.
            if (state.seen.size() > 400) state.seen.erase(state.seen.begin(), state.seen.begin() + 200);
        }
        EXPECT_EQ(state.staleReads, 0);
        state.staleReads = 0;
    }
    // Callbacks use the chaos pointer without a check, so the world is emptied before the pointer
    // is cleared.
    World::ResetForTests();
    chaos = nullptr;
    Scenes::Clear();
}

}  // namespace
