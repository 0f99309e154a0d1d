// Tactic pieces of fire: the yellow dragon and its fire balls, the fire dragon's head, body and
// tail, the flame tongues of the fire rings.
#include <algorithm>
#include <cmath>

#include "art/TacticPaint.h"

namespace art::tactic {
namespace {

// Points along a smooth curve through `pts`, `steps` per span.
std::vector<Point> Sample(const std::vector<Point>& pts, int steps) {
    std::vector<Point> out;
    const int n = int(pts.size());
    auto at = [&](int i) -> const Point& { return pts[std::clamp(i, 0, n - 1)]; };
    for (int i = 0; i + 1 < n; ++i)
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            auto c = [&](double a, double b, double cc, double d) {
                return 0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
            };
            const Point &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
            out.push_back({c(p0.x, p1.x, p2.x, p3.x), c(p0.y, p1.y, p2.y, p3.y)});
        }
    out.push_back(pts.back());
    return out;
}

Point Normal(const std::vector<Point>& line, std::size_t i) {
    const Point& a = line[i > 0 ? i - 1 : 0];
    const Point& b = line[std::min(line.size() - 1, i + 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy) + 1e-9;
    return {-dy / len, dx / len};
}

// A scaly body along the line, radius from r0 at its start to r1 at its end: outline, flesh,
// a paler belly on the `belly` side (+1 or -1 of the normal), scales and a crest of spines.
struct BodyLook { Rgb flesh, belly, dark, crest; };
void ScalyBody(cairo_t* cr, const std::vector<Point>& line, double r0, double r1, int belly, const BodyLook& look) {
    const std::size_t n = line.size();
    auto radius = [&](std::size_t i) { return r0 + (r1 - r0) * double(i) / double(n - 1); };
    for (std::size_t i = 0; i < n; ++i) {
        const Point n0 = Normal(line, i);
        if (i % 5 == 2) {
            // Spines on the back, pointing away from the belly.
            const double r = radius(i);
            const Point base{line[i].x - n0.x * belly * r * 0.8, line[i].y - n0.y * belly * r * 0.8};
            const Point tip{line[i].x - n0.x * belly * r * 1.9, line[i].y - n0.y * belly * r * 1.9};
            const Point along{line[std::min(n - 1, i + 2)].x - line[i].x, line[std::min(n - 1, i + 2)].y - line[i].y};
            FillPolygon(cr, {{base.x - along.x, base.y - along.y}, {tip.x + along.x * 0.8, tip.y + along.y * 0.8}, {base.x + along.x, base.y + along.y}},
                        look.crest, 0.95);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, line[i].x, line[i].y, radius(i) + 1.4, 0, 2 * M_PI);
        SetColor(cr, look.dark);
        cairo_fill(cr);
    }
    for (std::size_t i = 0; i < n; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, line[i].x, line[i].y, radius(i), 0, 2 * M_PI);
        SetColor(cr, look.flesh);
        cairo_fill(cr);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Point nn = Normal(line, i);
        const double r = radius(i);
        cairo_new_path(cr);
        cairo_arc(cr, line[i].x + nn.x * belly * r * 0.55, line[i].y + nn.y * belly * r * 0.55, r * 0.38, 0, 2 * M_PI);
        SetColor(cr, look.belly);
        cairo_fill(cr);
    }
    // Scales: small arcs in rows, and bars across the belly.
    for (std::size_t i = 2; i + 2 < n; i += 3) {
        const Point nn = Normal(line, i);
        const double r = radius(i);
        for (double k : {0.5, 0.05}) {
            const double cx = line[i].x - nn.x * belly * r * k, cy = line[i].y - nn.y * belly * r * k;
            const double a = std::atan2(line[i + 1].y - line[i].y, line[i + 1].x - line[i].x);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, r * 0.3, a + M_PI * 0.6, a + M_PI * 1.4);
            SetColor(cr, look.dark, 0.4);
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
        }
        const Point b0{line[i].x + nn.x * belly * r * 0.15, line[i].y + nn.y * belly * r * 0.15};
        const Point b1{line[i].x + nn.x * belly * r * 0.9, line[i].y + nn.y * belly * r * 0.9};
        BrushStroke(cr, {b0, b1}, 0.8, look.dark, 0.5, 0);
    }
}

