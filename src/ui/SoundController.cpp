/*
 * Plays effects and music through engine objects. Effect requests all pass through Obtain, which
 * reuses or makes one source per name, places it if asked and starts it when idle. Music runs on a
 * separate object that each new track replaces. The volume setters store the level for later
 * sources and apply it to living ones.
 */
#include "ui/SoundController.h"

#include "engine/Sound.h"
#include "ui/MusicController.h"

using engine::AudioSource;
using engine::GameObject;

std::unique_ptr<SoundController> SoundController::mInstance;

SoundController& SoundController::Instance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!mInstance) mInstance.reset(new SoundController());
    return *mInstance;
}

void SoundController::ResetForTests() { mInstance.reset(); }

void SoundController::PlaySound(const std::string& soundName) { GetSound(soundName, effectVolume); }

void SoundController::PlaySound3D(const std::string& soundName, engine::Vec3 position) {
    Obtain(soundName, effectVolume, &position);
}

GameObject* SoundController::GetSound(const std::string& soundName, float volume) {
    return Obtain(soundName, volume, nullptr);
}

GameObject* SoundController::Obtain(const std::string& soundName, float volume, const engine::Vec3* position) {
    if (!root) root = GameObject::Create("Sounds");
    GameObject* effect = nullptr;
    if (auto it = sounds.find(soundName); it != sounds.end()) effect = it->second.Get();
    // Covers both a name not played before and a Ref whose object went with its scene; the stale
    // entry is overwritten below.
    if (!effect) {
        effect = GameObject::Create(soundName, root.Get());
        auto* src = effect->AddComponent<AudioSource>();
        src->clip = soundName;
        src->volume = volume;
        src->minDistance = kMinDistance;
        src->maxDistance = kMaxDistance;
        sounds[soundName] = effect;
    }
    auto* src = effect->GetComponent<AudioSource>();
    // Placed before a start, so the first thing heard is already at its distance.
    if (position) {
        effect->SetPosition(*position);
        if (src) src->spatial = true;
    }
    // With one source per name a sound does not overlap itself: a request during playback leaves
    // it running, though a given position still moves it.
    if (src && !src->IsPlaying()) src->Play();
    return effect;
}

void SoundController::PlayBackgroundMusic(const std::string& name) {
    if (musicName && *musicName == name) return;
    musicName = name;
    // Has to happen before musicGO is replaced: afterwards this class holds no reference to the
    // old track, and volume changes no longer reach it.
    if (GameObject* old = musicGO.Get()) old->AddComponent<MusicController>()->SetInfo(false, musicVolume);

    GameObject* music = GameObject::Create("BackgroundMusic");
    auto* src = music->AddComponent<AudioSource>();
    src->clip = name;
    src->loop = true;
    src->volume = musicVolume;
    music->AddComponent<MusicController>()->SetInfo(true, musicVolume);   // silent before it starts
    src->Play();
    music->DontDestroyOnLoad();
    musicGO = music;
}

void SoundController::SetEffectVolume(float volume) {
    effectVolume = volume;
    for (auto& [name, ref] : sounds)
        if (GameObject* effect = ref.Get())
            if (auto* src = effect->GetComponent<AudioSource>()) src->volume = effectVolume;
}

void SoundController::SetBackgroundMusicVolume(float volume) {
    musicVolume = volume;
    if (GameObject* music = musicGO.Get())
        if (auto* src = music->GetComponent<AudioSource>()) src->volume = musicVolume;
}
