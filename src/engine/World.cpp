// World.cpp: the frame loop, the object tree's plumbing, delayed calls and routines.
#include "engine/World.h"

#include <algorithm>

#include "engine/Backend.h"
#include "engine/GameThread.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Steps such as 0.01 s are not exact in binary; a due time reached within
// this much still counts as reached, so that "after 0.05 s" means 5 frames.
constexpr double kTimeSlack = 1e-5;
// An on-destroy may make new objects while a tree goes; they go too, round
// after round, up to this many rounds.
constexpr int kDestroyRounds = 16;
}  // namespace

// ---- registries ----

namespace {
struct SceneEntry { std::string name; int index; SceneBuilder builder; };
std::vector<SceneEntry>& SceneTable() {
    static std::vector<SceneEntry> table;
    return table;
}
const SceneEntry* FindScene(const std::string& name) {
    for (auto& e : SceneTable()) if (e.name == name) return &e;
    return nullptr;
}
std::map<std::string, TemplateFactory>& TemplateTable() {
    static std::map<std::string, TemplateFactory> table;
    return table;
}
}  // namespace

void Scenes::Register(const std::string& name, int buildIndex, SceneBuilder builder) {
    auto& t = SceneTable();
    t.erase(std::remove_if(t.begin(), t.end(), [&](auto& e) { return e.name == name; }), t.end());
    t.push_back({name, buildIndex, std::move(builder)});
}
bool Scenes::Exists(const std::string& name) { return FindScene(name) != nullptr; }
bool Scenes::Exists(int buildIndex) {
    for (auto& e : SceneTable()) if (e.index == buildIndex) return true;
    return false;
}
void Scenes::Clear() { SceneTable().clear(); }
void Scenes::Load(const std::string& name) { World::Get().RequestLoad(name); }
void Scenes::Load(int buildIndex) {
    for (auto& e : SceneTable())
        if (e.index == buildIndex) { World::Get().RequestLoad(e.name); return; }
    Log::Error("Scenes::Load: no scene with build index " + std::to_string(buildIndex) +
               "; register one with Scenes::Register");
}
const std::string& Scenes::Current() { return World::Get().sceneName; }
int Scenes::CurrentIndex() { return World::Get().sceneIndex; }

void Templates::Register(const std::string& path, TemplateFactory factory) { TemplateTable()[path] = std::move(factory); }
bool Templates::Exists(const std::string& path) { return TemplateTable().count(path) != 0; }
void Templates::Clear() { TemplateTable().clear(); }

GameObject* Templates::Instantiate(const std::string& path, Vec3 position, GameObject* parent) {
    auto it = TemplateTable().find(path);
    if (it == TemplateTable().end()) {
        Log::Error("Templates::Instantiate: no template '" + path + "'; register it with Templates::Register");
        return nullptr;
    }
    GameObject* object = it->second();
    if (!object) return nullptr;
    if (parent) object->SetParent(parent);
    object->SetPosition(position);
    return object;
}

// ---- time ----

float  Time::DeltaTime() { return World::Get().dt; }
float  Time::UnscaledDeltaTime() { return World::Get().unscaledDt; }
double Time::GameTime() { return World::Get().gameTime; }
double Time::RealTime() { return World::Get().realTime; }
float  Time::TimeScale() { return World::Get().timeScale; }
void   Time::SetTimeScale(float scale) { World::Get().timeScale = scale < 0 ? 0 : scale; }
long   Time::FrameCount() { return World::Get().frameCount; }

// ---- world ----

World& World::Get() {
    static World world;
    return world;
}

void World::ResetForTests() {
    World& w = Get();
    w.DestroyRoots(false);
    w.FreeDestroyed();
    w.calls.clear();
    GameThread::Clear();
    for (auto& r : w.routines) if (r->handle) r->handle.destroy();
    w.routines.clear();
    for (auto& o : w.owned)   // objects that outlived the rounds of destroys keep no stale timers
        for (auto& c : o->components) {
            c->callKeys.clear();
            c->routineEntries.clear();
        }
    w.anyRoutineDead = false;
    w.laterDestroys.clear();
    w.pendingStarts.clear();
    w.pendingLoad.clear();
    w.sceneName.clear();
    w.sceneIndex = -1;
    w.dt = w.unscaledDt = 0;
    w.timeScale = 1;
    w.gameTime = w.realTime = 0;
    w.frameCount = 0;
    Input::Reset();
}

