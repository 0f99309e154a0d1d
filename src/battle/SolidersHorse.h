#pragma once
// SolidersHorse.h: a knight's horse, an inactive child of its rider until he dies; then it is set
// loose beside him, turns away from where he faced and gallops off along its row.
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

private:
    void TakeAnimation();
};
