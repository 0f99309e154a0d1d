#pragma once
// WSDisplay.h: the battlefield's small display pieces: the mini-map frame (the view on the
// mini-map, a press there moves the camera), the drifting background and the speed-up button.
#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"

// On the mini-map object "Map": its view rectangle follows the camera; while the battle runs, a
// press or a drag inside the mini-map puts the camera at that place of the field.
class WSMapFrame : public engine::Component {
public:
    engine::Ref<WarSceneController> wsCtrl;
    engine::Ref<engine::GameObject> frame;               // the view rectangle
    bool isMouseDown = false;
    engine::Vec2 size{113, 28};                          // the mini-map's extent, centred on this object
    float frameMaxX = 48, frameMaxY = 7;                 // the view rectangle's travel from the centre

protected:
    void Start() override;
    void Update() override;

private:
    bool PointerOnMap(engine::Vec2* relative) const;     // where the pointer lies from the centre
    void Jump(engine::Vec2 relative);
};

// The sky and the far hills drift with the camera, slower than the ground.
class WSBackgroundAct : public engine::Component {
public:
    engine::Ref<engine::GameObject> sky, background;
    static constexpr float kSkyDrift = -45, kFarDrift = -135;   // local x at the camera's x limit

protected:
    void Update() override;
};

// The speed-up button: the game clock at 2, and back to 1. Its caption names what a click does.
class WSSpeedUpController : public engine::Component {
public:
    static constexpr const char* kNormalPicture = "Battle/SpeedUp/Normal";
    static constexpr const char* kHeldPicture = "Battle/SpeedUp/Held";   // shown while sped up
    bool isSpeedUp = false;
    engine::Ref<engine::Sprite> picture;                 // the button's tablet

    void OnClick();

protected:
    void Start() override;
};
