#pragma once
// The window backend: a resizable window showing the 640x480 design area,
// scaled and letterboxed to 4:3, with its input, CJK text and sound. The
// screen the game sees is the letterboxed area, so pixel conversions of
// 640 / Screen::Width() stay true. No SDL type appears here.
#include <memory>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/Media.h"
#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

struct WindowOptions {
    // Offscreen video driver and software renderer: for tests and screenshots
    // on machines without a display.
    bool offscreen = false;
    int width = 640, height = 480;        // window size in pixels
    std::string title;                    // the window's caption
    std::string preferenceFolder;         // RunWindow: the per-user folder's name; empty keeps the data folder
    PictureSource pictures;               // empty: every sprite a tinted rectangle
    SoundSource sounds;                   // empty: every clip missing
};

class SdlBackend : public Backend {
public:
    explicit SdlBackend(const WindowOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsOpen() const;                  // false: no window (Error says why)
    const std::string& Error() const;

    void PollInput(InputState& state) override;
    void Render() override;               // draws and shows the frame
    SoundDevice& Sound() override;

    // The next Render keeps a copy of what it drew, taken before it is shown.
    void CaptureNextFrame();
    std::optional<Image> TakeCapture();

    void SetWindowSize(int width, int height);
    void ToggleFullscreen();
    Letterbox Area() const;               // where the design area sits in the window's pixels
    long TextRasterisations() const;      // texts drawn into textures so far (the cache's misses)

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Points the data folder (settings and saves) at SDL's per-user preference folder of that name.
bool UsePreferenceFolder(const std::string& name);

// The frame loop in a window, from the scene of build index 0. With
// options.offscreen it runs `frames` frames (2 when negative: the first loads
// the scene, the second has run its starts) and keeps the last one drawn;
// otherwise it runs until the application quits, or for `frames` frames.
struct WindowRun {
    bool ok = false;                      // false: no window or no first scene; `error` says why
    std::string error;
    std::optional<Image> lastFrame;       // offscreen only
};
WindowRun RunWindow(const WindowOptions& options, int frames);

}  // namespace engine::sdl
