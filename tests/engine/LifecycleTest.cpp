/*
 * Drives the engine's component life cycle one Step at a time and compares what happened with an
 * expected journal. Probe appends a line for every callback it receives to the vector it was
 * given, so a single comparison checks which callbacks ran, how often and in what order across
 * several objects. Tests clear the journal between phases to look at one frame alone, and use the
 * onUpdate hook to create or destroy things in the middle of a frame. The later groups check
 * transforms, look-ups, scene loading and how the frame loop reaches overridden methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Writes every callback it gets into a shared journal.
class Probe : public Component {
public:
    // The journal is borrowed, not owned, and must outlive the component, because the disable and
    // destroy callbacks still write to it. In the initialiser id(std::move(id)) the inner name is
    // the parameter and the outer one the member.
    explicit Probe(std::vector<std::string>* journal, std::string id = "p") : log(journal), id(std::move(id)) {}
    // The -1 tells a Start that never ran from one that ran and saw the default value 0.
    int valueSeenAtStart = -1;
    int value = 0;
    std::function<void(Probe&)> onUpdate;

protected:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { valueSeenAtStart = value; Note("start"); }
    void Update() override {
        Note("update");
        // The hook runs after the update line is written, so whatever it sets off appears in the
        // journal behind this component's own update.
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { log->push_back(id + ":" + what); }
    std::vector<std::string>* log;
    std::string id;
};

using Journal = std::vector<std::string>;

class Lifecycle : public testsupport::EngineFixture {
protected:
    Journal journal;
};

TEST_F(Lifecycle, StartIsDeferredAndSeesValuesSetAfterCreation) {
    auto* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>(&journal);
    p->value = 7;   // set right after instantiation, before any frame
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable"}));
    Step();
    EXPECT_EQ(p->valueSeenAtStart, 7);
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:start", "p:update", "p:late"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    auto* o = GameObject::Create("o");
    auto* a = o->AddComponent<Probe>(&journal, "a");
    // The frame count reads 1 during the first Step. Without this test the second Step would add
    // another "b", and its awake and enable lines would break the comparison below.
    a->onUpdate = [&](Probe& self) {
        if (Time::FrameCount() == 1) self.gameObject()->AddComponent<Probe>(&journal, "b");
    };
    Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:start"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b:update"), 0);
    journal.clear();
    Step();
    // b's awake and enable fell in the first frame and were cleared. Starts run as a pass of their
    // own ahead of all updates, which is why b:start precedes a:update although a is older.
    EXPECT_EQ(journal, (Journal{"b:start", "a:update", "b:update", "a:late", "b:late"}));
}

TEST_F(Lifecycle, DeactivatingAnAncestorDisablesDescendantsAndReactivationEnablesThem) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root);
    auto* leaf = GameObject::Create("leaf", mid);
    leaf->AddComponent<Probe>(&journal);
    Step();
    journal.clear();
    // The disable callback reaches the leaf two levels down before SetActive returns, with no Step
    // in between. The leaf's own flag stays set; what changes is the state it gets from its
    // ancestors.
    root->SetActive(false);
    EXPECT_EQ(journal, (Journal{"p:disable"}));
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(leaf->ActiveSelf());
    Step();
    EXPECT_EQ(journal, (Journal{"p:disable"}));   // no update while inactive
    journal.clear();
    mid->SetActive(false);   // no change of hierarchy state below an inactive root
    // The root is on again but mid's own flag is now off, so the leaf is still inactive in the
    // hierarchy and must hear nothing. The enable arrives when the last inactive ancestor is
    // switched on.
    root->SetActive(true);
    EXPECT_TRUE(journal.empty());
    mid->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p:enable"}));
}

TEST_F(Lifecycle, ComponentOnInactiveObjectAwakesWhenFirstActivated) {
    auto* o = GameObject::Create("o");
    // The object has to be inactive before the component is added, since adding one to an active
    // object runs awake and enable inside the call.
    o->SetActive(false);
    o->AddComponent<Probe>(&journal);
    Step();
    EXPECT_TRUE(journal.empty());
    o->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable"}));
    Step();
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:start", "p:update", "p:late"}));
}

TEST_F(Lifecycle, HandlerDestroyingItsOwnObjectFinishesAndGetsNoLaterCallback) {
    auto* parent = GameObject::Create("parent");
    auto* o = GameObject::Create("child", parent);
    auto* p = o->AddComponent<Probe>(&journal);
    bool ranPastDestroy = false;
    Ref<Probe> ref(p);
    p->onUpdate = [&](Probe& self) {
        Destroy(self.gameObject());
        // Still valid memory until frame end: the rest of the handler runs.
        ranPastDestroy = self.gameObject()->name == "child";
        EXPECT_EQ(parent->ChildCount(), 0);
        EXPECT_EQ(GameObject::Find("child"), nullptr);
        EXPECT_FALSE(ref);
    };
    Step();
    EXPECT_TRUE(ranPastDestroy);
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:start", "p:update", "p:disable", "p:destroy"}));
    // Three more frames must leave the journal at its six entries. The remaining live object is
    // the parent, which shows that destroying a child leaves its parent alone.
    Step(3);
    EXPECT_EQ(journal.size(), 6u);   // no late phase, no further update
    EXPECT_EQ(World::Get().LiveObjectCount(), 1);
}

TEST_F(Lifecycle, DestroyingAnotherObjectLaterInTheUpdateOrderSkipsIt) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* pa = a->AddComponent<Probe>(&journal, "a");
    b->AddComponent<Probe>(&journal, "b");
    Step();
    journal.clear();
    // b was created after a and so comes later in the update order. It gets its disable and
    // destroy lines but neither the update nor the late call of this frame.
    pa->onUpdate = [&](Probe&) { Destroy(b); };
    Step();
    EXPECT_EQ(journal, (Journal{"a:update", "b:disable", "b:destroy", "a:late"}));
}

// Disabling or destroying takes effect at once: a component switched off
// before its first frame gets no start until it is on again, and one whose
// component (not object) was destroyed earlier in the frame gets no update.
TEST_F(Lifecycle, StartWaitsForEnablingAndADestroyedComponentGetsNoUpdate) {
    auto* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>(&journal);
    p->SetEnabled(false);                 // start queued, then switched off
    auto* hidden = GameObject::Create("hidden")->AddComponent<Probe>(&journal, "h");
    hidden->gameObject()->SetActive(false);
    // Neither component may start in these two frames: p is disabled itself, while h is enabled on
    // an inactive object. Both had already received awake and enable when they were added.
    Step(2);
    EXPECT_EQ(journal, (Journal{"p:awake", "p:enable", "p:disable", "h:awake", "h:enable", "h:disable"}));
    journal.clear();
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(journal, (Journal{"p:enable", "p:start", "p:update", "p:late"}));

    auto* later = o->AddComponent<Probe>(&journal, "l");   // after p in the update order
    // This frame takes the new component through its start and first update, so that after the
    // clear its missing update can come from the Destroy alone.
    Step();
    journal.clear();
    p->onUpdate = [&](Probe&) { Destroy(later); };
    Step();
    EXPECT_EQ(journal, (Journal{"p:update", "l:disable", "l:destroy", "p:late"}));
}

TEST_F(Lifecycle, RefReadsEmptyAfterDestroyOfObjectOrComponent) {
    auto* o = GameObject::Create("o");
    auto* p = o->AddComponent<Probe>(&journal);
    Ref<GameObject> objectRef(o);
    Ref<Probe> probeRef(p);
    // A Ref to a derived component converts to a Ref to the base, and both must read empty once
    // the component is destroyed, before any Step has run.
    Ref<Component> baseRef = probeRef;
    EXPECT_TRUE(objectRef && probeRef && baseRef);
    Destroy(p);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(baseRef);
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    Destroy(o);
    EXPECT_FALSE(objectRef);
    Step();
    EXPECT_EQ(objectRef.Get(), nullptr);
}

TEST_F(Lifecycle, LookUpsByNameTagAndChild) {
    auto* root = GameObject::Create("Panel");
    auto* a = GameObject::Create("Row", root);
    auto* b = GameObject::Create("Label", a);
    b->tag = "Flag";
    auto* hidden = GameObject::Create("Hidden");
    hidden->tag = "Flag";
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("Label"), b);
    // A path with slashes is followed from a root object, while a bare name, as above, is found at
    // any depth. FindChild takes its path relative to the object it is called on.
    EXPECT_EQ(GameObject::Find("Panel/Row/Label"), b);
    EXPECT_EQ(root->FindChild("Row/Label"), b);
    EXPECT_EQ(root->FindChild("Label"), nullptr);   // direct children only
    EXPECT_EQ(root->FirstChild(), a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindIncludingInactive("Hidden"), hidden);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Flag"), (std::vector<GameObject*>{b}));
}

TEST_F(Lifecycle, SceneLoadKeepsMarkedObjectsAndRunsOnDestroyBeforeNextScenesStarts) {
    Scenes::Register("First", 0, [&] {
        GameObject::Create("scenery")->AddComponent<Probe>(&journal, "old");
    });
    Scenes::Register("Second", 1, [&] {
        GameObject::Create("next")->AddComponent<Probe>(&journal, "new");
    });
    auto* keeper = GameObject::Create("MouseTrack");
    keeper->AddComponent<Probe>(&journal, "keep");
    keeper->DontDestroyOnLoad();
    // The first Step brings the scene in and the second runs its first start and update, so the
    // cleared journal begins with both probes already running.
    Scenes::Load(0);
    Step();
    Step();
    journal.clear();
    Scenes::Load("Second");
    Scenes::Load("Second");   // the same request again is harmless
    Step();
    Step();
    // The load waits for the end of the frame: the old scene still gets its update and late calls,
    // then is torn down, and the new one awakes in the same Step. Its start belongs to the second
    // Step. "keep" leads "old" because it was created earlier.
    std::vector<std::string> expected = {"keep:update", "old:update", "keep:late", "old:late",
                                         "old:disable", "old:destroy", "new:awake", "new:enable",
                                         "new:start", "keep:update", "new:update", "keep:late", "new:late"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(Scenes::Current(), "Second");
    EXPECT_NE(GameObject::Find("MouseTrack"), nullptr);
    EXPECT_EQ(GameObject::Find("scenery"), nullptr);
    // The registered scene builders hold this test's journal by reference, so they must not stay
    // registered once the test ends.
    Scenes::Clear();
}

TEST_F(Lifecycle, TemplatesInstantiateAtAWorldPositionUnderAParent) {
    Templates::Register("Head/Head001", [] { return GameObject::Create("Head001"); });
    auto* parent = GameObject::Create("frame");
    parent->localPosition = {100, 50, 0};
    auto* head = Templates::Instantiate("Head/Head001", {110, 60, 0}, parent);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->Parent(), parent);
    // The position passed in is a world position, so the parent's is subtracted: 110 - 100 = 10
    // and 60 - 50 = 10.
    EXPECT_EQ(head->localPosition, (Vec3{10, 10, 0}));
    EXPECT_EQ(Templates::Instantiate("Head/Head999"), nullptr);
    Templates::Clear();
}

TEST_F(Lifecycle, MirroredParentFlipsChildPositions) {
    auto* parent = GameObject::Create("army");
    parent->localScale = {-1, 1, 1};
    parent->localPosition = {10, 0, 0};
    auto* child = GameObject::Create("flag", parent);
    child->localPosition = {5, 2, 0};
    // World position is the parent's position plus scale times local position: 10 + (-1 * 5) = 5
    // for x. Setting it runs the same sum backwards, so world 0 gives local (0 - 10) / -1 = 10.
    EXPECT_EQ(child->Position(), (Vec3{5, 2, 0}));
    child->SetPosition({0, 0, 0});
    EXPECT_EQ(child->localPosition, (Vec3{10, 0, 0}));
}

}  // namespace

namespace {
class Plain : public engine::Component {};
class AddsOnDestroy : public engine::Component {
protected:
    void OnDestroy() override {
        // The additions happen while the object is being torn down, so a list of its components
        // can grow under whatever is walking it. None of them may keep the object alive.
        for (int i = 0; i < 20; ++i) gameObject()->AddComponent<Plain>();
    }
};

TEST_F(Lifecycle, ComponentsAddedDuringOnDestroyDieWithTheObject) {
    auto* o = engine::GameObject::Create("o");
    o->AddComponent<AddsOnDestroy>();
    Step();
    engine::Destroy(o);
    Step(2);
    EXPECT_EQ(engine::World::Get().LiveObjectCount(), 0);
}
}  // namespace

namespace {
// Update and LateUpdate overridden in every way a component may: the frame loop must
// reach each in creation order, whatever the override's access or depth.
std::vector<std::string>* frameLog = nullptr;
class OpenUpdate : public engine::Component {
public:
    void Update() override { frameLog->push_back("open:update"); }
};
class GuardedUpdate : public engine::Component {
protected:
    // The line is built from the name member, so a derived class that inherits this method
    // unchanged can still be told apart in the log.
    void Update() override { frameLog->push_back(name + ":update"); }
    std::string name = "guarded";
};
class HiddenBoth : public engine::Component {
private:
    // C++ checks access against the static type of the call, so a private override is still
    // reached by a virtual call through the base class.
    void Update() override { frameLog->push_back("hidden:update"); }
    void LateUpdate() override { frameLog->push_back("hidden:late"); }
};
class InheritsUpdate : public GuardedUpdate {
public:
    InheritsUpdate() { name = "inherits"; }
};
class LateOnly : public engine::Component {
protected:
    void LateUpdate() override { frameLog->push_back("lateOnly:late"); }
};

TEST_F(Lifecycle, UpdatesReachOverridesOfEveryAccessAndDepthInCreationOrder) {
    // The overrides write through this pointer without checking it, so it must be set before the
    // first Step.
    frameLog = &journal;
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    a->AddComponent<LateOnly>();
    b->AddComponent<HiddenBoth>();
    a->AddComponent<Plain>();
    a->AddComponent<InheritsUpdate>();
    b->AddComponent<OpenUpdate>();
    b->AddComponent<GuardedUpdate>();
    Step();
    // The components were added to a and b in turn, so this order follows the creation of
    // components and not of objects. Plain overrides nothing and leaves no line. The late pass
    // starts with lateOnly, which was added first.
    EXPECT_EQ(journal, (Journal{"hidden:update", "inherits:update", "open:update", "guarded:update", "lateOnly:late",
                                "hidden:late"}));
    // The journal dies with the fixture, so the global must not go on pointing at it.
    frameLog = nullptr;
}
}  // namespace
