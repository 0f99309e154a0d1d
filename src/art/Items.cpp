// The 31 item pictures: books and scrolls, the arts of the way, the physician's
// bag, weapons and horses, each drawn to fit its item.
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Canvas.h"

namespace art {
namespace {

// Turns an item number into a 64 by 64 picture. RegisterItems reads the number from the picture
// name and hands it to PaintItem, which makes one canvas and one seeded random source, picks the
// drawing routine in a switch and adds grain at the end. The routines share nothing but the cairo
// context, so its current path and transform are the state to watch: later strokes cover earlier
// ones, and a transform must be undone before the next shape. Weapons mostly rely on Frame for
// that, the other items on paired cairo_save and cairo_restore calls.
constexpr int kSize = 64;
// Upper limit for the number accepted by RegisterItems. It has to agree with the switch in
// PaintItem, whose cases run from 0 to 30, one less than the number in the name.
constexpr int kItems = 31;

// Strokes whatever path is current and leaves none behind, since cairo_stroke clears it. Callers
// therefore lay the same shape down again between filling and outlining. The pen width is measured
// in the transform in force at this moment, so a stretched transform would give an uneven line.
void Outline(cairo_t* cr, double width = 1.0, double alpha = 0.9) {
    SetColor(cr, palette::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Uses canvas coordinates, centred on x = 32, so it has to be called before the caller moves or
// turns the context, and first of all so that the item covers it.
void GroundShadow(cairo_t* cr, double y = 56, double rx = 24) { Wash(cr, 32, y, rx, 4.5, palette::ink, 0.35); }

// Wavy ink marks that read as lines of writing at this size.
void Writing(cairo_t* cr, double x, double y, double w, double h, bool vertical, Rgb ink, Rng& rng, double step = 3.5) {
    cairo_set_line_width(cr, 0.8);
    SetColor(cr, ink, 0.8);
    if (vertical) {
        // Columns start half a step in, which centres them in the box. The book's title slip
        // passes x = 6, w = 6 and step = 6: the first column is at 9, the next would be at 15,
        // past the edge at 12, so a single column is written.
        for (double cx = x + step / 2; cx < x + w; cx += step) {
            double cy = y;
            while (cy < y + h - 1.5) {
                // A mark is cut off at the bottom of the box. The loop runs only while more than
                // 1.5 units remain, so the cut leaves a visible dash, not a speck.
                double len = std::min(rng.Uniform(1.2, 2.6), y + h - cy);
                cairo_move_to(cr, cx + rng.Uniform(-0.4, 0.4), cy);
                cairo_line_to(cr, cx + rng.Uniform(-0.4, 0.4), cy + len);
                cy += len + rng.Uniform(0.6, 1.2);
            }
        }
    } else {
        for (double cy = y + step / 2; cy < y + h; cy += step) {
            double cx = x;
            while (cx < x + w - 1.5) {
                double len = std::min(rng.Uniform(1.2, 2.6), x + w - cx);
                cairo_move_to(cr, cx, cy + rng.Uniform(-0.4, 0.4));
                cairo_line_to(cr, cx + len, cy + rng.Uniform(-0.4, 0.4));
                cx += len + rng.Uniform(0.6, 1.2);
            }
        }
    }
    // All the marks were gathered in one path and are stroked together here, so overlapping marks
    // do not darken one another.
    cairo_stroke(cr);
}

// A stitched book lying slightly turned: pages, cover, spine stitches and a title slip.
void Book(cairo_t* cr, Rng& rng, Rgb cover, double tilt, bool stack, Rgb label = {0.95, 0.91, 0.80}) {
    GroundShadow(cr, 52, 26);
    cairo_save(cr);
    cairo_translate(cr, 32, 34);
    cairo_rotate(cr, tilt);
    const int layers = stack ? 2 : 1;
    // Runs from the back book to the front one, so that layer 0 ends up on top. With stack set,
    // layer 1 is shifted by (3, -9) and turned a further 0.12 radians; layer 0 gets no shift or
    // turn.
    for (int layer = layers - 1; layer >= 0; --layer) {
        cairo_save(cr);
        cairo_translate(cr, layer * 3.0, -layer * 9.0);
        cairo_rotate(cr, layer * 0.12);
        // Page block under the cover.
        cairo_rectangle(cr, -20, -13, 41, 30);
        FillLit(cr, palette::paper, 0.2, -20, -13, 41, 30);
        cairo_rectangle(cr, -20, -13, 41, 30);
        Outline(cr, 0.9);
        for (int i = 1; i < 4; ++i) {
            // The leaf edges fall at y = 16.4, 15.2 and 14. The page block reaches down to 17 but
            // the cover stops at 14, so these lines show in the strip left open below the cover.
            cairo_move_to(cr, -19, 17 - i * 1.2 + 0.6);
            cairo_line_to(cr, 20, 17 - i * 1.2 + 0.6);
        }
        SetColor(cr, palette::paperDark, 0.9);
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
        // Cover.
        Rgb c = layer ? cover.Mix(palette::paperDark, 0.3) : cover;
        cairo_rectangle(cr, -21, -15, 40, 29);
        FillLit(cr, c, 0.4, -21, -15, 40, 29);
        cairo_rectangle(cr, -21, -15, 40, 29);
        Outline(cr, 1.1);
        // Stitches along the spine.
        for (int i = 0; i < 5; ++i) {
            double y = -12 + i * 6;
            cairo_move_to(cr, -21, y);
            cairo_line_to(cr, -16, y);
        }
        cairo_move_to(cr, -16, -14);
        cairo_line_to(cr, -16, 13);
        SetColor(cr, {0.95, 0.93, 0.86}, 0.9);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // Just the front book gets a title slip. The one on the book behind would be largely
        // hidden, and skipping it also leaves the random sequence to the visible writing.
        if (layer == 0) {
            cairo_rectangle(cr, 5, -12, 8, 20);
            SetColor(cr, label);
            cairo_fill(cr);
            cairo_rectangle(cr, 5, -12, 8, 20);
            Outline(cr, 0.6, 0.6);
            Writing(cr, 6, -10, 6, 16, true, palette::ink, rng, 6);
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Bamboo slips laid open, bound by two cords.
void OpenSlips(cairo_t* cr, Rng& rng) {
    GroundShadow(cr, 54, 28);
    cairo_save(cr);
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, -0.12);
    const int slips = 11;
    const double w = 4.4;
    for (int i = 0; i < slips; ++i) {
        // The eleven slips span 48.4 units centred on 0, so the first begins at x = -24.2. The 0.6
        // taken off the drawn width below is the gap between neighbours.
        double x = -slips * w / 2 + i * w;
        // Half a sine wave: no sag at slips 0 and 10, the full 2.5 at slip 5. The cords further
        // down repeat this formula, so a change here must be made there too or they drift off the
        // slips.
        double sag = std::sin(double(i) / (slips - 1) * M_PI) * 2.5;
        cairo_rectangle(cr, x, -19 + sag, w - 0.6, 38);
        Rgb bamboo = Rgb{0.80, 0.66, 0.38}.Mix({0.62, 0.48, 0.25}, rng.Uniform(0, 0.5));
        FillLit(cr, bamboo, 0.3, x, -19 + sag, w, 38);
        cairo_rectangle(cr, x, -19 + sag, w - 0.6, 38);
        Outline(cr, 0.6, 0.7);
        Writing(cr, x + 0.4, -16 + sag, w - 1.4, 32, true, palette::ink, rng, 3.6);
    }
    // The cords, sagging with the slips.
    for (int k = 0; k < 2; ++k) {
        double y = k == 0 ? -10 : 10;
        std::vector<Point> cord;
        // Goes one step beyond the slips at both ends so that the cords stick out. Clamping t
        // holds those extra points at zero sag; at i = -1 the bare sine would lift the cord by
        // about 0.8.
        for (int i = -1; i <= slips; ++i) {
            double x = -slips * w / 2 + i * w + w / 2;
            double t = std::clamp(double(i) / (slips - 1), 0.0, 1.0);
            cord.push_back({x, y + std::sin(t * M_PI) * 2.5});
        }
        BrushStroke(cr, cord, 1.4, palette::wood.Scale(0.7), 0.95, 0);
    }
    cairo_restore(cr);
}

// A bundle of bamboo slips rolled up and tied.
void RolledSlips(cairo_t* cr, Rng& rng) {
    GroundShadow(cr, 53, 26);
    cairo_save(cr);
    cairo_translate(cr, 32, 34);
    cairo_rotate(cr, -0.35);
    cairo_rectangle(cr, -22, -11, 44, 22);
    FillLit(cr, {0.78, 0.62, 0.34}, 0.45, -22, -11, 44, 22);
    for (double y = -9; y < 11; y += 3.2) {
        cairo_move_to(cr, -22, y);
        cairo_line_to(cr, 22, y);
    }
    SetColor(cr, palette::wood, 0.6);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_rectangle(cr, -22, -11, 44, 22);
    Outline(cr, 1.0);
    // The rolled end shows its spiral.
    cairo_save(cr);
    cairo_translate(cr, 22, 0);
    cairo_scale(cr, 4.5, 11);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLit(cr, {0.86, 0.72, 0.45}, 0.3, 18, -11, 9, 22);
    cairo_save(cr);
    cairo_translate(cr, 22, 0);
    cairo_scale(cr, 4.5, 11);
    // Draws five nested ellipses, with r = 1, 0.78, 0.56, 0.34 and 0.12, their centres slightly
    // shifted so that they read as a coil.
    for (double r = 1; r > 0.1; r -= 0.22) {
        // Without a new sub-path, cairo_arc would join the end of the previous ring to the start
        // of this one with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 0.05 * (1 - r), 0, r, 0, 2 * M_PI);
    }
    // Restoring before the stroke matters: under the 4.5 by 11 scale the pen itself would be
    // stretched and the rings would come out thick and uneven.
    cairo_restore(cr);
    Outline(cr, 0.6, 0.7);
    // Cord and a label tag.
    BrushStroke(cr, {{-6, -12}, {-5, 0}, {-6, 12}}, 2.2, palette::vermilion, 1, 0);
    BrushStroke(cr, {{-5, 11}, {-9, 17}, {-13, 19}}, 1.4, palette::vermilion, 1, 0.5);
    cairo_rectangle(cr, -18, -8, 8, 15);
    SetColor(cr, palette::paper);
    cairo_fill(cr);
    Writing(cr, -17, -7, 6, 13, true, palette::ink, rng, 6);
    cairo_restore(cr);
}

// A silk scroll half unrolled between two wooden rods.
void SilkScroll(cairo_t* cr, Rng& rng, Rgb silk, Rgb ink, bool talisman) {
    GroundShadow(cr, 54, 27);
    cairo_save(cr);
    cairo_translate(cr, 32, 33);
    cairo_rotate(cr, -0.25);
    cairo_rectangle(cr, -20, -15, 36, 30);
    FillLit(cr, silk, 0.25, -20, -15, 36, 30);
    cairo_rectangle(cr, -20, -15, 36, 30);
    Outline(cr, 0.8);
    // The charm is drawn from fixed strokes in vermilion, so ink and rng matter only in the
    // writing branch.
    if (talisman) {
        // Red seal strokes of a charm.
        for (int i = 0; i < 3; ++i) {
            double x = -13 + i * 10;
            BrushStroke(cr, {{x, -11}, {x + 2, -4}, {x - 1, 3}, {x + 1, 11}}, 1.6, palette::vermilion, 0.9);
            BrushStroke(cr, {{x - 3, -6}, {x + 4, -7}}, 1.2, palette::vermilion, 0.9);
            BrushStroke(cr, {{x - 3, 4}, {x + 3, 6}}, 1.2, palette::vermilion, 0.9);
        }
    } else {
        Writing(cr, -17, -12, 30, 24, true, ink, rng, 3.4);
    }
    // The rolled part and the rods.
    cairo_save(cr);
    cairo_translate(cr, 18, 0);
    cairo_scale(cr, 3.5, 15);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillLit(cr, silk.Scale(0.9), 0.35, 14, -15, 8, 30);
    // The rods come last because they hide seams: the left one covers the raw edge of the silk at
    // -20, the right one runs down the middle of the roll at 18. They reach from -19 to 19, beyond
    // the silk's 15, and the gold caps sit on those ends.
    for (double x : {-21.0, 18.0}) {
        cairo_rectangle(cr, x - 1.5, -19, 3, 38);
        FillLit(cr, palette::wood, 0.4, x - 1.5, -19, 3, 38);
        for (double y : {-20.0, 18.0}) {
            cairo_rectangle(cr, x - 2.2, y, 4.4, 2.4);
            FillLit(cr, palette::gold, 0.3, x - 2.2, y, 4.4, 2.4);
        }
    }
    cairo_restore(cr);
}

// A glow of the arts of the way behind a mana item.
void Aura(cairo_t* cr, Rgb c) {
    // Works in canvas coordinates around the middle of the picture and must precede the item, or
    // the rays would lie over it. The eight rays are 45 degrees apart and run from radius 18 to
    // 29, which keeps them inside the half width of 32.
    Wash(cr, 32, 32, 30, 30, c, 0.45);
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4 + 0.2;
        BrushStroke(cr, {{32 + std::cos(a) * 18, 32 + std::sin(a) * 18}, {32 + std::cos(a) * 29, 32 + std::sin(a) * 29}},
                    1.6, c.Mix({1, 1, 1}, 0.4), 0.6);
    }
}

// The eight trigrams' broken and whole lines on a cover.
void Trigram(cairo_t* cr, double x, double y, int bits, Rgb c) {
    // Bit i set gives a whole line, clear gives one with a gap, and bit 0 is the top line because
    // y grows downward. So 7 draws three whole lines, and 5 (binary 101) draws whole, broken,
    // whole.
    for (int i = 0; i < 3; ++i) {
        double ly = y + i * 2.6;
        if (bits & (1 << i)) {
            cairo_move_to(cr, x - 4, ly);
            cairo_line_to(cr, x + 4, ly);
        } else {
            cairo_move_to(cr, x - 4, ly);
            cairo_line_to(cr, x - 0.9, ly);
            cairo_move_to(cr, x + 0.9, ly);
            cairo_line_to(cr, x + 4, ly);
        }
    }
    SetColor(cr, c);
    cairo_set_line_width(cr, 1.3);
    // Round caps would add 0.65 at both sides of the 1.8 gap and nearly close it, making broken
    // lines look whole. Afterwards the cap is set to round, whatever it was on entry.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void HeavenBook(cairo_t* cr, Rng& rng) {
    Aura(cr, {0.55, 0.40, 0.85});
    Book(cr, rng, {0.32, 0.18, 0.42}, -0.15, false, palette::gold.Mix({1, 1, 1}, 0.4));
    cairo_save(cr);
    // The same move and turn that Book applies with its tilt of -0.15. Book has already restored
    // the context, so the frame is built again here; change one tilt without the other and the
    // trigrams slide off the cover.
    cairo_translate(cr, 32, 34);
    cairo_rotate(cr, -0.15);
    Trigram(cr, -6, -9, 7, palette::gold);
    Trigram(cr, -6, 1, 5, palette::gold);
    cairo_restore(cr);
}

// The physician's bag: a blue-green cloth pouch tied at the neck, a book peeking out.
void HealerBag(cairo_t* cr, Rng& rng) {
    GroundShadow(cr, 56, 22);
    // The book is painted before the pouch. It runs down to y = 26 while the cloth begins at about
    // 22, so the cloth hides its lower edge and it seems to stand inside.
    cairo_rectangle(cr, 26, 6, 14, 20);
    FillLit(cr, palette::paper, 0.2, 26, 6, 14, 20);
    cairo_rectangle(cr, 26, 6, 14, 20);
    Outline(cr, 0.8);
    Writing(cr, 28, 8, 10, 12, true, palette::ink, rng, 4);
    std::vector<Point> bag = {{22, 22}, {14, 36}, {13, 48}, {22, 56}, {42, 56}, {51, 48}, {50, 36}, {42, 22}, {32, 24}};
    SmoothPath(cr, bag, true);
    FillLit(cr, {0.20, 0.50, 0.50}, 0.45, 12, 22, 40, 34);
    SmoothPath(cr, bag, true);
    Outline(cr, 1.1);
    // Folds and the tie.
    BrushStroke(cr, {{24, 28}, {22, 40}, {26, 52}}, 1.0, palette::ink, 0.35);
    BrushStroke(cr, {{40, 28}, {42, 40}, {38, 52}}, 1.0, palette::ink, 0.35);
    BrushStroke(cr, {{20, 24}, {32, 27}, {44, 24}}, 2.4, palette::vermilion, 1, 0);
    BrushStroke(cr, {{32, 27}, {28, 33}, {25, 38}}, 1.5, palette::vermilion, 1, 0.5);
    BrushStroke(cr, {{32, 27}, {36, 34}, {38, 39}}, 1.5, palette::vermilion, 1, 0.5);
    // A herb leaf for healing.
    std::vector<Point> leaf = {{44, 42}, {52, 36}, {58, 38}, {52, 44}};
    SmoothPath(cr, leaf, true);
    FillLit(cr, {0.35, 0.60, 0.25}, 0.4, 44, 36, 14, 8);
    SmoothPath(cr, leaf, true);
    Outline(cr, 0.7);
}

// ---- weapons: drawn along the x axis of a frame turned up to the upper right ----

struct Frame {
    cairo_t* cr;
    // Moves the origin to (cx, cy) and turns the axes. As y grows downward, the default of -45
    // degrees points +x to the upper right, where the weapon heads go.
    explicit Frame(cairo_t* c, double angle = -M_PI / 4, double cx = 32, double cy = 32) : cr(c) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, angle);
    }
    // Undoes the constructor's save, along with any scale the caller added meanwhile. The object
    // must be a named local: an unnamed temporary would restore at the end of its own statement,
    // before anything was drawn.
    ~Frame() { cairo_restore(cr); }
};

// Fills a bar from x0 to x1, t thick and centred on the axis. The cap reaches 2 units past x0, so
// the weapon is that much longer than its shaft. The head end is left plain for the caller to
// cover.
void Shaft(cairo_t* cr, double x0, double x1, double t, Rgb c) {
    cairo_rectangle(cr, x0, -t / 2, x1 - x0, t);
    FillLit(cr, c, 0.45, x0, -t / 2, 0, t);
    cairo_rectangle(cr, x0, -t / 2, x1 - x0, t);
    Outline(cr, 0.8);
    // A metal butt cap.
    cairo_rectangle(cr, x0 - 2, -t / 2 - 0.3, 3, t + 0.6);
    FillLit(cr, palette::bronze, 0.4, x0 - 2, -t / 2, 0, t);
}

// Fills and outlines one closed shape. Points must be given in order round the edge, and there
// must be at least one, as shape[0] is read unchecked when smooth is off.
void Metal(cairo_t* cr, const std::vector<Point>& shape, Rgb c, bool smooth = false) {
    if (smooth) SmoothPath(cr, shape, true);
    else {
        cairo_move_to(cr, shape[0].x, shape[0].y);
        for (std::size_t i = 1; i < shape.size(); ++i) cairo_line_to(cr, shape[i].x, shape[i].y);
        cairo_close_path(cr);
    }
    // The shading spans the shape's own height, so a thin blade and a broad axe both run the full
    // way from highlight to shadow. It lies across the local axis and therefore turns with the
    // weapon.
    double minY = 1e9, maxY = -1e9;
    for (const auto& p : shape) { minY = std::min(minY, p.y); maxY = std::max(maxY, p.y); }
    cairo_pattern_t* g = cairo_pattern_create_linear(0, minY, 0, maxY);
    Rgb hi = c.Mix({1, 1, 1}, 0.5), lo = c.Scale(0.6);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    // Keeps the path for the Outline call below, which is why the shape need not be laid down
    // twice here.
    cairo_fill_preserve(cr);
    // Gives up just this function's reference; the context holds its own for as long as the
    // pattern is its source.
    cairo_pattern_destroy(g);
    Outline(cr, 0.9);
}

void Tassel(cairo_t* cr, double x, Rgb c) {
    cairo_arc(cr, x, 0, 2.2, 0, 2 * M_PI);
    FillLit(cr, palette::gold, 0.4, x - 2, -2, 4, 4);
    for (int i = 0; i < 6; ++i) {
        // Runs from -3 to 3 over the six strands, so their ends fan out from y = 4.5 to 13.5. They
        // also trail 8 units back along the shaft: in a frame turned by -45 degrees an offset of
        // (-8, 9) becomes about (0.7, 12), so the tassel hangs almost straight down.
        double spread = (i - 2.5) * 1.2;
        BrushStroke(cr, {{x, 1}, {x - 3, 5 + spread}, {x - 8, 9 + spread * 1.5}}, 1.8, c.Scale(0.85 + 0.05 * (i % 3)), 0.95);
    }
}

// Expects a Frame to be in force already. The hilt is fixed, from about x = -32 to -14, and length
// affects the blade alone: 54 puts the tip at x = 40, which in the default frame lands near (60,
// 4), just inside the picture.
void Sword(cairo_t* cr, Rgb blade, Rgb guard, double length, bool stars) {
    // Grip and pommel, guard, then the straight blade with its ridge.
    cairo_rectangle(cr, -28, -1.8, 11, 3.6);
    FillLit(cr, palette::lacquer, 0.4, -28, -2, 0, 4);
    for (double x = -27; x < -18; x += 2) {
        cairo_move_to(cr, x, -1.8);
        cairo_line_to(cr, x + 1.2, 1.8);
    }
    SetColor(cr, palette::gold, 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    cairo_arc(cr, -29.5, 0, 2.6, 0, 2 * M_PI);
    FillLit(cr, guard, 0.4, -32, -3, 5, 5);
    Metal(cr, {{-17, -5}, {-14, -3.5}, {-14, 3.5}, {-17, 5}, {-18.5, 0}}, guard);
    const double tip = -14 + length;
    Metal(cr, {{-14, -2.6}, {tip - 5, -2.3}, {tip, 0}, {tip - 5, 2.3}, {-14, 2.6}}, blade);
    cairo_move_to(cr, -13, 0);
    cairo_line_to(cr, tip - 3, 0);
    SetColor(cr, blade.Scale(0.55), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
    if (stars) {
        for (int i = 0; i < 7; ++i) {
            // Stars alternate between the two sides of the ridge. With length 50 they stand about
            // 5.4 apart, from x = -10 to about 22.6, well short of the tip at 36. A much shorter
            // blade would crowd them.
            cairo_arc(cr, -10 + i * (length - 12) / 7.0, (i % 2 ? -1.1 : 1.1), 0.75, 0, 2 * M_PI);
            SetColor(cr, palette::gold);
            cairo_fill(cr);
        }
    }
}

// Like Sword, it needs the caller's Frame. The pommel is stroked and not filled, which makes it an
// open ring.
void Saber(cairo_t* cr) {
    cairo_rectangle(cr, -27, -1.8, 10, 3.6);
    FillLit(cr, palette::wood, 0.4, -27, -2, 0, 4);
    cairo_arc(cr, -30, 0, 3.2, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.6);
    SetColor(cr, palette::bronze);
    cairo_stroke(cr);
    Metal(cr, {{-17, -4}, {-15, -4}, {-15, 4}, {-17, 4}}, palette::bronze);
    // Broad blade, back straight, edge swelling toward the tip.
    Metal(cr, {{-15, -2.5}, {10, -3.2}, {22, -5.5}, {26, -4}, {20, 1}, {6, 4.5}, {-15, 3}}, palette::steel.Mix(palette::bronze, 0.25), true);
    cairo_move_to(cr, -14, -1);
    cairo_curve_to(cr, 0, -1.5, 12, -2.5, 20, -3.8);
    SetColor(cr, palette::ink, 0.4);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

void Crescent(cairo_t* cr, double x, double side, double size, Rgb c) {
    // A moon-shaped side blade, its horns toward the shaft.
    const double s = side * size;
    // The first five points follow the outer edge from horn to horn, the last three come back
    // along the inner edge, so the outline does not cross itself. For size 7 and side 1 the horns
    // sit at y = 2 and x ± 6.3, the outer edge bulges to 10.5 and the inner to 6.65. A side of -1
    // mirrors it across the shaft.
    Metal(cr, {{x - size * 0.9, side * 2}, {x - size * 0.7, s * 1.05}, {x, s * 1.5}, {x + size * 0.7, s * 1.05}, {x + size * 0.9, side * 2},
               {x + size * 0.35, s * 0.8}, {x, s * 0.95}, {x - size * 0.35, s * 0.8}},
          c, true);
}

// The width is measured from the axis, so the head is about twice as broad, and it is broadest at
// 40 percent of its length. With x = 16, length 24 and width 3 that is at x = 25.6, and the point
// is at 40.
void SpearTip(cairo_t* cr, double x, double length, double width, Rgb c) {
    Metal(cr, {{x, -width * 0.35}, {x + length * 0.4, -width}, {x + length, 0}, {x + length * 0.4, width}, {x, width * 0.35}}, c, true);
    cairo_move_to(cr, x + 1, 0);
    cairo_line_to(cr, x + length - 2, 0);
    SetColor(cr, c.Scale(0.5), 0.8);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

void SnakeBlade(cairo_t* cr, double x, double length, Rgb c) {
    std::vector<Point> top, bottom;
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        double t = double(i) / n;
        double w = 2.6 * (1 - t) + 0.2;
        // One and a half waves over the blade. The sine is zero at both ends, so the root meets
        // the shaft and the tip ends on the axis, while the half width shrinks from 2.8 to 0.2.
        double wave = std::sin(t * 3 * M_PI) * 2.2;
        top.push_back({x + t * length, wave - w});
        bottom.push_back({x + t * length, wave + w});
    }
    std::vector<Point> shape = top;
    // The lower edge is added backwards, from tip to root. In forward order the outline would jump
    // from tip to root and cross itself.
    for (int i = n; i >= 0; --i) shape.push_back(bottom[i]);
    Metal(cr, shape, c, false);
}

// A gold collar from x - 3 to x + 1, meant for the end of a shaft of thickness t. Call it after
// Shaft so that it covers the bare end.
void Ferrule(cairo_t* cr, double x, double t) {
    cairo_rectangle(cr, x - 3, -t / 2 - 0.8, 4, t + 1.6);
    FillLit(cr, palette::gold, 0.4, x - 3, -t / 2, 0, t);
    cairo_rectangle(cr, x - 3, -t / 2 - 0.8, 4, t + 1.6);
    Outline(cr, 0.6);
}

// The kind is the zero-based item index passed straight on from PaintItem, so the case numbers
// here and there must agree. All kinds share shaft and collar; heads begin near x = 14, where the
// shaft ends. A kind with no case would get a bare shaft.
void Polearm(cairo_t* cr, int kind) {
    Frame frame(cr, -M_PI / 4, 31, 33);
    // For the eyebrow-tip glaive, the point (45, -5) would land at about y = -2.4, above the
    // picture; at 0.9 it lands at about 1.2. The frame's destructor removes the scale.
    cairo_scale(cr, 0.9, 0.9);  // long heads stay inside the picture
    const Rgb shaft = kind == 20 ? Rgb{0.18, 0.16, 0.16} : palette::lacquer;
    Shaft(cr, -40, 14, 3.0, shaft);
    Ferrule(cr, 14, 3.0);
    switch (kind) {
        case 8: {  // crescent-moon glaive with the green dragon at its root
            Metal(cr, {{14, -2}, {26, -6}, {38, -11}, {44, -9}, {40, -1}, {30, 5}, {17, 5}, {18, 1}}, palette::steel, true);
            Metal(cr, {{20, -3}, {22, -8}, {25, -5}}, palette::steel);
            cairo_arc(cr, 15, 0, 3.4, 0, 2 * M_PI);
            FillLit(cr, palette::jade, 0.5, 12, -3, 6, 6);
            BrushStroke(cr, {{13, 2}, {18, 5}, {24, 4}, {30, 2}}, 1.6, palette::jade.Scale(0.8), 0.95);
            Tassel(cr, 10, palette::jade);
            break;
        }
        case 9:  // sky-piercing halberd: a spear point between two moon blades
            SpearTip(cr, 16, 24, 3, palette::steel);
            Crescent(cr, 20, -1, 7, palette::steel);
            Crescent(cr, 20, 1, 7, palette::steel);
            Tassel(cr, 10, palette::vermilion);
            break;
        case 10:  // serpent spear
            SnakeBlade(cr, 16, 26, palette::steel);
            Tassel(cr, 10, palette::vermilion);
            break;
        case 19:  // three-pointed blade
            Metal(cr, {{15, -4}, {28, -5}, {40, -8}, {33, -2.5}, {44, 0}, {33, 2.5}, {40, 8}, {28, 5}, {15, 4}}, palette::steel);
            Tassel(cr, 10, palette::vermilion);
            break;
        case 20:  // iron-ridged serpent spear
            SnakeBlade(cr, 16, 26, palette::iron);
            cairo_move_to(cr, 17, 0);
            // Retraces the middle line of SnakeBlade, so the start 16, length 26, twelve steps,
            // three half waves and height 2.2 must match the blade. At i = 2, for example, the
            // ridge is at x = 20.3, y = 2.2.
            for (int i = 1; i <= 12; ++i) cairo_line_to(cr, 16 + 26.0 * i / 12, std::sin(i / 12.0 * 3 * M_PI) * 2.2);
            SetColor(cr, palette::ink, 0.8);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            Tassel(cr, 10, {0.15, 0.13, 0.13});
            break;
        case 21:  // great axe
            Metal(cr, {{14, -2}, {24, -2}, {24, -3}, {30, -12}, {36, -13}, {33, 0}, {36, 13}, {30, 12}, {24, 3}, {24, 2}, {14, 2}},
                  palette::iron, true);
            SpearTip(cr, 24, 12, 1.8, palette::iron);
            break;
        case 22:  // phoenix-beak blade: hooked like a bird's bill
            Metal(cr, {{14, -2.5}, {30, -4}, {42, -7}, {44, -3}, {39, -1}, {34, 3}, {18, 4}}, palette::steel, true);
            cairo_arc(cr, 20, -0.5, 1.2, 0, 2 * M_PI);
            SetColor(cr, palette::vermilion);
            cairo_fill(cr);
            Tassel(cr, 10, palette::gold);
            break;
        case 23:  // crescent halberd
            SpearTip(cr, 16, 24, 2.8, palette::steel);
            Crescent(cr, 21, 1, 8, palette::steel);
            Tassel(cr, 10, palette::vermilion);
            break;
        case 25:  // short awl spear: short shaft, long narrow point
            SpearTip(cr, 16, 22, 1.6, palette::iron.Mix(palette::steel, 0.5));
            Tassel(cr, 10, palette::vermilion);
            break;
        case 26:  // eyebrow-tip glaive: a slender curved blade
            Metal(cr, {{14, -1.8}, {30, -2.5}, {42, -5.5}, {45, -5}, {38, 0}, {26, 3.2}, {16, 3}}, palette::steel, true);
            Tassel(cr, 10, palette::vermilion);
            break;
        default:
            break;
    }
}

void Mace(cairo_t* cr) {
    Frame frame(cr);
    Shaft(cr, -30, 18, 3.0, palette::wood);
    // Spikes round the iron ball.
    for (int i = 0; i < 12; ++i) {
        // Twelve spikes, 30 degrees apart. Their bases sit at radius 7 and the ball of radius 8 is
        // painted over them afterwards, so the joints are hidden and about 4.5 units of the 12.5
        // reach show.
        double a = i * M_PI / 6;
        double x = 26 + std::cos(a) * 7, y = std::sin(a) * 7;
        Metal(cr, {{x - std::sin(a) * 1.5, y + std::cos(a) * 1.5}, {26 + std::cos(a) * 12.5, std::sin(a) * 12.5},
                   {x + std::sin(a) * 1.5, y - std::cos(a) * 1.5}},
              palette::iron);
    }
    cairo_arc(cr, 26, 0, 8, 0, 2 * M_PI);
    FillLit(cr, palette::iron, 0.55, 18, -8, 16, 16);
    cairo_arc(cr, 26, 0, 8, 0, 2 * M_PI);
    Outline(cr, 1.0);
    Wash(cr, 23.5, -2.5, 3, 3, {1, 1, 1}, 0.45);
}

void DoubleAxe(cairo_t* cr) {
    Frame frame(cr);
    Shaft(cr, -32, 18, 3.2, palette::wood);
    for (double side : {-1.0, 1.0})
        Metal(cr, {{12, side * 1.5}, {14, side * 6}, {8, side * 14}, {20, side * 16}, {30, side * 14}, {24, side * 6},
                   {26, side * 1.5}},
              palette::iron.Mix(palette::steel, 0.4), true);
    SpearTip(cr, 20, 10, 1.8, palette::steel);
}

void MeteorHammer(cairo_t* cr) {
    // Two weights joined by a rope, the rope thrown in loops.
    std::vector<Point> rope = {{14, 46}, {24, 30}, {40, 22}, {52, 30}, {42, 40}, {30, 38}, {22, 20}, {30, 12}, {44, 14}};
    SmoothPath(cr, rope, false);
    SetColor(cr, palette::wood);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (std::size_t i = 0; i + 1 < rope.size(); ++i) {
        // Gold beads go at the midpoints of the straight lines between rope points, the first at
        // (19, 38). The rope is curved, so a bead may sit slightly off it if the points are moved
        // far apart.
        Point m = {(rope[i].x + rope[i + 1].x) / 2, (rope[i].y + rope[i + 1].y) / 2};
        cairo_new_sub_path(cr);
        cairo_arc(cr, m.x, m.y, 0.8, 0, 2 * M_PI);
    }
    SetColor(cr, palette::gold);
    cairo_fill(cr);
    for (Point p : {Point{14, 48}, Point{46, 13}}) {
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            Metal(cr, {{p.x + std::cos(a + 0.3) * 6, p.y + std::sin(a + 0.3) * 6}, {p.x + std::cos(a) * 10, p.y + std::sin(a) * 10},
                       {p.x + std::cos(a - 0.3) * 6, p.y + std::sin(a - 0.3) * 6}},
                  palette::bronze);
        }
        cairo_arc(cr, p.x, p.y, 7, 0, 2 * M_PI);
        FillLit(cr, palette::bronze, 0.5, p.x - 7, p.y - 7, 14, 14);
        cairo_arc(cr, p.x, p.y, 7, 0, 2 * M_PI);
        Outline(cr, 1.0);
        Wash(cr, p.x - 2, p.y - 2, 2.5, 2.5, {1, 1, 1}, 0.5);
    }
}

// The angle is a parameter so that the pair can be crossed: PaintItem calls it with -45 and -135
// degrees, pointing one to the upper right and one to the upper left.
void ShortHalberd(cairo_t* cr, double angle) {
    Frame frame(cr, angle);
    Shaft(cr, -26, 8, 2.6, palette::iron.Scale(0.6));
    Ferrule(cr, 8, 2.6);
    SpearTip(cr, 10, 18, 2.4, palette::iron.Mix(palette::steel, 0.3));
    Crescent(cr, 14, 1, 6, palette::iron.Mix(palette::steel, 0.3));
}

void WeaponGlow(cairo_t* cr, Rgb c) { Wash(cr, 36, 28, 26, 26, c, 0.35); }

// ---- horses: the head and neck in profile, facing left ----

struct HorseLook {
    // PaintItem fills this struct by position, so reordering the fields would silently swap coat
    // and mane. Blaze and tack may be left out and then take their defaults.
    Rgb coat;
    Rgb mane;
    bool blaze = false;  // a white mark on the forehead
    Rgb tack = palette::vermilion;
};

// Paints from back to front in canvas coordinates: far ear, head, shading, features, mane, bridle.
// The random source sets nothing but the length of the mane locks, so the rest is the same for any
// seed.
void Horse(cairo_t* cr, Rng& rng, const HorseLook& look) {
    Wash(cr, 40, 58, 22, 5, palette::ink, 0.3);
    std::vector<Point> head = {{36, 3}, {33, 12}, {25, 16}, {17, 29}, {11, 39}, {7, 46}, {9, 52}, {16, 54}, {23, 49},
                               {30, 45}, {37, 45}, {40, 54}, {42, 63}, {63, 63}, {61, 44}, {53, 25}, {45, 13}, {40, 9}};
    // The far ear behind.
    Metal(cr, {{40, 2}, {38, 12}, {43, 12}}, look.coat.Scale(0.7));
    SmoothPath(cr, head, true);
    FillLit(cr, look.coat, 0.5, 7, 3, 56, 60);
    cairo_save(cr);
    SmoothPath(cr, head, true);
    // Keeps the soft shading and the blaze within the outline. A clip can only be narrowed, so the
    // surrounding save and restore are what lift it again; it also uses up the path, hence the
    // head is laid down once more for the outline.
    cairo_clip(cr);
    Wash(cr, 12, 48, 8, 7, look.coat.Scale(0.55), 0.6);  // dark muzzle
    Wash(cr, 30, 36, 8, 6, look.coat.Scale(0.7), 0.45);   // cheek
    Wash(cr, 24, 24, 6, 10, look.coat.Mix({1, 1, 1}, 0.3), 0.35);
    if (look.blaze) {
        std::vector<Point> blaze = {{27, 17}, {30, 20}, {26, 27}, {22, 26}};
        SmoothPath(cr, blaze, true);
        SetColor(cr, {0.97, 0.96, 0.92});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    SmoothPath(cr, head, true);
    Outline(cr, 1.2);
    // Eye, nostril, mouth.
    cairo_save(cr);
    cairo_translate(cr, 29, 24);
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, 2.6, 1.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, palette::ink);
    cairo_fill(cr);
    cairo_arc(cr, 28.3, 23.4, 0.6, 0, 2 * M_PI);
    SetColor(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
    BrushStroke(cr, {{11, 43}, {13, 45}, {12, 47}}, 1.4, palette::ink, 0.9);
    BrushStroke(cr, {{8, 50}, {13, 51}, {17, 50}}, 1.0, palette::ink, 0.8);
    // Mane along the crest, in locks.
    for (int i = 0; i < 11; ++i) {
        double t = i / 10.0;
        // Roots step along the back edge of the head shape, from (40, 8) to (61, 44). Odd locks
        // are mixed with ink and even ones with white, so neighbours stay distinct.
        Point base = {40 + t * 21, 8 + t * 36};
        double len = rng.Uniform(7, 12);
        BrushStroke(cr, {{base.x - 2, base.y}, {base.x + len * 0.5, base.y + 2}, {base.x + len * 0.8 + 1, base.y + len * 0.6}},
                    4.0, look.mane.Mix(i % 2 ? palette::ink : Rgb{1, 1, 1}, 0.15), 0.95, 0.6);
    }
    BrushStroke(cr, {{35, 8}, {30, 11}, {25, 14}}, 3.5, look.mane, 0.95, 0.6);  // forelock
    // Bridle: headstall, noseband, rein and a tassel under the jaw.
    BrushStroke(cr, {{38, 14}, {34, 26}, {30, 38}, {24, 46}}, 1.8, look.tack, 1, 0);
    BrushStroke(cr, {{15, 38}, {19, 43}, {24, 46}}, 1.8, look.tack, 1, 0);
    BrushStroke(cr, {{30, 14}, {34, 16}, {38, 14}}, 1.6, look.tack, 1, 0);
    // The gold ring covers the point (24, 46) where headstall and noseband end; the rein drawn
    // next starts from it.
    cairo_arc(cr, 24, 46, 1.8, 0, 2 * M_PI);
    FillLit(cr, palette::gold, 0.4, 22, 44, 4, 4);
    BrushStroke(cr, {{24, 46}, {34, 52}, {44, 50}}, 1.4, palette::wood, 1, 0);
    for (int i = 0; i < 5; ++i)
        BrushStroke(cr, {{30, 43}, {30 + (i - 2) * 0.8, 48}, {30 + (i - 2) * 1.6, 53}}, 1.5, look.tack, 0.95);
}

// ---- the table: what each item looks like ----

Image PaintItem(int index, std::uint64_t seed) {
    Canvas canvas(kSize, kSize);
    // Borrowed from the canvas, so it must not outlive it. Every Frame below closes within its own
    // case, which leaves the transform as it was before the grain is added.
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    switch (index) {
        case 0: OpenSlips(cr, rng); break;                                  // the art of war on bamboo
        case 1: Book(cr, rng, palette::indigo, -0.18, false); break;        // a new book of war
        case 2: Book(cr, rng, {0.42, 0.30, 0.20}, 0.1, true); break;        // the twenty-four chapters
        case 3: RolledSlips(cr, rng); break;                               // the records of the historian
        case 4: SilkScroll(cr, rng, {0.93, 0.88, 0.74}, palette::ink, false); break;  // the annals
        case 5: HeavenBook(cr, rng); break;                                // the heavenly book of hidden arts
        case 6: HealerBag(cr, rng); break;                                 // the physician's blue bag
        case 7:                                                            // the way of great peace
            Aura(cr, {0.95, 0.78, 0.25});
            SilkScroll(cr, rng, {0.93, 0.80, 0.35}, palette::vermilion, true);
            break;
        case 8: case 9: case 10: case 19: case 20: case 21: case 22: case 23: case 25: case 26:
            Polearm(cr, index);
            break;
        case 11: {  // the heaven-leaning sword
            // The glow uses canvas coordinates and therefore comes before the Frame, which would
            // otherwise turn and shift it.
            WeaponGlow(cr, {0.95, 0.85, 0.55});
            Frame f(cr);
            Sword(cr, palette::steel, palette::gold, 54, false);
            break;
        }
        case 12: {  // the blue-rainbow sword
            WeaponGlow(cr, {0.45, 0.70, 0.95});
            Frame f(cr);
            Sword(cr, palette::steel.Mix({0.45, 0.65, 0.95}, 0.4), palette::jade, 52, false);
            break;
        }
        case 13:  // twin iron halberds, crossed
            ShortHalberd(cr, -M_PI / 4);
            ShortHalberd(cr, -3 * M_PI / 4);
            break;
        case 14: DoubleAxe(cr); break;
        case 15: {  // the ancient ingot blade
            Frame f(cr);
            Saber(cr);
            break;
        }
        case 16: {  // the seven-star sword
            Frame f(cr);
            Sword(cr, palette::steel, palette::bronze, 50, true);
            break;
        }
        case 17: {  // the paired swords, crossed
            {
                // The inner braces end this frame before the second begins. Without them the
                // second would start from the turned axes of the first.
                Frame f(cr, -M_PI / 4 + 0.3, 30, 33);
                Sword(cr, palette::steel, palette::gold, 44, false);
            }
            Frame f(cr, -3 * M_PI / 4 - 0.3, 34, 33);
            // At this angle the local +y side points upward, so the shaded edge of the metal would
            // be on top. Flipping y keeps the highlight on the upper edge, as on the other sword.
            cairo_scale(cr, 1, -1);
            Sword(cr, palette::steel, palette::gold, 44, false);
            break;
        }
        case 18: Mace(cr); break;
        case 24: MeteorHammer(cr); break;
        case 27: Horse(cr, rng, {{0.30, 0.20, 0.14}, {0.10, 0.08, 0.07}, true}); break;             // white-marked dark bay
        case 28: Horse(cr, rng, {{0.72, 0.20, 0.12}, {0.35, 0.08, 0.06}, false, palette::gold}); break;  // the red hare
        case 29: Horse(cr, rng, {{0.92, 0.90, 0.84}, {0.86, 0.72, 0.35}, false}); break;             // white, yellow-hoofed
        case 30: Horse(cr, rng, {{0.80, 0.60, 0.32}, {0.20, 0.14, 0.10}, false, palette::indigo}); break;  // the western steed
        default: break;
    }
    canvas.Grain(seed ^ 0x77, 0.05);
    return canvas.Finish();
}

}  // namespace

namespace builtin {

void RegisterItems() {
    AddPicture("Item/Item", true, [](std::string_view name) -> std::optional<Image> {
        // Skips the nine characters of "Item/Item", leaving what should be the number.
        std::string_view digits = name.substr(9);
        // Demands exactly two digits, so "Item/Item1" and "Item/Item001" give no picture.
        if (digits.size() != 2 || digits[0] < '0' || digits[0] > '9' || digits[1] < '0' || digits[1] > '9')
            return std::nullopt;
        const int number = (digits[0] - '0') * 10 + (digits[1] - '0');
        // Numbers in names start at 1, so "00" is refused and "31" is the last one accepted.
        // "Item/Item09" becomes index 8, the crescent-moon glaive.
        if (number < 1 || number > kItems) return std::nullopt;
        return PaintItem(number - 1, Seed(name));
    });
}

}  // namespace builtin
}  // namespace art
