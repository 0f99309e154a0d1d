#pragma once
// Button.h: the game's text button on a sprite-font label: red while held, a
// click on release over the label, the click sound, grey when disabled.
//
// Screens either poll GetButtonState() once per frame for Clicked (it lasts
// until the button's next per-frame step, so each click is seen exactly once
// in either update order) or set handlers, which run inside that step. A click
// resets the frame's input, so nothing that runs later sees the release.
#include <any>
#include <cstdint>
#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sprites.h"

class Button : public engine::Component {
public:
    enum class ButtonState : std::int32_t {
        Normal  = 0,   // idle
        Down    = 1,   // a press started on the label this frame
        Pressed = 2,   // held, pointer on the label
        Leave   = 3,   // held, pointer moved off the label
        Clicked = 4,   // released on the label; until the next per-frame step
    };
    using MessageDelegate  = std::function<void()>;
    using MessageDelegate1 = std::function<void(const std::any& data)>;

    ButtonState GetButtonState() const { return state; }
    // Stores the state and tints by it (red for Down and Pressed, white
    // otherwise) unless disabled, which keeps the grey. No handler, no sound.
    void SetButtonState(ButtonState s);
    // Enabled: white and Normal. Disabled: grey, Normal, no input.
    void SetButtonEnable(bool flag);

    void SetButtonData(std::any d) { data = std::move(d); }
    const std::any& GetButtonData() const { return data; }

    // One handler per slot; setting one replaces the one before.
    void SetButtonDownHandler(MessageDelegate func) { buttonDownHandler = std::move(func); }
    void SetButtonPressHandler(MessageDelegate func) { buttonPressHandler = std::move(func); }
    void SetButtonClickHandler(MessageDelegate func) { buttonClickHandler = std::move(func); }
    void SetButtonClickHandler(MessageDelegate1 func) { buttonClickHandler1 = std::move(func); }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;   // disabled or hidden: back to Normal

private:
    bool CheckIsHit();
    engine::SpriteFont* Font();
    void Tint(engine::Color c);

    ButtonState state = ButtonState::Normal;
    engine::Ref<engine::SpriteFont> fontScript;
    std::any data;
    MessageDelegate  buttonDownHandler;
    MessageDelegate  buttonPressHandler;
    MessageDelegate  buttonClickHandler;
    MessageDelegate1 buttonClickHandler1;
};
