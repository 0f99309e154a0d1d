// TickBoxArt.cpp: the tick boxes of list rows, "UI/CheckBoxNormal" (an ink square on pale paper)
// and "UI/CheckBoxPressed" (the same square with a red brush tick).
#include <cmath>

#include "art/Builtins.h"
#include "art/Canvas.h"

namespace art {
namespace {

constexpr int kSize = 24;

Image TickBox(bool ticked) {
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.Cr();
    // A square of paper inside a brushed ink frame, a shade heavier at the bottom and right.
    const double m = 4.5, s = kSize - 2 * m;
    cairo_rectangle(cr, m, m, s, s);
    SetColor(cr, palette::paper.Mix({1, 1, 1}, 0.35));
    cairo_fill(cr);
    Wash(cr, m + s * 0.7, m + s * 0.7, s * 0.5, s * 0.5, palette::paperDark, 0.35);
    BrushStroke(cr, {{m - 0.3, m}, {m + s / 2, m - 0.2}, {m + s + 0.3, m + 0.1}}, 1.8, palette::ink, 0.95, 0.3);
    BrushStroke(cr, {{m + s, m - 0.3}, {m + s + 0.2, m + s / 2}, {m + s, m + s + 0.4}}, 2.2, palette::ink, 0.95, 0.3);
    BrushStroke(cr, {{m + s + 0.3, m + s}, {m + s / 2, m + s + 0.2}, {m - 0.3, m + s}}, 2.2, palette::ink, 0.95, 0.3);
    BrushStroke(cr, {{m, m + s + 0.3}, {m - 0.2, m + s / 2}, {m, m - 0.3}}, 1.8, palette::ink, 0.95, 0.3);
    if (ticked) {
        // One stroke of vermilion: a short press down, then a long flick up past the frame.
        BrushStroke(cr, {{5.5, 12.0}, {8.5, 15.5}, {10.5, 18.5}}, 3.6, palette::vermilion, 1.0, 0.6);
        BrushStroke(cr, {{10.0, 18.5}, {13.5, 12.5}, {17.5, 7.0}, {22.0, 2.0}}, 3.4, palette::vermilion, 1.0, 0.8);
    }
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterTickBoxes() {
    AddPicture("UI/CheckBoxNormal", false, [](std::string_view) -> std::optional<Image> { return TickBox(false); });
    AddPicture("UI/CheckBoxPressed", false, [](std::string_view) -> std::optional<Image> { return TickBox(true); });
}

}  // namespace builtin
}  // namespace art
