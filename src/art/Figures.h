#pragma once
// Figures.h: the battlefield figures' picture sizes and clip lengths, the one
// table the makers draw to (content/Catalogue.xml lists the same, twice the
// pixels, from tools/gen_battle_catalogue.py; a test keeps the two equal).
#include <optional>
#include <string_view>

#include "art/Art.h"

namespace art::figures {

struct ClipFrames {
    const char* name;
    int frames;
};

// Pixels of one frame and the row of its ground line (from the top); the
// pivot is the middle of the bottom edge unless `topPivot` (then of the top).
struct FrameBox {
    int width, height;
    int ground;
    bool topPivot = false;
};

// Soldiers.cpp: "Soliders/..."; Generals.cpp: "Generals/...".
std::optional<Image> DrawSoldierPicture(std::string_view name);
std::optional<Image> DrawGeneralPicture(std::string_view name);

// Splits "<stem>/<clip>/<k>" or "<stem>" (frame 0 of `first`): false when
// the rest is not one of `clips` with k below its frame count.
bool SplitFrame(std::string_view rest, const ClipFrames* clips, int clipCount, const char* first, int& clip, int& frame);

}  // namespace art::figures