void World::Register(std::unique_ptr<GameObject> object) { owned.push_back(std::move(object)); }
void World::AddRoot(GameObject* object) { roots.push_back(object); }
void World::RemoveRoot(GameObject* object) {
    auto& list = RootList();
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}
void World::DropDeadRoots() const {
    roots.erase(std::remove_if(roots.begin(), roots.end(), [](const GameObject* r) { return r->destroyed; }), roots.end());
    deadRoots = 0;
}
void World::Track(Component* c, bool updates, bool lateUpdates) {
    if (!c) return;
    if (updates) updaters.push_back(c);
    if (lateUpdates) lateUpdaters.push_back(c);
}

void World::QueueStart(Component* c) {
    if (!c || c->started || c->startQueued) return;
    c->startQueued = true;
    pendingStarts.push_back(c);
}

int World::LiveObjectCount() const {
    int n = 0;
    for (auto& o : owned) if (!o->destroyed) ++n;
    return n;
}

void World::PropagateActivation(GameObject* o, bool nowActive) {
    // A callback may have flipped the object back; then the rest is not ours to run.
    if (o->destroyed || o->ActiveInHierarchy() != nowActive) return;
    if (!nowActive) StopRoutinesOf(o);
    std::vector<Ref<Component>> comps;
    for (auto& c : o->components) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        if (!c || c->destroyed) continue;
        if (o->ActiveInHierarchy() != nowActive) return;
        if (nowActive) {
            if (!c->awoken) {
                c->awoken = true;
                c->Awake();
                if (o->ActiveInHierarchy() != nowActive) return;   // it hid its object: enabled when shown
            }
            if (c->enabled && !c->enabledCalled && !c->destroyed) {
                c->enabledCalled = true;
                c->OnEnable();
                if (!c->destroyed) QueueStart(c);
            }
        } else if (c->enabledCalled) {
            c->enabledCalled = false;
            c->OnDisable();
        }
    }
    std::vector<Ref<GameObject>> kids;
    for (auto* child : o->Kids()) kids.emplace_back(child);
    for (auto& k : kids)
        if (GameObject* child = k.Get(); child && child->activeSelf && child->parent == o)
            PropagateActivation(child, nowActive);
}

void World::DestroyTree(GameObject* o) {
    if (o->destroyed) return;
    o->destroyed = true;
    o->RefreshActiveInHierarchy();   // the whole subtree reads inactive before any on-disable
    anyDestroyed = true;
    std::vector<GameObject*> kids = o->Kids();
    // A snapshot: on-destroy may add components to this object.
    std::vector<Component*> comps;
    for (auto& c : o->components) comps.push_back(c.get());
    for (Component* c : comps) DestroyComponent(c);
    // A child that an on-destroy moved elsewhere has left this tree and lives on.
    for (auto* child : kids)
        if (child->parent == o) DestroyTree(child);
    o->EndLife();
}

void World::DestroyObject(GameObject* o) {
    if (o->destroyed) return;
    // Out of its parent's children (or the roots) as soon as anyone looks.
    if (o->parent) ++o->parent->deadChildren;
    else ++deadRoots;
    DestroyTree(o);
}

void World::DestroyRoots(bool keepPersistent) {
    for (int round = 0;; ++round) {
        std::vector<GameObject*> doomed;
        for (auto* r : RootList())
            if (!keepPersistent || !r->persistent) doomed.push_back(r);
        if (doomed.empty()) return;
        if (round == kDestroyRounds) {
            Log::Error("World::DestroyRoots: objects keep appearing while the scene '" + sceneName + "' goes; " +
                       std::to_string(doomed.size()) + " left. An on-destroy that makes objects should not make "
                       "them while its scene unloads");
            return;
        }
        for (auto* r : doomed) DestroyObject(r);
    }
}

void World::DestroyComponent(Component* c) {
    if (c->destroyed) return;
    c->destroyed = true;
    anyDestroyed = true;
    if (c->enabledCalled) {
        c->enabledCalled = false;
        c->OnDisable();
    }
    if (c->awoken) c->OnDestroy();
    CancelCalls(c, nullptr);
    StopRoutines(c, -1);
    c->routineEntries.clear();   // marked dead: they go with the dead at frame end
    c->EndLife();
}

void World::DestroyLater(GameObject* object, float seconds) {
    laterDestroys.push_back({Ref<GameObject>(object), gameTime + seconds});
}

// ---- delayed calls ----

void World::InsertCall(const CallKey& key, Call call) {
    if (Component* c = call.owner.Get()) c->callKeys.push_back(key);
    calls.emplace(key, std::move(call));
}

