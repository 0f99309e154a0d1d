#pragma once
// Tools for picture makers: a cairo canvas with the game's painted
// ink-and-parchment helpers and its palette. Only makers
// include this; callers of DrawPicture need Art.h alone.
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "art/Art.h"
#include "art/Seed.h"

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
    Rgb Mix(Rgb o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
    Rgb Scale(double k) const { return {r * k, g * k, b * k}; }
    Rgb Grey(double t) const;  // t of the way to its own grey
};

// The game's palette: every picture takes its colours from here or mixes them.
namespace palette {
inline constexpr Rgb ink{0.10, 0.08, 0.07};
inline constexpr Rgb inkWash{0.28, 0.24, 0.21};
inline constexpr Rgb paper{0.93, 0.87, 0.73};
inline constexpr Rgb paperDark{0.80, 0.70, 0.52};
inline constexpr Rgb vermilion{0.74, 0.18, 0.12};
inline constexpr Rgb lacquer{0.50, 0.10, 0.08};
inline constexpr Rgb gold{0.83, 0.66, 0.30};
inline constexpr Rgb jade{0.27, 0.52, 0.43};
inline constexpr Rgb indigo{0.17, 0.23, 0.40};
inline constexpr Rgb bronze{0.55, 0.40, 0.22};
inline constexpr Rgb iron{0.45, 0.47, 0.50};
inline constexpr Rgb steel{0.72, 0.75, 0.79};
inline constexpr Rgb wood{0.45, 0.29, 0.16};
}  // namespace palette

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// A cairo image surface; Finish() hands the pixels over as straight RGBA.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return cr; }
    int Width() const { return width; }
    int Height() const { return height; }

    // Paper fibre and speckle, seeded: darkens what is drawn by up to `strength`.
    void Grain(std::uint64_t seed, double strength);
    Image Finish();

private:
    int width, height;
    cairo_surface_t* surface;
    cairo_t* cr;
};

struct Point { double x = 0, y = 0; };

// A brush stroke along the points: swells in the middle and tapers at both
// ends (taper 0 keeps the full width to the ends), filled in colour c.
void BrushStroke(cairo_t* cr, const std::vector<Point>& points, double width, Rgb c, double alpha = 1.0,
                 double taper = 1.0);

// A smooth path through the points (Catmull-Rom), closed or open, left on cr.
void SmoothPath(cairo_t* cr, const std::vector<Point>& points, bool closed);

// Fills the current path with a colour lit from the upper left: c at the
// lit side, darker by `shade` at the far side, over the box (x, y, w, h).
void FillLit(cairo_t* cr, Rgb c, double shade, double x, double y, double w, double h, double alpha = 1.0);

// A parchment rectangle with soft blotches and darker edges.
void PaintParchment(cairo_t* cr, double x, double y, double w, double h, Rng& rng);

// A rectangle with rounded corners (radius r, at most half a side), left on cr as a path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Fills the current path with the pattern and edges it in ink, like FillInked; the pattern is released.
void FillInked(cairo_t* cr, cairo_pattern_t* pattern, double line, double inkAlpha);

// A wooden mount with a gold rim and an inked edge over (x, y, w, h), for a portrait to lie on.
void WoodMount(cairo_t* cr, double x, double y, double w, double h, Rgb wood = palette::wood);

// A coloured strip along one side of a box: side -1 the left, 1 the right, 0 none.
struct EdgeBand {
    Rgb colour;
    int side = 0;
    double width = 0;
};

// A rounded box of parchment with an inked edge `line` wide and a band along one side.
void ParchmentBox(cairo_t* cr, double x, double y, double w, double h, double r, Rng& rng, double line, double inkAlpha,
                  EdgeBand band = {});

// A closed four-sided path through a, b, c, d, left on cr.
void Quad(cairo_t* cr, Point a, Point b, Point c, Point d);

// Fills the current path in c and edges it in ink `line` wide; the path is used up.
void FillInked(cairo_t* cr, Rgb c, double line = 1.0, double inkAlpha = 0.85);

// A banner's staff, upright at x from top to bottom: wood in an ink edge. The flags and the
// standard-bearers of the map's armies share it, so a flag's pole runs on from its bearer's.
void Staff(cairo_t* cr, double x, double top, double bottom);

// A soft-edged blob of colour (a wash), radius r, for blush, glow and shadow.
void Wash(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double alpha);

}  // namespace art
