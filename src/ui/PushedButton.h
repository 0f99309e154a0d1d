#pragma once
// PushedButton.h: a latching text button. A press on its label latches it in
// `selectedColor` (Down for one step, then Pressed) until its owner sets it
// Normal. It reacts on the press, makes no sound and consumes no input.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sprites.h"

class PushedButton : public engine::Component {
public:
    enum class ButtonState : std::int32_t {
        Normal  = 0,   // released, white
        Down    = 1,   // pressed this frame; Pressed from the next step on
        Pressed = 2,   // latched
    };
    using MessageDelegate  = std::function<void()>;
    using MessageDelegate1 = std::function<void(const std::any& data)>;

    engine::Color selectedColor = engine::Color::Red();   // the tint of a latched label

    ButtonState GetButtonState() const { return state; }
    // Down or Pressed: tint and both handlers, as a press does (also while
    // disabled or hidden). Normal: white, no handler.
    void SetButtonState(ButtonState s);

    void SetButtonData(std::any d) { data = std::move(d); }
    const std::any& GetButtonData() const { return data; }

    void SetButtonDownHandler(MessageDelegate func) { buttonDownHandler = std::move(func); }
    void SetButtonDownHandler(MessageDelegate1 func) { buttonDownHandler1 = std::move(func); }

    // The label text property: the getter returns what the setter stored last.
    const std::string& text() const { return mText; }
    void text(const std::string& value);

protected:
    void Start() override;
    void Update() override;

private:
    bool CheckIsHit();
    engine::SpriteFont* Font();
    void Tint(engine::Color c);
    void Latch();   // tint and handlers of a press

    ButtonState state = ButtonState::Normal;
    engine::Ref<engine::SpriteFont> fontScript;
    std::any data;
    std::string mText;
    MessageDelegate  buttonDownHandler;
    MessageDelegate1 buttonDownHandler1;
};
