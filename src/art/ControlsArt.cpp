// The widget kit's controls: the drop-down list's field and frame, the boards of light rows, the
// slider's and the list's tracks and thumbs, and the arrow buttons of lists, sliders and pages.
#include <algorithm>
#include <cmath>
#include <utility>

#include "art/Builtins.h"
#include "art/Canvas.h"
#include "engine/Log.h"

namespace art {

namespace {

// A shadow falling from the top edge into a recess drawn as the current clip.
void InnerShadow(cairo_t* cr, double y, double h, double depth, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    const double stop = std::min(0.9, depth / std::max(1.0, h));
    cairo_pattern_add_color_stop_rgba(p, 0, palette::ink.r, palette::ink.g, palette::ink.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, stop, palette::ink.r, palette::ink.g, palette::ink.b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// The closed list: a sunken strip of parchment for the choice, and a lacquer tab with a gold
// arrow at its right end that says it opens.
Image DropField(int w, int h, std::uint64_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    const double r = std::min(6.0, h * 0.25);
    RoundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, r);
    cairo_save(cr);
    cairo_clip(cr);
    PaintParchment(cr, 0, 0, w, h, rng);
    InnerShadow(cr, 0, h, h * 0.35, 0.35);
    // The tab.
    const double tab = std::round(h * 0.9);
    cairo_rectangle(cr, w - tab, 0, tab, h);
    FillLit(cr, palette::lacquer.Mix(palette::vermilion, 0.3), 0.4, w - tab, 0, tab, h);
    cairo_move_to(cr, w - tab + 0.5, 0);
    cairo_line_to(cr, w - tab + 0.5, h);
    SetColor(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double cx = w - tab / 2, cy = h / 2.0 + 1, s = tab * 0.22;
    cairo_move_to(cr, cx - s, cy - s * 0.6);
    cairo_line_to(cr, cx + s, cy - s * 0.6);
    cairo_line_to(cr, cx, cy + s * 0.7);
    cairo_close_path(cr);
    SetColor(cr, palette::gold);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::ink, 0.6);
    cairo_set_line_width(cr, 0.75);
    cairo_stroke(cr);
    cairo_restore(cr);
    canvas.Grain(rng.Next(), 0.05);
    RoundedRect(cr, 0.75, 0.75, w - 1.5, h - 1.5, r);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return canvas.Finish();
}

// The open list: a well of dark lacquer in an ink line with a gold trim, light rows on it.
Image DropFrame(int w, int h, std::uint64_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    const double r = 7;
    // A soft drop shadow so it stands above the panel.
    RoundedRect(cr, 2.5, 3.5, w - 4, h - 4, r);
    SetColor(cr, palette::ink, 0.35);
    cairo_fill(cr);
    RoundedRect(cr, 0.75, 0.75, w - 3.5, h - 3.5, r);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb top = palette::inkWash.Mix(palette::lacquer, 0.25), bottom = palette::ink.Mix(palette::lacquer, 0.15);
    cairo_pattern_add_color_stop_rgb(body, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(body, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, body);
    cairo_paint(cr);
    cairo_pattern_destroy(body);
    // Faint brush marks of the lacquer, running across.
    for (int i = 0; i < 9; ++i) {
        const double y = rng.Uniform(8, h - 8), x0 = rng.Uniform(4, w * 0.4);
        BrushStroke(cr, {{x0, y}, {(x0 + w) / 2, y + rng.Uniform(-1, 1)}, {w - rng.Uniform(4, w * 0.3), y}},
                    rng.Uniform(1, 2.5), palette::lacquer.Scale(1.2), 0.12);
    }
    InnerShadow(cr, 0, h, 10, 0.6);
    cairo_restore(cr);
    canvas.Grain(rng.Next(), 0.05);
    // Gold trim inside the ink line.
    RoundedRect(cr, 4, 4, w - 10, h - 10, r - 3);
    SetColor(cr, palette::gold, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundedRect(cr, 0.75, 0.75, w - 3.5, h - 3.5, r);
    SetColor(cr, palette::ink, 0.95);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    return canvas.Finish();
}

// Draws a horizontal w x h control upright instead: the list's track and thumb stand, the slider's lie.
void Upright(cairo_t* cr, int& w, int& h) {
    cairo_translate(cr, w, 0);
    cairo_rotate(cr, M_PI / 2);
    std::swap(w, h);
}

// The slider's groove: sunk into the panel, shaded at the top, lit along its lower lip.
Image SliderTrack(int w, int h, bool upright = false) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    if (upright) Upright(cr, w, h);
    const double m = std::max(1.0, h * 0.15);
    const double x = 1, y = m, gw = w - 2, gh = h - 2 * m;
    RoundedRect(cr, x, y + 1, gw, gh, gh / 2);
    SetColor(cr, {1, 0.97, 0.88}, 0.45);   // the lip's light
    cairo_fill(cr);
    RoundedRect(cr, x, y, gw, gh, gh / 2);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColor(cr, palette::paperDark.Mix(palette::wood, 0.7));
    cairo_fill(cr);
    InnerShadow(cr, y, gh, gh * 0.6, 0.55);
    cairo_restore(cr);
    RoundedRect(cr, x + 0.5, y + 0.5, gw - 1, gh - 1, gh / 2);
    SetColor(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas.Finish();
}

// What fills the groove up to the value: a lacquer bar with a gold edge, lit from above.
Image SliderThumb(int w, int h, bool upright = false) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    if (upright) Upright(cr, w, h);
    const double m = std::max(1.0, h * 0.15);
    const double x = 1, y = m, bw = w - 2, bh = h - 2 * m;
    // Lit from above only, so that any stretch or any cut along it looks the same.
    RoundedRect(cr, x, y, bw, bh, bh / 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + bh);
    const Rgb face = palette::lacquer.Mix(palette::vermilion, 0.5);
    const Rgb lit = face.Mix({1, 0.75, 0.55}, 0.25), dark = face.Scale(0.6);
    cairo_pattern_add_color_stop_rgb(p, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, face.r, face.g, face.b);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_save(cr);
    RoundedRect(cr, x, y, bw, bh, bh / 2);
    cairo_clip(cr);
    // A gloss along the top third.
    cairo_rectangle(cr, x, y + bh * 0.12, bw, bh * 0.22);
    SetColor(cr, {1, 0.92, 0.8}, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRect(cr, x + 0.5, y + 0.5, bw - 1, bh - 1, bh / 2);
    SetColor(cr, palette::gold, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas.Finish();
}

enum class Towards { Up, Down, Left, Right };

// An arrow button: a round lacquer knob with a gold rim and a gold arrowhead; pressed, it sits
// deeper, darker and without its gloss.
Image ArrowButton(int size, Towards way, bool pressed) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    const double c = size / 2.0, r = size / 2.0 - 1.5, sink = pressed ? 1 : 0;
    cairo_arc(cr, c + 0.8, c + 1.2, r, 0, 2 * M_PI);   // its shadow on the panel
    SetColor(cr, palette::ink, pressed ? 0.25 : 0.4);
    cairo_fill(cr);
    cairo_arc(cr, c, c + sink, r, 0, 2 * M_PI);
    const Rgb face = palette::lacquer.Mix(palette::vermilion, 0.45).Scale(pressed ? 0.7 : 1.0);
    FillLit(cr, face, 0.45, c - r, c - r + sink, 2 * r, 2 * r);
    if (!pressed) {
        cairo_save(cr);
        cairo_arc(cr, c, c, r, 0, 2 * M_PI);
        cairo_clip(cr);
        Wash(cr, c - r * 0.3, c - r * 0.45, r * 0.6, r * 0.35, {1, 0.92, 0.8}, 0.3);
        cairo_restore(cr);
    }
    cairo_arc(cr, c, c + sink, r - 0.5, 0, 2 * M_PI);
    SetColor(cr, palette::gold, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The arrowhead, drawn pointing up and turned to its way.
    cairo_save(cr);
    cairo_translate(cr, c, c + sink);
    const double turn = way == Towards::Up ? 0 : way == Towards::Right ? M_PI / 2 : way == Towards::Down ? M_PI : -M_PI / 2;
    cairo_rotate(cr, turn);
    const double s = r * 0.52;
    cairo_move_to(cr, 0, -s);
    cairo_line_to(cr, s * 0.95, s * 0.55);
    cairo_line_to(cr, 0, s * 0.2);
    cairo_line_to(cr, -s * 0.95, s * 0.55);
    cairo_close_path(cr);
    SetColor(cr, palette::gold.Mix({1, 0.95, 0.75}, pressed ? 0 : 0.3));
    cairo_fill_preserve(cr);
    SetColor(cr, palette::ink, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterControlPictures() {
    AddPicture("UI/DropDown/Field", false, [](std::string_view n) -> std::optional<Image> { return DropField(136, 28, Seed(n)); });
    AddPicture("UI/DropDown/Frame", false, [](std::string_view n) -> std::optional<Image> { return DropFrame(136, 212, Seed(n)); });
    // The same well at any size: the ground of light list rows and labels on a screen.
    AddPicture("UI/Board/", true, [](std::string_view n) -> std::optional<Image> {
        int w, h;
        if (!ParseSize(n.substr(9), w, h)) {
            engine::Log::Error("art::DrawPicture: bad size in '" + std::string(n) +
                               "'; use UI/Board/WxH with W and H from 1 to 2048");
            return std::nullopt;
        }
        return DropFrame(w, h, Seed(n));
    });
    AddPicture("UI/SliderTrack", false, [](std::string_view) -> std::optional<Image> { return SliderTrack(210, 20); });
    AddPicture("UI/SliderThumb", false, [](std::string_view) -> std::optional<Image> { return SliderThumb(210, 20); });
    AddPicture("UI/ListTrack", false, [](std::string_view) -> std::optional<Image> { return SliderTrack(16, 240, true); });
    AddPicture("UI/ListThumb", false, [](std::string_view) -> std::optional<Image> { return SliderThumb(16, 240, true); });
    const struct { const char* name; Towards way; bool pressed; } arrows[] = {
        {"UI/ArrowUpNormal", Towards::Up, false},       {"UI/ArrowUpPressed", Towards::Up, true},
        {"UI/ArrowDownNormal", Towards::Down, false},   {"UI/ArrowDownPressed", Towards::Down, true},
        {"UI/ArrowLeftNormal", Towards::Left, false},   {"UI/ArrowLeftPressed", Towards::Left, true},
        {"UI/ArrowRightNormal", Towards::Right, false}, {"UI/ArrowRightPressed", Towards::Right, true},
    };
    for (const auto& a : arrows)
        AddPicture(a.name, false, [a](std::string_view) -> std::optional<Image> { return ArrowButton(24, a.way, a.pressed); });
}

}  // namespace builtin
}  // namespace art
