// The base of every screen: panels, nine-slice frame, buttons, text backdrops, paper.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/Builtins.h"
#include "art/Canvas.h"
#include "engine/Log.h"

namespace art {

// Paints the base interface pictures with cairo and registers a builder for each under a name or
// name prefix. A builder cuts its prefix off the requested name, reads W and H from the rest, and
// hands them to one of the Paint functions, which draws on its own Canvas and returns the finished
// image. Panels, text backdrops and paper take their random seed from the whole name, so the name
// alone decides the grain; buttons use no randomness. A size that does not parse is logged and
// gives an empty result instead of a picture.
int FrameSlice() { return 32; }

namespace {

// A small square key-pattern knot in a corner, turned by quarter turns.
void CornerKnot(cairo_t* cr, double cx, double cy, double s, int quarter) {
    // Only adds lines to the current path and strokes nothing. Cairo does not save the path with
    // the graphics state, so the points outlive cairo_restore, already turned into place, and the
    // caller can stroke all four knots at once with an unrotated pen.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Y points down, so a quarter turn takes (s, 0) to (0, s) and (0, s) to (-s, 0): the arms that
    // ran right and down from the top left corner run down and left from the top right one.
    cairo_rotate(cr, quarter * M_PI / 2);
    cairo_move_to(cr, 0, s);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, s, 0);
    cairo_move_to(cr, s * 0.35, s * 0.7);
    cairo_line_to(cr, s * 0.35, s * 0.35);
    cairo_line_to(cr, s * 0.7, s * 0.35);
    cairo_line_to(cr, s * 0.7, s * 0.6);
    cairo_restore(cr);
}

// All measures grow with the shorter side and are clamped, so small panels keep visible lines and
// large ones do not get clumsy. Layers go from back to front: shadow, parchment, grain, frames,
// knots.
Image PaintPanel(int w, int h, std::uint64_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    const double m = std::clamp(std::min(w, h) * 0.04, 1.0, 4.0);   // margin for the shadow
    const double r = std::clamp(std::min(w, h) * 0.08, 2.0, 10.0);
    // Drop shadow, then the sheet.
    RoundedRect(cr, m + 1.5, m + 2, w - 2 * m, h - 2 * m, r);
    SetColor(cr, palette::ink, 0.35);
    cairo_fill(cr);
    // The sheet ends short of the shadow on the right and below, which leaves a dark rim there. It
    // serves as a clip because the parchment is painted over the full w by h; the restore lifts
    // the clip again for the frames.
    RoundedRect(cr, m, m, w - 2 * m - 1, h - 2 * m - 1, r);
    cairo_save(cr);
    cairo_clip(cr);
    PaintParchment(cr, 0, 0, w, h, rng);
    cairo_restore(cr);
    // The xor gives the grain another seed than the parchment's generator.
    canvas.Grain(seed ^ 0x55, 0.06);
    // Ink frame: a heavy outer line, a thin inner one and the corner knots.
    const double line = std::clamp(std::min(w, h) * 0.035, 1.0, 3.5);
    // A stroke is centred on its path, so the path is drawn in by half the line width and the
    // outer edge of the ink meets the edge of the sheet.
    RoundedRect(cr, m + line / 2, m + line / 2, w - 2 * m - 1 - line, h - 2 * m - 1 - line, r);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    const double inset = m + line * 2.6;
    // Tiny panels have no room for the inner line: at 10x10, inset is 1 + 2.6 = 3.6, and 10 is not
    // above 14.4.
    if (w > 4 * inset && h > 4 * inset) {
        cairo_rectangle(cr, inset, inset, w - 2 * inset - 1, h - 2 * inset - 1);
        SetColor(cr, palette::lacquer, 0.75);
        cairo_set_line_width(cr, std::max(0.75, line * 0.4));
        cairo_stroke(cr);
        const double s = std::min(w, h) * 0.09;
        // Below 4 units a knot would clot into a blot; the shorter side has to be about 45 for
        // knots to appear.
        if (s >= 4) {
            // For the 96x96 frame, k is about 16.6 and s about 8.6, so a knot ends near 25.2,
            // inside the 32 unit corner slice. Larger factors here could push it into the parts
            // between the corners.
            const double k = inset + line * 1.2;
            CornerKnot(cr, k, k, s, 0);
            CornerKnot(cr, w - 1 - k, k, s, 1);
            CornerKnot(cr, w - 1 - k, h - 1 - k, s, 2);
            CornerKnot(cr, k, h - 1 - k, s, 3);
            SetColor(cr, palette::lacquer, 0.85);
            cairo_set_line_width(cr, std::max(0.75, line * 0.55));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
            cairo_stroke(cr);
        }
    }
    return canvas.Finish();
}

// Held darkens and shifts the face and drops the shadow, Disabled greys the body and trim, and
// only Normal gets the gloss.
enum class ButtonLook { Normal, Held, Disabled };

Image PaintButton(int w, int h, ButtonLook look) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    const double r = std::clamp(h * 0.22, 1.0, 12.0);
    const double m = std::clamp(h * 0.05, 0.5, 2.5);
    // How far a held face moves right and down. It is at most m for any height, so the shifted
    // face ends no further than w - 1 and its border, at most 2 wide, still fits on the canvas.
    const double press = look == ButtonLook::Held ? std::clamp(h * 0.04, 0.5, 2.0) : 0.0;
    Rgb body = palette::lacquer.Mix(palette::vermilion, 0.35);
    Rgb trim = palette::gold;
    if (look == ButtonLook::Held) body = body.Scale(0.72);
    if (look == ButtonLook::Disabled) {
        body = body.Grey(0.85).Mix(palette::paperDark, 0.35);
        trim = trim.Grey(0.9);
    }
    // A held face has moved down towards its shadow, so none is drawn.
    if (look != ButtonLook::Held) {
        RoundedRect(cr, m + 1, m + 1.5, w - 2 * m - 1, h - 2 * m - 1, r);
        SetColor(cr, palette::ink, 0.4);
        cairo_fill(cr);
    }
    const double x = m + press, y = m + press, bw = w - 2 * m - 1, bh = h - 2 * m - 1;
    RoundedRect(cr, x, y, bw, bh, r);
    // Held buttons are lit from below: the face is pressed in.
    if (look == ButtonLook::Held) FillLit(cr, body, 0.35, x, y + bh, bw, -bh);
    else FillLit(cr, body, 0.35, x, y, bw, bh);
    RoundedRect(cr, x, y, bw, bh, r);
    SetColor(cr, palette::ink, 0.9);
    cairo_set_line_width(cr, std::clamp(h * 0.05, 1.0, 2.0));
    cairo_stroke(cr);
    // The trim ring needs more than 2 units inside its insets. At h = 40, in is 4.8 and bh is 35,
    // well above 11.6; on very low buttons the ring is left out.
    const double in = std::clamp(h * 0.12, 1.5, 5.0);
    if (bw > 2 * in + 2 && bh > 2 * in + 2) {
        RoundedRect(cr, x + in, y + in, bw - 2 * in, bh - 2 * in, std::max(1.0, r - in));
        SetColor(cr, trim, look == ButtonLook::Disabled ? 0.5 : 0.85);
        cairo_set_line_width(cr, std::clamp(h * 0.03, 0.75, 1.5));
        cairo_stroke(cr);
    }
    if (look == ButtonLook::Normal) {
        // A soft gloss along the top edge.
        cairo_save(cr);
        // The clip keeps the wash from spilling past the rounded face.
        RoundedRect(cr, x, y, bw, bh, r);
        cairo_clip(cr);
        Wash(cr, x + bw / 2, y + bh * 0.1, bw * 0.55, bh * 0.35, {1, 0.95, 0.85}, 0.18);
        cairo_restore(cr);
    }
    return canvas.Finish();
}

