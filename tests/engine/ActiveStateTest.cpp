// The active-in-hierarchy state the frame loop reads must follow every change of an
// active flag, a parent or a death at once, also from inside callbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The state as the tree's own flags define it, walked up from the object.
bool WalkedActive(const GameObject* o) {
    // The walk starts at the object itself and wants a set flag and a living object at each level,
    // so one inactive or destroyed ancestor makes everything below it read inactive. It never asks
    // ActiveInHierarchy(), which keeps it an independent check on that value.
    for (; o; o = o->Parent())
        if (!o->ActiveSelf() || o->IsDestroyed()) return false;
    return true;
}

// Counts its frames and notes what its object read in each callback.
class Watch : public Component {
public:
    // Without a journal the component still counts its updates but notes nothing, which is enough
    // for helpers that just run a hook.
    explicit Watch(std::vector<std::string>* journal = nullptr, std::string id = "w")
        : log(journal), id(std::move(id)) {}
    int updates = 0, lates = 0;
    // Runs after the update has been counted and noted, so whatever the hook changes is journalled
    // after this component's own update line.
    std::function<void()> onUpdate;

protected:
    void OnEnable() override { Note("enable"); }
    void Update() override {
        ++updates;
        Note("update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { ++lates; }
    void OnDisable() override { Note("disable"); }

private:
    // Each line carries what the object read then, so a stale state shows in the journal.
    void Note(const char* what) {
        if (!log) return;
        const bool seen = gameObject()->ActiveInHierarchy();
        // A line is the id, the callback, then "+" or "-" for the state the object reported:
        // "leaf:disable-" means it already read inactive inside OnDisable. Where the report
        // differs from the walk, " stale" is added, so an exact comparison with an expected
        // journal also fails on a stale read.
        log->push_back(id + ":" + what + (seen ? "+" : "-") + (seen == WalkedActive(gameObject()) ? "" : " stale"));
    }
    std::vector<std::string>* log;
    std::string id;
};

using Journal = std::vector<std::string>;

class ActiveState : public testsupport::EngineFixture {
public:   // the cases' changes reach the tree through the fixture
    // root > mid > leaf (watched), a visible `shown` and a hidden `hidden`.
    void Build() {
        root = GameObject::Create("root");
        mid = GameObject::Create("mid", root);
        leaf = GameObject::Create("leaf", mid);
        shown = GameObject::Create("shown");
        hidden = GameObject::Create("hidden");
        hidden->SetActive(false);
        watch = leaf->AddComponent<Watch>(&journal, "leaf");
        // One frame passes here, so the leaf's enabling and first update are over and cleared
        // away, and later lines come from the case alone. It is also frame 1 for a test that looks
        // at the frame count.
        Step();
        journal.clear();
    }
    // Reads all five objects, so all five must still be allocated. After a Destroy() that holds
    // until the end of the frame.
    void ExpectAllAsWalked() {
        for (GameObject* o : {root, mid, leaf, shown, hidden}) {
            SCOPED_TRACE(o->name);
            EXPECT_EQ(o->ActiveInHierarchy(), WalkedActive(o));
        }
    }

    Journal journal;
    // Plain pointers into the world: they hold from Build() until World::ResetForTests(), or until
    // the end of the frame in which their object was destroyed.
    GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr, *shown = nullptr, *hidden = nullptr;
    Watch* watch = nullptr;
};

TEST_F(ActiveState, FollowsFlagsAndParentsChangedBetweenFrames) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument and looks the objects up when it runs, because the
        // table exists before Build() has made the tree for the row.
        std::function<void(ActiveState&)> change;
        bool leafActive;
        Journal callbacks;   // what the change ran
    };
    const Case cases[] = {
        {"ancestor deactivated", [](ActiveState& t) { t.root->SetActive(false); }, false, {"leaf:disable-"}},
        {"ancestor deactivated and reactivated",
         [](ActiveState& t) { t.root->SetActive(false); t.root->SetActive(true); }, true,
         {"leaf:disable-", "leaf:enable+"}},
        {"inner object off, then the root off and on",
         [](ActiveState& t) { t.mid->SetActive(false); t.root->SetActive(false); t.root->SetActive(true); }, false,
         {"leaf:disable-"}},
        {"inner object off under an inactive root, then both on",
         [](ActiveState& t) {
             // The leaf is already inactive when mid goes off, so no second disable is noted.
             // Turning root on changes nothing for it while mid is off, and the last call brings
             // the single enable.
             t.root->SetActive(false);
             t.mid->SetActive(false);
             t.root->SetActive(true);
             t.mid->SetActive(true);
         },
         true, {"leaf:disable-", "leaf:enable+"}},
        {"moved under an inactive parent", [](ActiveState& t) { t.leaf->SetParent(t.hidden); }, false,
         {"leaf:disable-"}},
        {"moved out of an inactive tree under an active parent",
         [](ActiveState& t) { t.root->SetActive(false); t.mid->SetParent(t.shown, true); }, true,
         {"leaf:disable-", "leaf:enable+"}},
        {"moved out of an inactive tree to the top",
         [](ActiveState& t) { t.root->SetActive(false); t.mid->SetParent(nullptr); }, true,
         {"leaf:disable-", "leaf:enable+"}},
        {"moved under an inactive parent that is then shown",
         [](ActiveState& t) { t.mid->SetParent(t.hidden); t.hidden->SetActive(true); }, true,
         {"leaf:disable-", "leaf:enable+"}},
        {"inactive subtree moved between inactive parents",
         [](ActiveState& t) { t.root->SetActive(false); t.mid->SetParent(t.hidden); t.root->SetActive(true); }, false,
         {"leaf:disable-"}},
        {"its own inactive object moved under an active parent",
         [](ActiveState& t) { t.leaf->SetActive(false); t.leaf->SetParent(t.shown); }, false, {"leaf:disable-"}},
        {"a refused cycle leaves it as it was",
         [](ActiveState& t) {
             // Putting root under its own leaf would close a loop of parents. The call is refused
             // with one logged error, and root stays inactive from the line before, so the leaf
             // has just its one disable.
             LogCapture log;
             t.root->SetActive(false);
             t.root->SetParent(t.leaf);
             EXPECT_EQ(log.ErrorCount(), 1);
         },
         false, {"leaf:disable-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::ResetForTests();
        journal.clear();
        Build();
        c.change(*this);
        // Compared before the next Step(), so the callbacks must have run inside the change itself
        // and not a frame later.
        EXPECT_EQ(journal, c.callbacks);
        ExpectAllAsWalked();
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.leafActive);
        EXPECT_EQ(watch->IsActiveAndEnabled(), c.leafActive);
        // Build() has already run one update, so the test takes the difference: one more for an
        // active leaf, none for an inactive one.
        const int before = watch->updates;
        Step();
        EXPECT_EQ(watch->updates - before, c.leafActive ? 1 : 0);
    }
}

TEST_F(ActiveState, ObjectsCreatedOrDestroyedReadTheirTreeAtOnce) {
    Build();
    auto* underHidden = GameObject::Create("underHidden", hidden);
    auto* deep = GameObject::Create("deep", underHidden);
    auto* underLeaf = GameObject::Create("underLeaf", leaf);
    EXPECT_FALSE(underHidden->ActiveInHierarchy());
    EXPECT_FALSE(deep->ActiveInHierarchy());
    EXPECT_TRUE(underLeaf->ActiveInHierarchy());
    hidden->SetActive(true);
    EXPECT_TRUE(deep->ActiveInHierarchy());

    Destroy(mid);   // the dead stay readable until frame end
    EXPECT_FALSE(mid->ActiveInHierarchy());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_FALSE(underLeaf->ActiveInHierarchy());
    EXPECT_TRUE(root->ActiveInHierarchy());
    EXPECT_FALSE(watch->IsActiveAndEnabled());
    // The leaf is disabled inside the Destroy() call, although it was its parent that died, and is
    // told so just once.
    EXPECT_EQ(journal, (Journal{"leaf:disable-"}));
    auto* orphan = GameObject::Create("orphan", leaf);   // under the dead: a root of its own
    EXPECT_EQ(orphan->Parent(), nullptr);
    EXPECT_TRUE(orphan->ActiveInHierarchy());
}

// Changes made by one component's update, seen by those later in the same frame.
TEST_F(ActiveState, ChangesMidFrameTakeEffectForLaterComponents) {
    struct Case {
        const char* name;
        std::function<void(ActiveState&)> change;
        Journal frame;   // the later component's part of the frame
        // Destroying mid takes the leaf with it at the end of the Step(), after which the
        // fixture's pointers to both may not be read.
        bool killsLeaf = false;
    };
    const Case cases[] = {
        {"its ancestor deactivated", [](ActiveState& t) { t.root->SetActive(false); }, {"leaf:disable-"}},
        {"its ancestor deactivated and reactivated",
         [](ActiveState& t) { t.root->SetActive(false); t.root->SetActive(true); },
         {"leaf:disable-", "leaf:enable+", "leaf:update+"}},
        {"moved under an inactive parent", [](ActiveState& t) { t.mid->SetParent(t.hidden); }, {"leaf:disable-"}},
        {"its inactive tree moved under an active parent",
         [](ActiveState& t) { t.root->SetActive(false); t.mid->SetParent(t.shown); },
         {"leaf:disable-", "leaf:enable+", "leaf:update+"}},
        {"its ancestor destroyed", [](ActiveState& t) { Destroy(t.mid); }, {"leaf:disable-"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::ResetForTests();
        journal.clear();
        auto* first = GameObject::Create("first")->AddComponent<Watch>();   // earlier in the update order
        Build();
        // Set after Build(), whose own Step() would otherwise run the change one frame too early.
        first->onUpdate = [&] { c.change(*this); };
        Step();
        // A journal without "leaf:update+" shows that the change took effect before the leaf's
        // turn in this frame. A leaf switched off and on again still gets its update in the same
        // frame.
        EXPECT_EQ(journal, c.frame);
        if (!c.killsLeaf) ExpectAllAsWalked();   // else freed at frame end
    }
}

TEST_F(ActiveState, ObjectsMadeDuringAnUpdateUnderActiveOrInactiveParents) {
    Build();
    Ref<Watch> made, madeHidden, madeThenHidden;
    auto* maker = GameObject::Create("maker")->AddComponent<Watch>();
    maker->onUpdate = [&] {
        // Build() used up frame 1, so the maker's first update falls in frame 2. Its later updates
        // return here and make nothing more.
        if (Time::FrameCount() != 2) return;
        made = GameObject::Create("made", leaf)->AddComponent<Watch>(&journal, "made");
        madeHidden = GameObject::Create("madeHidden", hidden)->AddComponent<Watch>(&journal, "madeHidden");
        auto* box = GameObject::Create("box", shown);
        madeThenHidden = GameObject::Create("inBox", box)->AddComponent<Watch>(&journal, "inBox");
        // The watch in the box was enabled as soon as it was added, so this brings its disable
        // within the same update. The one under the hidden parent was never enabled and notes
        // nothing.
        box->SetActive(false);
    };
    Step();   // frame 2: made, none of them updates yet
    EXPECT_EQ(journal, (Journal{"leaf:update+", "made:enable+", "inBox:enable+", "inBox:disable-"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (Journal{"leaf:update+", "made:update+"}));
    ASSERT_TRUE(made && madeHidden && madeThenHidden);
    EXPECT_EQ(madeHidden->updates + madeThenHidden->updates, 0);
    journal.clear();
    hidden->SetActive(true);
    // The box is a local of the hook, so it is reached through its child.
    madeThenHidden->gameObject()->Parent()->SetActive(true);
    Step();
    // Both enables come from the SetActive() calls, ahead of the frame. The updates then follow in
    // the order the components were made.
    EXPECT_EQ(journal, (Journal{"madeHidden:enable+", "inBox:enable+", "leaf:update+", "made:update+",
                                "madeHidden:update+", "inBox:update+"}));
}

}  // namespace
