#pragma once
// IAPanelSteps.h: small steps the command panels share: showing a part, the timed waits, and
// the click on a speech box (its text fully typed, the pointer released).
#include "engine/Input.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "ui/DialogueController.h"

namespace iasteps {

constexpr float kWait = 0.2f;   // game seconds between the steps of a panel

template <class Part>
void SetShown(const engine::Ref<Part>& part, bool shown) {
    if (Part* p = part.Get()) p->gameObject()->SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* obj = o.Get()) obj->SetActive(shown);
}

// Adds this frame's game time; true, and the tick back at 0, once the wait is over.
inline bool Waited(float& timeTick, float seconds = kWait) {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < seconds) return false;
    timeTick = 0;
    return true;
}

// The box has typed its whole text and the pointer was released this frame.
inline bool BoxClicked(const engine::Ref<DialogueController>& box) {
    const DialogueController* d = box.Get();
    return d && d->gameObject()->ActiveInHierarchy() && !d->IsShowingText() && engine::Input::GetMouseButtonUp(0);
}

// The box has slid away (or was never shown).
inline bool BoxGone(const engine::Ref<DialogueController>& box) {
    const DialogueController* d = box.Get();
    return !d || !d->gameObject()->ActiveSelf();
}

}  // namespace iasteps
