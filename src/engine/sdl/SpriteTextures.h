#pragma once
// Sprite pictures as textures, by sprite name: drawn once by the picture
// source on first use and kept. A name the source does not draw is
// remembered as missing, and such a sprite shows as a rectangle of its tint.
#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/sdl/Image.h"

namespace engine::sdl {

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

    const Texture* Get(const std::string& spriteName);   // null: no picture of that name
    const Texture& White() const { return white; }       // 1x1, for rotated rectangles
    const Texture& Dot() const { return dot; }           // a soft round dot, for particles without a picture
    void SetSource(PictureSource source);                // forgets what the old one drew

private:
    Texture Upload(const RgbaImage& image);
    void Clear();

    SDL_Renderer* renderer;
    PictureSource source;
    std::unordered_map<std::string, Texture> textures;   // texture null: known missing
    Texture white, dot;
};

}  // namespace engine::sdl
