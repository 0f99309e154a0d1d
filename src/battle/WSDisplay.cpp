// WSDisplay.cpp: the mini-map frame, the drifting background and the speed-up button.
#include "battle/WSDisplay.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "state/ZhongWen.h"
#include "ui/Button.h"

using engine::Vec2;
using engine::Vec3;

// ---- mini-map ----

void WSMapFrame::Start() {
    if (engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag))
        wsCtrl = gc->GetComponent<WarSceneController>();
}

// Takes the pointer from screen to world and then to an offset from the map's centre, the form
// Jump expects. Without a main camera it returns false and leaves *relative unwritten.
bool WSMapFrame::PointerOnMap(Vec2* relative) const {
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam) return false;
    const Vec3 p = cam->ScreenToWorldPoint(engine::Input::MousePosition());
    const Vec3 centre = gameObject()->Position();
    *relative = {p.x - centre.x, p.y - centre.y};
    return std::abs(relative->x) <= size.x / 2 && std::abs(relative->y) <= size.y / 2;   // borders in
}

void WSMapFrame::Jump(Vec2 relative) {
    WarSceneController* w = wsCtrl.Get();
    if (!w) return;
    // The map is wider than the rectangle's travel, so a press near its edge is held to the limit:
    // with the default sizes x = 56 counts as 48 and gives the camera's full limit, while x = 24
    // gives half of it.
    const float dx = std::clamp(relative.x, -frameMaxX, frameMaxX);
    const float dy = std::clamp(relative.y, -frameMaxY, frameMaxY);
    w->SetCameraPosition({dx / frameMaxX * WarSceneController::cameraPosMaxX, dy / frameMaxY * WarSceneController::cameraPosMaxY, 0});
}

// The inverse of Jump's scaling, done before the state test so that the rectangle follows the
// camera in every battle state.
void WSMapFrame::Update() {
    const Vec3 cam = WarSceneController::cameraPosCur;
    if (engine::GameObject* f = frame.Get())
        f->localPosition = {cam.x / WarSceneController::cameraPosMaxX * frameMaxX, cam.y / WarSceneController::cameraPosMaxY * frameMaxY,
                            f->localPosition.z};
    if (WarSceneController::state != WarSceneController::State::Running) return;
    Vec2 relative;
    if (engine::Input::GetMouseButtonDown(0)) {
        // A press outside the map clears the flag, so a drag begun elsewhere does not move the
        // camera when it crosses the map.
        isMouseDown = PointerOnMap(&relative);
        if (isMouseDown) Jump(relative);
        return;
    }
    // The flag is not cleared on release; the held button is tested as well. A drag that leaves
    // the map pauses the camera's moves and takes them up again on its return.
    if (engine::Input::GetMouseButton(0) && isMouseDown && PointerOnMap(&relative)) Jump(relative);
}

// ---- background ----

void WSBackgroundAct::Update() {
    // The share runs from -1 to 1 across the camera's range. The negative drifts shift both layers
    // against the camera: half way to the right limit the sky stands at -22.5 and the hills at
    // -67.5.
    const float share = WarSceneController::cameraPosCur.x / WarSceneController::cameraPosMaxX;
    if (engine::GameObject* s = sky.Get()) s->localPosition.x = share * kSkyDrift;
    if (engine::GameObject* b = background.Get()) b->localPosition.x = share * kFarDrift;
}

// ---- speed-up ----

void WSSpeedUpController::Start() {
    if (auto* button = gameObject()->GetComponent<Button>()) button->SetButtonClickHandler([this] { OnClick(); });
}

void WSSpeedUpController::OnClick() {
    // Only its own flag decides: a general's fall slows the clock without telling it.
    isSpeedUp = !isSpeedUp;
    engine::Time::SetTimeScale(isSpeedUp ? 2.0f : 1.0f);
    const ZhongWen& zw = ZhongWen::Instance();
    if (auto* caption = gameObject()->GetComponent<engine::SpriteFont>()) caption->SetText(isSpeedUp ? zw.normalSpeed : zw.speedUp);
    if (engine::Sprite* p = picture.Get()) p->SetSprite(isSpeedUp ? kHeldPicture : kNormalPicture);
}
