#pragma once
// SliderHController.h: a horizontal slider for a whole number 0..max: a thumb
// dragged along its track in whole steps, and a left and a right arrow that
// step by one. The thumb's length shows the range (the whole track at max 0,
// down to 10 units). It reads the pointer also while several touches are down.
//
// A drag under way is dropped when the slider is disabled or hidden, so the
// thumb never jumps from an old anchor on the next touch.
#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "ui/ImageButton.h"

class SliderHController : public engine::Component {
public:
    using MessageDelegate = std::function<void(std::int32_t offset)>;   // new value minus old, never 0

    // Set by the scene: the thumb (a sprite drawn from its left edge, with a
    // box collider, resting at value 0 away from its parent's origin) and the arrows.
    engine::Ref<engine::GameObject> slider;
    engine::Ref<ImageButton> leftButton;
    engine::Ref<ImageButton> rightButton;

    static constexpr float kMinLength = 10;   // the shortest thumb

    // Range and value (capped at max); sizes and places the thumb. No handler.
    void SetSlider(int max, int cur);
    int  GetCurValue() const { return curValue; }
    int  GetMaxValue() const { return maxValue; }
    void SetSliderMoveHandler(MessageDelegate func) { sliderMoveHandler = std::move(func); }
    // Switches the slider's and both arrows' input; the look does not change.
    void SetSliderEnable(bool flag);

    float GetStep() const { return xSpace; }   // design units per value

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override { isMouseDown = false; }

private:
    void SliderMove(int offset);   // clamped; calls the handler when the value changes
    void OnButtonLeftController() { SliderMove(-1); }
    void OnButtonRightController() { SliderMove(1); }

    engine::Vec3 mouseDownPos;     // drag anchor, screen pixels; only x is used
    int   curValue = 0;
    int   maxValue = 0;
    bool  isMouseDown = false;
    float lenOrg = 0;              // the track's length: the thumb's width as made
    float len = 0;
    float stepOrg = 10;            // preferred units per value
    float xSpace = 10;             // current units per value
    engine::Vec3 orgPos;           // thumb's local position at value 0
    bool  lenTaken = false;        // lenOrg and orgPos are read once, at the first SetSlider
    bool  orgTaken = false;
    MessageDelegate sliderMoveHandler;
};
