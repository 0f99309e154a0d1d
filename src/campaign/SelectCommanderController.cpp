// SelectCommanderController.cpp: the commander list's rows, pick and returns.
#include "campaign/SelectCommanderController.h"

#include "campaign/AppointedPrefectController.h"
#include "campaign/ExpeditionController.h"
#include "engine/Log.h"
#include "ui/Button.h"
#include "ui/MenuDisplayAnim.h"
#include "ui/MiscUi.h"

using Anim = MenuDisplayAnim::AnimType;

// Shows a list of generals, lets one be picked and reports back to the expedition controller.
// Enabling it resets the state and slides it in; a pick or the back key then leaves NormalMode,
// restarts the timer and slides it out. Update waits kWaitSeconds, hides the object and calls the
// matching return method. Disabling destroys the rows, so they have to be added again for each
// showing.
void SelectCommanderController::Slide(int type) {
    if (MenuDisplayAnim* anim = gameObject()->GetComponent<MenuDisplayAnim>()) anim->SetAnim(type);
}

void SelectCommanderController::OnEnable() {
    state = NormalMode;
    timeTick = 0;
    Slide(int(Anim::InsertFromLeft));
}

void SelectCommanderController::OnDisable() {
    for (const auto& row : generalsList)
        if (engine::GameObject* o = row.Get()) engine::Destroy(o);
    generalsList.clear();
}

void SelectCommanderController::AddGeneralList(int gIdx, int i) {
    // The callback holds a Ref, so a pick arriving after this controller is gone does nothing.
    engine::Ref<SelectCommanderController> self = this;
    engine::GameObject* o = AppointedPrefectController::MakeGeneralRow(
        generalPrefab, gameObject(), topItemPos - engine::Vec3{0, kRowStep * float(i), 0}, gIdx,
        [self](const std::any& data) {
            if (auto* p = self.Get()) p->OnGeneralSelectHandler(data);
        },
        "SelectCommanderController::AddGeneralList");
    if (o) generalsList.emplace_back(o);
}

void SelectCommanderController::OnGeneralSelectHandler(const std::any& data) {
    const int* g = std::any_cast<int>(&data);
    // The pointer form of any_cast gives null for data that is not an int, instead of throwing.
    if (state != NormalMode || !g) return;   // the first pick wins
    state = ReturnWithSelected;
    timeTick = 0;
    commander = *g;
    Slide(int(Anim::OutToLeft));
}

bool SelectCommanderController::Wait() {
    timeTick += engine::Time::DeltaTime();
    if (timeTick < kWaitSeconds) return false;
    timeTick = 0;
    return true;
}

void SelectCommanderController::Update() {
    switch (state) {
        case NormalMode:
            if (!Misc::GetBack()) return;
            state = ReturnWithoutSelected;
            timeTick = 0;
            Slide(int(Anim::OutToLeft));
            break;
        case ReturnWithoutSelected:
            if (!Wait()) return;
            gameObject()->SetActive(false);
            if (ExpeditionController* e = expeditionCtrl.Get()) e->OnReturnWithoutAppointedPrefect();
            break;
        case ReturnWithSelected:
            if (!Wait()) return;
            // Hidden before the call, so that a handler which shows this list again is not undone.
            gameObject()->SetActive(false);
            if (ExpeditionController* e = expeditionCtrl.Get()) e->OnReturnWithAppointedPrefect();
            break;
        default: break;
    }
}
