// The duel selection's dark lacquer panels ("SG/Lacquer/WxH"): the kit's captions are white,
// red when held and grey when off, so the menu and its panels stand on a ground dark enough for
// all three.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Canvas.h"
#include "engine/Log.h"

namespace art {
namespace {

constexpr const char* kPrefix = "SG/Lacquer/";

// A small gold lozenge, as inlaid in a lacquer corner.
void Lozenge(cairo_t* cr, double cx, double cy, double s) {
    cairo_move_to(cr, cx, cy - s);
    cairo_line_to(cr, cx + s * 0.7, cy);
    cairo_line_to(cr, cx, cy + s);
    cairo_line_to(cr, cx - s * 0.7, cy);
    cairo_close_path(cr);
    cairo_fill(cr);
}

Image PaintLacquer(int w, int h, std::uint64_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    const double m = std::clamp(std::min(w, h) * 0.04, 0.5, 3.0);
    const double r = std::clamp(std::min(w, h) * 0.14, 1.5, 10.0);
    RoundedRect(cr, m + 1, m + 1.5, w - 2 * m - 1, h - 2 * m - 1, r);
    SetColor(cr, palette::ink, 0.45);
    cairo_fill(cr);

    const double x = m, y = m, bw = w - 2 * m - 1, bh = h - 2 * m - 1;
    const Rgb body = palette::ink.Mix(palette::lacquer, 0.38);
    RoundedRect(cr, x, y, bw, bh, r);
    FillLit(cr, body, 0.4, x, y, bw, bh);
    // A faint sheen across the upper part, as on polished lacquer.
    cairo_save(cr);
    RoundedRect(cr, x, y, bw, bh, r);
    cairo_clip(cr);
    Wash(cr, x + bw * 0.4, y + bh * 0.15, bw * 0.6, bh * 0.3, palette::lacquer.Mix(palette::vermilion, 0.3), 0.25);
    cairo_restore(cr);
    canvas.Grain(seed, 0.05);

    RoundedRect(cr, x, y, bw, bh, r);
    SetColor(cr, palette::ink, 0.95);
    cairo_set_line_width(cr, std::clamp(std::min(w, h) * 0.04, 1.0, 2.0));
    cairo_stroke(cr);
    const double in = std::clamp(std::min(w, h) * 0.1, 2.0, 6.0);
    if (bw > 2 * in + 4 && bh > 2 * in + 4) {
        RoundedRect(cr, x + in, y + in, bw - 2 * in, bh - 2 * in, std::max(1.0, r - in));
        SetColor(cr, palette::gold, 0.75);
        cairo_set_line_width(cr, std::clamp(std::min(w, h) * 0.015, 0.75, 1.25));
        cairo_stroke(cr);
    }
    const double s = std::min(w, h) * 0.05;
    if (s >= 2.5 && bw > 12 * s && bh > 8 * s) {
        SetColor(cr, palette::gold, 0.85);
        const double k = in + s * 2.2;
        for (const Point p : {Point{x + k, y + k}, Point{x + bw - k, y + k}, Point{x + k, y + bh - k},
                              Point{x + bw - k, y + bh - k}})
            Lozenge(cr, p.x, p.y, s);
    }
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterDuelPanels() {
    AddPicture(kPrefix, true, [](std::string_view name) -> std::optional<Image> {
        int w, h;
        if (!ParseSize(name.substr(std::string_view(kPrefix).size()), w, h)) {
            engine::Log::Error("art::DrawPicture: no size in '" + std::string(name) + "'; name it SG/Lacquer/WxH");
            return std::nullopt;
        }
        return PaintLacquer(w, h, Seed(name));
    });
}

}  // namespace builtin
}  // namespace art
