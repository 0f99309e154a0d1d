// The interface kit's panels and screen effects: curtain, click-trail particles, dialogue box and
// portrait frame, the five tab panels and their marker, city and king cards, the mini-map, the back button.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Canvas.h"

namespace art {

namespace {

// The parchment panel of the kit at w x h, with a title band across its top when asked.
Image Panel(std::string_view name, int w, int h, bool titleBand) {
    std::optional<Image> base = DrawPicture("UI/Panel/" + std::to_string(w) + "x" + std::to_string(h));
    Image image = base ? std::move(*base) : Image{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4, 0)};
    if (!titleBand) return image;
    // Paint the band on a canvas and lay it over the panel.
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    Rng rng(Seed(name));
    const double m = std::clamp(std::min(w, h) * 0.04, 1.0, 4.0) + 6;
    const double bandH = 26;
    cairo_rectangle(cr, m, m, w - 2 * m, bandH);
    SetColor(cr, palette::lacquer, 0.18 + rng.Uniform(0, 0.04));
    cairo_fill(cr);
    BrushStroke(cr, {{m + 4, m + bandH}, {w / 2.0, m + bandH + 0.8}, {w - m - 4, m + bandH}}, 1.6, palette::ink, 0.7);
    Image band = canvas.Finish();
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const double a = band.rgba[i + 3] / 255.0;
        if (a <= 0 || image.rgba[i + 3] == 0) continue;
        for (int k = 0; k < 3; ++k)
            image.rgba[i + k] = std::uint8_t(std::lround(image.rgba[i + k] * (1 - a) + band.rgba[i + k] * a));
    }
    return image;
}

// A round glow, white at its heart: particles tint it with their own colour.
Image Glow(int size, double hardness) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    const double c = size / 2.0;
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, hardness, 1, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    return canvas.Finish();
}

// A puff of smoke: a few overlapping soft blobs.
Image Puff(int size, std::uint64_t seed) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    const double c = size / 2.0;
    for (int i = 0; i < 5; ++i) {
        // One draw per statement, so every compiler draws in the same order (y first).
        const double y = c + rng.Uniform(-size * 0.15, size * 0.15);
        const double x = c + rng.Uniform(-size * 0.15, size * 0.15);
        Wash(cr, x, y, size * 0.3, size * 0.28, {1, 1, 1}, 0.45);
    }
    return canvas.Finish();
}

Image Solid(int w, int h, Rgb color) {
    Canvas canvas(w, h);
    SetColor(canvas.Cr(), color);
    cairo_paint(canvas.Cr());
    return canvas.Finish();
}

// A dark mount with a gold rim; the portrait covers its middle.
Image PortraitFrame(int w, int h) {
    Canvas canvas(w, h);
    WoodMount(canvas.Cr(), 0, 0, w, h);
    return canvas.Finish();
}

// The marker beside the current troop type or formation: a vermilion lozenge.
Image Token(int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    const double c = size / 2.0, r = size / 2.0 - 1;
    cairo_move_to(cr, c, c - r);
    cairo_line_to(cr, c + r, c);
    cairo_line_to(cr, c, c + r);
    cairo_line_to(cr, c - r, c);
    cairo_close_path(cr);
    FillLit(cr, palette::vermilion, 0.3, 0, 0, size, size);
    cairo_move_to(cr, c, c - r);
    cairo_line_to(cr, c + r, c);
    cairo_line_to(cr, c, c + r);
    cairo_line_to(cr, c - r, c);
    cairo_close_path(cr);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas.Finish();
}

