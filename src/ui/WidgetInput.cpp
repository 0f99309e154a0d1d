/*
 * Each query asks for the main camera and the mouse position afresh, then works by flat world
 * rectangle or by ray. Without a main camera all three return false, and PointerWorld leaves `out`
 * as it was.
 */
#include "ui/WidgetInput.h"

namespace widget {

bool PointerWorld(engine::Vec2* out) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return false;
    *out = cam->ScreenToWorldPoint(engine::Input::MousePosition()).XY();
    return true;
}

bool PointerIn(engine::Rect localBounds, const engine::GameObject& at) {
    engine::Vec2 p;
    if (!PointerWorld(&p)) return false;
    return localBounds.Offset(at.Position().XY()).Contains(p);
}

bool PointerRayHits(const engine::BoxCollider* collider) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam || !collider) return false;
    return collider->Raycast(cam->ScreenPointToRay(engine::Input::MousePosition()), kRayLength);
}

}  // namespace widget