void World::EraseCall(std::map<CallKey, Call>::iterator it) {
    if (Component* c = it->second.owner.Get()) {
        auto& keys = c->callKeys;
        if (auto k = std::find(keys.begin(), keys.end(), it->first); k != keys.end()) keys.erase(k);
    }
    calls.erase(it);
}

void World::ArmCall(Component* c, const std::string& method, float delay, float repeat) {
    if (!c || c->destroyed) return;
    if (!c->HasMethod(method)) {
        Log::Error("Component::Invoke: no method '" + method + "' on " + (c->owner ? c->owner->name : std::string("?")) +
                   "; register it with RegisterMethod before arming a call");
        return;
    }
    InsertCall({gameTime + double(std::max(delay, 0.0f)), nextSeq++}, Call{Ref<Component>(c), method, repeat});
}

void World::CancelCalls(Component* c, const std::string* method) {
    auto& keys = c->callKeys;
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [&](const CallKey& key) {
                                  auto it = calls.find(key);
                                  if (it == calls.end()) return true;
                                  if (method && it->second.method != *method) return false;
                                  calls.erase(it);
                                  return true;
                              }),
               keys.end());
}

bool World::HasCall(const Component* c, const std::string& method) const {
    return std::any_of(c->callKeys.begin(), c->callKeys.end(), [&](const CallKey& key) {
        auto it = calls.find(key);
        return it != calls.end() && it->second.method == method && it->second.owner;
    });
}

void World::RunDueCalls() {
    // Only the calls due when this step begins may fire now; a call armed
    // during it waits a frame, so a call that re-arms itself with no delay
    // cannot spin. The queue's order makes them a prefix.
    std::vector<CallKey> due;
    for (auto it = calls.begin(); it != calls.end() && it->first.first <= gameTime + kTimeSlack; ++it)
        due.push_back(it->first);
    for (const CallKey& key : due) {
        auto it = calls.find(key);
        if (it == calls.end()) continue;   // an earlier call cancelled it
        Call call = it->second;
        EraseCall(it);                     // off the queue first: the call may re-arm or destroy
        // A hidden object's calls still fire (a panel that slid out closes by
        // one); only death drops them.
        Component* c = call.owner.Get();
        if (!c) continue;
        if (call.repeat > 0) InsertCall({key.first + call.repeat, nextSeq++}, call);
        c->CallMethod(call.method);
    }
}

// ---- routines ----

int World::StartRoutine(Component* c, Routine routine) {
    if (!c || c->destroyed || routine.Done()) return 0;
    auto entry = std::make_unique<RoutineEntry>();
    RoutineEntry& e = *entry;
    e.id = nextRoutineId++;
    e.owner = Ref<Component>(c);
    e.handle = routine.Release();
    routines.push_back(std::move(entry));
    c->routineEntries.push_back(&e);
    ResumeRoutine(e);   // entries stay in place, so `e` outlives routines it starts
    return e.id;
}

void World::ResumeRoutine(RoutineEntry& e) {
    Routine::Handle h = e.handle;
    h.resume();
    if (h.done()) {
        MarkDead(e);
        return;
    }
    RoutineWait& w = h.promise().wait;
    e.kind = w.kind;
    e.due = gameTime + double(w.seconds);   // measured from the frame it paused in
    e.armedFrame = frameCount;
    e.until = std::move(w.until);
    w = RoutineWait{};
}

void World::MarkDead(RoutineEntry& e) {
    e.dead = true;
    anyRoutineDead = true;
}

void World::StopRoutines(Component* c, int id) {
    for (RoutineEntry* e : c->routineEntries)
        if (id < 0 || e->id == id) MarkDead(*e);
}

void World::StopRoutinesOf(const GameObject* object) {
    for (auto& c : object->components) StopRoutines(c.get(), -1);
}

void World::RunDueRoutines() {
    // Routines started from here are appended and wait for the next frame.
    const size_t count = routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *routines[i];
        if (e.dead) continue;
        if (!e.owner) { MarkDead(e); continue; }
        bool due = false;
        switch (e.kind) {
            case RoutineWait::Kind::Seconds: due = gameTime + kTimeSlack >= e.due; break;
            case RoutineWait::Kind::NextFrame: due = frameCount > e.armedFrame; break;
            case RoutineWait::Kind::Until: {
                std::function<bool()> until = std::move(e.until);
                due = !until || until();
                if (!due) e.until = std::move(until);   // asked again next frame
                break;
            }
            case RoutineWait::Kind::None: due = true; break;
        }
        // `until` may have run game code that stopped this routine.
        if (due && !e.dead && e.owner) ResumeRoutine(e);
    }
}

