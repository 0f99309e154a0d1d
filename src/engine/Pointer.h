#pragma once
// Pointer.h: pointer events for widgets. The event camera casts a ray through the pointer and the
// nearest collider wins; its object's handlers hear the press, the release, the click and the drags.
#include <functional>

#include "engine/Camera.h"

namespace engine {

struct PointerEvent {
    Vec2 screen;      // pixels, y up
    Vec2 world;       // under the event camera
    Vec2 delta;       // world movement since the last drag event (drags only)
};

// Implemented by components that react to the pointer on their own object's collider.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // true: the pointer went down on this object's collider; false: that press ended, wherever.
    virtual void OnPointerPress(bool down, const PointerEvent& e) { (void)down, (void)e; }
    // A press and a release on the same collider.
    virtual void OnPointerClick(const PointerEvent& e) { (void)e; }
    // The held pointer moved after a press on this object or one below it. The pressed object is
    // asked first, then its ancestors; returning true takes the drag and ends the walk.
    virtual bool OnPointerDrag(const PointerEvent& e) { return (void)e, false; }
};

// Click and press callbacks for any object with a collider.
class PointerListener : public Component, public PointerHandler {
public:
    std::function<void(GameObject*)> onClick;
    std::function<void(GameObject*, bool pressed)> onPress;   // true on the press, false when it ends

    // The object's listener, added on first use.
    static PointerListener* Get(GameObject* object);

    void OnPointerPress(bool down, const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
};

// Sits on a camera's object and sends the pointer events of the colliders seen through that camera.
// Handlers run inside its update and may create, hide or destroy widgets, their own included.
class EventCamera : public Component {
public:
    float rayDepth = 1000;        // the ray starts this far in front of the camera and reaches twice as far

    // The first active one in the tree; null without one.
    static EventCamera* Current();

    // The collider under a screen point: the nearest front face among active colliders on layers
    // the camera shows; on a tie the later one in the tree, which is drawn over the earlier.
    BoxCollider* Pick(Vec2 screen) const;
    GameObject* Pressed() const { return pressedObject.Get(); }   // the object of a press still held
    Vec2 ScreenToWorld(Vec2 screen) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void EndPress(const PointerEvent& e, bool mayClick);
    void Drag(const PointerEvent& e);

    Ref<GameObject> pressedObject;
    Ref<BoxCollider> pressedCollider;
    Vec2 lastWorld;
};

}  // namespace engine
