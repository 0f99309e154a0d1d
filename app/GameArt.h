#pragma once
// GameArt.h: the game's own pictures and sounds (src/art), wired to the engine's sources.
// The window backend takes these; the campaign map's picture comes from the parsed map.
#include <string>

#include "engine/Media.h"

class CampaignMap;

namespace game_art {

engine::PictureSource Pictures();
engine::SoundSource Sounds();

// Registers the campaign map's picture from the map the game reads; an empty map
// (a missing or faulty file, already logged) registers none.
void RegisterCampaignMap(const CampaignMap& map);

// A PNG file of a captured frame; false when it cannot be written.
bool SavePng(const engine::Image& image, const std::string& path);

}  // namespace game_art