Image PaintTextBack(int w, int h, std::uint64_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.Cr();
    Rng rng(seed);
    // A horizontal band of ink that fades at both ends and a little at top and bottom.
    cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, w, 0);
    // The share of the width that fades at each end: 400x40 gives 48 / 400 = 0.12, while 100x40
    // would give 0.48 and is held to 0.25. The cap keeps the stops in order and at least the
    // middle half at full strength.
    const double fade = std::min(0.25, h * 1.2 / std::max(1, w));
    const Rgb c = palette::inkWash;
    cairo_pattern_add_color_stop_rgba(across, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(across, fade, c.r, c.g, c.b, 0.62);
    cairo_pattern_add_color_stop_rgba(across, 1 - fade, c.r, c.g, c.b, 0.62);
    cairo_pattern_add_color_stop_rgba(across, 1, c.r, c.g, c.b, 0);
    cairo_pattern_t* down = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(down, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(down, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(down, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(down, 1, 0, 0, 0, 0.35);
    cairo_set_source(cr, across);
    // The mask multiplies the two gradients' alphas, and only the alpha of `down` counts: 0.62 in
    // the middle, but 0.62 * 0.35, about 0.22, at the top and bottom edges.
    cairo_mask(cr, down);
    // The context holds its own reference to its source, so these calls give up only the ones made
    // here.
    cairo_pattern_destroy(across);
    cairo_pattern_destroy(down);
    canvas.Grain(rng.Next(), 0.08);
    return canvas.Finish();
}

// Parchment to the very edges, without margin, shadow or frame.
Image PaintPaper(int w, int h, std::uint64_t seed) {
    Canvas canvas(w, h);
    Rng rng(seed);
    PaintParchment(canvas.Cr(), 0, 0, w, h, rng);
    canvas.Grain(rng.Next(), 0.07);
    return canvas.Finish();
}

// Returns the empty result itself, so that a builder can log and give up in one statement; `form`
// shows the name as it should be written.
std::optional<Image> BadSize(std::string_view name, const char* form) {
    engine::Log::Error("art::DrawPicture: bad size in '" + std::string(name) + "'; use " + form +
                       " with W and H from 1 to 2048");
    return std::nullopt;
}

}  // namespace

namespace builtin {

void RegisterUiPictures() {
    AddPicture("UI/Frame", false, [](std::string_view name) -> std::optional<Image> {
        // Three slices each way, 96x96: corners, edges and middle are all 32 units.
        return PaintPanel(3 * FrameSlice(), 3 * FrameSlice(), Seed(name));
    });
    AddPicture("UI/Panel/", true, [](std::string_view name) -> std::optional<Image> {
        int w, h;
        // The number given to substr is the length of the prefix, here 9 for "UI/Panel/"; it has
        // to change along with the prefix, as in the builders below.
        if (!ParseSize(name.substr(9), w, h)) return BadSize(name, "UI/Panel/WxH");
        return PaintPanel(w, h, Seed(name));
    });
    AddPicture("UI/Button/", true, [](std::string_view name) -> std::optional<Image> {
        int w, h;
        std::string_view look;
        // `look` receives what follows the size, slash included: "UI/Button/200x40/Held" leaves
        // "/Held".
        if (!ParseSize(name.substr(10), w, h, &look)) return BadSize(name, "UI/Button/WxH/Normal");
        if (look == "/Normal") return PaintButton(w, h, ButtonLook::Normal);
        if (look == "/Held") return PaintButton(w, h, ButtonLook::Held);
        if (look == "/Disabled") return PaintButton(w, h, ButtonLook::Disabled);
        engine::Log::Error("art::DrawPicture: no button look in '" + std::string(name) +
                           "'; end the name in /Normal, /Held or /Disabled");
        return std::nullopt;
    });
    AddPicture("UI/TextBack/", true, [](std::string_view name) -> std::optional<Image> {
        int w, h;
        if (!ParseSize(name.substr(12), w, h)) return BadSize(name, "UI/TextBack/WxH");
        return PaintTextBack(w, h, Seed(name));
    });
    AddPicture("UI/Paper/", true, [](std::string_view name) -> std::optional<Image> {
        int w, h;
        if (!ParseSize(name.substr(9), w, h)) return BadSize(name, "UI/Paper/WxH");
        return PaintPaper(w, h, Seed(name));
    });
}

}  // namespace builtin
}  // namespace art
