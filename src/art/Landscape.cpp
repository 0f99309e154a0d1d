// Landscape.cpp: the painted landscape's pieces shared by the backdrops.
#include "art/Landscape.h"

#include <algorithm>
#include <cmath>

namespace art {

void VerticalGradient(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, Rgb>> stops,
                      double x0, double x1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    for (const auto& [t, c] : stops) cairo_pattern_add_color_stop_rgb(g, t, c.r, c.g, c.b);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A ridge line across [x0, x1] around baseY: peaks by midpoint displacement, `rough` of the height.
// Ends marked to taper slope down to the base, so a hill does not end in a cliff.
std::vector<Point> RidgeLine(double x0, double x1, double baseY, double height, double rough, Rng& rng,
                             bool taperLeft, bool taperRight) {
    std::vector<double> ys(65, 0.0);
    ys.front() = rng.Uniform(0, 1);
    ys.back() = rng.Uniform(0, 1);
    for (int span = 64; span > 1; span /= 2) {
        const double spread = rough * double(span) / 64;
        for (int i = span / 2; i < 64; i += span) ys[i] = (ys[i - span / 2] + ys[i + span / 2]) / 2 + rng.Uniform(-spread, spread);
    }
    std::vector<Point> line;
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        double k = 1;
        if (taperLeft) k *= std::sin(std::min(1.0, t / 0.35) * M_PI / 2);
        if (taperRight) k *= std::sin(std::min(1.0, (1 - t) / 0.35) * M_PI / 2);
        line.push_back({x0 + (x1 - x0) * t, baseY - height * k * std::clamp(ys[i], 0.05, 1.4)});
    }
    return line;
}

// A range of hills in ink wash: solid at the crest, fading into mist below, an inked crest and
// a few texture strokes down the slopes.
void Range(cairo_t* cr, const std::vector<Point>& ridge, double bottom, Rgb c, double crestInk, double fadeTo, Rng& rng) {
    double top = 1e9;
    for (const Point& p : ridge) top = std::min(top, p.y);
    cairo_new_path(cr);
    cairo_move_to(cr, ridge.front().x, bottom);
    for (const Point& p : ridge) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, ridge.back().x, bottom);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, 0.9 + 0.1 * fadeTo);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, fadeTo);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (crestInk > 0) {
        for (std::size_t i = 0; i + 8 < ridge.size(); i += 8) {
            std::vector<Point> seg(ridge.begin() + long(i), ridge.begin() + long(i) + 9);
            BrushStroke(cr, seg, rng.Uniform(1.2, 2.4), palette::ink, crestInk, 0.6);
        }
        // Texture strokes down the slopes, as a painter models rock.
        for (std::size_t i = 2; i + 2 < ridge.size(); i += 2) {
            const Point& p = ridge[i];
            if (!rng.Chance(0.55)) continue;
            const double len = rng.Uniform(8, 26), lean = (ridge[i + 1].y - ridge[i - 1].y) * 0.6;
            BrushStroke(cr, {{p.x, p.y + 2}, {p.x + lean * 0.5, p.y + len * 0.5}, {p.x + lean, p.y + len}}, 1.3,
                        palette::ink, crestInk * 0.45);
        }
    }
}

// A tall peak as the old landscapes paint them: steep sides, a rounded crown, dark at the top and
// dissolving into mist at its foot; inked outline on the upper slopes, texture strokes and moss dots.
void Peak(cairo_t* cr, double x, double base, double w, double h, Rgb c, double ink, Rng& rng) {
    const int n = 10;
    const double skew = rng.Uniform(-0.15, 0.15) * w;
    std::vector<Point> left, right;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;   // 0 at the foot, 1 at the crown
        const double hw = w / 2 * std::pow(std::max(0.0, 1 - std::pow(t, 1.7)), 0.75);
        const double y = base - h * t, sx = skew * t * t;
        left.push_back({x + sx - hw * rng.Uniform(0.9, 1.08), y});
        right.push_back({x + sx + hw * rng.Uniform(0.9, 1.08), y});
    }
    std::vector<Point> outline(left.begin(), left.end());
    outline.insert(outline.end(), right.rbegin(), right.rend());
    cairo_new_path(cr);
    SmoothPath(cr, outline, false);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, base - h, 0, base);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (ink <= 0) return;
    std::vector<Point> upperLeft(left.begin() + 3, left.end()), upperRight(right.begin() + 3, right.end());
    BrushStroke(cr, upperLeft, std::max(1.2, w * 0.02), palette::ink, ink, 0.7);
    BrushStroke(cr, upperRight, std::max(1.4, w * 0.028), palette::ink, ink, 0.7);
    // Hemp-fibre strokes down the face, following its curve, and moss dots near the crown.
    for (int k = 0; k < 6; ++k) {
        const double f = rng.Uniform(-0.7, 0.7), t0 = rng.Uniform(0.35, 0.85), t1 = t0 - rng.Uniform(0.15, 0.3);
        auto at = [&](double t) {
            const double hw = w / 2 * std::pow(std::max(0.0, 1 - std::pow(t, 1.7)), 0.75);
            return Point{x + skew * t * t + f * hw, base - h * t};
        };
        BrushStroke(cr, {at(t0), at((t0 + t1) / 2), at(t1)}, std::max(0.8, w * 0.012), palette::ink, ink * 0.45);
    }
    for (int k = 0; k < 7; ++k) {
        const double t = rng.Uniform(0.7, 0.97);
        const double hw = w / 2 * std::pow(std::max(0.0, 1 - std::pow(t, 1.7)), 0.75);
        Wash(cr, x + skew * t * t + rng.Uniform(-hw, hw), base - h * t, std::max(1.2, w * 0.018), std::max(1.0, w * 0.012),
             palette::ink, ink);
    }
}

