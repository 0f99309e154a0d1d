#pragma once
// MapPixel.h: reading the campaign map's picture at a point of the map.
#include <cstdint>

#include "engine/Media.h"

namespace testsupport {

struct MapColour {
    int r, g, b, a;
};

// The picture has one pixel per map unit, its centre at the map's origin, y up.
inline MapColour MapPixel(const engine::Image& im, double mapX, double mapY) {
    const int x = int(mapX + im.width / 2.0), y = int(im.height / 2.0 - mapY);
    const std::uint8_t* p = im.Pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace testsupport
