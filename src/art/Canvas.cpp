/*
 * Turns a picture's name into pixels: Seed hashes the name, Rng draws repeatable numbers from that
 * hash, the free functions paint on a Canvas's cairo context, and Finish copies the result out as
 * an Image. The painters share one cairo_t, so its current path, clip and source carry over from
 * call to call; some helpers leave a path for the next one to fill, others use it up. Grain
 * changes the pixels already on the surface, so whatever is drawn after it stays free of grain.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace art {

// FNV-1a over the bytes. Pictures are seeded from it, so changing either constant changes the
// random detail of each one.
std::uint64_t Seed(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// SplitMix64. The state moves by a fixed odd step before mixing, so neighbouring seeds, and zero,
// still give well-spread values.
std::uint64_t Rng::Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double's mantissa exactly, so the result runs from 0 up to but not
// including 1.
double Rng::Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }

// Half-open: Range(2, 5) gives 2, 3 or 4. An empty or reversed range returns a without drawing, so
// the sequence does not advance.
int Rng::Range(int a, int b) {
    if (b <= a) return a;
    return a + int(Next() % std::uint64_t(b - a));
}

// The weights add up to 1, so a colour that is already grey keeps its brightness.
Rgb Rgb::Grey(double t) const {
    double y = 0.3 * r + 0.59 * g + 0.11 * b;
    return Mix({y, y, y}, t);
}

void SetColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Members initialise in the order the class declares them, so surface must stay declared before
// cr, which is created from it.
Canvas::Canvas(int w, int h)
    : width(w), height(h), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

namespace {
// Smooth value noise on a lattice, from a seed: the same on every machine.
double LatticeValue(std::uint64_t seed, int x, int y) {
    // Going through uint32 gives negative coordinates a defined wrap before the multiply.
    std::uint64_t h = seed ^ (std::uint64_t(std::uint32_t(x)) * 0x9E3779B1ull) ^
                      (std::uint64_t(std::uint32_t(y)) * 0x85EBCA77C2B2AE63ull);
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    // Sixteen bits over 65535, so both 0 and 1 can occur.
    return double(h & 0xFFFF) / 65535.0;
}

// Blends the four lattice values around (x, y). The 3t²-2t³ easing flattens the slope at lattice
// lines so that cells join without creases: a fraction of 0.25 becomes 0.15625.
double ValueNoise(std::uint64_t seed, double x, double y) {
    // floor, not a plain cast, which would round negatives towards zero and push the fraction
    // below 0.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    double a = LatticeValue(seed, x0, y0), b = LatticeValue(seed, x0 + 1, y0);
    double c = LatticeValue(seed, x0, y0 + 1), d = LatticeValue(seed, x0 + 1, y0 + 1);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}
}  // namespace

void Canvas::Grain(std::uint64_t seed, double strength) {
    // Cairo must finish pending drawing before the pixels are touched directly, and be told
    // afterwards through mark_dirty.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Long fibres run across, fine speckle on top.
            double fibre = ValueNoise(seed, x * 0.08, y * 0.45);
            // The shifted seed keeps the speckle from repeating the fibre's lattice values.
            double speck = LatticeValue(seed + 7, x, y);
            double n = 0.65 * fibre + 0.35 * speck;
            double k = 1.0 - strength * n;
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            auto scale = [&](int shift) { return std::uint32_t(((p >> shift) & 0xFF) * k + 0.5) << shift; };
            // Colours are premultiplied, so scaling them while keeping alpha darkens without
            // changing opacity. At strength 0.05 and n = 1, a channel of 200 becomes 190.
            row[x] = (a << 24) | scale(16) | scale(8) | scale(0);
        }
    }
    cairo_surface_mark_dirty(surface);
}

// Copies the pixels out and leaves the canvas as it was. Reading whole 32-bit words makes the
// shifts independent of byte order.
Image Canvas::Finish() {
    cairo_surface_flush(surface);
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(std::size_t(width) * height * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* out = image.rgba.data();
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x, out += 4) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            auto unpremultiply = [a](std::uint32_t c) -> std::uint8_t {
                if (a == 0) return 0;
                // Divides alpha back out, rounding to nearest: c = 64 at a = 128 gives (16320 +
                // 64) / 128 = 128. The cap holds a channel that exceeds its alpha at 255.
                return std::uint8_t(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
            };
            out[0] = unpremultiply((p >> 16) & 0xFF);
            out[1] = unpremultiply((p >> 8) & 0xFF);
            out[2] = unpremultiply(p & 0xFF);
            out[3] = std::uint8_t(a);
        }
    }
    return image;
}

// Each Catmull-Rom span becomes one Bézier curve whose control points lie a sixth of the
// neighbours' chord from its ends. With fewer than two points cr is left untouched.
void SmoothPath(cairo_t* cr, const std::vector<Point>& p, bool closed) {
    const int n = int(p.size());
    if (n < 2) return;
    auto at = [&](int i) -> const Point& {
        // The double modulo wraps -1 to n - 1; an open path repeats its end points instead.
        if (closed) return p[((i % n) + n) % n];
        return p[std::clamp(i, 0, n - 1)];
    };
    cairo_move_to(cr, p[0].x, p[0].y);
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Point &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

void BrushStroke(cairo_t* cr, const std::vector<Point>& pts, double width, Rgb c, double alpha, double taper) {
    const int n = int(pts.size());
    if (n < 2) return;
    // Resample the smooth centre line, then walk out both sides.
    std::vector<Point> line;
    const int steps = 8;
    auto at = [&](int i) -> const Point& { return pts[std::clamp(i, 0, n - 1)]; };
    for (int i = 0; i < n - 1; ++i) {
        const Point &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
        for (int s = 0; s < steps; ++s) {
            double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            auto cr1 = [&](double a, double b, double cc, double d) {
                return 0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
            };
            line.push_back({cr1(p0.x, p1.x, p2.x, p3.x), cr1(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // The loop stops short of t = 1 in each span, so the last point is added here: 3 points make 2
    // × 8 + 1 = 17 samples. m is thus at least 9, and m - 1 below cannot be zero.
    line.push_back(pts.back());
    const int m = int(line.size());
    std::vector<Point> left(m), right(m);
    for (int i = 0; i < m; ++i) {
        const Point& a = line[std::max(0, i - 1)];
        const Point& b = line[std::min(m - 1, i + 1)];
        double dx = b.x - a.x, dy = b.y - a.y;
        double len = std::hypot(dx, dy);
        // Coincident neighbours have no direction; dividing by 1 puts both sides on the centre
        // line instead of producing NaN.
        if (len < 1e-9) len = 1;
        double t = double(i) / (m - 1);
        double swell = std::pow(std::sin(M_PI * t), 0.55);
        // Half the width at this sample. For width 10 and taper 1 it goes from 0.6 at the ends to
        // 5 in the middle.
        double w = 0.5 * width * ((1 - taper) + taper * (0.12 + 0.88 * swell));
        left[i] = {line[i].x - dy / len * w, line[i].y + dx / len * w};
        right[i] = {line[i].x + dy / len * w, line[i].y - dx / len * w};
    }
    cairo_new_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (int i = 1; i < m; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    for (int i = m - 1; i >= 0; --i) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_close_path(cr);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

void FillLit(cairo_t* cr, Rgb c, double shade, double x, double y, double w, double h, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.7, y + h);
    Rgb lit = c.Mix({1, 1, 1}, 0.12 * shade);
    Rgb dark = c.Scale(1 - shade);
    cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo would draw a line from the current point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Wash(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double alpha) {
    // A zero scale would put the context into an error state that stops all later drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, alpha * 0.5);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    // A unit circle under the scale gives the ellipse. A path still pending on cr would be filled
    // along with it.
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void FillInked(cairo_t* cr, cairo_pattern_t* pattern, double line, double inkAlpha) {
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    // This call takes over the caller's reference, so the caller must not destroy the pattern
    // again.
    cairo_pattern_destroy(pattern);
    SetColor(cr, palette::ink, inkAlpha);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void WoodMount(cairo_t* cr, double x, double y, double w, double h, Rgb wood) {
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    FillLit(cr, wood, 0.4, x, y, w, h);
    cairo_rectangle(cr, x + 3.5, y + 3.5, w - 7, h - 7);
    SetColor(cr, palette::gold, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // FillLit used the first rectangle up. The half-pixel inset lets a 1-wide line cover whole
    // pixels when x and y are whole.
    cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
    SetColor(cr, palette::ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void ParchmentBox(cairo_t* cr, double x, double y, double w, double h, double r, Rng& rng, double line, double inkAlpha,
                  EdgeBand band) {
    // A leftover path would otherwise become part of the clip.
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, r);
    cairo_save(cr);
    cairo_clip(cr);
    PaintParchment(cr, x, y, w, h, rng);
    if (band.side != 0 && band.width > 0) {
        cairo_rectangle(cr, band.side < 0 ? x : x + w - band.width, y, band.width, h);
        SetColor(cr, band.colour, 0.85);
        cairo_fill(cr);
    }
    // The band is painted before this so the rounded corners cut it; the edge comes after, or the
    // clip would remove its outer half.
    cairo_restore(cr);
    RoundedRect(cr, x, y, w, h, r);   // the parchment used the path up
    SetColor(cr, palette::ink, inkAlpha);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void Quad(cairo_t* cr, Point a, Point b, Point c, Point d) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
}

void FillInked(cairo_t* cr, Rgb c, double line, double inkAlpha) {
    SetColor(cr, c);
    cairo_fill_preserve(cr);
    SetColor(cr, palette::ink, inkAlpha);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

void Staff(cairo_t* cr, double x, double top, double bottom) {
    cairo_save(cr);
    // Canvas sets round caps, which would run past top and bottom.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_new_path(cr);
    cairo_move_to(cr, x, bottom);
    cairo_line_to(cr, x, top);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_move_to(cr, x, bottom);
    // Wood 0.9 wide over ink 2.0 wide leaves 0.55 of ink on each side, and stopping 0.4 short
    // leaves an ink tip at the top.
    cairo_line_to(cr, x, top + 0.4);
    SetColor(cr, palette::wood.Mix(palette::gold, 0.3));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Uses up any current path. The clip narrows the one already set, which is how ParchmentBox gets
// its round corners.
void PaintParchment(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColor(cr, palette::paper);
    cairo_paint(cr);
    // Age blotches, then darker edges.
    int blotches = 3 + int(w * h / 6000.0);
    blotches = std::min(blotches, 10);
    for (int i = 0; i < blotches; ++i) {
        double bx = x + rng.Uniform(0, w), by = y + rng.Uniform(0, h);
        double r = rng.Uniform(0.1, 0.35) * std::min(w, h) + 4;
        // One draw per statement, so every compiler draws in the same order (the strength first).
        const double strength = rng.Uniform(0.10, 0.22);
        const double rx = r * rng.Uniform(0.8, 1.6);
        Wash(cr, bx, by, rx, r, palette::paperDark, strength);
    }
    // The outer radius is 0.55 of the diagonal and the corners lie at 0.5, so they come close to
    // the full edge tint without reaching it.
    cairo_pattern_t* v = cairo_pattern_create_radial(x + w / 2, y + h / 2, std::min(w, h) * 0.3, x + w / 2, y + h / 2,
                                                     std::hypot(w, h) * 0.55);
    cairo_pattern_add_color_stop_rgba(v, 0, palette::paperDark.r, palette::paperDark.g, palette::paperDark.b, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, palette::bronze.r, palette::bronze.g, palette::bronze.b, 0.45);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_restore(cr);
}

}  // namespace art
