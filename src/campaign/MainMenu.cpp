// MainMenu.cpp: the campaign menu's rows, its quit box and the quit.
#include "campaign/MainMenu.h"

#include "campaign/HistoryTimeController.h"
#include "campaign/StrategyController.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "state/Controller.h"
#include "state/Informations.h"
#include "ui/MiscUi.h"
#include "ui/WidgetInput.h"

namespace {

// Name by which Quit finds the object to destroy.
constexpr const char* kMouseTrack = "MouseTrack";

// A button that is not there counts as not clicked.
bool Clicked(const engine::Ref<Button>& ref) {
    const Button* b = ref.Get();
    return b && b->GetButtonState() == Button::ButtonState::Clicked;
}

}  // namespace

void MainMenu::OnEnable() {
    isQuitConfirmMode = false;
    if (engine::GameObject* box = confirmBox.Get()) box->SetActive(false);
}

// A closing tap passes true, so that the same release is not read again by the map; the back key
// passes false. The menu is off before the map takes over.
void MainMenu::Close(bool resetInput) {
    if (resetInput) engine::Input::ResetInputAxes();
    gameObject()->SetActive(false);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}

// Without a background sprite nothing counts as outside, which leaves the back key to close the
// menu.
bool MainMenu::PointerOutside() const {
    const engine::Sprite* back = bgSprite.Get();
    return back && !widget::PointerIn(back->GetBounds(), *back->gameObject());
}

void MainMenu::ShowQuitBox() {
    engine::GameObject* box = confirmBox.Get();
    const Button* row = commands[kQuitRow].Get();
    // Checked before the mode is set: confirm mode blocks the rows, so entering it without a box
    // would leave nothing to click.
    if (!box || !row) return;
    isQuitConfirmMode = true;
    // Row 3's x on the screen, from the camera: the map may be panned anywhere.
    const engine::GameObject* rowObject = row->gameObject();
    const engine::Camera* cam = engine::Camera::Main();
    // With the camera at x 500, a row at 620 is 120 from the screen's centre, and that decides the
    // side.
    const float screenX = rowObject->Position().x - (cam ? cam->gameObject()->Position().x : 0);
    const engine::Vec3 local = rowObject->localPosition;
    // The box goes to the right of the row while its reach stays inside the screen's right edge,
    // otherwise to the left.
    const float x = screenX + kBoxReach < kScreenHalfWidth ? local.x + kBoxOffset : local.x - kBoxOffset;
    box->localPosition = {x, local.y + kBoxRise, box->localPosition.z};
    box->SetActive(true);
}

void MainMenu::HideQuitBox() {
    isQuitConfirmMode = false;
    if (engine::GameObject* box = confirmBox.Get()) box->SetActive(false);
}

// The open quit box takes all input: OK is tested before back and cancel, and the return keeps the
// rows beneath from acting. Otherwise back comes first, then a tap outside, then the rows.
void MainMenu::Update() {
    if (quitting) return;
    if (isQuitConfirmMode) {
        if (Clicked(okBtn)) {
            Quit();
        } else if (Misc::GetBack() || Clicked(cancelBtn)) {
            HideQuitBox();
        }
        return;
    }
    // The tap that opened the menu was taken by the map, so this is a later one.
    if (Misc::GetBack()) {
        Close(false);
        return;
    }
    if (engine::Input::GetMouseButtonUp(0) && PointerOutside()) {
        Close(true);
        return;
    }
    // At most one row acts per frame, the lowest index first. A row without a panel does nothing
    // and the menu stays open.
    for (int i = 0; i < kRowCount; ++i) {
        if (!Clicked(commands[size_t(i)])) continue;
        if (i == kQuitRow) {
            ShowQuitBox();
        } else if (engine::GameObject* panel = commandAct[size_t(i)].Get()) {
            // Unlike Close, this does not call ReturnMainMode: control passes to the panel, not to
            // the map.
            gameObject()->SetActive(false);
            panel->SetActive(true);
        }
        return;
    }
}

// The year, the clock, the strategy state and the armies are static or held by a singleton, so
// they outlive the scene and are reset by hand before the load. The quitting flag makes this run
// once and stops Update from taking further input.
void MainMenu::Quit() {
    if (quitting) return;
    quitting = true;
    Controller::historyTime = kQuitYear;
    HistoryTimeController::Reset();
    StrategyController::Reset();
    Informations::Instance().armys.clear();
    engine::Scenes::Load(0);
    if (engine::GameObject* trail = engine::GameObject::Find(kMouseTrack)) engine::Destroy(trail);
}
