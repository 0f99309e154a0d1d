#include "engine/World.h"

#include <algorithm>

#include "engine/Backend.h"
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
    Log::Error("no scene with build index " + std::to_string(buildIndex));
}
const std::string& Scenes::Current() { return World::Get().SceneName(); }
int Scenes::CurrentIndex() { return World::Get().SceneIndex(); }

void Templates::Register(const std::string& path, TemplateFactory factory) { TemplateTable()[path] = std::move(factory); }
bool Templates::Exists(const std::string& path) { return TemplateTable().count(path) != 0; }
void Templates::Clear() { TemplateTable().clear(); }

GameObject* Templates::Instantiate(const std::string& path, Vec3 position, GameObject* parent) {
    auto it = TemplateTable().find(path);
    if (it == TemplateTable().end()) {
        Log::Error("no template at " + path);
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
    for (auto& r : w.routines) if (r.handle) r.handle.destroy();
    w.routines.clear();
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

void World::Register(GameObject*, std::unique_ptr<GameObject> object) { owned.push_back(std::move(object)); }
void World::AddRoot(GameObject* object) { roots.push_back(object); }
void World::RemoveRoot(GameObject* object) { roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end()); }
void World::Track(Component* c) { if (c) components.push_back(c); }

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
    for (auto* child : o->children) kids.emplace_back(child);
    for (auto& k : kids)
        if (GameObject* child = k.Get(); child && child->activeSelf && child->parent == o)
            PropagateActivation(child, nowActive);
}

void World::DestroyTree(GameObject* o) {
    if (o->destroyed) return;
    o->destroyed = true;
    anyDestroyed = true;
    std::vector<GameObject*> kids = o->children;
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
    if (o->parent) {
        auto& sib = o->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
    } else {
        RemoveRoot(o);
    }
    DestroyTree(o);
}

void World::DestroyRoots(bool keepPersistent) {
    for (int round = 0;; ++round) {
        std::vector<GameObject*> doomed;
        for (auto* r : roots)
            if (!keepPersistent || !r->persistent) doomed.push_back(r);
        if (doomed.empty()) return;
        if (round == kDestroyRounds) {
            Log::Error("objects keep appearing while the scene " + sceneName + " goes; " +
                       std::to_string(doomed.size()) + " left");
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
    c->EndLife();
}

void World::DestroyLater(GameObject* object, float seconds) {
    laterDestroys.push_back({Ref<GameObject>(object), gameTime + seconds});
}

// ---- delayed calls ----

void World::ArmCall(Component* c, const std::string& method, float delay, float repeat) {
    if (!c || c->destroyed) return;
    if (!c->HasMethod(method)) {
        Log::Error("delayed call of unknown method " + method + " on " + (c->owner ? c->owner->name : std::string("?")));
        return;
    }
    Call call{Ref<Component>(c), c, method, gameTime + double(std::max(delay, 0.0f)), repeat, nextSeq++};
    // After every call due at or before this one: ties keep arming order.
    auto at = std::upper_bound(calls.begin(), calls.end(), call.due,
                               [](double due, const Call& k) { return due < k.due; });
    calls.insert(at, std::move(call));
}

void World::CancelCalls(const Component* c, const std::string* method) {
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [&](const Call& k) { return k.raw == c && (!method || k.method == *method); }),
                calls.end());
}

bool World::HasCall(const Component* c, const std::string& method) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& k) { return k.raw == c && k.method == method && k.owner; });
}

void World::RunDueCalls() {
    // Only calls armed before this step may fire now; the rest wait a frame,
    // so a call that re-arms itself with no delay cannot spin.
    const std::uint64_t cutoff = nextSeq;
    for (;;) {
        auto it = std::find_if(calls.begin(), calls.end(), [&](const Call& k) { return k.seq < cutoff && k.due <= gameTime + kTimeSlack; });
        if (it == calls.end()) break;
        Call call = std::move(*it);
        calls.erase(it);                 // off the queue first: the call may re-arm or destroy
        // A hidden object's calls still fire (a panel that slid out closes by
        // one); only death drops them.
        Component* c = call.owner.Get();
        if (!c) continue;
        if (call.repeat > 0) {
            Call again = call;
            again.due = call.due + call.repeat;
            again.seq = nextSeq++;
            auto at = std::upper_bound(calls.begin(), calls.end(), again.due,
                                       [](double due, const Call& k) { return due < k.due; });
            calls.insert(at, std::move(again));
        }
        c->CallMethod(call.method);
    }
}

// ---- routines ----

