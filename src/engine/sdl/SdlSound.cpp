/*
 * Plays named clips through SDL_mixer, converting each one once to the format the device really
 * opened with and caching the result. Play hands out rising voice numbers, and two tables tie
 * voices to channels so that a number whose channel has been reused is ignored. The mixer reads
 * straight from the cached bytes, so playback is halted before they are freed. If the mixer does
 * not open, loading yields null and Play returns voice 0.
 */
#include "engine/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace engine::sdl {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;
// Half volume, 0.5, becomes 64 of the mixer's 128; values outside 0 to 1 are clamped.
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlSoundDevice::SdlSoundDevice(SoundSource source_) : source(std::move(source_)) {
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("SdlSoundDevice: no audio device: ") + Mix_GetError() + "; the game plays silent");
        return;
    }
    Uint16 f = 0;
    // The device may settle on another rate or channel count than requested, and Load converts to
    // what is reported here. On failure the mixer is closed at once, since the destructor skips a
    // device that is not open.
    if (!Mix_QuerySpec(&rate, &f, &channels)) {
        Mix_CloseAudio();
        return;
    }
    format = f;
    open = true;
    // One slot per mixer channel; 0 means no voice, which is why voice numbers start at 1.
    channelVoice.assign(size_t(Mix_AllocateChannels(kFirstChannels)), 0);
}

SdlSoundDevice::~SdlSoundDevice() {
    if (!open) return;
    FreeClips();
    Mix_CloseAudio();
}

void SdlSoundDevice::FreeClips() {
    // Halts every channel first, as a playing chunk still points into the bytes about to go.
    // Mix_FreeChunk releases just the chunk here; the clip's vector owns the samples.
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips)
        if (clip) Mix_FreeChunk(clip->chunk);
    clips.clear();
    voiceChannel.clear();
    std::fill(channelVoice.begin(), channelVoice.end(), 0);
}

// Dropping the cache also forgets names the old source lacked, so the new one is asked for them.
void SdlSoundDevice::SetSource(SoundSource s) {
    if (open) FreeClips();
    source = std::move(s);
}

SdlSoundDevice::Clip* SdlSoundDevice::Load(const std::string& name) {
    if (!open || name.empty()) return nullptr;
    auto it = clips.find(name);
    if (it != clips.end()) return it->second.get();
    // Stays null when the source has nothing usable, and that null is cached too, so a missing
    // name is looked up once.
    std::unique_ptr<Clip> clip;
    std::optional<SoundClip> pcm = source ? source(name) : std::nullopt;
    if (pcm && pcm->channels > 0 && pcm->sampleRate > 0 && !pcm->samples.empty()) {
        SDL_AudioCVT cvt;
        // Negative means the conversion is unsupported, zero that the samples already fit,
        // positive that they must be converted.
        int need = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, Uint8(pcm->channels), pcm->sampleRate, format, Uint8(channels), rate);
        if (need >= 0) {
            const int len = int(pcm->samples.size() * sizeof(std::int16_t));
            clip = std::make_unique<Clip>();
            // SDL converts in place, so the buffer needs room for the largest intermediate size.
            // Mono 22050 Hz to stereo 44100 Hz in 16 bits turns 2,000 bytes into about 8,000.
            clip->bytes.resize(size_t(len) * size_t(std::max(1, cvt.len_mult)));
            std::memcpy(clip->bytes.data(), pcm->samples.data(), size_t(len));
            if (need > 0) {
                cvt.buf = clip->bytes.data();
                cvt.len = len;
                if (SDL_ConvertAudio(&cvt) == 0) clip->bytes.resize(size_t(cvt.len_cvt));
                else clip.reset();
            } else {
                clip->bytes.resize(size_t(len));
            }
            // Taken after the last resize, because the chunk keeps this pointer without copying.
            if (clip) clip->chunk = Mix_QuickLoad_RAW(clip->bytes.data(), Uint32(clip->bytes.size()));
            if (clip && !clip->chunk) clip.reset();
        }
        if (!clip)
            Log::Error("SdlSoundDevice: clip '" + name + "' could not be prepared: " + SDL_GetError() +
                       "; it stays silent (check the sound source's rate and channels)");
    }
    return clips.emplace(name, std::move(clip)).first->second.get();
}

bool SdlSoundDevice::HasClip(const std::string& clip) { return Load(clip) != nullptr; }

// Grows by doubling, 16 to 32 to 64 channels; with all 64 busy it returns -1 and Play gives up.
int SdlSoundDevice::FreeChannel() {
    int ch = Mix_GroupAvailable(-1);
    if (ch >= 0 || int(channelVoice.size()) >= kMostChannels) return ch;
    // Every channel busy: open more rather than cut a sound short.
    channelVoice.resize(size_t(Mix_AllocateChannels(std::min(kMostChannels, int(channelVoice.size()) * 2))), 0);
    return Mix_GroupAvailable(-1);
}

int SdlSoundDevice::Play(const std::string& name, float volume, bool loop) {
    Clip* clip = Load(name);
    if (!clip) return 0;
    int ch = FreeChannel();
    if (ch < 0) return 0;
    // A channel keeps its volume from its previous sound, so it is set before the new one starts.
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, clip->chunk, loop ? -1 : 0) < 0) return 0;
    const int voice = nextVoice++;
    // Forgets the voice that used this channel before, which keeps voiceChannel from growing with
    // every sound played.
    if (int old = channelVoice[size_t(ch)]) voiceChannel.erase(old);
    channelVoice[size_t(ch)] = voice;
    voiceChannel[voice] = ch;
    return voice;
}

// A voice that ended by itself still resolves until its channel is reused, so IsPlaying also asks
// the mixer.
int SdlSoundDevice::ChannelOf(int voice) const {
    auto it = voiceChannel.find(voice);
    if (it == voiceChannel.end()) return -1;
    return channelVoice[size_t(it->second)] == voice ? it->second : -1;
}

void SdlSoundDevice::SetVolume(int voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlSoundDevice::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelVoice[size_t(ch)] = 0;
    voiceChannel.erase(voice);
}

bool SdlSoundDevice::IsPlaying(int voice) {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch);
}

}  // namespace engine::sdl
