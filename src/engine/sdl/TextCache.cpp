/*
 * Draws strings into textures on a grid of em-sized cells and keeps them for reuse. Get builds a
 * key from everything that affects the pixels; on a miss Rasterise gathers glyph coverage, applies
 * a vertical gradient to each line and uploads the result. Nothing is returned until OpenFont has
 * succeeded. EndFrame advances the frame count that Get stamps on entries and frees those left
 * unused, so returned pointers should not be held across it.
 */
#include "engine/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/sdl/SpriteTextures.h"

namespace engine::sdl {

namespace {
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMaxEm = 512;
constexpr long kKeepFrames = 180;   // a text unseen this long is freed

std::uint8_t Channel(float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The eight colour bytes have a fixed length and the text comes last, after the separators, so
// commas or bars inside the text cannot make two different keys equal.
std::string Key(const std::string& text, int em, Color top, Color bottom, int column, int spacing) {
    std::string k;
    k.reserve(text.size() + 24);
    const Color cs[] = {top, bottom};
    for (const Color& c : cs)
        for (float v : {c.r, c.g, c.b, c.a}) k.push_back(char(Channel(v)));
    k += std::to_string(em);
    k.push_back(',');
    k += std::to_string(column);
    k.push_back(',');
    k += std::to_string(spacing);
    k.push_back('|');
    k += text;
    return k;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer_) : renderer(renderer_) {}

// Must run while the renderer and SDL_ttf are still up, as both textures and font are released
// here.
TextCache::~TextCache() {
    for (auto& [k, e] : entries)
        if (e.texture) SDL_DestroyTexture(e.texture);
    if (font) TTF_CloseFont(font);
}

std::string TextCache::FontPath() {
    const char* env = std::getenv("ZHULU_FONT");
    // An empty variable counts as unset.
    return env && *env ? env : kDefaultFont;
}

bool TextCache::OpenFont(const std::string& path) {
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), 100, 0);
    if (!f) {
        Log::Error("TextCache::OpenFont: cannot open the font " + path + ": " + TTF_GetError() +
                   "; set ZHULU_FONT to a CJK font");
        return false;
    }
    // The old font is closed only once the new one has opened, so a failed call keeps the current
    // font.
    if (font) TTF_CloseFont(font);
    font = f;
    // Forces the next SetEm to apply a size, even if the em is the same as before.
    fontEm = 0;
    // Measured at size 100. If that font is 130 pixels high the ratio is 1.3, and SetEm picks size
    // 20 for an em of 26.
    heightPerPoint = std::max(1, TTF_FontHeight(font)) / 100.0f;
    return true;
}

void TextCache::SetEm(int em) {
    if (em == fontEm) return;
    // Sized so that a line of the font is one em high.
    TTF_SetFontSize(font, std::max(1, int(std::lround(float(em) / heightPerPoint))));
    fontEm = em;
}

const TextCache::Entry* TextCache::Get(const std::string& text, int emPixels, Color top, Color bottom, Pivot pivot, int spacingPixels) {
    if (!font || text.empty() || emPixels < 1) return nullptr;
    // Larger requests are drawn at the cap, so the entry's width and height can be smaller than
    // the requested em implies.
    int em = std::min(emPixels, kMaxEm);
    // Only the horizontal part of the pivot affects the pixels, so pivots differing just in their
    // row share an entry.
    int column = int(pivot) % 3;
    std::string key = Key(text, em, top, bottom, column, spacingPixels);
    auto it = entries.find(key);
    // Results without a texture are stored too, so blank text or a failed upload is not redone on
    // every call.
    if (it == entries.end()) it = entries.emplace(std::move(key), Rasterise(text, em, top, bottom, pivot, spacingPixels)).first;
    it->second.lastUsed = frame;
    return it->second.texture ? &it->second : nullptr;
}

void TextCache::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    // Runs on every 60th frame; erase returns the next entry, so the iterator advances in one
    // branch only.
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

TextCache::Entry TextCache::Rasterise(const std::string& text, int em, Color top, Color bottom, Pivot pivot, int spacing) {
    Entry entry;
    // The same cells as utf8::WidthInEms: a half em is the unit.
    std::vector<std::vector<char32_t>> lines(1);
    for (char32_t cp : utf8::Decode(text)) {
        if (cp == U'\n') lines.emplace_back();
        else lines.back().push_back(cp);
    }
    // Wide characters count two halves and others one: two narrow and one wide make 4, which is 40
    // pixels at an em of 20.
    auto halves = [](const std::vector<char32_t>& line) {
        int n = 0;
        for (char32_t cp : line) n += utf8::IsWide(cp) ? 2 : 1;
        return n;
    };
    int widestHalves = 0;
    for (const auto& line : lines) widestHalves = std::max(widestHalves, halves(line));
    const int lineCount = int(lines.size());
    const int width = int(std::lround(float(widestHalves) * float(em) / 2));
    // Spacing goes between lines only and counts as 0 when negative. Two lines at em 20 with
    // spacing 4 are 44 pixels high.
    const int height = lineCount * em + (lineCount - 1) * std::max(0, spacing);
    if (width <= 0 || height <= 0) return entry;

    SetEm(em);
    ++rasterisations;
    // One byte of coverage per pixel; colour is added afterwards, so glyphs are rendered in plain
    // white.
    std::vector<std::uint8_t> coverage(std::size_t(width) * std::size_t(height), 0);
    const int column = int(pivot) % 3;
    const int fontHeight = TTF_FontHeight(font);
    const SDL_Color white{255, 255, 255, 255};
    for (int li = 0; li < lineCount; ++li) {
        const auto& line = lines[size_t(li)];
        const int lineTop = li * (em + std::max(0, spacing));
        // The room this line leaves beside the widest one: none, half or all of it goes to the
        // left, depending on the column.
        const float free = float(widestHalves - halves(line)) * float(em) / 2;
        float x = column == 0 ? 0 : column == 1 ? free / 2 : free;
        for (char32_t cp : line) {
            const float cell = utf8::IsWide(cp) ? float(em) : float(em) / 2;
            // A space or a glyph the font lacks draws nothing, but x still advances by its cell.
            if (cp != U' ' && TTF_GlyphIsProvided32(font, Uint32(cp))) {
                SDL_Surface* glyph = TTF_RenderGlyph32_Blended(font, Uint32(cp), white);
                SDL_Surface* argb = glyph ? SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
                if (argb) {
                    // Centred in its cell; whatever spills over the cell is cut.
                    const int gx = int(std::lround(x + (cell - float(argb->w)) / 2));
                    // Centres the font's height on the em; a negative offset is fine because the
                    // row test below skips what sticks out.
                    const int gy = lineTop + (em - fontHeight) / 2;
                    SDL_LockSurface(argb);
                    for (int sy = 0; sy < argb->h; ++sy) {
                        const int ty = gy + sy;
                        // Keeps a tall glyph from reaching into the spacing or the neighbouring
                        // lines.
                        if (ty < lineTop || ty >= lineTop + em) continue;
                        // Rows are stepped by pitch because a surface may pad them beyond its
                        // width.
                        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + sy * argb->pitch);
                        for (int sx = 0; sx < argb->w; ++sx) {
                            const int tx = gx + sx;
                            if (tx < 0 || tx >= width) continue;
                            auto& c = coverage[std::size_t(ty) * std::size_t(width) + std::size_t(tx)];
                            // The top byte of ARGB8888 is alpha. Taking the maximum keeps a
                            // glyph's transparent edge from erasing a neighbour it overlaps.
                            c = std::max(c, std::uint8_t(row[sx] >> 24));
                        }
                    }
                    SDL_UnlockSurface(argb);
                }
                if (argb) SDL_FreeSurface(argb);
                if (glyph) SDL_FreeSurface(glyph);
            }
            x += cell;
        }
    }

