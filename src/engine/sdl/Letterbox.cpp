/*
 * Fits the 4:3 area into an output and converts points between the two, flipping y each way.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine::sdl {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    int w = std::max(outputWidth, 1), h = std::max(outputHeight, 1);
    Letterbox box;
    // Integer arithmetic so a 640x480 or 1280x960 output is an exact fit.
    if (std::int64_t(w) * 3 > std::int64_t(h) * 4) {
        // Too wide, so height decides: 1920x1080 gives 1440x1080 with x = 240.
        box.height = h;
        box.width = std::max(1, int(std::int64_t(h) * 4 / 3));
    } else {
        box.width = w;
        box.height = std::max(1, int(std::int64_t(w) * 3 / 4));
    }
    box.x = (w - box.width) / 2;
    box.y = (h - box.height) / 2;
    return box;
}

Vec2 Letterbox::ToScreen(float outputX, float outputY) const {
    // The - 1 maps the bottom pixel row to 0. ToOutput works on edges, not pixels, and has none.
    return {outputX - float(x), float(y + height - 1) - outputY};
}

Vec2 Letterbox::ToOutput(Vec2 screen) const {
    return {float(x) + screen.x, float(y + height) - screen.y};
}

}  // namespace engine::sdl
