#pragma once
// Orthographic cameras in design units, box colliders and ray casts from a
// camera. A 640x480 screen through a camera of orthographic size 240 maps one
// pixel to one unit.
#include <vector>

#include "engine/GameObject.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};   // cameras look along +z
};

class Camera : public Component {
public:
    float orthographicSize = 240;         // half the visible height in units
    Rect  viewport{0, 0, 1, 1};           // part of the screen, 0..1
    int   depth = 0;                      // higher draws later
    unsigned cullingMask = 0xFFFFFFFFu;   // layers shown: bit n for layer n
    Color backgroundColor{0, 0, 0, 1};
    bool  clearColor = true;              // false: draws over the cameras before it
    // Side views (a field seen from the side): 0 for a plain view. Otherwise a point at
    // height z (negative above the ground) is drawn heightLift * z units lower, and among
    // sprites of one depth the figure standing nearer (smaller y) is drawn in front; the
    // parts of a figure (objects with zIsLayer) go by their z, and their z lifts nothing.
    float heightLift = 0;

    Camera();
    ~Camera() override;

    // The camera whose object is tagged "MainCamera" (the first active one in the
    // scene's depth-first order whose first camera is enabled), or null.
    static Camera* Main();
    static std::vector<Camera*> AllByDepth();   // active, enabled cameras, drawing order

    float Aspect() const;                 // viewport width / height in pixels
    Vec3  ScreenToWorldPoint(Vec2 screenPixels) const;   // z is the camera's
    Vec2  WorldToScreenPoint(Vec3 world) const;
    Ray   ScreenPointToRay(Vec2 screenPixels) const;
    Rect  WorldRect() const;              // what the camera sees, in world units
    bool  Shows(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    bool  IsSideView() const { return heightLift != 0; }

    // Where a side view puts an object: its figure's standing y and height (the figure's
    // world y and z), and its layer (the sum of the part's own z up to the figure).
    struct SidePlace { float standY = 0, height = 0, layer = 0; };
    static SidePlace SidePlaceOf(const GameObject& object);
    // True when a side view draws a before b (both of one sprite depth).
    static bool SideViewBefore(const SidePlace& a, const SidePlace& b) {
        if (a.standY != b.standY) return a.standY > b.standY;   // farther back first
        return a.layer > b.layer;
    }
};

class BoxCollider : public Component {
public:
    Vec3 center;            // in the object's units
    Vec3 size{1, 1, 1};

    // The collider's world box (rotation ignored).
    Rect WorldRectXY() const;
    // A hit when the ray passes through the box within maxDistance of its origin;
    // `distance` gets how far along the ray the box's front face lies.
    bool Raycast(const Ray& ray, float maxDistance, float* distance = nullptr) const;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
};

class Physics {
public:
    // The nearest active collider hit within maxDistance.
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit* hit = nullptr);
};

}  // namespace engine
