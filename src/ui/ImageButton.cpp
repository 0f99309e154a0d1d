/*
 * Turns presses of the pointer into a down callback and a click callback, and swaps two child
 * pictures to match. Update moves the state from Normal to Pressed on a hit, to Clicked or back to
 * Normal at the release, and from Clicked to Normal one step later.
 */
#include "ui/ImageButton.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Sprites.h"
#include "ui/SoundController.h"
#include "ui/WidgetInput.h"

using engine::Input;

namespace {
void Call(const ImageButton::MessageDelegate& slot) {
    if (!slot) return;
    ImageButton::MessageDelegate handler = slot;   // it may replace itself
    handler();
}
}  // namespace

void ImageButton::Start() {
    normal = gameObject()->FindChild("Normal");
    pressed = gameObject()->FindChild("Pressed");
    if (!normal || !pressed)
        engine::Log::Error("ImageButton::Start: '" + gameObject()->name +
                           "' needs the child pictures \"Normal\" and \"Pressed\"; add them to the button");
    Show(false);
}

void ImageButton::Show(bool showPressed) {
    if (auto* n = normal.Get()) n->SetActive(!showPressed);
    if (auto* p = pressed.Get()) p->SetActive(showPressed);
}

bool ImageButton::CheckIsHit(engine::GameObject* picture) const {
    if (!picture) return false;
    auto* sprite = picture->GetComponent<engine::Sprite>();
    return sprite && widget::PointerIn(sprite->GetBounds(), *gameObject());
}

void ImageButton::Update() {
    // The whole step is skipped during a multi-touch, so even Clicked stays until a later step.
    if (widget::MultiTouch()) return;
    if (state == ButtonState::Clicked) state = ButtonState::Normal;

    if (Input::GetMouseButtonDown(0)) {
        if (CheckIsHit(normal.Get())) {
            state = ButtonState::Pressed;
            Show(true);
            Call(buttonDownHandler);
        }
        return;
    }
    if (state == ButtonState::Pressed && Input::GetMouseButtonUp(0)) {
        // Tested against the Pressed picture, the one on show since the press, which may differ in
        // size from Normal.
        if (CheckIsHit(pressed.Get())) {
            state = ButtonState::Clicked;
            SoundController::Instance().PlaySound(widget::kClickSound);
            Call(buttonClickHandler);
            // Comes after the handler, so that widgets updated later do not take the same release
            // as theirs.
            Input::ResetInputAxes();
        } else {
            state = ButtonState::Normal;
        }
        Show(false);
    }
}
