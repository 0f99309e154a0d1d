#pragma once
// SolidersHorse.h: a knight's horse, an inactive child of its rider until he dies; then it is set
// loose beside him, turns away from where he faced and gallops off along its row.
#include "battle/WarSceneController.h"
#include "engine/Ref.h"
#include "engine/Sprites.h"

class SolidersHorse : public engine::Component {
public:
    int   state = 0;                                     // 0 galloping, 1 galloping and fading
    float orgPosX = 0;
    float speed = 80;                                    // negative when it runs towards -x
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::SpriteAnimation> anim;
    float timeTick = 0;

    void SetHorseRun();                                  // turns it away from where its rider faced
    void SetPause();
    void SetResume();

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kFadeAtX = WarSceneController::manPosMaxX - 300;   // 800 from the middle
    static constexpr float kFadeAfter = 1000;                                 // or this far from where it was loosed

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<WarSceneController> warCtrl;
    void TakeAnimation();
};
