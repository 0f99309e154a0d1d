// SolidersHorse.cpp: what the battlefield and the dying rider ask of a loose horse.
#include "battle/SolidersHorse.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

// The sprite and its animation are looked up here, but TakeAnimation also runs on demand from
// SetPause and SetResume, which may come before Start.
void SolidersHorse::Start() {
    TakeAnimation();
    if (engine::GameObject* gc = engine::GameObject::FindWithTag(WarSceneController::kTag))
        warCtrl = gc->GetComponent<WarSceneController>();
}

void SolidersHorse::Update() {
    using S = WarSceneController::State;
    const S bs = WarSceneController::state;
    // Position and timeTick change only below, so the gallop and the fade both stand still in
    // these states.
    if (WarSceneController::isGamePause || bs == S::Beginning || bs == S::Menu || bs == S::Assault || bs == S::End) return;
    const float dt = engine::Time::DeltaTime();
    engine::GameObject* o = gameObject();
    const float x = o->localPosition.x + speed * dt;
    // Nothing sets state back to 0, so a fade once begun runs to its end. A horse loosed at x =
    // 700 at speed 80 starts to fade 1.25 seconds later, at 800.
    if (x >= kFadeAtX || x <= -kFadeAtX || std::fabs(x - orgPosX) > kFadeAfter) state = 1;
    o->localPosition.x = x;   // it gallops on while it fades
    if (state != 1) return;
    timeTick += dt;
    if (timeTick >= kFadeSeconds) {
        // The controller is told while this object still exists; the Destroy comes after.
        if (WarSceneController* w = warCtrl.Get()) w->RemoveSoliderHorse(this);
        engine::Destroy(o);
        return;
    }
    // The factor 2 is 1 / kFadeSeconds, so change them together: 0.25 s gives alpha 0.5, and it
    // reaches 0 as the horse is removed.
    if (sprite) sprite->color = {1, 1, 1, 1 - 2 * timeTick};
}

void SolidersHorse::TakeAnimation() {
    if (!anim) anim = gameObject()->GetComponent<engine::SpriteAnimation>();
    if (!sprite) sprite = gameObject()->GetComponent<engine::Sprite>();
}

// Call it once, with the horse already at its place: the distance run is measured from this x, and
// a second call would flip the picture again.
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
