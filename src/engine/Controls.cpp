/*
 * Builds label and sprite objects and turns pointer events into the state and look of buttons and
 * sliders. Each control stores its state first and then calls its own Show, which pushes that
 * state to whichever target objects are still alive. A button keeps a pressed flag and a default
 * colour. A slider keeps a 0..1 value and reports pointer changes through onChange.
 */
#include "engine/Controls.h"

#include <algorithm>

namespace engine {

SpriteFont* MakeLabel(GameObject* parent, const std::string& name, Vec3 localPos, const std::string& text,
                      float size, Color color, Pivot pivot, int depth) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = localPos;
    auto* f = o->AddComponent<SpriteFont>();
    f->text = text;
    f->characterSize = size;
    f->SetColor(color);
    f->pivot = pivot;
    f->depth = depth;
    return f;
}

Sprite* MakeSprite(GameObject* parent, const std::string& name, Vec3 localPos, const std::string& spriteName,
                   float width, float height, Pivot pivot, int depth) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = localPos;
    auto* s = o->AddComponent<Sprite>();
    s->spriteName = spriteName;
    s->width = width;
    s->height = height;
    s->pivot = pivot;
    s->depth = depth;
    return s;
}

// ---- UiButton ----

void UiButton::SetDefaultColor(Color c) {
    defaultColor = c;
    Show();
}

void UiButton::SetColliderEnabled(bool on) {
    // The collider is looked up on each call, so an object without one is left alone and reads as
    // not enabled.
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(on);
}

bool UiButton::IsColliderEnabled() const {
    const auto* box = gameObject()->GetComponent<BoxCollider>();
    return box && box->IsEnabled();
}

void UiButton::OnPointerPress(bool down, const PointerEvent&) {
    pressed = down;
    Show();
}

void UiButton::OnDisable() {
    // A button disabled while held would otherwise still look pressed when it comes back.
    pressed = false;
    Show();
}

void UiButton::Show() {
    const Color c = pressed ? pressedColor : defaultColor;
    // The target is held as a plain Component, so its real type picks the way to colour it; other
    // types stay untouched.
    if (Component* t = tint.Get()) {
        if (auto* s = dynamic_cast<Sprite*>(t)) s->color = c;
        else if (auto* f = dynamic_cast<SpriteFont*>(t)) f->SetColor(c);
    }
    if (Sprite* p = picture.Get()) {
        // With heldSprite empty, a held button falls through to normalSprite; if the chosen name
        // is empty too, the picture keeps what it shows.
        const std::string& name = pressed && !heldSprite.empty() ? heldSprite : normalSprite;
        if (!name.empty()) p->spriteName = name;
    }
}

// ---- UiSlider ----

void UiSlider::SetValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
    Show();
}

void UiSlider::OnPointerPress(bool down, const PointerEvent& e) {
    // A release needs no work: the press and the drags have already set the value.
    if (down) FollowPointer(e.world);
}

bool UiSlider::OnPointerDrag(const PointerEvent& e) {
    FollowPointer(e.world);
    return true;
}

void UiSlider::FollowPointer(Vec2 world) {
    // Going through local space lets the track be moved, turned or scaled. With length 160, a
    // pointer at local x = 40 gives 0.25, and one at 200 is clamped to 1.
    const float x = gameObject()->InverseTransformPoint({world.x, world.y, 0}).x;
    const float v = length > 0 ? std::clamp(x / length, 0.0f, 1.0f) : 0.0f;
    // Dragging past an end keeps giving the same clamped value, so the handler is not called again
    // for it.
    if (v == value) return;
    value = v;
    Show();
    if (auto handler = onChange) handler(value);   // a copy: the handler may replace itself
}

void UiSlider::Show() {
    if (Sprite* f = fill.Get()) f->fillAmount = value;
    if (GameObject* k = knob.Get()) k->localPosition.x = value * length;
}

}  // namespace engine
