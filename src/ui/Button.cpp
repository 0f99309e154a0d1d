#include "ui/Button.h"

#include "engine/Input.h"
#include "ui/SoundController.h"
#include "ui/WidgetInput.h"

using engine::Color;
using engine::Input;

namespace {
// A handler may replace itself (or its button's other handlers) while it
// runs, so the slot is copied before the call.
template <class F, class... Args>
void Call(const F& slot, Args&&... args) {
    if (!slot) return;
    F handler = slot;
    handler(std::forward<Args>(args)...);
}
}  // namespace

engine::SpriteFont* Button::Font() {
    if (!fontScript) fontScript = gameObject()->GetComponent<engine::SpriteFont>();
    return fontScript.Get();
}

void Button::Tint(Color c) {
    if (auto* f = Font()) {
        f->colorBottom = c;
        f->colorTop = c;
    }
}

void Button::SetButtonState(ButtonState s) {
    state = s;
    if (!IsEnabled()) return;   // a disabled button keeps its grey
    bool held = s == ButtonState::Down || s == ButtonState::Pressed;
    Tint(held ? Color::Red() : Color::White());
}

void Button::SetButtonEnable(bool flag) {
    SetEnabled(flag);
    state = ButtonState::Normal;
    Tint(flag ? Color::White() : Color::Grey());
}

void Button::Start() { Font(); }

void Button::OnDisable() { SetButtonState(ButtonState::Normal); }

bool Button::CheckIsHit() {
    auto* f = Font();
    return f && widget::PointerIn(f->GetBounds(), *gameObject());
}

void Button::Update() {
    if (widget::MultiTouch()) return;   // a Clicked state stays too
    if (state == ButtonState::Clicked) state = ButtonState::Normal;

    if (Input::GetMouseButtonDown(0)) {
        // A press that starts off the label is ignored to its end.
        if (CheckIsHit()) {
            state = ButtonState::Down;
            Tint(Color::Red());
            Call(buttonDownHandler);
        }
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        bool wasHeld = state == ButtonState::Down || state == ButtonState::Pressed;
        if (wasHeld && CheckIsHit()) {
            state = ButtonState::Clicked;
            Tint(Color::White());
            Call(buttonClickHandler);
            Call(buttonClickHandler1, std::any(data));
            Input::ResetInputAxes();   // nothing later in this frame sees the release
            SoundController::Instance().PlaySound(widget::kClickSound);
        } else {
            // Released off the label; Normal and Leave keep whatever tint the screen gave.
            if (wasHeld) Tint(Color::White());
            state = ButtonState::Normal;
        }
        return;
    }
    if (!Input::GetMouseButton(0)) return;
    switch (state) {
        case ButtonState::Down:
        case ButtonState::Pressed:
            if (CheckIsHit()) {
                state = ButtonState::Pressed;
                Call(buttonPressHandler);
            } else {
                state = ButtonState::Leave;
                Tint(Color::White());
            }
            break;
        case ButtonState::Leave:
            if (CheckIsHit()) {
                state = ButtonState::Pressed;
                Call(buttonPressHandler);
                Tint(Color::Red());
            }
            break;
        case ButtonState::Normal:
        case ButtonState::Clicked:
            break;
    }
}
