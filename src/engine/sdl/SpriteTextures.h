#pragma once
// Sprite pictures as textures, by sprite name: drawn once by the picture
// source on first use and kept. A name the source does not draw is
// remembered as missing, and such a sprite shows as a rectangle of its tint.
//
// Tints are baked into textures rather than applied while drawing: the
// software renderer blends a plain texture several times faster than a
// colour-modulated one, and a screen uses few tints. Tinted variants and
// solid colours unused for a few seconds are freed.
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/Media.h"

namespace engine::sdl {

// A static texture of straight-alpha RGBA pixels (rows from the top), blended
// normally. Stored as ARGB8888, the software renderer's fast path; null and a
// log line on failure.
SDL_Texture* UploadRgba(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height);

class SpriteTextures {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    SpriteTextures(SDL_Renderer* renderer, PictureSource source);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The picture of that name with `tint` multiplied in; null: no picture.
    const Texture* Get(const std::string& spriteName, Color tint = Color::White());
    const Texture& Solid(Color color);                   // 1x1 of the colour, for picture-less sprites
    const Texture& Dot() const { return dot; }           // a soft white dot, for particles without a picture
    void SetSource(PictureSource source);                // forgets what the old one drew
    void EndFrame();

private:
    struct Picture {
        Texture plain;
        Image pixels;                                // kept to make tinted variants
    };
    struct Variant {
        Texture texture;
        long lastUsed = 0;
    };
    Texture Upload(const Image& image);
    void Clear();

    SDL_Renderer* renderer;
    PictureSource source;
    std::unordered_map<std::string, Picture> pictures;   // texture null: known missing
    std::unordered_map<std::string, Variant> variants;   // tinted pictures and solid colours
    Texture dot;
    long frame = 0;
};

}  // namespace engine::sdl
