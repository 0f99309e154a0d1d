#pragma once
// The sound device of the window: one mixer for effects and music alike.
// Every clip, music included, plays on an ordinary mixer channel, so two
// music tracks sound together while one fades into the other. When no audio
// device can be opened the device stays silent: clips report missing and
// nothing plays.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Media.h"
#include "engine/Sound.h"

struct Mix_Chunk;

namespace engine::sdl {

class SdlSoundDevice : public SoundDevice {
public:
    // Opens the mixer (and SDL audio with it).
    explicit SdlSoundDevice(SoundSource source);
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    bool IsOpen() const { return open; }
    void SetSource(SoundSource source);   // stops everything and forgets the clips

    bool HasClip(const std::string& clip) override;
    int  Play(const std::string& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;

private:
    struct Clip {
        std::vector<std::uint8_t> bytes;   // in the mixer's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    Clip* Load(const std::string& name);  // null: missing
    int ChannelOf(int voice) const;       // -1 when the voice no longer plays there
    int FreeChannel();
    void FreeClips();

    SoundSource source;
    bool open = false;
    int rate = 0, channels = 0;
    unsigned short format = 0;
    std::map<std::string, std::unique_ptr<Clip>> clips;   // null: known missing
    std::vector<int> channelVoice;                         // voice last started on each channel
    std::map<int, int> voiceChannel;
    int nextVoice = 1;
};

}  // namespace engine::sdl
