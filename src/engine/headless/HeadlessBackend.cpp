/*
 * Stands in for a window and a sound device by keeping everything in memory. Scripted calls build
 * up the snapshot `next`, and PollInput hands it over, then resets it for the following frame.
 * Sound calls fill a voice list and an event log, and whether a clip still plays is worked out
 * from Time::RealTime(). Voices are not removed, so an id stays valid even after Clear(), which
 * empties the log alone.
 */
#include "engine/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/Sprites.h"
#include "engine/Storage.h"
#include "engine/World.h"

namespace engine {

// ---- sound ----

bool RecordingSoundDevice::HasClip(const std::string& clip) { return !clip.empty() && !missing.count(clip); }

int RecordingSoundDevice::Play(const std::string& clip, float volume, bool loop) {
    // 0 means no voice: the other methods take ids from 1 up, so they ignore it. A refused clip
    // leaves no event.
    if (!HasClip(clip)) return 0;
    const SoundInfo* info = Catalogue::Sound(clip);
    voices.push_back({clip, volume, loop, Time::RealTime(), info ? info->length : 1.0, false});
    int id = int(voices.size());
    events.push_back({Event::Kind::Play, id, clip, volume, loop});
    return id;
}

void RecordingSoundDevice::SetVolume(int voice, float volume) {
    if (voice < 1 || voice > int(voices.size())) return;
    voices[size_t(voice - 1)].volume = volume;
    events.push_back({Event::Kind::Volume, voice, voices[size_t(voice - 1)].clip, volume, voices[size_t(voice - 1)].loop});
}

void RecordingSoundDevice::Stop(int voice) {
    if (voice < 1 || voice > int(voices.size())) return;
    auto& v = voices[size_t(voice - 1)];
    // A second Stop logs nothing. A clip that ran out by itself still logs its first Stop, since
    // only this method sets the flag.
    if (v.stopped) return;
    v.stopped = true;
    events.push_back({Event::Kind::Stop, voice, v.clip, v.volume, v.loop});
}

bool RecordingSoundDevice::IsPlaying(int voice) {
    if (voice < 1 || voice > int(voices.size())) return false;
    const auto& v = voices[size_t(voice - 1)];
    // A 2 s clip started at 10.0 plays until just before 12.0.
    return !v.stopped && (v.loop || Time::RealTime() < v.start + v.length);
}

int RecordingSoundDevice::PlayCount(const std::string& clip) const {
    return int(std::count_if(events.begin(), events.end(),
                             [&](const Event& e) { return e.kind == Event::Kind::Play && e.clip == clip; }));
}

float RecordingSoundDevice::VolumeOf(int voice) const {
    if (voice < 1 || voice > int(voices.size())) return -1;
    return voices[size_t(voice - 1)].volume;
}

std::vector<int> RecordingSoundDevice::PlayingVoices() {
    std::vector<int> out;
    for (int id = 1; id <= int(voices.size()); ++id)
        if (IsPlaying(id)) out.push_back(id);
    return out;
}

// ---- backend ----

HeadlessBackend::HeadlessBackend() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "zhulu-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // On failure, cutting 7 characters drops "-XXXXXX" and leaves "zhulu-test-fallback".
    if (mkdtemp(buf.data())) dataFolder = buf.data();
    else dataFolder = pattern.substr(0, pattern.size() - 7) + "-fallback";
    Storage::SetDataPath(dataFolder);
}

HeadlessBackend::~HeadlessBackend() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
}

void HeadlessBackend::PollInput(InputState& state) {
    InputState now = next;
    now.touchCount = touchOverride >= 0 ? touchOverride : (now.pointerHeld || now.pointerUp ? 1 : 0);
    if (now.pointerUp && !now.pointerHeld && touchOverride < 0) now.touchCount = 0;
    state = now;
    // What carries into the frame after: a held pointer stays held, one-frame
    // edges clear.
    next.pointerDown = false;
    next.pointerUp = false;
    next.rightDown = false;
    for (auto& k : next.keyDown) k = false;
    for (auto& k : next.keyHeld) k = false;
    for (auto& k : next.keyUp) k = false;
    // Restored from `held`, which outlives the snapshot. Keys have no such memory, so a pressed
    // key reads held for one frame.
    next.pointerHeld = held;
    // Must follow the clearing above, or the new up edge would be lost. After Tap, the first poll
    // reports down and held, the second reports up and not held.
    if (releaseAfterNext) {
        releaseAfterNext = false;
        Release();
    }
}

void HeadlessBackend::Press(Vec2 at) {
    next.pointerPosition = at;
    next.pointerDown = true;
    next.pointerHeld = true;
    held = true;
}

void HeadlessBackend::Move(Vec2 to) { next.pointerPosition = to; }

void HeadlessBackend::Release() {
    next.pointerUp = true;
    next.pointerHeld = false;
    held = false;
}

void HeadlessBackend::Release(Vec2 at) {
    next.pointerPosition = at;
    Release();
}

void HeadlessBackend::Tap(Vec2 at) {
    Press(at);
    releaseAfterNext = true;
}

void HeadlessBackend::SetTouchCount(int touches) { touchOverride = touches; }

void HeadlessBackend::PressKey(Key key) {
    next.keyDown[int(key)] = true;
    next.keyHeld[int(key)] = true;
}

void HeadlessBackend::ReleaseKey(Key key) { next.keyUp[int(key)] = true; }

void HeadlessBackend::RightClick() { next.rightDown = true; }

}  // namespace engine
