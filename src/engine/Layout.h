#pragma once
// Layout.h: the widget kit's layout pieces: a grid of children, a vertical scroll area over a
// grid, and a collider that catches the taps nothing in front of it takes.
#include "engine/Pointer.h"

namespace engine {

// Lays its children out in sibling order, inactive ones too: rows of `columns` cells from left to
// right, rows from top to bottom, the first cell's centre at the object's origin.
class Grid : public Component {
public:
    float cellWidth = 100, cellHeight = 24;
    int columns = 1;

    void Reposition();                 // now; the late phase repeats it when the children change
    int Rows() const;
    float ContentHeight() const { return float(Rows()) * cellHeight; }

protected:
    void LateUpdate() override;

private:
    int laidOut = -1;                  // children at the last layout
};

// A window `height` units tall, from this object's origin downwards, over a grid below it. A drag
// that starts on anything inside moves the grid up and down within its content; cells not wholly
// inside the window are deactivated, so they are neither drawn nor hit.
class ScrollArea : public Component, public PointerHandler {
public:
    Ref<Grid> grid;                    // a descendant; the area sets its local y
    float height = 192;

    float Scroll() const { return scroll; }   // 0: the first row at the top
    float MaxScroll() const;
    void SetScroll(float offset);      // clamped to 0..MaxScroll
    void ShowChild(int index);         // the least scroll that shows that cell whole
    void Refresh();                    // places the grid and shows the cells inside the window

    bool OnPointerDrag(const PointerEvent& e) override;

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;

private:
    float scroll = 0;
    int shownFor = -1;                 // children of the grid at the last refresh
};

// A box collider over everything a camera can see (kExtent units each way of its object), for a
// layer that closes when a tap misses what lies in front of it.
class OutsideCollider : public Component {
public:
    static constexpr float kExtent = 100000;

protected:
    void Awake() override;
};

}  // namespace engine
