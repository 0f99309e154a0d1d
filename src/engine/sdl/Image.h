#pragma once
// Plain pixel and sample buffers that cross between the window backend and
// whatever makes pictures and sounds, and back out as screenshots.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdl {

// Rows from the top, 4 bytes a pixel: R, G, B, A with straight alpha.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4]; }
};

// Signed 16-bit samples interleaved by channel.
struct PcmClip {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;
};

// Where sprite pictures and sound clips come from, by name; nullopt: none.
using PictureSource = std::function<std::optional<RgbaImage>(const std::string& name)>;
using SoundSource = std::function<std::optional<PcmClip>(const std::string& name)>;

// Writes an 8-bit RGBA PNG; false when the file cannot be written.
bool WritePng(const RgbaImage& image, const std::string& path);

}  // namespace engine::sdl
