/*
 * Tests the pointer against the label's bounds in each step and latches the button on a press.
 * Presses and SetButtonState share Latch, which tints first and then calls the plain handler
 * before the one that takes the data.
 */
#include "ui/PushedButton.h"

#include "engine/Input.h"
#include "ui/WidgetInput.h"

using engine::Color;

engine::SpriteFont* PushedButton::Font() {
    if (!fontScript) fontScript = gameObject()->GetComponent<engine::SpriteFont>();
    return fontScript.Get();
}

void PushedButton::Tint(Color c) {
    if (auto* f = Font()) {
        f->colorBottom = c;
        f->colorTop = c;
    }
}

void PushedButton::text(const std::string& value) {
    mText = value;
    if (auto* f = Font()) f->SetText(value);
}

void PushedButton::Latch() {
    Tint(selectedColor);
    // Copies: a handler may replace the slots, or latch this button again.
    if (MessageDelegate h = buttonDownHandler) h();
    if (MessageDelegate1 h = buttonDownHandler1) h(std::any(data));
}

void PushedButton::SetButtonState(ButtonState s) {
    state = s;
    switch (s) {
        case ButtonState::Down:
        case ButtonState::Pressed: Latch(); break;
        case ButtonState::Normal:  Tint(Color::White()); break;
    }
}

void PushedButton::Start() { Font(); }

bool PushedButton::CheckIsHit() {
    auto* f = Font();
    return f && widget::PointerIn(f->GetBounds(), *gameObject());
}

void PushedButton::Update() {
    if (widget::MultiTouch()) return;
    // Comes before the press test, so a new Down survives until a later step. A press on a latched
    // button calls the handlers again.
    if (state == ButtonState::Down) state = ButtonState::Pressed;
    if (engine::Input::GetMouseButtonDown(0) && CheckIsHit()) {
        // Set before Latch, so a handler that sets Normal has the last word.
        state = ButtonState::Down;
        Latch();
    }
}