int World::StartRoutine(Component* c, Routine routine) {
    if (!c || c->destroyed || routine.Done()) return 0;
    RoutineEntry e;
    e.id = nextRoutineId++;
    e.owner = Ref<Component>(c);
    e.raw = c;
    e.handle = routine.Release();
    routines.push_back(std::move(e));
    int id = routines.back().id;
    ResumeRoutine(routines.size() - 1);
    return id;
}

void World::ResumeRoutine(size_t index) {
    Routine::Handle h = routines[index].handle;
    int id = routines[index].id;
    h.resume();
    // The routine may have started others: find our entry again.
    auto it = std::find_if(routines.begin(), routines.end(), [&](const RoutineEntry& r) { return r.id == id; });
    if (it == routines.end()) return;
    if (h.done()) {
        it->dead = true;
        return;
    }
    RoutineWait& w = h.promise().wait;
    it->kind = w.kind;
    it->due = gameTime + double(w.seconds);   // measured from the frame it paused in
    it->armedFrame = frameCount;
    it->until = std::move(w.until);
    w = RoutineWait{};
}

void World::StopRoutines(const Component* c, int id) {
    for (auto& r : routines)
        if (r.raw == c && (id < 0 || r.id == id)) r.dead = true;   // freed at frame end: it may be running now
}

void World::StopRoutinesOf(const GameObject* object) {
    for (auto& r : routines)
        if (Component* c = r.owner.Get(); c && c->owner == object) r.dead = true;
}

void World::RunDueRoutines() {
    std::vector<int> ids;
    for (auto& r : routines) if (!r.dead) ids.push_back(r.id);
    for (int id : ids) {
        auto it = std::find_if(routines.begin(), routines.end(), [&](const RoutineEntry& r) { return r.id == id; });
        if (it == routines.end() || it->dead) continue;
        if (!it->owner) { it->dead = true; continue; }
        bool due = false;
        std::function<bool()> until;
        switch (it->kind) {
            case RoutineWait::Kind::Seconds: due = gameTime + kTimeSlack >= it->due; break;
            case RoutineWait::Kind::NextFrame: due = frameCount > it->armedFrame; break;
            case RoutineWait::Kind::Until:
                // Called from outside the list: it may start routines and so move the list.
                until = std::move(it->until);
                due = !until || until();
                break;
            case RoutineWait::Kind::None: due = true; break;
        }
        // `until` may have run game code; look the entry up again.
        it = std::find_if(routines.begin(), routines.end(), [&](const RoutineEntry& r) { return r.id == id; });
        if (!due && until && it != routines.end()) it->until = std::move(until);   // asked again next frame
        if (due && it != routines.end() && !it->dead && it->owner) ResumeRoutine(size_t(it - routines.begin()));
    }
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
    const size_t n = components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components[i];
        if (c->started && !c->destroyed && c->enabled && c->owner->ActiveInHierarchy()) c->Update();
    }
}

void World::RunLatePhase() {
    const size_t n = components.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components[i];
        if (c->started && !c->destroyed && c->enabled && c->owner->ActiveInHierarchy()) c->LateUpdate();
    }
}

void World::FreeDestroyed() {
    for (auto& r : routines)
        if (r.dead && r.handle) { r.handle.destroy(); r.handle = {}; }
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const RoutineEntry& r) { return r.dead; }), routines.end());
    if (!anyDestroyed) return;
    anyDestroyed = false;
    calls.erase(std::remove_if(calls.begin(), calls.end(), [](const Call& k) { return !k.owner; }), calls.end());
    auto dead = [](Component* c) { return c->destroyed; };
    components.erase(std::remove_if(components.begin(), components.end(), dead), components.end());
    pendingStarts.erase(std::remove_if(pendingStarts.begin(), pendingStarts.end(), dead), pendingStarts.end());
    for (auto& o : owned) {
        if (o->destroyed) continue;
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
        Log::Error("no scene named " + name);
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
    RunPendingStarts();       // every start pending at frame begin, before any update
    RunUpdates();             // creation order
    RunLatePhase();           // grid rebuilds and the like
    RunDueCalls();
    RunDueRoutines();
    for (size_t i = 0; i < laterDestroys.size(); ++i)
        if (laterDestroys[i].due <= gameTime + kTimeSlack)
            if (GameObject* o = laterDestroys[i].target.Get()) DestroyObject(o);
    laterDestroys.erase(std::remove_if(laterDestroys.begin(), laterDestroys.end(),
                                       [&](auto& l) { return !l.target || l.due <= gameTime + kTimeSlack; }),
                        laterDestroys.end());
    FreeDestroyed();          // handlers may have destroyed their own widgets
    LoadRequestedScene();
    if (backend) backend->Render();
}

void World::RunFrames(int count, float stepDt) {
    for (int i = 0; i < count; ++i) Step(stepDt);
}

}  // namespace engine
