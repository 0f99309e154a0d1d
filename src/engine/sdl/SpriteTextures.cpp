#include "engine/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {

namespace {
RgbaImage SoftDot(int size) {
    RgbaImage img{size, size, std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 4, 255)};
    const float r = float(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r) / r;
            img.rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4 + 3] =
                std::uint8_t(std::lround(255 * std::clamp(1.0f - d * d, 0.0f, 1.0f)));
        }
    return img;
}
}  // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer_, PictureSource source_)
    : renderer(renderer_), source(std::move(source_)) {
    white = Upload(RgbaImage{1, 1, {255, 255, 255, 255}});
    dot = Upload(SoftDot(16));
}

SpriteTextures::~SpriteTextures() {
    Clear();
    if (white.texture) SDL_DestroyTexture(white.texture);
    if (dot.texture) SDL_DestroyTexture(dot.texture);
}

void SpriteTextures::Clear() {
    for (auto& [name, t] : textures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    textures.clear();
}

void SpriteTextures::SetSource(PictureSource s) {
    Clear();
    source = std::move(s);
}

SpriteTextures::Texture SpriteTextures::Upload(const RgbaImage& image) {
    Texture t;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        return t;
    t.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t.texture) {
        Log::Error(std::string("cannot make a sprite texture: ") + SDL_GetError());
        return t;
    }
    SDL_UpdateTexture(t.texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.width = image.width;
    t.height = image.height;
    return t;
}

const SpriteTextures::Texture* SpriteTextures::Get(const std::string& spriteName) {
    if (spriteName.empty()) return nullptr;
    auto it = textures.find(spriteName);
    if (it == textures.end()) {
        Texture t;
        if (source)
            if (auto image = source(spriteName)) t = Upload(*image);
        it = textures.emplace(spriteName, t).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

}  // namespace engine::sdl
