#pragma once
// The world: every live object, the frame loop, game and real time, delayed
// calls, routines, scenes and templates. One instance for the process.
//
// Frame order (Step):
//   poll input -> pending starts -> updates (creation order) -> late phase
//   -> due delayed calls -> due routines -> free destroyed -> requested scene
//   load -> render
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Backend;

class Time {
public:
    static float  DeltaTime();            // game seconds of this frame (step x time scale)
    static float  UnscaledDeltaTime();
    static double GameTime();             // game seconds since start
    static double RealTime();             // real seconds since start; the scale does not touch it
    static float  TimeScale();
    static void   SetTimeScale(float scale);   // 0 pauses game time
    static long   FrameCount();
};

using SceneBuilder = std::function<void()>;
using TemplateFactory = std::function<GameObject*()>;

class Scenes {
public:
    static void Register(const std::string& name, int buildIndex, SceneBuilder builder);
    static bool Exists(const std::string& name);
    static bool Exists(int buildIndex);
    static void Clear();
    // Loads at the end of the current frame; repeating the request is harmless,
    // the last request of a frame wins, and an empty name withdraws it.
    static void Load(const std::string& name);
    static void Load(int buildIndex);
    static const std::string& Current();   // name of the loaded scene ("" before the first)
    static int CurrentIndex();
};

// Object templates by resource path ("Head/Head001", "Magic/...").
class Templates {
public:
    static void Register(const std::string& path, TemplateFactory factory);
    static bool Exists(const std::string& path);
    static void Clear();
    // A new object from the template at a world position under `parent`;
    // nullptr and a log line for an unknown path.
    static GameObject* Instantiate(const std::string& path, Vec3 position = {}, GameObject* parent = nullptr);
};

namespace detail {
struct RoutineEntry {
    int id = 0;
    Ref<Component> owner;
    Routine::Handle handle;
    RoutineWait::Kind kind = RoutineWait::Kind::None;
    double due = 0;
    long armedFrame = 0;
    std::function<bool()> until;
    bool dead = false;                 // stopped or done; freed at frame end, for it may be running now
};
}  // namespace detail

class World {
public:
    static World& Get();
    // Destroys everything (persistent objects too), clears registries' state
    // of time, calls and routines; scenes and templates stay registered.
    static void ResetForTests();

    void SetBackend(Backend* backend) { this->backend = backend; }
    Backend* GetBackend() const { return backend; }

    void Step(float unscaledDt);          // one frame
    void RunFrames(int count, float dt);  // count frames of dt each

    const std::vector<GameObject*>& Roots() const { return RootList(); }   // the top of the tree, in order
    int LiveObjectCount() const;          // for tests and benchmarks

private:
    friend class GameObject;
    friend class Component;
    friend class Time;
    friend class Scenes;
    friend void Destroy(GameObject* object);
    friend void Destroy(Component* component);
    friend void Destroy(GameObject* object, float seconds);

    World() = default;

    // ---- plumbing of GameObject and Component ----
    void Register(std::unique_ptr<GameObject> owned);
    void AddRoot(GameObject* object);
    void RemoveRoot(GameObject* object);
    void Track(Component* c, bool updates, bool lateUpdates);
    void QueueStart(Component* c);
    void PropagateActivation(GameObject* object, bool nowActive);   // callbacks of a subtree that flipped
    void DestroyObject(GameObject* object);
    void DestroyComponent(Component* c);
    void DestroyLater(GameObject* object, float seconds);

    void ArmCall(Component* c, const std::string& method, float delay, float repeat);
    void CancelCalls(Component* c, const std::string* method);   // method null: all of them
    bool HasCall(const Component* c, const std::string& method) const;
    int  StartRoutine(Component* c, Routine routine);
    void StopRoutines(Component* c, int id);   // id -1: all of them
    void StopRoutinesOf(const GameObject* object);

    void RequestLoad(const std::string& name) { pendingLoad = name; }

    // Destroyed roots leave the list when it is next read, as children do.
    std::vector<GameObject*>& RootList() const {
        if (deadRoots) DropDeadRoots();
        return roots;
    }
    void DropDeadRoots() const;

    // ---- the frame ----
    void RunPendingStarts();
    void RunUpdates();
    void RunLatePhase();
    void RunDueCalls();
    void RunDueRoutines();
    void RunLaterDestroys();
    void FreeDestroyed();
    void FreeDeadRoutines();
    void LoadRequestedScene();
    void DestroyTree(GameObject* object);
    void DestroyRoots(bool keepPersistent);   // and what their on-destroys make

    // Delayed calls sit in one queue by due time, then arming order; each
    // component also lists the keys of its own. Routines stay in start order,
    // and in place until freed at frame end; each component lists its own too.
    using CallKey = detail::CallKey;
    using RoutineEntry = detail::RoutineEntry;
    struct Call {
        Ref<Component> owner;
        std::string method;
        float repeat = -1;                 // < 0: once
    };
    struct LaterDestroy { Ref<GameObject> target; double due; };

    void InsertCall(const CallKey& key, Call call);
    void EraseCall(std::map<CallKey, Call>::iterator it);
    void ResumeRoutine(RoutineEntry& entry);
    void MarkDead(RoutineEntry& entry);

    Backend* backend = nullptr;
    std::vector<std::unique_ptr<GameObject>> owned;   // creation order
    mutable std::vector<GameObject*> roots;   // read through RootList()
    mutable int deadRoots = 0;
    // Creation order; only the components with an Update (LateUpdate) of their own.
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> pendingStarts;
    std::map<CallKey, Call> calls;
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::vector<LaterDestroy> laterDestroys;
    std::uint64_t nextSeq = 0;
    int nextRoutineId = 1;
    bool anyDestroyed = false;
    bool anyRoutineDead = false;
    std::string pendingLoad;
    std::string sceneName;
    int sceneIndex = -1;

    // Time, read through engine::Time.
    float  dt = 0, unscaledDt = 0, timeScale = 1;
    double gameTime = 0, realTime = 0;
    long   frameCount = 0;
};

}  // namespace engine
