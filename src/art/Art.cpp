/*
 * Maps picture and sound names to the functions that make them, and turns finished values into PNG
 * files and WAV bytes. Two registries, one for pictures and one for sounds, hold the makers;
 * public lookups and registrations first make sure the built-ins are in, and a lookup then runs
 * the maker it found with the full name. No result is cached here, so asking twice makes the
 * picture or sound twice. The helpers in builtin add makers without that first step and parse the
 * sizes and frame numbers that names carry.
 */
#include "art/Art.h"

#include <cairo.h>

#include <cstring>
#include <map>
#include <mutex>

#include "art/Builtins.h"
#include "engine/Log.h"

namespace art {

namespace {

// Maker must be default-constructible to a value that tests false, since that is how Find reports
// a miss; std::function does so.
template <class Maker>
class Registry {
public:
    void Add(std::string key, Maker maker, bool prefix) {
        std::lock_guard lock(mutex);
        (prefix ? prefixes : exact)[std::move(key)] = std::move(maker);
    }

    // Exact name first, then the longest prefix that matches.
    Maker Find(std::string_view name) const {
        // The lock covers the search only. The maker is returned by value, so it runs after the
        // lock is released and may itself look up or register names; this mutex is not recursive.
        std::lock_guard lock(mutex);
        if (auto it = exact.find(std::string(name)); it != exact.end()) return it->second;
        const Maker* best = nullptr;
        std::size_t bestLength = 0;
        for (const auto& [prefix, maker] : prefixes) {
            // The null test lets an empty prefix, whose length 0 never exceeds bestLength, serve
            // as a catch-all. With "UI/" and "UI/Panel/" registered, "UI/Panel/90x40" matches both
            // and takes the second.
            if (name.substr(0, prefix.size()) == prefix && (best == nullptr || prefix.size() > bestLength)) {
                best = &maker;
                bestLength = prefix.size();
            }
        }
        return best ? *best : Maker{};
    }

private:
    mutable std::mutex mutex;
    std::map<std::string, Maker> exact;
    std::map<std::string, Maker> prefixes;
};

Registry<PictureMaker>& Pictures() {
    // Built on first use, so a registration made during another file's static initialisation still
    // finds a constructed registry.
    static Registry<PictureMaker> registry;
    return registry;
}

Registry<SoundMaker>& Sounds() {
    static Registry<SoundMaker> registry;
    return registry;
}

// Built-ins go in first, so that a later registration of the same key wins.
void EnsureBuiltins() {
    static std::once_flag once;
    // Threads arriving during the first call wait until every group is in. The functions called
    // here must not reach EnsureBuiltins again: re-entering call_once on the same flag deadlocks.
    std::call_once(once, [] {
        builtin::RegisterUiPictures();
        builtin::RegisterPortraits();
        builtin::RegisterItems();
        builtin::RegisterEffects();
        builtin::RegisterMusic();
        builtin::RegisterKitPictures();
        builtin::RegisterTacticPieces();
        builtin::RegisterControlPictures();
        builtin::RegisterFigures();
        builtin::RegisterCampaignFlags();
        builtin::RegisterCampaignArmies();
        builtin::RegisterHalls();
        builtin::RegisterTickBoxes();
        builtin::RegisterFrontEnd();
        builtin::RegisterDuelSelection();
        builtin::RegisterBattleScenery();
        builtin::RegisterDuelPanels();
    });
}

}  // namespace

std::optional<Image> DrawPicture(std::string_view name) {
    EnsureBuiltins();
    PictureMaker maker = Pictures().Find(name);
    if (!maker) return std::nullopt;
    return maker(name);
}

std::optional<Sound> MakeSound(std::string_view name) {
    EnsureBuiltins();
    SoundMaker maker = Sounds().Find(name);
    if (!maker) return std::nullopt;
    return maker(name);
}

void RegisterPicture(std::string name, PictureMaker maker) {
    EnsureBuiltins();
    Pictures().Add(std::move(name), std::move(maker), false);
}

void RegisterPicturePrefix(std::string prefix, PictureMaker maker) {
    EnsureBuiltins();
    Pictures().Add(std::move(prefix), std::move(maker), true);
}

void RegisterSound(std::string name, SoundMaker maker) {
    EnsureBuiltins();
    Sounds().Add(std::move(name), std::move(maker), false);
}

void RegisterSoundPrefix(std::string prefix, SoundMaker maker) {
    EnsureBuiltins();
    Sounds().Add(std::move(prefix), std::move(maker), true);
}

std::vector<std::string> BuiltinSoundNames() {
    std::vector<std::string> names = builtin::EffectNames();
    for (auto& n : builtin::MusicNames()) names.push_back(std::move(n));
    return names;
}

bool SavePng(const Image& image, const std::string& path) {
    // Pixel reads below rely on exactly four bytes a pixel: 2x3 needs 24. Widening the width first
    // keeps the product out of int arithmetic.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * image.height * 4)
        return false;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo chooses the row length in bytes, so rows are stepped by stride and not by width * 4.
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            std::uint32_t a = p[3];
            // Cairo's ARGB32 holds colour premultiplied by alpha, while the image holds it
            // straight. Adding 127 rounds to nearest: c = 200 with a = 128 gives 25727 / 255 =
            // 100; a = 255 leaves c unchanged.
            auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    // Cairo has to be told that the pixels were written behind its back before it reads them
    // again.
    cairo_surface_mark_dirty(surface);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
    const std::uint32_t bytes = std::uint32_t(sound.samples.size() * 2);
    const std::uint16_t channels = std::uint16_t(sound.channels);
    std::vector<std::uint8_t> out(44 + std::size_t(bytes));
    std::size_t at = 0;
    // Shifting out the low byte first gives WAV's little-endian order on any host.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out[at++] = std::uint8_t(v >> (8 * i)); };
    auto u16 = [&](std::uint16_t v) { out[at++] = std::uint8_t(v); out[at++] = std::uint8_t(v >> 8); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) out[at++] = std::uint8_t(t[i]); };
    tag("RIFF");
    // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes. Four samples
    // make 8 data bytes, a 52-byte file and 44 here.
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // integer PCM
    u16(channels);
    u32(std::uint32_t(sound.sampleRate));
    // Bytes per second, then bytes per sample frame: 44100 Hz in stereo gives 176400 and 4.
    u32(std::uint32_t(sound.sampleRate) * channels * 2);
    u16(std::uint16_t(channels * 2));
    u16(16);
    tag("data");
    u32(bytes);
    for (std::int16_t s : sound.samples) u16(std::uint16_t(s));
    return out;
}

