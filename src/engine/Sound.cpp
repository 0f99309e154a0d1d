/*
 * Plays each source's clip on the current device and keeps its voice at the volume left after
 * roll-off. A voice of 0 means nothing to control, so calls on it are skipped.
 */
#include "engine/Sound.h"

#include <algorithm>

#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/World.h"

namespace engine {

SoundDevice& Sound::Device() {
    static NullSoundDevice silent;
    Backend* b = World::Get().GetBackend();
    return b ? b->Sound() : silent;
}

float AudioSource::EffectiveVolume() const {
    float v = std::clamp(volume, 0.0f, 1.0f);
    if (!spatial) return v;
    Camera* cam = Camera::Main();
    if (!cam) return v;
    float d = DistanceXY(gameObject()->Position(), cam->gameObject()->Position());
    if (d <= minDistance) return v;
    if (d >= maxDistance || maxDistance <= minDistance) return 0;
    // With distances 100 and 1000, a source at 550 plays at half volume. The test above keeps the
    // divisor positive.
    return v * (1 - (d - minDistance) / (maxDistance - minDistance));
}

void AudioSource::Play() {
    SoundDevice& dev = Sound::Device();
    // Playing again restarts: the old voice is stopped before its id is overwritten.
    if (voice) dev.Stop(voice);
    sentVolume = EffectiveVolume();
    voice = dev.Play(clip, sentVolume, loop);
}

void AudioSource::Stop() {
    if (voice) Sound::Device().Stop(voice);
    voice = 0;
}

bool AudioSource::IsPlaying() const { return voice && Sound::Device().IsPlaying(voice); }

void AudioSource::LateUpdate() {
    if (!voice) return;
    float v = EffectiveVolume();
    if (v != sentVolume) {
        sentVolume = v;
        Sound::Device().SetVolume(voice, v);
    }
}

}  // namespace engine
