#pragma once
// The sound service: clips by name played through the backend's device, and
// AudioSource components with volume, loop and linear roll-off with distance
// from the main camera. A missing clip gives a silent source, not an error.
#include <string>

#include "engine/GameObject.h"

namespace engine {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual bool HasClip(const std::string& clip) = 0;
    // A voice id > 0, or 0 when nothing plays (missing clip, no channel).
    virtual int  Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void SetVolume(int voice, float volume) = 0;   // 0..1
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) = 0;
};

// Plays nothing; used when no backend is set.
class NullSoundDevice : public SoundDevice {
public:
    bool HasClip(const std::string&) override { return false; }
    int  Play(const std::string&, float, bool) override { return 0; }
    void SetVolume(int, float) override {}
    void Stop(int) override {}
    bool IsPlaying(int) override { return false; }
};

class Sound {
public:
    static SoundDevice& Device();   // the backend's device, or a silent one
};

class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;               // 0..1
    bool  loop = false;
    bool  spatial = false;          // true: rolls off with distance from the main camera
    float minDistance = 100;        // full volume up to here
    float maxDistance = 1000;       // silent from here; linear in between
    bool  playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    float EffectiveVolume() const;  // volume after roll-off

protected:
    void Start() override { if (playOnAwake) Play(); }
    void LateUpdate() override;     // follows volume and distance changes
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    int voice = 0;
    float sentVolume = -1;
};

}  // namespace engine
