/*
 * Keeps the tree of objects and runs the callbacks that follow from changes made to it. World owns
 * the objects, the root list, the delayed calls and the routines, and much here updates local
 * flags and then hands over to it. Objects own their components but hold parent and children as
 * plain pointers. When activity changes, the cached flags of the whole subtree are put right first
 * and World sends the callbacks afterwards, so a callback reads a settled tree. Callbacks may
 * destroy or disable what is being worked on, so state is tested again after them.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// ---- Component ----

bool Component::IsActiveAndEnabled() const {
    return !destroyed && enabled && owner && owner->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (destroyed || enabled == value) return;
    enabled = value;
    // On an inactive object, or before Awake, just the flag changes and no callback runs.
    if (!owner || !owner->ActiveInHierarchy() || !awoken) return;
    if (value) {
        // Set before the call, so that an OnEnable which disables its own component still gets the
        // matching OnDisable.
        enabledCalled = true;
        OnEnable();
        if (!started) World::Get().QueueStart(this);
    } else if (enabledCalled) {
        enabledCalled = false;
        OnDisable();
    }
}

// The -1 marks a call that does not repeat.
void Component::Invoke(const std::string& method, float delay) { World::Get().ArmCall(this, method, delay, -1); }
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    // A rate of zero or less is raised to a tiny positive one, so it stays a repeating call and is
    // not taken for the one-shot mark.
    World::Get().ArmCall(this, method, delay, rate > 0 ? rate : 0.0001f);
}
void Component::CancelInvoke(const std::string& method) { World::Get().CancelCalls(this, &method); }
void Component::CancelInvoke() { World::Get().CancelCalls(this, nullptr); }
bool Component::IsInvoking(const std::string& method) const { return World::Get().HasCall(this, method); }

int Component::StartRoutine(Routine routine) { return World::Get().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(int id) { World::Get().StopRoutines(this, id); }
void Component::StopAllRoutines() { World::Get().StopRoutines(this, -1); }

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) {
    // Wrapped to the common signature, so both kinds share one table; a message's argument is
    // dropped. Registering a name again replaces the earlier method.
    methods[name] = [fn = std::move(fn)](const std::any&) { fn(); };
}
void Component::RegisterMethodWithArg(const std::string& name, std::function<void(const std::any&)> fn) {
    methods[name] = std::move(fn);
}

bool Component::CallMethod(const std::string& method, const std::any& arg) {
    auto it = methods.find(method);
    if (it == methods.end()) return false;
    auto fn = it->second;   // the method may re-register itself
    fn(arg);
    return true;
}

// ---- GameObject ----

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    // The constructor is private, so make_unique cannot reach it. Ownership goes to World below
    // and `raw` stays usable.
    std::unique_ptr<GameObject> object(new GameObject());
    GameObject* raw = object.get();
    raw->name = std::move(name);
    World::Get().Register(std::move(object));
    // A destroyed parent counts as none, and the new object becomes a root.
    if (parent && !parent->destroyed) {
        raw->parent = parent;
        parent->children.push_back(raw);
        // No callbacks are due here, since the new object has no components yet.
        raw->activeInHierarchy = parent->activeInHierarchy;
    } else {
        World::Get().AddRoot(raw);
    }
    return raw;
}

// Takes ownership and runs the first callbacks in order: Awake, then OnEnable, with Start queued
// for later. The component is owned and tracked before Awake, so that Awake can already use its
// object and arm calls.
void GameObject::Attach(std::unique_ptr<Component> c, bool updates, bool lateUpdates) {
    Component* raw = c.get();
    raw->owner = this;
    components.push_back(std::move(c));
    World::Get().Track(raw, updates, lateUpdates);
    if (destroyed) {   // added from a dying object's on-destroy: it dies with it
        World::Get().DestroyComponent(raw);
        return;
    }
    // Under an inactive object `awoken` stays false and no callback runs yet.
    if (!ActiveInHierarchy()) return;
    raw->awoken = true;
    raw->Awake();
    // Awake may have destroyed or disabled the component, or switched its object off; OnEnable
    // must then not follow.
    if (raw->destroyed || !raw->enabled || !ActiveInHierarchy()) return;
    raw->enabledCalled = true;
    raw->OnEnable();
    if (!raw->destroyed) World::Get().QueueStart(raw);
}

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns x and y counterclockwise about z and keeps z: (1, 0) by 90 degrees gives (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

// Scales, turns, then moves, and repeats this in each ancestor. With scale 3, rotation 90 and
// position (10, 0, 0), local (2, 0, 0) becomes (6, 0, 0), (0, 6, 0) and at last (10, 6, 0).
Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec3 p = Rotate(local.Scaled(localScale), localRotation) + localPosition;
    return parent ? parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order, outermost ancestor first: (10, 6, 0) in the example
// there goes back to (2, 0, 0). An axis with scale 0 cannot be undone and gives 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition, -localRotation);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vec3 GameObject::Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }

void GameObject::SetPosition(Vec3 world) { localPosition = parent ? parent->InverseTransformPoint(world) : world; }

// Multiplied axis by axis up the tree, without regard to rotations in between.
Vec3 GameObject::LossyScale() const { return parent ? parent->LossyScale().Scaled(localScale) : localScale; }

// Angles are summed and not wrapped: 270 under a parent at 180 reads 450.
float GameObject::Rotation() const { return parent ? parent->Rotation() + localRotation : localRotation; }

void GameObject::SetParent(GameObject* newParent, bool keepWorldPosition) {
    if (destroyed || newParent == parent) return;
    // Walks up from the new parent; meeting this object means it would become its own ancestor,
    // and every walk up the tree would then run forever. Passing the object itself is caught too.
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == this) {
            Log::Error("GameObject::SetParent: '" + name + "' under '" + newParent->name +
                       "' would make a cycle; move the new parent out of its subtree first");
            return;
        }
    if (newParent && newParent->destroyed) return;
    // World values are worked out through the old parent, so they must be read before the link
    // changes.
    const Vec3 world = Position();
    const Vec3 worldScale = LossyScale();
    const float worldRotation = Rotation();
    bool wasActive = ActiveInHierarchy();
    if (parent) {
        auto& sib = parent->Kids();
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        World::Get().RemoveRoot(this);
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
    else World::Get().AddRoot(this);
    // The flags must be right before PropagateActivation runs callbacks at the end, which is also
    // why the transform is settled first.
    RefreshActiveInHierarchy();
    if (keepWorldPosition) {
        // Place, size and turn stay as they were on the screen: a horse freed from its
        // mirrored rider still faces the way it did.
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        auto div = [](float a, float b, float keep) { return b == 0 ? keep : a / b; };
        // Divides out the new parent's scale: a world x scale of -1 under a parent at 2 becomes
        // -0.5. Where the parent's scale is 0 no local value could restore it, so the old one
        // stays.
        localScale = {div(worldScale.x, parentScale.x, localScale.x), div(worldScale.y, parentScale.y, localScale.y),
                      div(worldScale.z, parentScale.z, localScale.z)};
        localRotation = worldRotation - (parent ? parent->Rotation() : 0.0f);
        SetPosition(world);
    }
    // Moving under an inactive parent (or out of one) changes the hierarchy state.
    if (bool nowActive = ActiveInHierarchy(); nowActive != wasActive) World::Get().PropagateActivation(this, nowActive);
}

void GameObject::DropDeadChildren() const {
    children.erase(std::remove_if(children.begin(), children.end(), [](const GameObject* c) { return c->destroyed; }),
                   children.end());
    deadChildren = 0;
}

GameObject* GameObject::GetChild(int index) const {
    const auto& kids = Kids();
    if (index < 0 || index >= int(kids.size())) return nullptr;
    return kids[size_t(index)];
}

// Takes one path part per round and steps into the first child of that name, inactive ones
// included. For "a/b" it finds a, then looks for b below it. It does not go back to try a second
// child named a.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* child : at->Kids())
            if (child->name == part) { next = child; break; }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object, and that counts as not found.
    return const_cast<GameObject*>(at == this ? nullptr : at);
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->Kids() : World::Get().RootList();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after the removal: in A, B, C, moving A to 2 gives B, C, A.
    // Out-of-range values go to the nearest end.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, this);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent ? parent->Kids() : World::Get().Roots();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

int GameObject::EffectiveLayer() const {
    for (const GameObject* o = this; o; o = o->parent)
        if (o->layer != kInheritLayer) return o->layer;
    // Reached when no object up to the root names a layer of its own.
    return 0;
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf && !destroyed && (!parent || parent->activeInHierarchy);
    if (now == activeInHierarchy) return;   // the subtree below was right and stays so
    activeInHierarchy = now;
    // The raw list: a dead child reads inactive either way, and dropping it here
    // would move a list a caller may be walking.
    for (GameObject* child : children) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (destroyed || activeSelf == value) return;
    bool parentActive = !parent || parent->activeInHierarchy;
    activeSelf = value;
    RefreshActiveInHierarchy();
    // Under an inactive parent nothing below changes its effective state, so no callbacks are due;
    // the new activeSelf counts once the parent is active.
    if (parentActive) World::Get().PropagateActivation(this, value);
}

void GameObject::SendMessage(const std::string& method, const std::any& arg) {
    // Receivers are gathered before any call, because a method may add components and move the
    // list. Refs read empty for those an earlier receiver destroyed, so these are skipped.
    std::vector<Ref<Component>> receivers;
    for (auto& c : components)
        if (!c->destroyed && c->HasMethod(method)) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.Get()) c->CallMethod(method, arg);
}

void GameObject::DontDestroyOnLoad() {
    // The mark is meant for a root, so a child is first detached, keeping its place, size and
    // turn.
    if (parent) SetParent(nullptr, true);
    persistent = true;
}

namespace {
// Tests an object before its children, depth first. ActiveSelf is enough because the walk starts
// at a root and does not enter inactive objects, so every ancestor has already passed.
GameObject* FindIn(GameObject* o, std::string_view name, bool includeInactive) {
    if (o->IsDestroyed() || (!includeInactive && !o->ActiveSelf())) return nullptr;
    if (o->name == name) return o;
    for (auto* child : o->Children())
        if (auto* hit = FindIn(child, name, includeInactive)) return hit;
    return nullptr;
}

// Adds matches in the same depth-first order, skipping an inactive object together with everything
// below it.
void CollectTagged(GameObject* o, std::string_view tag, std::vector<GameObject*>& out) {
    if (o->IsDestroyed() || !o->ActiveSelf()) return;
    if (o->tag == tag) out.push_back(o);
    for (auto* child : o->Children()) CollectTagged(child, tag, out);
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    auto roots = World::Get().Roots();
    // A slash makes it a path from a root: "a/b" is b directly under a root named a. If one such
    // root has no match, the next root of that name is tried.
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, nameOrPath.find('/'));
        std::string_view rest = nameOrPath.substr(nameOrPath.find('/') + 1);
        for (auto* r : roots)
            if (r->name == rootName && r->ActiveSelf())
                if (auto* hit = r->FindChild(rest); hit && hit->ActiveInHierarchy()) return hit;
        return nullptr;
    }
    for (auto* r : roots)
        if (auto* hit = FindIn(r, nameOrPath, false)) return hit;
    return nullptr;
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) {
    auto roots = World::Get().Roots();
    for (auto* r : roots)
        if (auto* hit = FindIn(r, name, true)) return hit;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    // The first in depth-first order when several objects share the tag.
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    auto roots = World::Get().Roots();
    for (auto* r : roots) CollectTagged(r, tag, out);
    return out;
}

void Destroy(GameObject* object) {
    // Null and already destroyed targets are dropped here, so destroying the same thing twice does
    // nothing the second time.
    if (object && !object->IsDestroyed()) World::Get().DestroyObject(object);
}
void Destroy(Component* component) {
    if (component && !component->IsDestroyed()) World::Get().DestroyComponent(component);
}
void Destroy(GameObject* object, float seconds) {
    if (object && !object->IsDestroyed()) World::Get().DestroyLater(object, seconds);
}

}  // namespace engine
