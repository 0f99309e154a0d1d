/*
 * Wraps art::DrawPicture and art::MakeSound as by-name sources, each lookup calling straight
 * through.
 */
#include "engine/sdl/Image.h"

namespace engine::sdl {

PictureSource ArtPictures() {
    return [](const std::string& name) { return art::DrawPicture(name); };
}

SoundSource ArtSounds() {
    return [](const std::string& name) { return art::MakeSound(name); };
}

}  // namespace engine::sdl
