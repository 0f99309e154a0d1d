#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/World.h"

namespace engine {

namespace {
template <class T, class F>
void ForEachActive(GameObject* o, F&& f) {
    if (o->IsDestroyed() || !o->ActiveSelf()) return;
    for (T* c : o->GetComponents<T>())
        if (c->IsEnabled()) f(c);
    for (auto* child : o->Children()) ForEachActive<T>(child, f);
}

// Every camera alive. A placed sound asks for the main camera every frame, and a
// scene holds thousands of objects but a few cameras: the look-ups weigh these and
// read the tree as it stands at the call, so nothing kept here can go stale.
// Never freed: cameras still die in the world's own teardown at exit.
std::vector<Camera*>& Cameras() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// Sibling indexes from the root down: ordered as a depth-first walk of the scene
// meets the objects (an ancestor, a prefix, comes first).
std::vector<int> TreePlace(const GameObject* o) {
    std::vector<int> place;
    for (; o; o = o->Parent()) place.push_back(o->SiblingIndex());
    std::reverse(place.begin(), place.end());
    return place;
}

bool Live(const Camera* c) {
    return !c->IsDestroyed() && c->IsEnabled() && c->gameObject() && c->gameObject()->ActiveInHierarchy();
}
}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
    auto& all = Cameras();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Camera* Camera::Main() {
    Camera* found = nullptr;
    std::vector<int> foundPlace;
    for (Camera* c : Cameras()) {
        // An object counts by its first camera only.
        if (!Live(c) || c->gameObject()->tag != "MainCamera" || c->gameObject()->GetComponent<Camera>() != c) continue;
        if (!found) {
            found = c;
            continue;
        }
        if (foundPlace.empty()) foundPlace = TreePlace(found->gameObject());
        if (std::vector<int> place = TreePlace(c->gameObject()); place < foundPlace) {
            found = c;
            foundPlace = std::move(place);
        }
    }
    return found;
}

std::vector<Camera*> Camera::AllByDepth() {
    struct Placed {
        Camera* camera;
        std::vector<int> place;   // its object's
        int index;                // among its object's cameras
    };
    std::vector<Placed> placed;
    for (Camera* c : Cameras()) {
        if (!Live(c)) continue;
        auto mine = c->gameObject()->GetComponents<Camera>();
        placed.push_back({c, TreePlace(c->gameObject()), int(std::find(mine.begin(), mine.end(), c) - mine.begin())});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.place != b.place ? a.place < b.place : a.index < b.index;
    });
    std::vector<Camera*> out;
    out.reserve(placed.size());
    for (auto& p : placed) out.push_back(p.camera);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera::SidePlace Camera::SidePlaceOf(const GameObject& object) {
    const GameObject* figure = &object;
    float layer = 0;
    while (figure->zIsLayer && figure->Parent()) {
        layer += figure->localPosition.z;
        figure = figure->Parent();
    }
    const Vec3 p = figure->Position();
    return {p.y, p.z, layer};
}

float Camera::Aspect() const {
    float w = viewport.width * float(Screen::Width());
    float h = viewport.height * float(Screen::Height());
    return h > 0 ? w / h : 1.0f;
}

Rect Camera::WorldRect() const {
    Vec3 p = gameObject()->Position();
    float halfH = orthographicSize;
    float halfW = orthographicSize * Aspect();
    return {p.x - halfW, p.y - halfH, 2 * halfW, 2 * halfH};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 px) const {
    float vx = viewport.x * float(Screen::Width()), vy = viewport.y * float(Screen::Height());
    float vw = viewport.width * float(Screen::Width()), vh = viewport.height * float(Screen::Height());
    Rect r = WorldRect();
    float u = vw > 0 ? (px.x - vx) / vw : 0;
    float v = vh > 0 ? (px.y - vy) / vh : 0;
    return {r.x + u * r.width, r.y + v * r.height, gameObject()->Position().z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    float vx = viewport.x * float(Screen::Width()), vy = viewport.y * float(Screen::Height());
    float vw = viewport.width * float(Screen::Width()), vh = viewport.height * float(Screen::Height());
    Rect r = WorldRect();
    return {vx + (world.x - r.x) / r.width * vw, vy + (world.y - r.y) / r.height * vh};
}

Ray Camera::ScreenPointToRay(Vec2 px) const { return Ray{ScreenToWorldPoint(px), {0, 0, 1}}; }

Rect BoxCollider::WorldRectXY() const {
    GameObject* o = gameObject();
    Vec3 c = o->TransformPoint(center);
    Vec3 s = o->LossyScale();
    float w = std::fabs(size.x * s.x), h = std::fabs(size.y * s.y);
    return {c.x - w / 2, c.y - h / 2, w, h};
}

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float* distance) const {
    if (!IsActiveAndEnabled()) return false;
    GameObject* o = gameObject();
    Vec3 c = o->TransformPoint(center);
    float depthHalf = std::fabs(size.z * o->LossyScale().z) / 2;
    // Rays here run along +z (orthographic cameras): a hit is a point in the
    // box's xy rectangle with the box ahead of the origin.
    Rect r = WorldRectXY();
    if (ray.origin.x < r.x || ray.origin.x > r.XMax() || ray.origin.y < r.y || ray.origin.y > r.YMax()) return false;
    float front = c.z - depthHalf - ray.origin.z;
    float back = c.z + depthHalf - ray.origin.z;
    if (back < 0) return false;
    float d = std::max(front, 0.0f);
    if (d > maxDistance) return false;
    if (distance) *distance = d;
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit* hit) {
    RaycastHit best;
    bool found = false;
    auto roots = World::Get().Roots();
    for (auto* r : roots)
        ForEachActive<BoxCollider>(r, [&](BoxCollider* c) {
            float d = 0;
            if (c->Raycast(ray, maxDistance, &d) && (!found || d < best.distance)) {
                best = {c, d};
                found = true;
            }
        });
    if (found && hit) *hit = best;
    return found;
}

}  // namespace engine
