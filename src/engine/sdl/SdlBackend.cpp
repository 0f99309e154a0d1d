/*
 * Opens an SDL window with its renderer, text, textures and sound, feeds SDL events to the game's
 * input, and draws and presents frames. PollInput drains the event queue into one PointerInput,
 * then copies that state out; Render draws into the current letterbox, may read the frame back,
 * then presents it. Both refresh Screen's size from the renderer's output, so a resize reaches the
 * game at the next call. Opening stops at the first fatal failure and leaves its message in the
 * error string, and without a renderer polling and drawing do nothing.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Storage.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlSound.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextCache.h"

namespace engine::sdl {

namespace {
// Keys the game reads. The platform's back key is the game's back request,
// which the game polls as Escape, so it reads as both.
struct KeyMap { SDL_Scancode code; Key key; Key also; };
// Matched by scancode in OnKey, which passes both key columns on, so a row with the same key twice
// reports that key twice per press.
constexpr KeyMap kKeys[] = {
    {SDL_SCANCODE_ESCAPE, Key::Escape, Key::Escape}, {SDL_SCANCODE_AC_BACK, Key::Back, Key::Escape},
    {SDL_SCANCODE_F11, Key::F11, Key::F11},          {SDL_SCANCODE_RETURN, Key::Enter, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter, Key::Enter}, {SDL_SCANCODE_SPACE, Key::Space, Key::Space},
    {SDL_SCANCODE_LEFT, Key::Left, Key::Left},       {SDL_SCANCODE_RIGHT, Key::Right, Key::Right},
    {SDL_SCANCODE_UP, Key::Up, Key::Up},             {SDL_SCANCODE_DOWN, Key::Down, Key::Down},
};
}  // namespace

struct SdlBackend::Impl {
    std::string error;
    bool sdlUp = false, ttfUp = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextCache> text;
    std::unique_ptr<SpriteTextures> textures;
    std::unique_ptr<SceneDrawer> drawer;
    std::unique_ptr<SdlSoundDevice> sound;
    // Gives Sound() something to return by reference when the real device is absent or did not
    // open.
    NullSoundDevice silent;
    PointerInput input;
    // One-shot request: CaptureNextFrame sets it and the next Render clears it.
    bool capture = false;
    std::optional<Image> captured;

    // Measured in renderer output pixels, which can outnumber window units on a high-DPI display.
    // Without a renderer it falls back to 640x480, so it can be called on a backend that failed to
    // open.
    Letterbox Area() const {
        int w = 640, h = 480;
        if (renderer) SDL_GetRendererOutputSize(renderer, &w, &h);
        return Letterbox::Fit(w, h);
    }

    // Window coordinates (what mouse events carry) to screen pixels of the area.
    Vec2 ToScreen(float windowX, float windowY) const {
        // The sizes start at 1 and the divisors are clamped to 1, so a window reporting zero
        // cannot cause a division by zero. With an 800 unit wide window and 1600 output pixels,
        // windowX 100 becomes pixel 200 before the letterbox conversion.
        int ww = 1, wh = 1, ow = 1, oh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        float x = windowX * float(ow) / float(std::max(ww, 1));
        float y = windowY * float(oh) / float(std::max(wh, 1));
        return Area().ToScreen(std::floor(x), std::floor(y));
    }

    // Auto-repeat presses are dropped, so holding a key counts as one press; releases are
    // forwarded unconditionally.
    void OnKey(const SDL_KeyboardEvent& e, bool down) {
        for (const KeyMap& k : kKeys) {
            if (k.code != e.keysym.scancode) continue;
            for (Key key : {k.key, k.also}) {
                if (!down) input.KeyUp(key);
                else if (!e.repeat) input.KeyDown(key);
            }
            // F11 switches the window here and still reaches the game as a key.
            if (down && !e.repeat && k.key == Key::F11) ToggleFullscreen();
        }
    }

    void OnEvent(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_MOUSEMOTION: input.PointerMove(ToScreen(float(e.motion.x), float(e.motion.y))); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const Vec2 at = ToScreen(float(e.button.x), float(e.button.y));
                // The left button sends both press and release with a position; the right button
                // sends its press alone.
                if (e.button.button == SDL_BUTTON_LEFT) down ? input.PointerDown(at) : input.PointerUp(at);
                else if (e.button.button == SDL_BUTTON_RIGHT && down) input.RightDown();
                break;
            }
            // Fingers only count touches: SDL also reports the first finger as
            // the left mouse button, which is the primary pointer.
            case SDL_FINGERDOWN: input.FingerDown(std::int64_t(e.tfinger.fingerId)); break;
            case SDL_FINGERUP: input.FingerUp(std::int64_t(e.tfinger.fingerId)); break;
            case SDL_KEYDOWN: OnKey(e.key, true); break;
            case SDL_KEYUP: OnKey(e.key, false); break;
            case SDL_WINDOWEVENT:
                // A key or button let go while another window has the focus may not be reported
                // here, so everything held is released now rather than sticking down.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
                break;
            default: break;
        }
    }

    // Desktop fullscreen keeps the display's own mode. The new output size is picked up by the
    // next PollInput or Render.
    void ToggleFullscreen() {
        const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // The hints come first because SDL reads them while starting video and creating the renderer.
    // Each early return leaves the handles made so far for Close to release.
    void Open(const WindowOptions& o) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");         // a mouse is not a finger
        SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");   // the back key reaches the game
        if (o.offscreen) {
            // Override priority makes these choices win over environment variables of the same
            // hints.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");         // SDL_AUDIODRIVER still wins
            // A plain memory framebuffer: nothing is shown, so no GL to show it through.
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        }
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error = std::string("no display (") + SDL_GetError() + ")";
            return;
        }
        // Set before the driver check below, so that Close still shuts SDL down when that check
        // refuses the display.
        sdlUp = true;
        // With no display SDL falls back to a driver that shows nothing.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!o.offscreen && (driver == "offscreen" || driver == "dummy")) {
            error = "no display found";
            return;
        }
        Uint32 flags = o.offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(o.width, 1),
                                  std::max(o.height, 1), flags);
        if (!window) {
            error = std::string("cannot open a window (") + SDL_GetError() + ")";
            return;
        }
        SDL_SetWindowMinimumSize(window, 160, 120);
        // A visible window tries an accelerated renderer with vsync and falls back to software;
        // offscreen goes straight to software.
        if (!o.offscreen) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) {
            error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
            return;
        }
        // A text library that does not start is not fatal: the cache is still made, but without a
        // font its Get returns null and the rest of the window works.
        ttfUp = TTF_Init() == 0;
        text = std::make_unique<TextCache>(renderer);
        if (ttfUp) text->OpenFont(TextCache::FontPath());
        else Log::Error(std::string("SdlBackend: the text library does not start: ") + TTF_GetError() +
                        "; texts are not drawn until SDL2_ttf works");
        textures = std::make_unique<SpriteTextures>(renderer, o.pictures);
        drawer = std::make_unique<SceneDrawer>(renderer, *textures, *text);
        sound = std::make_unique<SdlSoundDevice>(o.sounds);
        // The game needs a valid screen size before the first PollInput.
        Letterbox area = Area();
        Screen::SetSize(area.width, area.height);
    }

    // The order matters: textures go before the renderer that made them, the font closes before
    // TTF_Quit, and the mixer closes before SDL_Quit. Each step checks what Open reached, so a
    // half-opened backend closes too.
    void Close() {
        sound.reset();
        drawer.reset();
        textures.reset();
        text.reset();
        if (ttfUp) TTF_Quit();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (sdlUp) SDL_Quit();
    }
};

// Construction completes even when Open gives up, so callers have to look at IsOpen before relying
// on a window.
SdlBackend::SdlBackend(const WindowOptions& options) : impl(std::make_unique<Impl>()) { impl->Open(options); }

SdlBackend::~SdlBackend() { impl->Close(); }

// The renderer is the last thing in Open whose failure ends it, so having one means the text,
// textures, drawer and sound were set up as well.
bool SdlBackend::IsOpen() const { return impl->renderer != nullptr; }
const std::string& SdlBackend::Error() const { return impl->error; }

void SdlBackend::PollInput(InputState& state) {
    if (!IsOpen()) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl->OnEvent(e);
    // Filled after the queue is empty, so the state reflects every event handled in this poll.
    impl->input.Fill(state);
    const Letterbox area = impl->Area();
    Screen::SetSize(area.width, area.height);
}

void SdlBackend::Render() {
    if (!IsOpen()) return;
    const Letterbox area = impl->Area();
    Screen::SetSize(area.width, area.height);
    impl->drawer->Draw(area);
    if (impl->capture) {
        // Cleared before the read, so a failed capture is not retried on the following frames.
        impl->capture = false;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(impl->renderer, &w, &h);
        // Sized for the whole renderer output rather than the letterboxed area, at four bytes a
        // pixel: 640x480 takes 1,228,800 bytes with rows of 2,560.
        Image img{w, h, std::vector<std::uint8_t>(std::size_t(w) * std::size_t(h) * 4)};
        if (SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.rgba.data(), w * 4) == 0)
            impl->captured = std::move(img);
        else
            Log::Error(std::string("SdlBackend::Render: cannot read the frame back for the capture: ") + SDL_GetError() +
                       "; TakeCapture gives nothing");
    }
    // Presenting comes after the read-back because SDL does not guarantee the back buffer's
    // contents once it has been presented.
    SDL_RenderPresent(impl->renderer);
}

SoundDevice& SdlBackend::Sound() {
    if (impl->sound && impl->sound->IsOpen()) return *impl->sound;
    return impl->silent;
}

void SdlBackend::CaptureNextFrame() { impl->capture = true; }

std::optional<Image> SdlBackend::TakeCapture() {
    std::optional<Image> out = std::move(impl->captured);
    // Moving from an optional leaves it engaged, so without this reset a second call would return
    // a hollow image instead of nothing.
    impl->captured.reset();
    return out;
}

void SdlBackend::SetWindowSize(int width, int height) {
    if (impl->window) SDL_SetWindowSize(impl->window, std::max(width, 1), std::max(height, 1));
}

void SdlBackend::ToggleFullscreen() {
    if (impl->window) impl->ToggleFullscreen();
}

Letterbox SdlBackend::Area() const { return impl->Area(); }

// The cache does not exist when Open stopped early, hence the zero.
long SdlBackend::TextRasterisations() const { return impl->text ? impl->text->Rasterisations() : 0; }

// The name serves as both organisation and application in SDL's path, and SDL creates the folder
// if needed. On failure the data path is left as it was.
bool UsePreferenceFolder(const std::string& name) {
    char* path = SDL_GetPrefPath(name.c_str(), name.c_str());
    if (!path) {
        Log::Error("UsePreferenceFolder: no per-user folder '" + name + "': " + SDL_GetError() +
                   "; settings and saves stay in " + Storage::DataPath());
        return false;
    }
    // SDL allocated the path, so it is copied and then returned to SDL_free. The loop below strips
    // the trailing separator but keeps a lone root "/".
    std::string folder = path;
    SDL_free(path);
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    Storage::SetDataPath(folder);
    // Has to follow SetDataPath, so the settings are read again with the new folder in place.
    Settings::Reload();
    return true;
}

}  // namespace engine::sdl
