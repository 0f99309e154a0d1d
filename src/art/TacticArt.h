#pragma once
// The pieces of the battle's tactic effects as data: every picture and clip
// under "Magic/", its size, pivot and clip. The catalogue block in
// content/Catalogue.xml is written from this table (tools/tactic_catalogue),
// so the pictures and the catalogue cannot drift apart.
#include <string>
#include <vector>

namespace art {

// How a clip's last frame is left: the piece's template does the hiding.
enum class ClipEnd { Loops, Holds, Hides };

struct TacticPiece {
    std::string name;     // the template path, "Magic/Folder/Name"
    int width = 0;        // pixels = design units at scale 1
    int height = 0;
    std::string pivot;    // the catalogue's pivot name: "Center", "Bottom", "Left"
    int frames = 0;       // 0: a still picture and no clip
    float fps = 0;
    ClipEnd end = ClipEnd::Loops;
    std::string meaning;  // what the frames show, for the code that plays them

    bool HasClip() const { return frames > 0; }
    // Frame k of the clip (named like the piece, prefix name + "/").
    std::string FrameName(int k) const { return name + "/" + std::to_string(k); }
};

// Every piece, in catalogue order.
const std::vector<TacticPiece>& TacticPieces();

// The catalogue entries of every piece, one line each, indented by two spaces.
std::string TacticCatalogueLines();

}  // namespace art