// A city on the mini-map: a white dot with an ink rim; the map tints it by its owner.
Image CityDot(int size) {
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Cr();
    const double c = size / 2.0;
    cairo_arc(cr, c, c, c - 0.5, 0, 2 * M_PI);
    SetColor(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    SetColor(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return canvas.Finish();
}

// The mini-map: parchment with a sea to the east, the two great rivers and a few ridges in ink.
Image MiniMap(int w, int h, std::uint64_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    PaintParchment(cr, 0, 0, w, h, rng);
    // Sea: a wash along the right and lower right.
    std::vector<Point> coast = {{w * 0.80, 0}, {w * 0.78, h * 0.22}, {w * 0.86, h * 0.38}, {w * 0.80, h * 0.55},
                                {w * 0.84, h * 0.72}, {w * 0.74, h * 0.90}, {w * 0.70, h * 1.0}};
    cairo_move_to(cr, w, 0);
    for (const Point& p : coast) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColor(cr, palette::indigo, 0.28);
    cairo_fill(cr);
    BrushStroke(cr, coast, 1.4, palette::ink, 0.7, 0.2);
    // The Yellow River in the north and the Yangtze in the south, flowing east.
    BrushStroke(cr, {{w * 0.10, h * 0.30}, {w * 0.30, h * 0.18}, {w * 0.42, h * 0.34}, {w * 0.60, h * 0.30},
                     {w * 0.80, h * 0.26}}, 1.6, palette::indigo, 0.75);
    BrushStroke(cr, {{w * 0.05, h * 0.62}, {w * 0.25, h * 0.58}, {w * 0.45, h * 0.64}, {w * 0.62, h * 0.60},
                     {w * 0.78, h * 0.62}}, 1.8, palette::indigo, 0.75);
    // Ridges in the west.
    for (int i = 0; i < 6; ++i) {
        const double x = rng.Uniform(w * 0.05, w * 0.35), y = rng.Uniform(h * 0.35, h * 0.9);
        BrushStroke(cr, {{x, y}, {x + 5, y - 4}, {x + 10, y}}, 1.0, palette::inkWash, 0.6);
    }
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    canvas.Grain(rng.Next(), 0.06);
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterKitPictures() {
    AddPicture("UI/Curtain", false, [](std::string_view) -> std::optional<Image> { return Solid(4, 4, {0, 0, 0}); });
    AddPicture("Effects/Spark", false, [](std::string_view) -> std::optional<Image> { return Glow(16, 0.3); });
    AddPicture("Effects/Smoke", false, [](std::string_view n) -> std::optional<Image> { return Puff(32, Seed(n)); });
    AddPicture("UI/Dialogue", false, [](std::string_view n) -> std::optional<Image> { return Panel(n, 600, 140, false); });
    AddPicture("UI/PortraitFrame", false, [](std::string_view) -> std::optional<Image> { return PortraitFrame(108, 132); });
    AddPicture("UI/Tab/Information", false, [](std::string_view n) -> std::optional<Image> { return Panel(n, 160, 360, false); });
    AddPicture("UI/Tab/Formation", false, [](std::string_view n) -> std::optional<Image> { return Panel(n, 146, 210, true); });
    AddPicture("UI/Tab/Magic", false, [](std::string_view n) -> std::optional<Image> { return Panel(n, 146, 210, true); });
    AddPicture("UI/Tab/Equipment", false, [](std::string_view n) -> std::optional<Image> { return Panel(n, 146, 210, true); });
    AddPicture("UI/Tab/Arms", false, [](std::string_view n) -> std::optional<Image> { return Panel(n, 440, 150, false); });
    AddPicture("UI/Token", false, [](std::string_view) -> std::optional<Image> { return Token(12); });
    AddPicture("UI/CityCard", false, [](std::string_view n) -> std::optional<Image> { return Panel(n, 200, 180, true); });
    AddPicture("UI/KingCard", false, [](std::string_view n) -> std::optional<Image> { return Panel(n, 200, 280, false); });
    AddPicture("UI/MiniMap", false, [](std::string_view n) -> std::optional<Image> { return MiniMap(192, 144, Seed(n)); });
    AddPicture("UI/MiniMapCity", false, [](std::string_view) -> std::optional<Image> { return CityDot(6); });
    AddPicture("UI/BackButton", false, [](std::string_view) -> std::optional<Image> {
        return DrawPicture("UI/Button/72x34/Normal");
    });
}

}  // namespace builtin
}  // namespace art