void World::FreeDeadRoutines() {
    if (!anyRoutineDead) return;
    anyRoutineDead = false;
    for (auto& e : routines) {
        if (!e->dead) continue;
        if (e->handle) e->handle.destroy();
        e->handle = {};
        if (Component* c = e->owner.Get()) {   // a dead component's list is already empty
            auto& own = c->routineEntries;
            own.erase(std::remove(own.begin(), own.end(), e.get()), own.end());
        }
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const auto& e) { return e->dead; }),
                   routines.end());
}

// ---- the frame ----

void World::RunPendingStarts() {
    std::vector<Component*> batch;
    batch.swap(pendingStarts);
    for (Component* c : batch) {
        c->startQueued = false;
        if (c->destroyed || c->started) continue;
        if (!c->IsActiveAndEnabled()) continue;   // queued again when it is enabled
        c->started = true;
        c->Start();
    }
}

void World::RunUpdates() {
    const size_t n = updaters.size();   // those added meanwhile wait for their start
    for (size_t i = 0; i < n; ++i) {
        Component* c = updaters[i];
        if (c->started && !c->destroyed && c->enabled && c->owner->ActiveInHierarchy()) c->Update();
    }
}

void World::RunLatePhase() {
    const size_t n = lateUpdaters.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters[i];
        if (c->started && !c->destroyed && c->enabled && c->owner->ActiveInHierarchy()) c->LateUpdate();
    }
}

void World::FreeDestroyed() {
    FreeDeadRoutines();
    if (!anyDestroyed) return;
    anyDestroyed = false;
    auto dead = [](Component* c) { return c->destroyed; };
    for (auto* list : {&updaters, &lateUpdaters})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    pendingStarts.erase(std::remove_if(pendingStarts.begin(), pendingStarts.end(), dead), pendingStarts.end());
    RootList();   // the lists let go of the dead before they are freed
    for (auto& o : owned) {
        if (o->destroyed) continue;
        o->Kids();
        auto& cs = o->components;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed; }), cs.end());
    }
    owned.erase(std::remove_if(owned.begin(), owned.end(), [](auto& o) { return o->destroyed; }), owned.end());
}

void World::LoadRequestedScene() {
    if (pendingLoad.empty()) return;
    std::string name = std::move(pendingLoad);
    pendingLoad.clear();
    const SceneEntry* scene = FindScene(name);
    if (!scene) {
        Log::Error("Scenes::Load: no scene named '" + name + "'; register it with Scenes::Register");
        return;
    }
    SceneBuilder builder = scene->builder;
    int index = scene->index;
    // Everything that does not outlive the load goes, on-destroy included,
    // before the next scene builds anything.
    DestroyRoots(true);
    laterDestroys.erase(std::remove_if(laterDestroys.begin(), laterDestroys.end(), [](auto& l) { return !l.target; }),
                        laterDestroys.end());
    FreeDestroyed();
    sceneName = name;
    sceneIndex = index;
    if (builder) builder();
}

void World::Step(float stepDt) {
    ++frameCount;
    unscaledDt = stepDt;
    realTime += stepDt;
    dt = stepDt * timeScale;
    gameTime += dt;

    if (backend) {
        backend->PollInput(Input::State());
        Input::SpreadQuickTaps();
    }
    GameThread::RunDue();     // what other threads and callbacks handed over
    RunPendingStarts();       // every start pending at frame begin, before any update
    RunUpdates();             // creation order
    RunLatePhase();           // grid rebuilds and the like
    RunDueCalls();
    RunDueRoutines();
    RunLaterDestroys();
    FreeDestroyed();          // handlers may have destroyed their own widgets
    LoadRequestedScene();
    if (backend) backend->Render();
}

void World::RunLaterDestroys() {
    for (size_t i = 0; i < laterDestroys.size(); ++i)
        if (laterDestroys[i].due <= gameTime + kTimeSlack)
            if (GameObject* o = laterDestroys[i].target.Get()) DestroyObject(o);
    laterDestroys.erase(std::remove_if(laterDestroys.begin(), laterDestroys.end(),
                                       [&](auto& l) { return !l.target || l.due <= gameTime + kTimeSlack; }),
                        laterDestroys.end());
}

void World::RunFrames(int count, float stepDt) {
    for (int i = 0; i < count; ++i) Step(stepDt);
}

}  // namespace engine
