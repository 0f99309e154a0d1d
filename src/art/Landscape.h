#pragma once
// Landscape.h: pieces of the painted landscapes (ink-wash hills and peaks, mist, pines, birds, the
// sun) that the backdrops of the front end and the battlefield share. Each draws onto cr from rng.
#include <initializer_list>
#include <utility>
#include <vector>

#include "art/Canvas.h"

namespace art {

// Fills [x0, x1] x [y0, y1] with a top-to-bottom gradient through the stops (0 at y0, 1 at y1).
void VerticalGradient(cairo_t* cr, double y0, double y1, std::initializer_list<std::pair<double, Rgb>> stops,
                      double x0 = 0, double x1 = 640);

// A ridge line across [x0, x1] around baseY, `height` tall, rough by `rough`; the ends marked to
// taper slope down to the base, so a hill does not end in a cliff.
std::vector<Point> RidgeLine(double x0, double x1, double baseY, double height, double rough, Rng& rng,
                             bool taperLeft = false, bool taperRight = false);

// Hills under the ridge down to `bottom` in ink wash: solid at the crest, `fadeTo` opaque at the
// bottom; the crest inked `crestInk` strong, with texture strokes down the slopes.
void Range(cairo_t* cr, const std::vector<Point>& ridge, double bottom, Rgb c, double crestInk, double fadeTo, Rng& rng);

// A tall peak w wide and h high standing on base at x: steep sides, a rounded crown, dissolving
// into mist at its foot; ink (0: none) for its outline, texture strokes and moss dots.
void Peak(cairo_t* cr, double x, double base, double w, double h, Rgb c, double ink, Rng& rng);

// A band of mist about y, `thickness` deep, across width.
void Mist(cairo_t* cr, double y, double thickness, Rgb c, double alpha, Rng& rng, double width = 640);

// An ink pine standing at x on base, height tall.
void Pine(cairo_t* cr, double x, double base, double height, Rng& rng, Rgb needles = palette::ink.Mix(palette::jade, 0.35));

// A few birds in flight as ink ticks about (x, y).
void Birds(cairo_t* cr, double x, double y, int count, double size, Rng& rng);

// A sun of radius r with a glow about it.
void Sun(cairo_t* cr, double x, double y, double r, Rgb c, double glow);

}  // namespace art
