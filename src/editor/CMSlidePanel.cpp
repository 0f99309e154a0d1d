/*
 * Moves a panel in and out on the controller's messages and gives the panels their shared popup
 * list, slider and label helpers. Awake registers both messages by name; the enter message plays
 * the tween forward, the return message plays it back, and only the end of the backward slide asks
 * the controller for the main menu. The slider and label helpers accept an empty reference and
 * then show nothing.
 */
#include "editor/CMSlidePanel.h"

#include "editor/CheatMakerController.h"

void CMSlidePanel::Awake() {
    RegisterMethod(CheatMakerController::kOnEnter, [this] { OnEnter(); });
    RegisterMethod(CheatMakerController::kOnReturn, [this] { OnReturn(); });
}

void CMSlidePanel::OnEnter() {
    if (auto* t = tweenPos.Get()) {
        t->Sample(t->Factor());   // where the slide stands, not where the panel was placed
        t->PlayForward();
    }
}

void CMSlidePanel::OnReturn() {
    if (auto* t = tweenPos.Get()) t->PlayReverse();
}

void CMSlidePanel::OnTweenOver() {
    // By the direction it played, not by where it stands: a slide cut short still counts.
    const engine::Tween* t = tweenPos.Get();
    if (t && !t->IsForward()) CheatMakerController::Instance().ChangeState(CheatMakerController::State::MainMenu);
}

void CMSlidePanel::Tip(const std::string& message) { CheatMakerController::Instance().GetTips(message); }

CMPopupList* CMSlidePanel::MakePopupList(engine::GameObject* parent, engine::Vec3 pos,
                                         const std::vector<std::string>& rows,
                                         CMPopupList::OnSelectChangeCallBack handler) {
    engine::GameObject* list = CheatMakerController::Instance().GetPopupList(rows, std::move(handler));
    if (!list) return nullptr;
    // The parent comes first, because position and scale are relative to it.
    if (parent) list->SetParent(parent);
    list->localPosition = pos;
    list->localScale = {1, 1, 1};
    return list->GetComponent<CMPopupList>();
}

void CMSlidePanel::ShowSlider(const engine::Ref<engine::UiSlider>& slider, float value) {
    if (auto* s = slider.Get()) s->SetValue(value);
}

float CMSlidePanel::SliderValue(const engine::Ref<engine::UiSlider>& slider) {
    const auto* s = slider.Get();
    // A slider that is not set reads as 0.
    return s ? s->Value() : 0.0f;
}

void CMSlidePanel::ShowNumber(const engine::Ref<engine::SpriteFont>& label, const int* value) {
    if (auto* l = label.Get()) l->text = value ? std::to_string(*value) : "";
}
