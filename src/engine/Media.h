#pragma once
// Media.h: the picture and sound values the engine takes from a game, and the sources that
// hand them over by name. The window backend uploads the pictures and mixes the sounds; it
// knows nothing of who made them (the game's own art, or a test's made-up ones).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Pixels row by row from the top, 4 bytes each: R, G, B, A with straight
// (not premultiplied) alpha, ready for an RGBA32 texture with ordinary blending.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// Signed 16-bit samples, interleaved by channel.
struct SoundClip {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;  // frames * channels
    bool loop = false;                  // music: play round and round

    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

// nullopt: nothing of that name.
using PictureSource = std::function<std::optional<Image>(const std::string& name)>;
using SoundSource = std::function<std::optional<SoundClip>(const std::string& name)>;

}  // namespace engine