namespace builtin {

// Goes straight to the registry because it is called while EnsureBuiltins is still running;
// RegisterPicture would wait on itself there.
void AddPicture(std::string key, bool prefix, PictureMaker maker) { Pictures().Add(std::move(key), std::move(maker), prefix); }
void AddSound(std::string key, bool prefix, SoundMaker maker) { Sounds().Add(std::move(key), std::move(maker), prefix); }

// Reads "WxH", each side 1 to 2048. With rest given, "96x40/Held" yields 96, 40 and "/Held", a
// view into the caller's text; without it, trailing text fails. On failure w may already be
// overwritten.
bool ParseSize(std::string_view text, int& w, int& h, std::string_view* rest) {
    auto number = [&](int& value) {
        std::size_t i = 0;
        long v = 0;
        while (i < text.size() && i < 5 && text[i] >= '0' && text[i] <= '9') v = v * 10 + (text[i++] - '0');
        if (i == 0 || v < 1 || v > 2048) return false;
        value = int(v);
        text.remove_prefix(i);
        return true;
    };
    if (!number(w) || text.empty() || text[0] != 'x') return false;
    text.remove_prefix(1);
    if (!number(h)) return false;
    if (rest) *rest = text;
    else if (!text.empty()) return false;
    return true;
}

std::optional<Image> ClipFrame(std::string_view name, std::string_view clip, int frames, const std::function<Image(int)>& draw) {
    int k = 0;
    // Expects name to begin with clip, and skips one separator unchecked: "Flag1/2" with clip
    // "Flag1" parses "2". The length test comes first because substr throws when it starts past
    // the end.
    if (name.size() <= clip.size() || !ParseIndex(name.substr(clip.size() + 1), 0, frames - 1, k)) {
        engine::Log::Error("art::DrawPicture: no picture '" + std::string(name) + "'; " + std::string(clip) + " has frames 0 to " +
                           std::to_string(frames - 1));
        return std::nullopt;
    }
    return draw(k);
}

bool ParseIndex(std::string_view text, int lo, int hi, int& value) {
    // Refusing leading zeros gives each frame a single spelling: "0" passes, "01" does not. Six
    // digits at most keep v far from overflow, and value is written only on success.
    if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return false;
    long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    value = int(v);
    return true;
}

}  // namespace builtin

}  // namespace art
