// IAOverController.cpp: the end-of-affairs box.
#include "affairs/IAOverController.h"

#include "affairs/IAController.h"
#include "engine/Input.h"
#include "state/SceneStatics.h"
#include "ui/MiscUi.h"

void IAOverController::OnEnable() {
    if (handlersSet) return;
    handlersSet = true;
    // The click handlers hold a Ref instead of the bare pointer, so a click that arrives once the
    // box is gone finds nothing and does nothing.
    engine::Ref<IAOverController> self = this;
    if (Button* ok = OKButton.Get())
        ok->SetButtonClickHandler([self] { if (IAOverController* box = self.Get()) box->OnOKButtonHandler(); });
    if (Button* cancel = CancelButton.Get())
        cancel->SetButtonClickHandler([self] { if (IAOverController* box = self.Get()) box->OnCancelButtonHandler(); });
}

void IAOverController::Update() {
    if (!Misc::GetBack()) return;
    engine::Input::ResetInputAxes();   // the menu, later in this frame, must not see the key again
    OnCancelButtonHandler();
}

void IAOverController::OnOKButtonHandler() {
    gameObject()->SetActive(false);
    // The year changes the world model, so it has to be complete before the campaign map is loaded
    // from it. The menu is told of the leaving before the load is requested.
    if (!StrategyStatics::isFirstEnter) OnIAOver();
    if (IAController* menu = IACtrl.Get()) menu->OnLeavingScene();
    Misc::LoadLevel(kStrategyScene);
}

void IAOverController::OnCancelButtonHandler() {
    gameObject()->SetActive(false);
    if (IAController* menu = IACtrl.Get()) menu->ResetState();
}
