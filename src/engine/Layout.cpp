/*
 * Grid places its children by index, and ScrollArea shifts that whole grid and switches its cells
 * on or off to match the window. Both remember the child count they last handled and redo their
 * work in LateUpdate when it differs. Scroll changes go through SetScroll, which clamps the offset
 * and then refreshes.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- Grid ----

int Grid::Rows() const {
    const int n = gameObject()->ChildCount();
    const int cols = std::max(1, columns);
    // Rounds up, so a part-filled row counts: 7 children in 3 columns give 9 / 3 = 3 rows, and no
    // children give 0.
    return (n + cols - 1) / cols;
}

void Grid::Reposition() {
    const int cols = std::max(1, columns);
    const std::vector<GameObject*>& children = gameObject()->Children();
    for (int i = 0; i < int(children.size()); ++i) {
        Vec3& p = children[i]->localPosition;
        p.x = float(i % cols) * cellWidth;
        p.y = -float(i / cols) * cellHeight;
    }
    laidOut = int(children.size());
}

void Grid::LateUpdate() {
    // Only the count is compared. After a change of cell size, columns or sibling order, call
    // Reposition directly.
    if (gameObject()->ChildCount() != laidOut) Reposition();
}

// ---- ScrollArea ----

float ScrollArea::MaxScroll() const {
    const Grid* g = grid.Get();
    return g ? std::max(0.0f, g->ContentHeight() - height) : 0.0f;
}

void ScrollArea::SetScroll(float offset) {
    scroll = std::clamp(offset, 0.0f, MaxScroll());
    Refresh();
}

void ScrollArea::ShowChild(int index) {
    const Grid* g = grid.Get();
    if (!g || index < 0) return;
    const float top = float(index / std::max(1, g->columns)) * g->cellHeight;
    float s = scroll;
    if (top < s) s = top;
    // With 24-unit rows, a 192-unit window and scroll 0, row 9 ends at 240, so the offset becomes
    // 48.
    if (top + g->cellHeight > s + height) s = top + g->cellHeight - height;
    SetScroll(s);
}

void ScrollArea::Refresh() {
    Grid* g = grid.Get();
    if (!g) return;
    // The content may have shrunk since the offset was set.
    scroll = std::clamp(scroll, 0.0f, MaxScroll());
    // Cells are placed by their centres, so half a cell down brings the first row's top edge to
    // the window's top.
    g->gameObject()->localPosition.y = -g->cellHeight / 2 + scroll;
    // A little slack, so that rows resting exactly on an edge count as inside.
    const float slack = g->cellHeight * 0.01f;
    const int cols = std::max(1, g->columns);
    const std::vector<GameObject*>& cells = g->gameObject()->Children();
    for (int i = 0; i < int(cells.size()); ++i) {
        const float top = float(i / cols) * g->cellHeight;
        const bool inside = top >= scroll - slack && top + g->cellHeight <= scroll + height + slack;
        cells[i]->SetActive(inside);
    }
    shownFor = int(cells.size());
}

bool ScrollArea::OnPointerDrag(const PointerEvent& e) {
    const float k = gameObject()->LossyScale().y;
    // The division below would blow up on an object scaled to almost nothing. At a scale of 2, a
    // drag of 10 scrolls 5 units.
    if (std::fabs(k) < 1e-6f) return false;
    SetScroll(scroll + e.delta.y / k);
    return true;
}

void ScrollArea::LateUpdate() {
    const Grid* g = grid.Get();
    if (g && g->gameObject()->ChildCount() != shownFor) Refresh();
}

// ---- OutsideCollider ----

void OutsideCollider::Awake() {
    auto* box = gameObject()->GetComponent<BoxCollider>();
    if (!box) box = gameObject()->AddComponent<BoxCollider>();
    box->center = {};
    box->size = {2 * kExtent, 2 * kExtent, 1};
}

}  // namespace engine
