#pragma once
// The backend for tests and simulations: no window, input scripted between
// frames, every sound call recorded, a temporary data folder.
#include <set>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Sound.h"

namespace engine {

// Records what the game asked of the sound device. A clip plays for its
// catalogue length (1 s if unlisted) of real time; looping ones until stopped.
class RecordingSoundDevice : public SoundDevice {
public:
    struct Event {
        enum class Kind { Play, Stop, Volume } kind;
        int voice;
        std::string clip;
        float volume;
        bool loop;
    };

    bool HasClip(const std::string& clip) override;
    int  Play(const std::string& clip, float volume, bool loop) override;
    void SetVolume(int voice, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;

    void SetMissing(const std::string& clip) { missing.insert(clip); }
    const std::vector<Event>& Events() const { return events; }
    int  PlayCount(const std::string& clip) const;
    float VolumeOf(int voice) const;      // last volume sent, -1 if unknown
    std::vector<int> PlayingVoices();
    void Clear() { events.clear(); }

private:
    struct Voice { std::string clip; float volume; bool loop; double start; double length; bool stopped; };
    std::vector<Voice> voices;            // voice id = index + 1
    std::vector<Event> events;
    std::set<std::string> missing;
};

class HeadlessBackend : public Backend {
public:
    // Points the data folder at a new temporary folder, removed again on destruction.
    HeadlessBackend();
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    void PollInput(InputState& state) override;
    void Render() override { ++renders; }
    SoundDevice& Sound() override { return sound; }

    // Scripted input, applied by the next frame's poll. Positions are screen
    // pixels, y up.
    void Press(Vec2 at);                  // went down (and held) next frame
    void Move(Vec2 to);                   // pointer moves; still held if it was
    void Release();                       // went up next frame, at the last position
    void Release(Vec2 at);
    void Tap(Vec2 at);                    // down next frame, up the frame after
    void SetTouchCount(int touches);      // overrides the count (-1: from the pointer)
    void PressKey(Key key);               // went down next frame, for one frame
    void ReleaseKey(Key key);             // went up next frame
    void RightClick();

    RecordingSoundDevice sound;
    int renders = 0;
    const std::string& DataFolder() const { return dataFolder; }

private:
    InputState next;                      // what the next poll reports
    bool held = false;
    bool releaseAfterNext = false;
    int touchOverride = -1;
    std::string dataFolder;
};

}  // namespace engine