// A clawed leg from the body point outwards.
void Leg(cairo_t* cr, Point at, Point to, const BodyLook& look) {
    BrushStroke(cr, {at, {(at.x + to.x) / 2 + 2, (at.y + to.y) / 2 - 2}, to}, 7, look.dark, 1, 0.4);
    BrushStroke(cr, {at, {(at.x + to.x) / 2 + 2, (at.y + to.y) / 2 - 2}, to}, 5, look.flesh, 1, 0.4);
    for (int c = -1; c <= 1; ++c) BrushStroke(cr, {to, {to.x - 5 + c * 3, to.y + 4 + c * 2}}, 1.6, palette::ink, 1, 0.6);
}

constexpr BodyLook kGolden{{0.90, 0.66, 0.20}, {1.00, 0.90, 0.58}, {0.45, 0.27, 0.05}, {0.95, 0.55, 0.15}};
constexpr BodyLook kCrimson{{0.78, 0.16, 0.07}, {0.98, 0.62, 0.22}, {0.35, 0.04, 0.02}, {1.00, 0.55, 0.12}};

// A dragon's head looking left: snout at `nose`, skull at `skull`.
void DragonHead(cairo_t* cr, Point skull, double s, const BodyLook& look, const FireRamp& mane, bool roaring, double sway) {
    const Rgb horn{0.96, 0.90, 0.70};
    // Mane of flame behind the skull.
    for (int i = 0; i < 4; ++i)
        Flame(cr, skull.x + s * (6 + 4 * i), skull.y + s * 4, s * 9, s * (16 + 3 * i), s * (6 + sway), mane, 0.9);
    // Horns swept back.
    BrushStroke(cr, {{skull.x + s * 2, skull.y - s * 6}, {skull.x + s * 12, skull.y - s * 14}, {skull.x + s * 24, skull.y - s * 16}}, s * 3.6, horn, 1, 0.6);
    BrushStroke(cr, {{skull.x + s * 6, skull.y - s * 3}, {skull.x + s * 18, skull.y - s * 6}, {skull.x + s * 28, skull.y - s * 4}}, s * 3, horn, 1, 0.6);
    // Upper jaw and skull.
    std::vector<Point> upper{{skull.x + s * 10, skull.y - s * 2}, {skull.x + s * 2, skull.y - s * 9}, {skull.x - s * 10, skull.y - s * 7},
                             {skull.x - s * 24, skull.y - s * 4}, {skull.x - s * 28, skull.y + s * 1}, {skull.x - s * 14, skull.y + s * 3},
                             {skull.x + s * 6, skull.y + s * 6}};
    cairo_new_path(cr);
    SmoothPath(cr, upper, true);
    FillLit(cr, look.flesh, 0.45, skull.x - s * 28, skull.y - s * 10, s * 40, s * 18);
    cairo_new_path(cr);
    SmoothPath(cr, upper, true);
    InkOutline(cr, std::max(0.8, s * 1.1));
    // Lower jaw, dropped open when roaring, fire in the mouth.
    const double drop = roaring ? s * 8 : s * 3;
    if (roaring) Glow(cr, skull.x - s * 16, skull.y + s * 5, s * 9, mane.inner, 0.9);
    std::vector<Point> lower{{skull.x + s * 4, skull.y + s * 6}, {skull.x - s * 12, skull.y + s * 5 + drop * 0.5},
                             {skull.x - s * 24, skull.y + s * 3 + drop}, {skull.x - s * 20, skull.y + s * 7 + drop},
                             {skull.x - s * 4, skull.y + s * 10 + drop * 0.3}};
    cairo_new_path(cr);
    SmoothPath(cr, lower, true);
    FillLit(cr, look.flesh.Scale(0.92), 0.45, skull.x - s * 26, skull.y, s * 32, s * 14 + drop);
    cairo_new_path(cr);
    SmoothPath(cr, lower, true);
    InkOutline(cr, std::max(0.8, s * 1.0));
    for (int t = 0; t < 4; ++t) {
        const double x = skull.x - s * (22 - 4 * t);
        FillPolygon(cr, {{x, skull.y + s * 2}, {x + s * 1.5, skull.y + s * 5}, {x + s * 3, skull.y + s * 2}}, horn);
    }
    // Eye and nostril, whiskers trailing.
    Glow(cr, skull.x - s * 4, skull.y - s * 4, s * 3.2, {1.0, 0.9, 0.2}, 1);
    Glow(cr, skull.x - s * 4.5, skull.y - s * 4, s * 1.1, palette::ink, 1);
    Glow(cr, skull.x - s * 25, skull.y - s * 2, s * 1.2, palette::ink, 1);
    BrushStroke(cr, {{skull.x - s * 24, skull.y}, {skull.x - s * 30, skull.y + s * 8}, {skull.x - s * 24, skull.y + s * 18}}, s * 1.2, look.crest, 1, 0.8);
    BrushStroke(cr, {{skull.x - s * 22, skull.y - s * 3}, {skull.x - s * 30, skull.y - s * 12}, {skull.x - s * 40, skull.y - s * 12}}, s * 1.2, look.crest, 1, 0.8);
}

}  // namespace

