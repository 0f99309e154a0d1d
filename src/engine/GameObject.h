#pragma once
// Objects and components. A scene is a tree of GameObjects; behaviour lives in
// Components attached to them. Only World calls the lifecycle callbacks.
//
// Destroy takes effect at once: the target gets no further callback, leaves
// its parent's children and every look-up, and its Refs read empty. Its memory
// is freed at frame end, so a handler may destroy its own object and finish.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class World;

namespace detail {
struct RoutineEntry;                                  // World's record of a running routine
using CallKey = std::pair<double, std::uint64_t>;     // a delayed call's due time and arming order
}  // namespace detail

class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);                  // on-enable / on-disable at once
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }

    // Delayed calls of this component's own registered methods, on game time.
    // They fire in the first frame at or after the due time, in due order and
    // then arming order, also while the object is inactive or the component
    // disabled; they are dropped when the component or its object dies.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();                          // every call this component armed
    bool IsInvoking(const std::string& method) const;

    // Runs the routine now up to its first co_await. Returns an id for StopRoutine.
    int  StartRoutine(Routine routine);
    void StopRoutine(int id);
    void StopAllRoutines();

    // Calls a registered method by name now; false when there is none.
    bool CallMethod(const std::string& method, const std::any& arg = {});
    bool HasMethod(const std::string& method) const { return methods.count(method) != 0; }

protected:
    Component() = default;

    // Methods reachable by name (delayed calls and messages).
    void RegisterMethod(const std::string& name, std::function<void()> fn);
    void RegisterMethodWithArg(const std::string& name, std::function<void(const std::any&)> fn);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool enabledCalled = false;   // between on-enable and on-disable
    bool started = false;
    bool startQueued = false;
    bool destroyed = false;
    std::unordered_map<std::string, std::function<void(const std::any&)>> methods;
    // Its own delayed calls and routines, so that a cancel, a stop or a death
    // touches only these and not every one in the world.
    std::vector<detail::CallKey> callKeys;
    std::vector<detail::RoutineEntry*> routineEntries;
};

class GameObject : public Object {
public:
    // A new active object at the origin of its parent (a root when parent is null).
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    // 0..31; cameras show the layers in their mask. kInheritLayer (the default) takes its
    // parent's, so whatever is made under a field or a display belongs to it; a root's is 0.
    static constexpr int kInheritLayer = -1;
    int layer = kInheritLayer;
    int EffectiveLayer() const;

    // Transform. Rotation is in degrees about z; a negative x scale mirrors.
    Vec3  localPosition;
    float localRotation = 0;
    Vec3  localScale{1, 1, 1};

    Vec3  Position() const;              // world position
    void  SetPosition(Vec3 world);
    Vec3  LossyScale() const;
    float Rotation() const;
    Vec3  TransformPoint(Vec3 local) const;
    Vec3  InverseTransformPoint(Vec3 world) const;

    // Side views: this object's local z orders it among the parts of its figure (the
    // nearest ancestor that is no such part; less z is drawn in front) and lifts nothing.
    bool zIsLayer = false;

    GameObject* Parent() const { return parent; }
    // keepWorldPosition keeps the world place, scale and rotation, the local ones changing.
    void SetParent(GameObject* newParent, bool keepWorldPosition = false);
    int  ChildCount() const { return int(Kids().size()); }
    GameObject* GetChild(int index) const;          // nullptr out of range
    GameObject* FirstChild() const { return GetChild(0); }
    GameObject* FindChild(std::string_view path) const;  // direct child by name, or "a/b/c"
    const std::vector<GameObject*>& Children() const { return Kids(); }
    void SetSiblingIndex(int index);
    int  SiblingIndex() const;

    bool ActiveSelf() const { return activeSelf; }
    // Kept up to date by every change of an active flag, a parent or a death, so the
    // frame loop reads it once per component without walking up the tree.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), HasOwnUpdate<T>(), HasOwnLateUpdate<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (!c->destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (!c->destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : Kids())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Calls the named method on every live component that registered it.
    // No receiver is fine.
    void SendMessage(const std::string& method, const std::any& arg = {});

    // Keeps this (root) object and its subtree across scene loads.
    void DontDestroyOnLoad();
    bool OutlivesSceneLoad() const { return persistent; }

    // Look-ups over the loaded scene, active objects only.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    // Also inactive objects; for tools and tests.
    static GameObject* FindIncludingInactive(std::string_view name);

private:
    friend class World;
    friend class Component;
    GameObject() = default;

    void Attach(std::unique_ptr<Component> c, bool updates, bool lateUpdates);
    // Whether T has its own Update (LateUpdate): the frame loop visits only the components
    // that do, not hundreds of empty ones. Named in T's scope the member is Component's own
    // unless T or a base between replaced it; one we may not even name (a protected
    // override) is a replacement too.
    template <class T>
    static constexpr bool HasOwnUpdate() {
        if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else return true;
    }
    template <class T>
    static constexpr bool HasOwnLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else return true;
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : Kids()) child->CollectInChildren<T>(out, includeInactive);
    }

    // A destroyed child leaves `children` when the list is next read, or at
    // frame end: many deaths under one parent then cost one pass, not one each.
    std::vector<GameObject*>& Kids() const {
        if (deadChildren) DropDeadChildren();
        return children;
    }
    void DropDeadChildren() const;
    // Recomputes activeInHierarchy from the parent's and, where it flipped, the subtree's.
    // No callbacks: they come after, from World, reading values already right.
    void RefreshActiveInHierarchy();

    GameObject* parent = nullptr;
    mutable std::vector<GameObject*> children;   // read through Kids()
    mutable int deadChildren = 0;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = true;   // activeSelf, not destroyed, and so for every ancestor
    bool destroyed = false;
    bool persistent = false;
};

// Immediate destroy (see the top of this file). Null is ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys the object once `seconds` of game time have passed.
void Destroy(GameObject* object, float seconds);

}  // namespace engine
