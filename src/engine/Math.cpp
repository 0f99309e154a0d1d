#include "engine/Math.h"

namespace engine {

Rect PivotRect(Pivot pivot, float w, float h) {
    int col = int(pivot) % 3;   // 0 left, 1 centre, 2 right
    int row = int(pivot) / 3;   // 0 top, 1 middle, 2 bottom
    float x = col == 0 ? 0 : col == 1 ? -w / 2 : -w;
    float y = row == 0 ? -h : row == 1 ? -h / 2 : 0;
    return {x, y, w, h};
}

}  // namespace engine
