#pragma once
// Fitting the 4:3 design area into a window of any shape, and mapping window
// pixels into it. The game sees only the area: its size is the screen size,
// so 640 / width and 480 / height stay true however the window is stretched.
#include "engine/Math.h"

namespace engine::sdl {

// The largest 4:3 rectangle centred in the output, in output pixels (y down).
struct Letterbox {
    int x = 0, y = 0, width = 640, height = 480;

    static Letterbox Fit(int outputWidth, int outputHeight);
    // The pixel under the pointer at output pixel (column, row), y down, as a
    // screen pixel of the area with y up: the area's bottom-left pixel is
    // (0, 0), its top-right (width - 1, height - 1). Outside the area gives
    // values beyond those.
    Vec2 ToScreen(float outputX, float outputY) const;
    // A point of the area's screen space (y up, continuous) to output space
    // (y down): where drawing goes.
    Vec2 ToOutput(Vec2 screen) const;
};

}  // namespace engine::sdl