    // Colour each line from its top colour to its bottom colour.
    std::vector<std::uint8_t> rgba(coverage.size() * 4);
    for (int y = 0; y < height; ++y) {
        // Restarts the gradient on each line instead of stretching it over the whole text.
        const int inLine = y % (em + std::max(0, spacing));
        // Sampled at pixel centres: at em 20 the first row gets 0.025 and the last 0.975. Spacing
        // rows are capped at 1, which does not show since their coverage is zero.
        const float t = std::min(1.0f, (float(inLine) + 0.5f) / float(em));
        const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      top.a + (bottom.a - top.a) * t};
        const std::uint8_t r = Channel(c.r), g = Channel(c.g), b = Channel(c.b);
        const float a = std::clamp(c.a, 0.0f, 1.0f);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
            std::uint8_t* p = &rgba[i * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
            // Coverage is scaled by the gradient's alpha, so 128 at alpha 0.5 gives 64; the colour
            // bytes stay unmultiplied, as UploadRgba expects.
            p[3] = std::uint8_t(std::lround(float(coverage[i]) * a));
        }
    }
    entry.texture = UploadRgba(renderer, rgba.data(), width, height);
    if (!entry.texture) return entry;
    entry.width = width;
    entry.height = height;
    return entry;
}

}  // namespace engine::sdl
