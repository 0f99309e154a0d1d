#pragma once
// Controls.h: the widget kit's controls: labels, buttons and a 0..1 slider. They take the pointer
// through the event camera (Pointer.h); clicks reach code through a PointerListener.
#include <functional>
#include <string>

#include "engine/Pointer.h"
#include "engine/Sprites.h"

namespace engine {

// A label is a sprite font on its own object.
SpriteFont* MakeLabel(GameObject* parent, const std::string& name, Vec3 localPos, const std::string& text,
                      float size, Color color, Pivot pivot = Pivot::Center, int depth = 0);
// A sprite of the catalogue, or any picture name, at a size of our own.
Sprite* MakeSprite(GameObject* parent, const std::string& name, Vec3 localPos, const std::string& spriteName,
                   float width, float height, Pivot pivot = Pivot::Center, int depth = 0);

// A button's look and its collider switch. Its tint target (a sprite or a sprite font) shows the
// default colour, or the pressed colour while a press on it is held; its picture swaps while held.
class UiButton : public Component, public PointerHandler {
public:
    Ref<Component> tint;               // a Sprite or a SpriteFont; empty: nothing tinted
    Ref<Sprite> picture;               // swapped between the two names below; empty: no swap
    std::string normalSprite, heldSprite;
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};

    Color DefaultColor() const { return defaultColor; }
    void SetDefaultColor(Color c);     // shown at once unless a press is held
    // Off: no press, no click, no drag reaches the object; the look stays as it is.
    void SetColliderEnabled(bool on);
    bool IsColliderEnabled() const;
    bool IsPressed() const { return pressed; }

    void OnPointerPress(bool down, const PointerEvent& e) override;

protected:
    void OnDisable() override;

private:
    void Show();
    Color defaultColor = Color::White();
    bool pressed = false;
};

// A horizontal slider with a value from 0 to 1, taken from the pointer along its track: a press
// jumps to the pointer, a drag follows it. The track runs from local x = 0 to `length`.
class UiSlider : public Component, public PointerHandler {
public:
    float length = 160;
    Ref<Sprite> fill;                  // shows the left part up to the value (fillAmount)
    Ref<GameObject> knob;              // stands at the value along the track
    // Called with the new value after each change the player makes; never by SetValue.
    std::function<void(float)> onChange;

    float Value() const { return value; }
    void SetValue(float v);            // clamped to 0..1 and shown; onChange is not called

    void OnPointerPress(bool down, const PointerEvent& e) override;
    bool OnPointerDrag(const PointerEvent& e) override;

private:
    void FollowPointer(Vec2 world);
    void Show();
    float value = 0;
};

}  // namespace engine