void YellowDragon(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    Glow(cr, 72, 130, 90, palette::gold, 0.3);
    // Golden fire curling round the body.
    for (int i = 0; i < 7; ++i) {
        // One draw per statement, last argument first: the order g++ drew them in.
        const double lean = rng.Uniform(-6, 6);
        const double height = rng.Uniform(20, 36);
        const double width = rng.Uniform(8, 14);
        const double y = rng.Uniform(90, 236);
        const double x = rng.Uniform(20, 124);
        Flame(cr, x, y, width, height, lean, kGoldFire, 0.55);
    }
    // The body coils up from the tail to the neck.
    const auto line = Sample({{92, 236}, {108, 206}, {86, 176}, {42, 152}, {44, 114}, {94, 92}, {100, 66}, {84, 48}}, 8);
    Leg(cr, line[20], {line[20].x + 22, line[20].y + 12}, kGolden);
    Leg(cr, line[36], {line[36].x - 24, line[36].y + 8}, kGolden);
    // Reversed so the thick end is at the neck.
    std::vector<Point> neckFirst(line.rbegin(), line.rend());
    ScalyBody(cr, neckFirst, 15, 4, 1, kGolden);
    Leg(cr, line[44], {line[44].x + 20, line[44].y - 6}, kGolden);
    Leg(cr, line[28], {line[28].x - 18, line[28].y - 10}, kGolden);
    // Head up and to the left, roaring at the sky.
    cairo_save(cr);
    cairo_translate(cr, 76, 42);
    cairo_rotate(cr, 0.5);
    DragonHead(cr, {0, 0}, 1.45, kGolden, kGoldFire, true, 0);
    cairo_restore(cr);
    Flame(cr, 92, 240, 12, 30, -4, kGoldFire, 0.8);   // the tail's flame
}

void FireUp(cairo_t* cr, const Frame& f) {
    const double wobble[] = {-2.5, 2, 0.5};
    Glow(cr, 20, 24, 20, kFire.mid, 0.5);
    Comet(cr, 20, 24, 12, 56, M_PI / 2, wobble[f.index % 3], kFire);
}

void FireDown(cairo_t* cr, const Frame& f) {
    const double wobble[] = {2, -2.5, 0.5};
    Glow(cr, 20, 72, 20, kFire.mid, 0.5);
    Comet(cr, 20, 72, 12, 56, -M_PI / 2, wobble[f.index % 3], kFire);
}

