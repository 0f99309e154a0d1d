/*
 * Turns sprite names and colours into SDL textures, with tints multiplied into the pixels
 * beforehand. Get asks the picture source once per name, keeps the pixels and builds a variant per
 * tint, while Solid stores one-pixel textures in the same variant map. Both stamp what they use
 * with the frame count that EndFrame advances, and EndFrame frees stale variants. Returned
 * pointers and references belong to this class and should not be kept across EndFrame or
 * SetSource.
 */
#include "engine/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {

namespace {
constexpr long kKeepFrames = 180;   // a variant unused this long is freed

// Colours that round to the same byte share one variant; 0.5 gives 128.
std::uint8_t Byte(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Four bytes of the colour, prefixing a variant's key.
std::string ColourKey(Color c) { return {char(Byte(c.r)), char(Byte(c.g)), char(Byte(c.b)), char(Byte(c.a))}; }

// White everywhere, with alpha falling off as 1 - d² from the centre. At size 16 the pixel at (8,
// 8) gets 253 and the corners are clamped to 0.
Image SoftDot(int size) {
    Image img{size, size, std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 4, 255)};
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

// The caller owns the returned texture and must destroy it before the renderer.
SDL_Texture* UploadRgba(SDL_Renderer* renderer, const std::uint8_t* rgba, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error(std::string("SpriteTextures: cannot make a texture: ") + SDL_GetError() +
                   "; the sprite is drawn in its tint");
        return nullptr;
    }
    std::vector<std::uint8_t> argb(std::size_t(width) * std::size_t(height) * 4);
    // RGBA32 names a byte order while ARGB8888 is a packed 32-bit value, so the bytes have to be
    // rearranged.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, width * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4);
    SDL_UpdateTexture(t, nullptr, argb.data(), width * 4);
    // Without this, transparent pixels would overwrite what lies beneath them.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SpriteTextures::SpriteTextures(SDL_Renderer* renderer_, PictureSource source_)
    : renderer(renderer_), source(std::move(source_)) {
    dot = Upload(SoftDot(16));
}

SpriteTextures::~SpriteTextures() {
    Clear();
    if (dot.texture) SDL_DestroyTexture(dot.texture);
}

// Leaves the dot alone, since it does not come from the picture source.
void SpriteTextures::Clear() {
    for (auto& [name, p] : pictures)
        if (p.plain.texture) SDL_DestroyTexture(p.plain.texture);
    for (auto& [key, v] : variants)
        if (v.texture.texture) SDL_DestroyTexture(v.texture.texture);
    pictures.clear();
    variants.clear();
}

void SpriteTextures::SetSource(PictureSource s) {
    Clear();
    source = std::move(s);
}

SpriteTextures::Texture SpriteTextures::Upload(const Image& image) {
    Texture t;
    // The buffer must match the dimensions exactly, or the upload would read past its end; a
    // mismatch yields an empty Texture.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        return t;
    t.texture = UploadRgba(renderer, image.rgba.data(), image.width, image.height);
    if (!t.texture) return t;
    t.width = image.width;
    t.height = image.height;
    return t;
}

const SpriteTextures::Texture* SpriteTextures::Get(const std::string& spriteName, Color tint) {
    if (spriteName.empty()) return nullptr;
    auto it = pictures.find(spriteName);
    if (it == pictures.end()) {
        Picture p;
        if (source)
            if (auto image = source(spriteName)) {
                p.plain = Upload(*image);
                if (p.plain.texture) p.pixels = std::move(*image);
            }
        // Stored even when there is no picture, so the source is not asked again for that name.
        it = pictures.emplace(spriteName, std::move(p)).first;
    }
    Picture& p = it->second;
    if (!p.plain.texture) return nullptr;
    const std::string colour = ColourKey(tint);
    // Opaque white changes nothing, so the plain texture serves and no variant is made.
    if (colour == "\xff\xff\xff\xff") return &p.plain;

    // The key is four colour bytes plus a non-empty name, so it cannot collide with Solid's
    // four-byte keys.
    auto& v = variants[colour + spriteName];
    v.lastUsed = frame;
    // Also true after a failed upload, which is therefore tried again on the next call.
    if (!v.texture.texture) {
        Image tinted = p.pixels;
        const std::uint8_t mul[4] = {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
        // Alpha is multiplied like the colours, and adding 127 rounds to nearest: 200 times 128
        // gives 25,727 / 255 = 100.
        for (std::size_t i = 0; i < tinted.rgba.size(); ++i)
            tinted.rgba[i] = std::uint8_t((unsigned(tinted.rgba[i]) * mul[i % 4] + 127) / 255);
        v.texture = Upload(tinted);
    }
    return v.texture.texture ? &v.texture : nullptr;
}

// The texture inside may be null if the upload failed.
const SpriteTextures::Texture& SpriteTextures::Solid(Color color) {
    const std::string colour = ColourKey(color);
    auto& v = variants[colour];
    v.lastUsed = frame;
    if (!v.texture.texture) {
        Image one{1, 1, {std::uint8_t(colour[0]), std::uint8_t(colour[1]), std::uint8_t(colour[2]), std::uint8_t(colour[3])}};
        v.texture = Upload(one);
    }
    return v.texture;
}

void SpriteTextures::EndFrame() {
    ++frame;
    // Sweeping every 60 frames means a variant goes 181 to 240 frames after its last use: one last
    // used at frame 10 survives the sweep at 180 and goes at 240.
    if (frame % 60 != 0) return;
    for (auto it = variants.begin(); it != variants.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture.texture) SDL_DestroyTexture(it->second.texture.texture);
            it = variants.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::sdl