void Mist(cairo_t* cr, double y, double thickness, Rgb c, double alpha, Rng& rng, double width) {
    for (int i = 0; i < 9; ++i) {   // one draw a statement: every compiler draws in this order
        const double x = rng.Uniform(-40, width + 40), dy = rng.Uniform(-thickness * 0.3, thickness * 0.3);
        const double rx = rng.Uniform(90, 200), ry = thickness * rng.Uniform(0.6, 1.0);
        Wash(cr, x, y + dy, rx, ry, c, alpha);
    }
}

// An ink pine: a bent trunk and branches ending in flat, dark clumps of needles, lit on top.
void Pine(cairo_t* cr, double x, double base, double height, Rng& rng, Rgb needles) {
    const double lean = rng.Uniform(-0.25, 0.25) * height;
    auto trunk = [&](double t) { return Point{x + lean * t * t, base - height * t}; };
    BrushStroke(cr, {trunk(0), trunk(0.5), trunk(1)}, std::max(1.5, height * 0.07), palette::ink.Mix(palette::wood, 0.4), 0.95, 0.3);
    for (int i = 0; i < 5; ++i) {
        const double t = 0.42 + 0.13 * i;
        const Point at = trunk(t);
        const double side = i % 2 ? 1 : -1, reach = height * (0.36 - 0.05 * i);
        const Point end{at.x + side * reach, at.y - height * 0.04};
        BrushStroke(cr, {at, {(at.x + end.x) / 2, at.y + height * 0.01}, end}, std::max(1.0, height * 0.03),
                    palette::ink.Mix(palette::wood, 0.3), 0.9, 0.5);
        // The clump: overlapping flat ovals, dark below, a paler top.
        const double cw = reach * 0.8 + height * 0.08, ch = height * 0.07;
        for (int k = 0; k < 4; ++k) {
            const double cx = end.x - side * cw * 0.3 * k + rng.Uniform(-2, 2), cy = end.y + rng.Uniform(-ch * 0.3, ch * 0.3);
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, cw * 0.45, ch);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColor(cr, needles);
            cairo_fill(cr);
        }
        Wash(cr, end.x - side * cw * 0.4, end.y - ch * 0.5, cw * 0.6, ch * 0.5, needles.Mix(palette::jade, 0.5).Mix(palette::paper, 0.2),
             0.7);
    }
    const Point crown = trunk(1);
    Wash(cr, crown.x, crown.y, height * 0.16, height * 0.07, needles, 1);
}

void Birds(cairo_t* cr, double x, double y, int count, double size, Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const double bx = x + rng.Uniform(-size * 8, size * 8), by = y + rng.Uniform(-size * 3, size * 3);
        const double s = size * rng.Uniform(0.7, 1.2);
        BrushStroke(cr, {{bx - s, by - s * 0.3}, {bx - s * 0.4, by - s * 0.45}, {bx, by}}, s * 0.25, palette::ink, 0.85);
        BrushStroke(cr, {{bx, by}, {bx + s * 0.4, by - s * 0.5}, {bx + s, by - s * 0.35}}, s * 0.25, palette::ink, 0.85);
    }
}

void Sun(cairo_t* cr, double x, double y, double r, Rgb c, double glow) {
    Wash(cr, x, y, r * 5, r * 4, c.Mix({1, 0.95, 0.8}, 0.5), glow);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SetColor(cr, c);
    cairo_fill(cr);
}

}  // namespace art
