// SolidersHorse.cpp: what the battlefield and the dying rider ask of a loose horse.
#include "battle/SolidersHorse.h"

#include "engine/GameObject.h"

void SolidersHorse::TakeAnimation() {
    if (!anim) anim = gameObject()->GetComponent<engine::SpriteAnimation>();
    if (!sprite) sprite = gameObject()->GetComponent<engine::Sprite>();
}

void SolidersHorse::SetHorseRun() {
    engine::GameObject* o = gameObject();
    orgPosX = o->localPosition.x;
    if (o->localScale.x < 0) speed = -speed;   // it faced +x with its rider: it runs off towards -x
    o->localScale.x = -o->localScale.x;
}

void SolidersHorse::SetPause() {
    TakeAnimation();
    if (anim && anim->IsPlaying()) anim->Pause();
}

void SolidersHorse::SetResume() {
    TakeAnimation();
    if (anim && anim->IsPaused()) anim->Resume();
}
