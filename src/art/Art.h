#pragma once
// The game's own pictures and sounds, made in code from their names. The
// window backend asks for a sprite by its catalogue name and uploads the
// pixels; it asks for a clip by name and hands the samples to the mixer.
// Everything is deterministic: a name is the seed, so the same name gives the
// same pixels and samples on every run. No cairo type appears here.
//
// Built-in pictures (W and H are whole pixels from 1 to 2048):
//   "Head/Head001" .. "Head/Head255"  general portraits, 96x120, opaque; number = general index + 1
//   "Item/Item01"  .. "Item/Item31"   item pictures, 64x64, transparent ground; number = item index + 1
//                                      01-05 books and slips (intellect), 06 and 08 books of the arts
//                                      (mana), 07 the physician's bag (health), 09-27 weapons
//                                      (strength), 28-31 horses
//   "UI/Panel/WxH"                    parchment panel with an ink frame and corner knots
//   "UI/Frame"                        the same panel at 96x96, for nine-slice scaling: FrameSlice()
//                                      pixels on each side are the corners and edges
//   "UI/Button/WxH/Normal"            lacquer button; ".../Held" pressed in, ".../Disabled" greyed
//   "UI/TextBack/WxH"                 soft ink wash behind a line of text, fading out at its ends
//   "UI/Paper/WxH"                    plain parchment ground for a whole screen
//   "Map/Campaign"                    the campaign map, opaque, at the extent content/CampaignMap.xml
//                                      gives (1280x960, one pixel per map unit, the map's centre at
//                                      the picture's centre): sea, land, rivers, mountains, roads
//                                      along the nodes and a mark at each city; none without the file
//
// Built-in sounds (all 44100 Hz, 2 channels):
//   "00038" the button click; the others: 00001 volley of arrows, 00002 war horn, 00004 arrow or
//   spear thrown, 00005 dart, 00007 whirlwind, 00008 storm of whirlwinds, 00009 binding charm,
//   00010 swords rising, 00012 healing, 00014 troops called up, 00019 rush of fire, 00020 dragon
//   wakes, 00021 hooves, 00023 a general falls, 00028 heavy throw, 00033 blade swung, 00035 parry,
//   00036 hit, 00037 chariots, 00039 catapults, 00040 blades drawn, 00045 a general joins,
//   00046 and 00047 fanfares, 00053 all-out assault, 00055 mines, 00056 dragon roars, 00057 refusal
//   "Music01" .. "Music03", "01" .. "08"
//                                     looping pentatonic music, 20 to 40 s each, seamless at the loop
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace art {

// Pixels row by row from the top, 4 bytes each: R, G, B, A with straight
// (not premultiplied) alpha, ready for an RGBA32 texture with ordinary blending.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    const std::uint8_t* Pixel(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// Signed 16-bit samples, interleaved by channel.
struct Sound {
    int sampleRate = 44100;
    int channels = 2;
    std::vector<std::int16_t> samples;  // frames * channels
    bool loop = false;                  // music: play round and round

    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Seconds() const { return sampleRate > 0 ? double(Frames()) / sampleRate : 0.0; }
};

// The picture for a sprite name; nullopt for a name nothing draws (or a bad size).
std::optional<Image> DrawPicture(std::string_view name);

// The clip for a sound name; nullopt for an unknown name.
std::optional<Sound> MakeSound(std::string_view name);

// Registering: a maker is called with the full name asked for. An exact name
// wins over a prefix, and a longer prefix over a shorter one. Registering the
// same key again replaces the maker. Static libraries drop unreferenced
// objects, so each folder registers from a function its owner calls at start-up.
using PictureMaker = std::function<std::optional<Image>(std::string_view name)>;
using SoundMaker = std::function<std::optional<Sound>(std::string_view name)>;
void RegisterPicture(std::string name, PictureMaker maker);
void RegisterPicturePrefix(std::string prefix, PictureMaker maker);
void RegisterSound(std::string name, SoundMaker maker);
void RegisterSoundPrefix(std::string prefix, SoundMaker maker);

// Width of the corners and edges of "UI/Frame" for nine-slice drawing.
int FrameSlice();

// The names of every built-in sound, effects first, then music.
std::vector<std::string> BuiltinSoundNames();

// For tools and tests: a PNG file of an image, a WAV file image of a sound.
bool SavePng(const Image& image, const std::string& path);
std::vector<std::uint8_t> EncodeWav(const Sound& sound);

}  // namespace art
