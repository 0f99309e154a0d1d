#pragma once
// WidgetInput.h: how the kit's widgets read the pointer: world position under
// the main camera, rectangle hits, and ray hits on a collider.
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace widget {

constexpr const char* kClickSound = "00038";   // every button's click
constexpr float kRayLength = 1000;             // how far a press ray reaches

// More than one touch down: buttons and lists sit the whole frame out.
inline bool MultiTouch() { return engine::Input::TouchCount() > 1; }

// The pointer in world units under the main camera; false without one.
bool PointerWorld(engine::Vec2* out);

// True when the pointer lies in `localBounds` moved by `at`'s world x and y
// (no scale or rotation): left and bottom edges in, right and top out.
bool PointerIn(engine::Rect localBounds, const engine::GameObject& at);

// True when a ray from the main camera through the pointer meets `collider`
// within kRayLength. A missing collider or camera is a miss.
bool PointerRayHits(const engine::BoxCollider* collider);

}  // namespace widget
