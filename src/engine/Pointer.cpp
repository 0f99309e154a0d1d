/*
 * Turns mouse button 0 and pointer movement into press, click and drag calls on the object whose
 * collider was hit. Update picks when the button goes down and remembers the object and collider;
 * drags and the release then go to that object wherever the pointer is. Handlers may change the
 * tree during a call, so the remembered targets are weak handles, read again after handlers have
 * run.
 */
#include "engine/Pointer.h"

#include <vector>

#include "engine/Input.h"
#include "engine/World.h"

namespace engine {

namespace {

// The handlers on an object, as handles: a handler may destroy the next one.
std::vector<Ref<Component>> HandlersOf(GameObject* object) {
    std::vector<Ref<Component>> out;
    for (Component* c : object->GetComponents<Component>())
        if (dynamic_cast<PointerHandler*>(c)) out.emplace_back(c);
    return out;
}

template <class F>
void ForEachHandler(GameObject* object, F&& f) {
    // The list is fixed before the first call, so a handler added during the pass is not called in
    // it. One destroyed or disabled by an earlier handler is skipped.
    for (const Ref<Component>& ref : HandlersOf(object))
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) f(*dynamic_cast<PointerHandler*>(c));
}

// Visits a parent before its children, and an inactive object hides its whole subtree. Pick relies
// on this order to settle ties.
template <class F>
void WalkActive(GameObject* object, F& f) {
    if (object->IsDestroyed() || !object->ActiveSelf()) return;
    f(object);
    for (GameObject* child : object->Children()) WalkActive(child, f);
}

}  // namespace

// ---- PointerListener ----

PointerListener* PointerListener::Get(GameObject* object) {
    if (!object) return nullptr;
    if (auto* l = object->GetComponent<PointerListener>()) return l;
    return object->AddComponent<PointerListener>();
}

void PointerListener::OnPointerPress(bool down, const PointerEvent&) {
    if (auto handler = onPress) handler(gameObject(), down);   // a copy: the handler may replace itself
}

void PointerListener::OnPointerClick(const PointerEvent&) {
    if (auto handler = onClick) handler(gameObject());
}

// ---- EventCamera ----

EventCamera* EventCamera::Current() {
    EventCamera* found = nullptr;
    auto visit = [&](GameObject* o) {
        if (found) return;
        if (auto* e = o->GetComponent<EventCamera>(); e && e->IsEnabled()) found = e;
    };
    const std::vector<GameObject*> roots = World::Get().Roots();
    for (GameObject* r : roots) WalkActive(r, visit);
    return found;
}

// Without a camera on the object, the screen point is returned unchanged.
Vec2 EventCamera::ScreenToWorld(Vec2 screen) const {
    const Camera* cam = gameObject()->GetComponent<Camera>();
    return cam ? cam->ScreenToWorldPoint(screen).XY() : screen;
}

BoxCollider* EventCamera::Pick(Vec2 screen) const {
    const Camera* cam = gameObject()->GetComponent<Camera>();
    if (!cam) return nullptr;
    Ray ray = cam->ScreenPointToRay(screen);
    // Pulls the start back along z: with rayDepth 1000, an origin at z = -10 moves to -1010 and
    // the ray is tested over 2000 units.
    ray.origin.z -= rayDepth;
    BoxCollider* best = nullptr;
    float bestDistance = 0;
    auto visit = [&](GameObject* o) {
        if (!cam->Shows(o->EffectiveLayer())) return;
        for (BoxCollider* box : o->GetComponents<BoxCollider>()) {
            float d = 0;
            if (box->Raycast(ray, 2 * rayDepth, &d) && (!best || d <= bestDistance)) {
                best = box;
                bestDistance = d;
            }
        }
    };
    const std::vector<GameObject*> roots = World::Get().Roots();
    for (GameObject* r : roots) WalkActive(r, visit);
    return best;
}

void EventCamera::Update() {
    PointerEvent e;
    e.screen = Input::MousePosition();
    e.world = ScreenToWorld(e.screen);

    if (Input::GetMouseButtonDown(0)) {
        // A press still held here never saw its release, so it ends without a click before the new
        // one begins.
        if (pressedObject) EndPress(e, false);
        BoxCollider* hit = Pick(e.screen);
        // Stored before the handlers run, so Pressed() is already right inside them, and a handler
        // that disables this camera ends the press through OnDisable.
        pressedCollider = hit;
        pressedObject = hit ? hit->gameObject() : nullptr;
        lastWorld = e.world;
        if (hit) ForEachHandler(hit->gameObject(), [&](PointerHandler& h) { h.OnPointerPress(true, e); });
        return;
    }
    if (!pressedObject) return;
    if (Input::GetMouseButtonUp(0)) {
        EndPress(e, true);
    } else if (!Input::GetMouseButton(0)) {
        EndPress(e, false);   // the input was reset under the press: no click
    } else if (!(e.world == lastWorld)) {
        Drag(e);
    }
}

void EventCamera::OnDisable() {
    PointerEvent e;
    e.screen = Input::MousePosition();
    e.world = ScreenToWorld(e.screen);
    if (pressedObject) EndPress(e, false);
}

// Sends the release to the pressed object, then the click if it is allowed and the release lands
// on the same collider.
void EventCamera::EndPress(const PointerEvent& e, bool mayClick) {
    GameObject* object = pressedObject.Get();
    Ref<BoxCollider> collider = pressedCollider;
    pressedObject.Reset();   // first, so that a handler's press starts clean
    pressedCollider.Reset();
    if (!object) return;
    Ref<GameObject> keep = object;
    ForEachHandler(object, [&](PointerHandler& h) { h.OnPointerPress(false, e); });
    // The release handlers may have destroyed the object or its collider; both handles then read
    // empty and there is no click.
    if (!mayClick || !keep || !collider) return;
    // Picked after the release handlers, so a widget they moved or hid is judged by its new state.
    if (Pick(e.screen) != collider.Get()) return;
    ForEachHandler(keep.Get(), [&](PointerHandler& h) { h.OnPointerClick(e); });
}

void EventCamera::Drag(const PointerEvent& moved) {
    PointerEvent e = moved;
    // From (10, 5) to (13, 5) the delta is (3, 0). The new point is stored before the handlers
    // run, so the next drag starts from it.
    e.delta = moved.world - lastWorld;
    lastWorld = moved.world;
    Ref<GameObject> o = pressedObject;
    while (GameObject* object = o.Get()) {
        bool taken = false;
        // Once one handler takes the drag, the remaining ones on the same object are not asked
        // either.
        ForEachHandler(object, [&](PointerHandler& h) { taken = taken || h.OnPointerDrag(e); });
        if (taken) return;
        object = o.Get();   // a handler may have destroyed it
        o = object ? object->Parent() : nullptr;
    }
}

}  // namespace engine
