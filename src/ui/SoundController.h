#pragma once
// SoundController.h: the game's one sound service: effects by name at the
// effect volume, one looping music track changed by a 0.5 s cross-fade.
//
// Effect objects belong to the current scene (a load destroys them; the cache
// then reads them as absent and makes new ones). The music object outlives
// scene loads. Every cached object is a Ref, never a raw pointer.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

class SoundController {
public:
    static SoundController& Instance();   // made on first use; lives for the process
    static void ResetForTests();          // the next Instance() is a fresh one

    float effectVolume = 1;               // given to each effect source when it is made
    float musicVolume = 1;                // full volume of the music track

    void PlaySound(const std::string& soundName);
    // Plays like PlaySound and places the effect at `position`; a placed
    // effect rolls off with distance from the main camera (100 to 1000 units).
    void PlaySound3D(const std::string& soundName, engine::Vec3 position);
    void PlayBackgroundMusic(const std::string& musicName);   // the current name does nothing
    void SetEffectVolume(float volume);                       // also on every cached source
    void SetBackgroundMusicVolume(float volume);              // also on the current track

    // For tests and tools: the current music object, or null.
    engine::GameObject* GetMusicObject() const { return musicGO.Get(); }

    static constexpr float kMinDistance = 100;    // full volume up to here
    static constexpr float kMaxDistance = 1000;   // silent from here

private:
    SoundController() = default;
    // The effect object of `soundName`, made if needed and started if idle.
    // A cached object keeps the volume it was made with.
    engine::GameObject* GetSound(const std::string& soundName, float volume);
    engine::GameObject* Obtain(const std::string& soundName, float volume, const engine::Vec3* position);

    static std::unique_ptr<SoundController> mInstance;

    engine::Ref<engine::GameObject> root;                        // "Sounds", one per scene
    std::map<std::string, engine::Ref<engine::GameObject>> sounds;
    std::optional<std::string> musicName;                        // none until a track is asked for
    engine::Ref<engine::GameObject> musicGO;                     // "BackgroundMusic"
};
