/*
 * Ramps an audio source's volume in a straight line between silence and full. SetInfo chooses the
 * direction and the full volume, and Update moves the ramp and ends it.
 */
#include "ui/MusicController.h"

#include "engine/Sound.h"
#include "engine/World.h"

void MusicController::SetInfo(bool show, float full) {
    isShow = show;
    volume = full;
    if (isShow)
        if (auto* src = gameObject()->GetComponent<engine::AudioSource>()) src->volume = 0;
}

void MusicController::Update() {
    // Game time: the battle's speed changes shorten or stretch a cross-fade.
    timeTick += engine::Time::DeltaTime();
    auto* src = gameObject()->GetComponent<engine::AudioSource>();
    if (timeTick < kFadeTime) {
        float a = isShow ? 0 : volume, b = isShow ? volume : 0;
        // The 2 is 1 / kFadeTime: fading out from 0.8, the volume at 0.25 s is 0.4.
        if (src) src->volume = a + (b - a) * (timeTick * 2);
        return;
    }
    if (!isShow) {
        engine::Destroy(gameObject());
        return;
    }
    if (src) src->volume = volume;
    engine::Destroy(this);
}
