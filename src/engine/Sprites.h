#pragma once
// The sprite kit as engine data: sprites, sprite fonts and sprite animations.
// Both backends read the same data, so bounds and hit tests agree headless
// and in a window. Sizes and anchors of named sprites, clips' frame counts
// and rates, and sound lengths come from the catalogue (content/Catalogue.xml).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

struct SpriteInfo { std::string name; float width = 0, height = 0; Pivot pivot = Pivot::Center; };
struct ClipInfo {
    std::string name;
    std::string framePrefix;   // frame k shows sprite framePrefix + k (k from 0)
    int   frames = 1;
    float fps = 10;
    bool  loop = true;
    // Frames of their own size and anchor (a figure's fall drawn below its feet):
    // playing the clip sizes the sprite; width 0 leaves the sprite as it is.
    float width = 0, height = 0;
    Pivot pivot = Pivot::Center;
};
struct SoundInfo { std::string name; float length = 1; bool loop = false; };

class Catalogue {
public:
    // What an entry may hold; content/Catalogue.xml's reader refuses anything else.
    static constexpr float kMaxSize = 4096;          // sprite width and height, design units
    static constexpr int   kMaxFrames = 1000;        // frames of a clip
    static constexpr float kMaxFps = 1000;           // a clip's rate is in (0, kMaxFps]
    static constexpr float kMaxSoundSeconds = 3600;  // a sound's length is in (0, this]

    // Reads the catalogue once on first use; a faulty file logs and leaves it empty.
    static const SpriteInfo* Sprite(const std::string& name);
    static const ClipInfo*   Clip(const std::string& name);
    static const SoundInfo*  Sound(const std::string& name);
    static std::vector<std::string> SpriteNames();   // the names catalogued, in name order
    static std::vector<std::string> ClipNames();
    static void AddSprite(SpriteInfo info);
    static void AddClip(ClipInfo info);        // refused (one log line) when frames or rate are out of range
    static void AddSound(SoundInfo info);
    static bool LoadFromText(const std::string& xml);   // adds entries; false (nothing added) on a fault
    static void Clear();
};

class Sprite : public Component {
public:
    std::string spriteName;
    Color color = Color::White();
    float width = 0, height = 0;       // design units; 0 until set or MakePixelPerfect
    bool  flipX = false;
    Pivot pivot = Pivot::Center;
    int   depth = 0;                   // draw order within a camera: higher on top
    float fillAmount = 1;              // 0..1: shows only the left part (clipping to a width)
    bool  visible = true;

    void SetSprite(const std::string& name);   // also takes the size and anchor from the catalogue
    void MakePixelPerfect();                   // size from the catalogue
    Rect GetBounds() const;                    // local units around the anchor (before fill)
    Rect WorldBounds() const;                  // bounds moved and scaled by the object
};

class SpriteFont : public Component {
public:
    std::string text;
    Color colorTop = Color::White();
    Color colorBottom = Color::White();
    float characterSize = 20;          // one em in design units
    float lineSpacing = 0;             // extra units between lines
    Pivot pivot = Pivot::Center;
    int   depth = 0;
    bool  visible = true;

    void SetText(const std::string& value) { text = value; }
    void SetColor(Color c) { colorTop = colorBottom = c; }
    // Fixed metrics: a wide character one em, others half an em; lines of one em.
    Rect GetBounds() const;
    Rect WorldBounds() const;
};

class SpriteAnimation : public Component {
public:
    bool ignoreTimeScale = false;      // true: runs on real time
    // A template's own clips: with a clip set, Play("Idle") plays the catalogue's
    // "<clipSet>/Idle" and CurrentClip() answers "Idle". Empty: names are the catalogue's.
    std::string clipSet;
    // Called when a frame is shown (frame index from 0) and when a clip ends.
    std::function<void(const std::string& clip, int frame)> onFrame;
    std::function<void(const std::string& clip)> onEnded;

    void Play(const std::string& clip, int startFrame = 0);   // unknown clip: logs, stops
    std::string CatalogueName(const std::string& clip) const;  // the clip set's name for `clip`
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    void Stop();
    void SetFrame(int frame);
    int  CurrentFrame() const { return frame; }
    const std::string& CurrentClip() const { return clipName; }
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }
    bool HasEnded() const { return ended; }
    int  FrameCount() const { return info ? info->frames : 0; }

protected:
    void Update() override;

private:
    void Show(int k);
    std::string clipName;
    std::optional<ClipInfo> info;      // a copy: the catalogue may be reset while it plays
    int   frame = 0;
    float clock = 0;                   // time into the frame shown, below one period
    bool  playing = false, paused = false, ended = false;
};

}  // namespace engine