void FireExplode(cairo_t* cr, const Frame& f) {
    Rng rng = f.Stream();
    const double t = f.T();
    // Flames leap from the ground, tallest early on.
    const double leap = std::sin(M_PI * std::min(1.0, t * 1.4));
    Wash(cr, 64, 108, 50 * (0.5 + 0.5 * t), 5, {0.12, 0.08, 0.06}, 0.6);
    BurstStyle s;
    s.sparks = 12;
    s.debris = 6;
    Burst(cr, 64, 78, 44, t, s, rng);
    for (int i = 0; i < 5; ++i) {
        const double x = 64 + (i - 2) * 15 + rng.Uniform(-3, 3);
        const double h = (26 + rng.Uniform(0, 30)) * leap * (i == 2 ? 1.4 : 1.0), sway = rng.Uniform(-6, 6);
        if (h > 8) Flame(cr, x, 110, 20, h, sway, kFire, 0.95 * (1 - 0.5 * t));
    }
}

// ---- the fire dragon: pieces 20 units apart at scale 0.5 (40 pixels), each two frames behind the
// one before it, so one wave of 160 pixels runs down the body.
namespace {
double Wave(const Frame& f, double x, double centreX, double centreY) {
    return centreY + 10 * std::sin(2 * M_PI * (f.Phase() - (x - centreX) / 160.0));
}

std::vector<Point> WaveLine(const Frame& f, double x0, double x1, double cx, double cy) {
    std::vector<Point> line;
    for (double x = x0; x <= x1 + 1e-9; x += 4) line.push_back({x, Wave(f, x, cx, cy)});
    return line;
}

void BackFlames(cairo_t* cr, const Frame& f, const std::vector<Point>& line, double r, double lift) {
    Rng rng = f.FrameStream();
    for (std::size_t i = 1; i < line.size(); i += 3) {
        const double lean = 4 + rng.Uniform(0, 4);   // drawn before the height, as g++ did
        const double height = r * lift * rng.Uniform(0.8, 1.3);
        Flame(cr, line[i].x + 2, line[i].y - r * 0.6, r * 0.9, height, lean, kFire, 0.85);
    }
}
}  // namespace

void FireDragonHead(cairo_t* cr, const Frame& f) {
    const double cx = 48, cy = 40;
    auto neck = WaveLine(f, 40, 96, cx, cy);
    BackFlames(cr, f, neck, 15, 1.3);
    ScalyBody(cr, neck, 14, 15, 1, kCrimson);
    const double headY = Wave(f, 34, cx, cy);
    DragonHead(cr, {38, headY - 2}, 1.0, kCrimson, kFire, f.index % 4 < 2, f.Phase() * 4);
}

void FireDragonBody(cairo_t* cr, const Frame& f) {
    auto body = WaveLine(f, 2, 62, 32, 36);
    BackFlames(cr, f, body, 14, 1.2);
    ScalyBody(cr, body, 14, 13, 1, kCrimson);
    const Point foot = body[8];
    if (f.seed & 1) Leg(cr, {foot.x, foot.y + 8}, {foot.x - 6, foot.y + 20}, kCrimson);
}

void FireDragonTail(cairo_t* cr, const Frame& f) {
    auto tail = WaveLine(f, 4, 56, 36, 32);
    BackFlames(cr, f, tail, 10, 1.1);
    ScalyBody(cr, tail, 13, 3, 1, kCrimson);
    const Point end = tail.back();
    const double wobble[] = {-3, 0, 3, 1};
    Flame(cr, end.x + 2, end.y + 4, 12, 22, 8 + wobble[f.index % 4], kFire, 0.95);
}

void FlameTongues(cairo_t* cr, const Frame& f) {
    const double sway[] = {-3, 2, 4};
    const double k = f.index % 3;
    Glow(cr, 24, 50, 24, kFire.mid, 0.4);
    Flame(cr, 14, 70, 14, 34 + 4 * k, sway[(f.index + 1) % 3], kFire, 0.9);
    Flame(cr, 34, 70, 14, 40 - 3 * k, sway[(f.index + 2) % 3], kFire, 0.9);
    Flame(cr, 24, 70, 20, 62 - 4 * k, sway[f.index % 3], kFire);
}

}  // namespace art::tactic
