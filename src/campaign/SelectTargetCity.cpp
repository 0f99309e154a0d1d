// SelectTargetCity.cpp: the destination choice's taps and drags.
#include "campaign/SelectTargetCity.h"

#include <algorithm>
#include <cmath>

#include "campaign/ArmyController.h"
#include "campaign/FlagsController.h"
#include "campaign/MyPathfinding.h"
#include "campaign/StrategyController.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "ui/MiscUi.h"

using engine::Input;
using engine::Vec3;

namespace {

Vec3 Pointer() {
    const engine::Vec2 p = Input::MousePosition();
    return {p.x, p.y, 0};
}

}  // namespace

void SelectTargetCity::SetArmy(const std::shared_ptr<ArmyInfo>& a) {
    // The army is stored before the object is activated, so it is in place whenever OnEnable or
    // the first Update runs.
    armyInfo = a;
    gameObject()->SetActive(true);
}

// The same object serves each choice, so the flags left by the last one are cleared. A release
// whose press came before activation finds pressSeen false and picks nothing.
void SelectTargetCity::OnEnable() {
    isMouseMove = false;
    pressSeen = false;
}

// Both ways out of Update, the back key and a pick, end here, and ReturnMainMode sets the paused
// map going again.
void SelectTargetCity::Close() {
    gameObject()->SetActive(false);
    if (StrategyController* strategy = strCtrl.Get()) strategy->ReturnMainMode();
}

void SelectTargetCity::SendTo(int e) {
    if (!armyInfo) return;
    ArmyController* army = armyInfo->armyCtrl.Get();
    if (army) {
        const MyPathfinding* road = path.Get();
        army->SetRoute(road ? road->GetRoute(army->gameObject()->Position(), e) : MyPathfinding::Route{});
        army->SetArmyRunning();
    }
    // Sent back where it came from: it now comes from where it was going. A new army has no
    // destination yet and keeps its city, so a later flight still knows where home is.
    if (e == armyInfo->cityFrom && armyInfo->cityTo != -1) armyInfo->cityFrom = armyInfo->cityTo;
    armyInfo->cityTo = e;
}

void SelectTargetCity::Update() {
    if (Misc::GetBack()) {
        Close();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        isMouseMove = false;
        pressSeen = true;
        mouseDownPos = Pointer();
        return;
    }
    if (Input::GetMouseButtonUp(0)) {
        if (!pressSeen || isMouseMove) return;
        const FlagsController* flags = flagsCtrl.Get();
        const int e = flags ? flags->GetTouchCityIdx() : -1;
        if (e < 0) return;
        SendTo(e);
        Close();
        Input::ResetInputAxes();
        return;
    }
    if (!Input::GetMouseButton(0) || !pressSeen) return;
    const Vec3 scale = StrategyController::Scale();
    const Vec3 now = Pointer();
    // Press minus pointer: the camera moves against the drag, so the map follows the pointer.
    const Vec3 offset{(mouseDownPos.x - now.x) * scale.x, (mouseDownPos.y - now.y) * scale.y, 0};
    if (!isMouseMove) {
        // Crossing the slop only starts the drag and resets its origin; the camera first moves on
        // a later frame, without a jump.
        if (std::abs(offset.x) > StrategyController::kTapSlop || std::abs(offset.y) > StrategyController::kTapSlop) {
            isMouseMove = true;
            mouseDownPos = now;
        }
        return;
    }
    mouseDownPos = now;
    if (engine::Camera* cam = engine::Camera::Main()) {
        engine::GameObject* o = cam->gameObject();
        const Vec3 p = o->localPosition;
        o->localPosition = {std::clamp(p.x + offset.x, -StrategyController::kCameraLimitX, StrategyController::kCameraLimitX),
                            std::clamp(p.y + offset.y, -StrategyController::kCameraLimitY, StrategyController::kCameraLimitY),
                            p.z};
    }
}
