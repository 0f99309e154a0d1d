/*
 * Turns thumb drags and arrow clicks into whole-number steps. SetSlider has to come first: it
 * measures the untouched thumb, then works out thumb length and units per step from the range.
 * Update converts drag distance into steps and the arrows send one step; both end in SliderMove,
 * which clamps the value, shifts the thumb and reports the change.
 */
#include "ui/SliderHController.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Sprites.h"
#include "ui/WidgetInput.h"

using engine::Input;

void SliderHController::Start() {
    engine::Ref<SliderHController> self = this;   // the arrows may outlive the slider
    if (auto* l = leftButton.Get())
        l->SetButtonClickHandler([self] { if (auto* s = self.Get()) s->OnButtonLeftController(); });
    if (auto* r = rightButton.Get())
        r->SetButtonClickHandler([self] { if (auto* s = self.Get()) s->OnButtonRightController(); });
}

void SliderHController::SetSlider(int max, int cur) {
    if (cur > max) cur = max;
    curValue = cur;
    maxValue = max;
    engine::GameObject* thumb = slider.Get();
    auto* sprite = thumb ? thumb->GetComponent<engine::Sprite>() : nullptr;
    if (!sprite) {
        engine::Log::Error("SliderHController::SetSlider: '" + gameObject()->name +
                           "' has no thumb with a sprite; set `slider` to the thumb object");
        return;
    }
    // Must be read before the width is overwritten below; a later call would otherwise take an
    // already shortened thumb for the track.
    if (!lenTaken) {
        lenTaken = true;
        lenOrg = len = sprite->width;
    }
    if (max <= 0) {
        len = lenOrg;
    } else {
        // Thumb length plus travel equals the track. On 200 units, max 5 gives length 150 and
        // steps of 10; max 30 would give -100, so the length becomes 10 and each step 190 / 30,
        // about 6.33.
        len = lenOrg - stepOrg * float(max);
        if (len < kMinLength) {
            len = kMinLength;
            xSpace = (lenOrg - kMinLength) / float(max);
        } else {
            xSpace = stepOrg;
        }
    }
    sprite->width = len;
    if (!orgTaken) {
        orgTaken = true;
        orgPos = thumb->localPosition;
    }
    thumb->localPosition.x = orgPos.x + xSpace * float(cur);
    if (auto* box = thumb->GetComponent<engine::BoxCollider>()) {
        box->size.x = len;
        box->center.x = len * 0.5f;
    }
}

void SliderHController::SetSliderEnable(bool flag) {
    SetEnabled(flag);
    if (!flag) isMouseDown = false;
    if (auto* l = leftButton.Get()) l->SetEnabled(flag);
    if (auto* r = rightButton.Get()) r->SetEnabled(flag);
}

void SliderHController::SliderMove(int offset) {
    int v = curValue + offset;
    if (v < 0) v = 0;
    if (v > maxValue) v = maxValue;
    if (v == curValue) return;
    int d = v - curValue;
    curValue = v;
    if (auto* thumb = slider.Get()) thumb->localPosition.x += xSpace * float(d);
    if (MessageDelegate h = sliderMoveHandler) h(d);   // a copy: the handler may replace it
}

void SliderHController::Update() {
    if (Input::GetMouseButtonDown(0)) {
        engine::GameObject* thumb = slider.Get();
        if (thumb && widget::PointerRayHits(thumb->GetComponent<engine::BoxCollider>())) {
            isMouseDown = true;
            mouseDownPos = {Input::MousePosition().x, Input::MousePosition().y, 0};
        }
        return;
    }
    if (!isMouseDown) return;
    if (Input::GetMouseButtonUp(0)) {
        isMouseDown = false;
        return;
    }
    // A thumb without travel (a track no longer than the shortest thumb) cannot step.
    if (!Input::GetMouseButton(0) || !(xSpace > 0)) return;
    float k = 640.0f / float(engine::Screen::Width());
    float a = k * (Input::MousePosition().x - mouseDownPos.x);
    if (std::fabs(a) <= xSpace) return;
    // The cut-off part step is kept for later frames. At screen width 1280 k is 0.5, so 50 pixels
    // are 25 units; with xSpace 10, n is 2, the anchor advances 40 pixels and 10 remain.
    int n = int(a / xSpace);
    SliderMove(n);
    // Whole steps are used up whether or not the value could follow.
    mouseDownPos.x += xSpace * float(n) / k;
}
