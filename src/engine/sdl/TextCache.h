#pragma once
// Chinese (and any) text drawn with a TrueType font into the engine's fixed
// metric cells: a wide character fills a cell one em wide, any other half an
// em, lines one em high. So a label covers exactly the rectangle that
// SpriteFont::GetBounds reports, in a window as in the tests. Each text is
// rasterised once per size and colour and kept as a texture while in use.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <unordered_map>

#include "engine/Math.h"

namespace engine::sdl {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long lastUsed = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The font named by ZHULU_FONT, else the one Debian's fonts-wqy-microhei installs.
    static std::string FontPath();
    bool OpenFont(const std::string& path);   // false and a log line when it cannot be read
    bool HasFont() const { return font != nullptr; }

    // The texture of `text` at `emPixels` to the em, colours baked in (top to
    // bottom of each line), lines `spacingPixels` apart and each line placed
    // in the block by the pivot's column. Null for an empty text or no font.
    const Entry* Get(const std::string& text, int emPixels, Color top, Color bottom, Pivot pivot, int spacingPixels);

    // Called once a frame: textures unused for a while are freed.
    void EndFrame();
    std::size_t Size() const { return entries.size(); }
    long Rasterisations() const { return rasterisations; }   // texts drawn into textures so far

private:
    Entry Rasterise(const std::string& text, int em, Color top, Color bottom, Pivot pivot, int spacing);
    void SetEm(int em);

    SDL_Renderer* renderer;
    TTF_Font* font = nullptr;
    int fontEm = 0;               // em the font is currently sized for
    float heightPerPoint = 1;     // font line height per point of size
    long frame = 0;
    long rasterisations = 0;
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace engine::sdl
