/*
 * Paints fire, smoke, explosions and lightning on a cairo context by laying translucent shapes
 * over one another, broad and dim ones first, small and bright ones last. Flame stacks FlameTongue
 * shapes and Comet sets a Flame between two Glows, while Burst combines Puff, Ball and Glow with
 * strokes of its own. All randomness comes from the Rng handed in, so the same stream state and
 * arguments give the same shape. The context is shared state: Comet and BoltStroke restore its
 * settings, the others leave their source and line width behind. InkOutline alone works on a path
 * the caller has already built.
 */
#include "art/TacticPaint.h"

#include <algorithm>
#include <cmath>

namespace art::tactic {

void FlameTongue(cairo_t* cr, double x, double y, double w, double h, double sway, Rgb c, double alpha) {
    if (w <= 0 || h <= 0 || alpha <= 0) return;
    const double r = w / 2;
    const double tx = x + sway, ty = y - h;
    cairo_new_path(cr);
    cairo_move_to(cr, tx, ty);
    cairo_curve_to(cr, x + sway * 0.5 + w * 0.12, y - h * 0.55, x + r, y - r - h * 0.22, x + r, y - r);
    // With y pointing down, 0 to pi sweeps through the bottom of the circle, from the right side
    // to the left. The arc starts exactly where the first curve ended, so no joining line appears,
    // and its lowest point is y.
    cairo_arc(cr, x, y - r, r, 0, M_PI);
    cairo_curve_to(cr, x - r, y - r - h * 0.3, x + sway * 0.4 - w * 0.14, y - h * 0.62, tx, ty);
    cairo_close_path(cr);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

// Each inner tongue is shorter, narrower and sways less, and its foot is raised so a rim of the
// outer colour shows below. With w = 100 and h = 200 the tips stand 200, 166, 128 and 88 above y.
// The order matters: the outer tongue drawn last would cover the heart.
void Flame(cairo_t* cr, double x, double y, double w, double h, double sway, const FireRamp& ramp, double alpha) {
    FlameTongue(cr, x, y, w, h, sway, ramp.outer, 0.85 * alpha);
    FlameTongue(cr, x, y - w * 0.06, w * 0.74, h * 0.80, sway * 0.8, ramp.mid, 0.92 * alpha);
    FlameTongue(cr, x, y - w * 0.12, w * 0.50, h * 0.58, sway * 0.6, ramp.inner, 0.95 * alpha);
    FlameTongue(cr, x, y - w * 0.16, w * 0.28, h * 0.36, sway * 0.4, ramp.core, alpha);
}

void Comet(cairo_t* cr, double x, double y, double r, double length, double angle, double wobble,
           const FireRamp& ramp, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The flame's tip points up the picture (-y); turn that towards the angle.
    cairo_rotate(cr, angle + M_PI / 2);
    Glow(cr, 0, 0, r * 2.2, ramp.mid, 0.45 * alpha);
    // The foot goes at y = r so that the flame's round end, of radius r, is centred on the origin.
    // Adding r to the height then puts the tip exactly `length` from the head's centre.
    Flame(cr, 0, r, 2 * r, length + r, wobble, ramp, alpha);
    Glow(cr, 0, 0, r * 1.05, ramp.core, 0.9 * alpha);
    cairo_restore(cr);
}

void Ball(cairo_t* cr, double x, double y, double r, Rgb heart, double heartAlpha, Rgb rim, double rimAt, double rimAlpha) {
    if (r <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, heart.r, heart.g, heart.b, heartAlpha);
    cairo_pattern_add_color_stop_rgba(g, rimAt, rim.r, rim.g, rim.b, rimAlpha);
    // The last stop keeps the rim colour and drops only the alpha, so the edge fades without
    // shifting towards another hue.
    cairo_pattern_add_color_stop_rgba(g, 1, rim.r, rim.g, rim.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(g);
}

void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    if (alpha > 0) Ball(cr, x, y, r, c, alpha, c, 0.35, alpha * 0.55);
}

// Draws 16 numbers from rng when it paints and none when it returns early, so a caller sharing the
// stream can't count on a fixed advance.
void Puff(cairo_t* cr, double x, double y, double r, Rgb c, double alpha, Rng& rng) {
    if (r <= 0 || alpha <= 0) return;
    for (int i = 0; i < 4; ++i) {
        const double a = rng.Uniform(0, 2 * M_PI), d = rng.Uniform(0, r * 0.45);
        const double rr = r * rng.Uniform(0.55, 0.8);
        // A lit top and a shadowed foot give the puff some body.
        Wash(cr, x + std::cos(a) * d, y + std::sin(a) * d, rr, rr * 0.9, c.Scale(rng.Uniform(0.85, 1.1)), alpha);
    }
    Wash(cr, x - r * 0.15, y - r * 0.25, r * 0.45, r * 0.35, c.Mix({1, 1, 1}, 0.25), alpha * 0.6);
}

// Every draw from `shape` happens whatever t is, and their number depends only on the style.
// Callers must pass the stream in the same state for each frame, as a fresh Frame::Stream() does,
// or the pieces jump about between frames.
void Burst(cairo_t* cr, double x, double y, double r, double t, const BurstStyle& s, Rng& shape) {
    t = std::clamp(t, 0.0, 1.0);
    // Shapes come from the stream so every frame of one burst shares them.
    struct Lobe { double a, d, size; };
    std::vector<Lobe> lobes;
    for (int i = 0; i < 7; ++i) lobes.push_back({shape.Uniform(0, 2 * M_PI), shape.Uniform(0.15, 0.5), shape.Uniform(0.35, 0.55)});
    std::vector<Lobe> flung;
    // The first s.sparks entries are sparks and the rest are debris; the last loop tells them
    // apart by index.
    for (int i = 0; i < s.sparks + s.debris; ++i) flung.push_back({shape.Uniform(0, 2 * M_PI), shape.Uniform(0.6, 1.0), shape.Uniform(0.5, 1.0)});
    std::vector<Lobe> puffs;
    for (int i = 0; i < 6; ++i) puffs.push_back({shape.Uniform(0, 2 * M_PI), shape.Uniform(0.1, 0.55), shape.Uniform(0.3, 0.5)});

    // Smoke behind the fire: swells, rises a little and thins out.
    if (s.smokeAmount > 0) {
        const double grow = std::clamp((t - 0.15) / 0.85, 0.0, 1.0);
        // Alpha climbs from 0 at t = 0.15 to its peak of 0.75 * smokeAmount at t = 0.405, then
        // sinks to 0.3 * smokeAmount at the end.
        const double alpha = s.smokeAmount * (grow < 0.3 ? grow / 0.3 : 1.0 - 0.6 * (grow - 0.3) / 0.7) * 0.75;
        // Puff takes nothing while alpha is 0, so it gets a stream of its own. Here `shape`
        // advances by one step in every frame, and the puffs keep their form.
        Rng puffRng(shape.Next());
        for (const Lobe& p : puffs) {
            const double d = r * p.d * (0.6 + 0.7 * grow);
            Puff(cr, x + std::cos(p.a) * d, y + std::sin(p.a) * d * 0.7 - r * 0.35 * grow, r * p.size * (0.6 + 0.6 * grow),
                 s.smoke, alpha, puffRng);
        }
    }
    // The shock ring.
    if (s.ring && t < 0.8) {
        const double rr = r * (0.3 + 0.75 * t / 0.8);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, rr, 0, 2 * M_PI);
        SetColor(cr, s.fire.core, 0.8 * (1 - t / 0.8));
        cairo_set_line_width(cr, std::max(1.0, r * 0.12 * (1 - t)));
        cairo_stroke(cr);
    }
    // Rays of light.
    if (s.rays > 0 && t < 0.85) {
        const double k = 1 - t / 0.85;
        for (int i = 0; i < s.rays; ++i) {
            const double a = 2 * M_PI * i / s.rays + 0.3;
            // Odd rays are shorter: at full growth they reach 0.82r against r for even ones. All
            // start at 60% of that length.
            const double len = r * (0.55 + 0.45 * ((i % 2) ? 0.6 : 1.0)) * (0.6 + 0.4 * std::sqrt(t / 0.85));
            BrushStroke(cr, {{x, y}, {x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5}, {x + std::cos(a) * len, y + std::sin(a) * len}},
                        r * 0.12 * k + 1, s.fire.inner, 0.85 * k);
        }
    }
    // The fire ball: lobes swell fast, then darken and thin into the smoke.
    const double fire = t < 0.6 ? 1.0 : 1.0 - 0.85 * (t - 0.6) / 0.4;   // a last glow stays in the final frame
    if (fire > 0) {
        const double grow = 0.55 + 0.45 * std::sqrt(std::min(1.0, t / 0.45));
        // From t = 0.45 the outer colour slides towards smoke, reaching a mix of 0.88 at t = 1.
        const Rgb outer = t < 0.45 ? s.fire.outer : s.fire.outer.Mix(s.smoke, std::min(1.0, (t - 0.45) * 1.6));
        auto ball = [&](double bx, double by, double br, Rgb in, Rgb out, double a) { Ball(cr, bx, by, br, in, a, out, 0.65, a * 0.9); };
        for (const Lobe& l : lobes) {
            const double d = r * l.d * grow;
            ball(x + std::cos(l.a) * d, y + std::sin(l.a) * d, r * l.size * grow * 1.25, s.fire.mid, outer, fire);
        }
        // A second pass, so that all hot centres lie over all outer lobes. In a single loop a
        // later outer lobe would cover an earlier centre.
        for (const Lobe& l : lobes) {
            const double d = r * l.d * grow * 0.55;
            ball(x + std::cos(l.a) * d, y + std::sin(l.a) * d, r * l.size * grow * 0.8, s.fire.inner, s.fire.mid, fire * (t < 0.5 ? 1.0 : 0.8));
        }
        Glow(cr, x, y, r * 0.5 * grow, s.fire.core, fire * (t < 0.3 ? 1.0 : 0.6));
    }
    // The white flash at the heart, gone in the first third.
    if (t < 0.35) Glow(cr, x, y, r * (0.6 + t), s.fire.core, 1 - t / 0.35);
    // Sparks and debris fly out and fall.
    for (int i = 0; i < int(flung.size()); ++i) {
        const Lobe& f = flung[i];
        const bool chunk = i >= s.sparks;
        // The square root makes pieces shoot out fast and slow down, while the fall below grows
        // with t squared, which bends the paths downwards.
        const double reach = r * f.d * (0.25 + 0.85 * std::sqrt(t));
        const double fall = r * 0.35 * t * t;
        const double px = x + std::cos(f.a) * reach, py = y + std::sin(f.a) * reach * 0.8 + fall;
        if (chunk && t < 0.15) continue;   // chunks show once the flash has thrown them clear
        if (chunk) {
            const double size = r * 0.09 * f.size + 0.8;
            cairo_new_path(cr);
            cairo_move_to(cr, px - size, py);
            cairo_line_to(cr, px - size * 0.2, py - size);
            cairo_line_to(cr, px + size, py - size * 0.3);
            cairo_line_to(cr, px + size * 0.5, py + size * 0.8);
            cairo_close_path(cr);
            SetColor(cr, s.debrisColour, std::min(1.0, 1.3 - t));
            cairo_fill(cr);
        } else if (t < 0.85) {
            const double tail = r * 0.18 * (1 - t);
            cairo_new_path(cr);
            cairo_move_to(cr, px, py);
            // The tail points back towards the centre, with the same 0.8 flattening as the flight
            // itself.
            cairo_line_to(cr, px - std::cos(f.a) * tail, py - std::sin(f.a) * tail * 0.8);
            SetColor(cr, s.fire.inner, 1 - t / 0.85);
            cairo_set_line_width(cr, 1.2 + f.size);
            cairo_stroke(cr);
        }
    }
}

// Each pass puts one displaced point into every segment, so the result has 2^depth + 1 points, 9
// for depth 3, and keeps a and b exactly. For a 100 long line with roughness 0.1 the offsets are
// limited to 10, then 5.5, then about 3, so later passes add only finer kinks.
std::vector<Point> Jagged(Point a, Point b, double roughness, int depth, Rng& rng) {
    std::vector<Point> line{a, b};
    double spread = roughness * std::hypot(b.x - a.x, b.y - a.y);
    for (int d = 0; d < depth; ++d) {
        std::vector<Point> next;
        for (std::size_t i = 0; i + 1 < line.size(); ++i) {
            const Point p = line[i], q = line[i + 1];
            const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
            const double off = rng.Uniform(-spread, spread);
            const double along = rng.Uniform(0.4, 0.6);
            next.push_back(p);
            // (-dy, dx) / len is the unit normal, so `off` moves the point sideways. The tiny term
            // avoids dividing by zero when a and b coincide.
            next.push_back({p.x + dx * along - dy / (len + 1e-9) * off, p.y + dy * along + dx / (len + 1e-9) * off});
        }
        next.push_back(line.back());
        line = std::move(next);
        spread *= 0.55;
    }
    return line;
}

void BoltStroke(cairo_t* cr, const std::vector<Point>& line, double width, Rgb halo, double alpha) {
    if (line.size() < 2 || alpha <= 0) return;
    auto stroke = [&](double w, Rgb c, double a) {
        cairo_new_path(cr);
        cairo_move_to(cr, line[0].x, line[0].y);
        for (std::size_t i = 1; i < line.size(); ++i) cairo_line_to(cr, line[i].x, line[i].y);
        SetColor(cr, c, a);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    };
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // Corners sharper than about 39 degrees are cut flat; otherwise the wide halo strokes would
    // grow long spikes at the kinks.
    cairo_set_miter_limit(cr, 3);
    stroke(width * 4.5, halo, 0.16 * alpha);
    stroke(width * 2.2, halo, 0.45 * alpha);
    stroke(width, halo.Mix({1, 1, 1}, 0.6), 0.95 * alpha);
    stroke(std::max(0.8, width * 0.45), {1, 1, 1}, alpha);
    cairo_restore(cr);
}

void FillPolygon(cairo_t* cr, const std::vector<Point>& pts, Rgb c, double alpha) {
    if (pts.size() < 3) return;
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
}

// The stroke uses up the path, as does the fill in FillPolygon, so a shape filled there must be
// traced again before it can be outlined here.
void InkOutline(cairo_t* cr, double width, double alpha) {
    SetColor(cr, palette::ink, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace art::tactic
