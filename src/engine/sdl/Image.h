#pragma once
// Where the window backend's pictures and sounds come from, by name. They are
// the game's own art (src/art) in the game, and small made-up ones in tests.
#include <functional>
#include <optional>
#include <string>

#include "art/Art.h"

namespace engine::sdl {

using RgbaImage = art::Image;   // rows from the top, straight-alpha RGBA
using PcmClip = art::Sound;     // signed 16-bit samples interleaved by channel

// nullopt: nothing of that name.
using PictureSource = std::function<std::optional<RgbaImage>(const std::string& name)>;
using SoundSource = std::function<std::optional<PcmClip>(const std::string& name)>;

// The game's own pictures and sounds.
PictureSource ArtPictures();
SoundSource ArtSounds();

}  // namespace engine::sdl
