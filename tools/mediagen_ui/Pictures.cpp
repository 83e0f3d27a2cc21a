/*
 * Composes whole pictures on a Canvas the caller supplies: a splash, a loader ring, a help panel
 * and a framed puzzle landscape. Each is painted from back to front, so the order of calls decides
 * what covers what. The help panel gives six cell painters a fixed box each, and these combine
 * trays, pieces, small boards, arrows and hands. Shapes with a gradient and a rim are traced
 * twice, because the fill uses up the path. Colour, line width and caps stay on the shared cairo
 * context between steps, so painters set what they need before drawing.
 */
#include "Pictures.h"

#include "Brand.h"
#include "Canvas.h"
#include "Paint.h"
#include "Scenery.h"

#include <cmath>

namespace tools::mediagen_ui {

using namespace palette;

namespace {

// Each spot holds x and y as fractions of the picture, a size in canvas units and an angle in
// radians. The positions follow the canvas size but the piece sizes do not.
void tablePieces(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    const Rgb colors[] = {green, purple, blue, brown, yellow, babyBlue, brand};
    // Positions as fractions of the picture, kept to the edges so the middle stays calm.
    const double spots[][4] = {
        {0.06, 0.10, 70, -0.4}, {0.17, 0.05, 52, 0.5},  {0.90, 0.09, 74, 0.3},  {0.78, 0.05, 48, -0.6},
        {0.05, 0.42, 58, 0.9},  {0.95, 0.38, 60, -0.2}, {0.08, 0.78, 76, 0.2},  {0.20, 0.92, 50, -0.9},
        {0.93, 0.80, 72, 0.7},  {0.80, 0.93, 54, 0.1},  {0.30, 0.08, 40, 1.2},  {0.68, 0.10, 38, -1.1},
        {0.12, 0.60, 44, -0.5}, {0.88, 0.60, 46, 1.4},  {0.33, 0.94, 36, 0.6},  {0.66, 0.95, 42, -0.3}};
    const Edge kinds[][4] = {{Edge::Out, Edge::In, Edge::Out, Edge::In}, {Edge::In, Edge::Out, Edge::Out, Edge::Flat},
                             {Edge::Out, Edge::Out, Edge::In, Edge::In}, {Edge::Flat, Edge::Out, Edge::In, Edge::Out}};
    int i = 0;
    for (const auto& s : spots) {
        const double x = s[0] * w, y = s[1] * h, size = s[2], a = s[3];
        // Outlines repeat after 4 pieces and colours after 7, so a pairing would first recur after
        // 28, beyond the sixteen spots here.
        const Edge* k = kinds[i % 4];
        const Rgb col = colors[i % 7];
        // Centres the piece on (x, y), because piecePath expects the top-left corner. The offset
        // is applied before the turn, so the shadow falls in the same direction on the page
        // whatever the piece's angle.
        auto path = [&](cairo_t* m, double dx, double dy) {
            cairo_save(m);
            cairo_translate(m, x + dx, y + dy);
            cairo_rotate(m, a);
            piecePath(m, -size / 2, -size / 2, size, k[0], k[1], k[2], k[3]);
            cairo_restore(m);
        };
        c.shadow([&](cairo_t* m) { path(m, size * 0.05, size * 0.09); }, size * 0.08, 0, 0, 0, 0, 0, 0.5);
        path(cr, 0, 0);
        // The path's rotation has been restored by now, so the gradient runs in page coordinates
        // and lights the pieces from the top left, however they are turned.
        cairo_pattern_t* p = cairo_pattern_create_linear(x - size, y - size, x + size, y + size);
        cairo_pattern_add_color_stop_rgb(p, 0, shade(col, 0.25).r, shade(col, 0.25).g, shade(col, 0.25).b);
        cairo_pattern_add_color_stop_rgb(p, 1, shade(col, -0.25).r, shade(col, -0.25).g, shade(col, -0.25).b);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // cairo_fill has cleared the path, so the rim needs it traced again.
        path(cr, 0, 0);
        setColor(cr, shade(col, -0.5), 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        ++i;
    }
}

}  // namespace

void drawSplash(Canvas& c) {
    const double w = c.width(), h = c.height();
    const double plank = h / 6.0;
    c.fillPixels([&](double x, double y, double& r, double& g, double& b) {
        // Splits the height into six planks. With h = 600 a plank is 100 high, and y = 250 falls
        // in row 2, 50 below its top.
        const int row = static_cast<int>(y / plank);
        const double inPlank = y - row * plank;
        // The row shifts both coordinates and the seed, so that the grain does not simply run on
        // from one plank to the next.
        Rgb col = woodColor(inPlank + row * 37, x + row * 211, 300 + static_cast<uint32_t>(row), 0,
                            hex(0x7A4C2A), hex(0xC7925A), 240);
        // Gives the planks a repeating cycle of tones: 5% darker, unchanged, 5% lighter.
        col = shade(col, (row % 3 - 1) * 0.05);
        // Plank seams with a lit upper lip.
        if (inPlank < 2.0) col = shade(col, -0.55);
        else if (inPlank < 3.5) col = shade(col, 0.12);
        r = col.r;
        g = col.g;
        b = col.b;
    });
    cairo_t* cr = c.cr();
    // Clear within h * 0.2 of the centre and darkening to 60% at w * 0.75. It is painted before
    // the pieces and the mark, so they keep their full colours.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h * 0.45, h * 0.2, w / 2, h * 0.45, w * 0.75);
    cairo_pattern_add_color_stop_rgba(v, 0, 0.1, 0.05, 0.02, 0.0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0.1, 0.05, 0.02, 0.6);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
    // Warm light behind the mark.
    cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.34, 0, w / 2, h * 0.34, w * 0.36);
    // Both stops share one colour and differ in alpha alone, so the glow fades without changing
    // its hue.
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.92, 0.72, 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.92, 0.72, 0.0);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    // Comes after the lighting and before the mark, so the mark ends up on top wherever a piece
    // reaches under it.
    tablePieces(c);
    // The mark takes 56% of the width and is 0.42 times as high as it is wide: a 1000 wide picture
    // gives 560 by 235.2.
    const double markW = w * 0.56, markH = markW * 0.42;
    drawPelmorMark(c, (w - markW) / 2, h * 0.36 - markH / 2, markW, markH, true);
    const double sealR = h * 0.065;
    drawTarvoSeal(c, w / 2, h - sealR * 1.55, sealR);
}

void drawLoaderRing(Canvas& c) {
    cairo_t* cr = c.cr();
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    // The ring's outer edge lies at 0.36 + 0.065 = 0.425 of the width from the centre. Both
    // measures come from the width, so a canvas much lower than it is wide would cut the ring off.
    const double r = c.width() * 0.36, lw = c.width() * 0.13;
    // A pale track keeps the ring visible on dark and light backgrounds alike.
    circle(cr, cx, cy, r);
    setColor(cr, white, 0.35);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // The fading tail is built from 72 short arcs, each with its own colour and alpha. They cover
    // 1.7 pi, or 306 degrees, in steps of 4.25 degrees, which leaves a 54 degree gap.
    const int steps = 72;
    const double sweep = 1.7 * M_PI;
    // Round or square caps would stick out over neighbouring arcs, and the translucent overlaps
    // would show as darker bands.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, lw);
    for (int i = 0; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // Starts at the top and goes clockwise. The extra 0.01 radians overlap the next arc, which
        // hides hairline seams between them.
        const double a0 = -M_PI / 2 + t * sweep, a1 = a0 + sweep / steps + 0.01;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        // Squaring t keeps the tail faint for longer: halfway along, at t = 0.5, alpha is just
        // 0.25.
        setColor(cr, mix(hex(0xE0A040), rust, t), t * t);
        cairo_stroke(cr);
    }
    // The same angle at which the sweep ends, so the disc, as wide as the ring, gives the leading
    // end a round tip.
    const double ha = -M_PI / 2 + sweep;
    circle(cr, cx + std::cos(ha) * r, cy + std::sin(ha) * r, lw / 2);
    setColor(cr, rust);
    cairo_fill(cr);
}

namespace {

// Computed at program start by hex, which reads no other global, so the order in which files are
// initialised does not matter.
const Rgb gestureColor = hex(0xFFE27A);

// Strokes the current path as a gesture mark: yellow with a dark rim, so it reads on the
// panel and on a picture alike.
void gestureStroke(cairo_t* cr, bool fill) {
    // Expects the path to be in place and uses it up. Cap, join and line width stay changed on the
    // context, so a caller that minds must save it.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, ink, 0.9);
    // Under the 4 wide yellow line, this 7 wide one leaves a 1.5 wide dark rim on either side.
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColor(cr, gestureColor);
    cairo_set_line_width(cr, 4);
    if (fill) {
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    } else {
        cairo_stroke(cr);
    }
}

void arrowHead(cairo_t* cr, double tx, double ty, double angle, double head) {
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, tx - head * std::cos(angle - 0.5), ty - head * std::sin(angle - 0.5));
    cairo_line_to(cr, tx - head * std::cos(angle + 0.5), ty - head * std::sin(angle + 0.5));
    cairo_close_path(cr);
    gestureStroke(cr, true);
}

void arrowLine(cairo_t* cr, double x0, double y0, double x1, double y1, double head, bool both) {
    const double a = std::atan2(y1 - y0, x1 - x0);
    // Stops the shaft short of the tip, 9.6 for a head of 16. The head is about 14 long and
    // painted afterwards, so it covers the shaft's round end and the tip stays sharp.
    const double inset = head * 0.6;
    cairo_move_to(cr, x0 + (both ? inset * std::cos(a) : 0), y0 + (both ? inset * std::sin(a) : 0));
    cairo_line_to(cr, x1 - inset * std::cos(a), y1 - inset * std::sin(a));
    gestureStroke(cr, false);
    arrowHead(cr, x1, y1, a, head);
    if (both) arrowHead(cr, x0, y0, a + M_PI, head);
}

// A curved arrow along a circle, from angle a0 to a1 (clockwise), its head at a1.
void arcArrow(cairo_t* cr, double cx, double cy, double r, double a0, double a1, double head) {
    // Dividing a length by the radius turns it into an angle: 16 * 0.6 / 66 is about 0.145
    // radians. The path must be empty here, or cairo_arc would add a line from the current point.
    cairo_arc(cr, cx, cy, r, a0, a1 - head * 0.6 / r);
    gestureStroke(cr, false);
    // a1 + pi / 2 is the clockwise tangent at the tip. Turning it back by 0.15 lines the head up
    // with the shaft, which ends a little earlier on the circle.
    arrowHead(cr, cx + std::cos(a1) * r, cy + std::sin(a1) * r, a1 + M_PI / 2 - 0.15, head);
}

// Here (x, y) is the centre of the piece, not its corner. kind picks one of four outlines modulo 4
// and must not be negative.
void piece(Canvas& c, double x, double y, double s, double angle, Rgb color, int kind) {
    cairo_t* cr = c.cr();
    const Edge kinds[][4] = {{Edge::Out, Edge::In, Edge::Out, Edge::In}, {Edge::In, Edge::Out, Edge::In, Edge::Out},
                             {Edge::Out, Edge::Out, Edge::In, Edge::In}, {Edge::Flat, Edge::Out, Edge::In, Edge::Out}};
    const Edge* k = kinds[kind % 4];
    auto path = [&](cairo_t* m, double dx, double dy) {
        cairo_save(m);
        cairo_translate(m, x + dx, y + dy);
        cairo_rotate(m, angle);
        piecePath(m, -s / 2, -s / 2, s, k[0], k[1], k[2], k[3]);
        cairo_restore(m);
    };
    c.shadow([&](cairo_t* m) { path(m, 2, 4); }, 3, 0, 0, 0, 0, 0, 0.6);
    path(cr, 0, 0);
    // Spans twice the body's height, so the knobs still fall within the gradient and the body
    // shows its middle half. It stays vertical on the page when the piece is turned.
    fillVertical(cr, y - s, y + s, shade(color, 0.2), shade(color, -0.2));
    path(cr, 0, 0);
    setColor(cr, shade(color, -0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// A strip of the tray with pieces in it, its top-left at (x, y).
void trayStrip(Canvas& c, double x, double y, double w, double h, bool withPieces) {
    cairo_t* cr = c.cr();
    c.shadow([&](cairo_t* m) { roundedRect(m, x, y, w, h, 10); }, 3, 0, 2, 0, 0, 0, 0.5);
    roundedRect(cr, x, y, w, h, 10);
    fillVertical(cr, y, y + h, hex(0x5A3A22), hex(0x3E2716));
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 9.5);
    setColor(cr, hex(0xC89A66), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (!withPieces) return;
    const Rgb colors[] = {green, blue, yellow, purple};
    for (int i = 0; i < 4; ++i) {
        // Spreads the centres over the strip: h = 224 gives steps of 46, so they lie 28, 74, 120
        // and 166 below the top.
        const double py = y + 28 + i * (h - 40) / 4.0;
        // Keeps a piece from being centred within 20 units of the lower edge on a short strip.
        if (py > y + h - 20) break;
        piece(c, x + w / 2, py, w * 0.42, (i % 2 ? 0.15 : -0.12), colors[i], i);
    }
}

// Draws radii of 9, 17 and 25, fading outwards. Keeping the path after the dark stroke lets the
// thinner yellow one follow the same circle.
void tapRings(cairo_t* cr, double x, double y) {
    for (int i = 0; i < 3; ++i) {
        circle(cr, x, y, 9 + i * 8);
        setColor(cr, ink, 0.5 - i * 0.12);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        setColor(cr, gestureColor, 1.0 - i * 0.25);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void miniBoard(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    c.shadow([&](cairo_t* m) { roundedRect(m, x, y, w, h, 6); }, 3, 0, 2, 0, 0, 0, 0.5);
    // The clip rounds the scene's corners, and the shift lets the scene painters work from (0, 0).
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, 6);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    drawLandscape(cr, w, h, Landscape::Meadow);
    drawPieceGrid(cr, 0, 0, w, h, 4, 3, 0.45);
    // Must come before the frame, whose line reaches half a unit outside the box and would be
    // trimmed by the clip.
    cairo_restore(cr);
    roundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 5.5);
    setColor(cr, cream);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The same red as the palette's brand colour: 0xBD / 255 is 0.741, 0x13 / 255 is 0.075 and 0x35 /
// 255 is 0.208.
const Rgb sleeveColor = hex(0xBD1335);

void cellScroll(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    // Sets the tray 10 left of the middle to make room for the arrow, which runs 30 beyond its
    // right edge.
    const double tx = x + w / 2 - 10, tw = 78;
    trayStrip(c, tx - tw / 2, y + 6, tw, h - 12, true);
    arrowLine(cr, tx + tw / 2 + 30, y + 34, tx + tw / 2 + 30, y + h - 34, 16, true);
    drawHand(cr, tx + 6, y + h * 0.46, 0.95, 0.05, HandPose::Point, sleeveColor);
}

void cellTake(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    const double tw = 74, tx = x + w - tw - 4;
    trayStrip(c, tx, y + 6, tw, h - 12, true);
    // The piece on its way from the tray to the board.
    piece(c, x + 46, y + h * 0.5, 44, -0.1, hex(0xD9443A), 2);
    cairo_save(cr);
    // Round caps lengthen the dashes by the line width, so the gaps of 9 shrink to 2 in the dark
    // rim and 5 in the yellow line. Shorter gaps would close up.
    const double dash[] = {9, 9};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_move_to(cr, tx + tw / 2 - 14, y + h * 0.56);
    cairo_curve_to(cr, tx - 10, y + h * 0.22, x + 110, y + h * 0.22, x + 92, y + h * 0.34);
    gestureStroke(cr, false);
    // Ends the dashing, so the arrow head gets a solid outline.
    cairo_restore(cr);
    arrowHead(cr, x + 86, y + h * 0.39, 2.3, 16);
    drawHand(cr, x + 52, y + h * 0.52, 0.95, -0.25, HandPose::Point, sleeveColor);
}

void cellSave(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    // The home button: leaving through it keeps the game, and every snap saves it too.
    const double cx = x + w / 2, cy = y + h * 0.42, r = 50;
    c.shadow([&](cairo_t* m) { circle(m, cx, cy + 3, r); }, 4, 0, 0, 0, 0, 0, 0.55);
    circle(cr, cx, cy, r);
    fillVertical(cr, cy - r, cy + r, shade(brand, 0.25), shade(brand, -0.2));
    circle(cr, cx, cy, r - 3);
    setColor(cr, white);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // iconHouse has no colour parameter and fills with whatever source is set.
    setColor(cr, white);
    iconHouse(cr, cx, cy - 2, 54);
    // A round check badge: saved.
    const double bx = cx + r * 0.78, by = cy + r * 0.72;
    c.shadow([&](cairo_t* m) { circle(m, bx, by + 2, 22); }, 3, 0, 0, 0, 0, 0, 0.5);
    circle(cr, bx, by, 22);
    fillVertical(cr, by - 22, by + 22, shade(green, 0.25), shade(green, -0.2));
    circle(cr, bx, by, 20);
    setColor(cr, white);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    iconCheck(cr, bx, by + 1, 22, 4.5);
    // The circular arrow of an automatic save.
    arcArrow(cr, cx, cy, r + 16, M_PI * 0.95, M_PI * 1.8, 16);
}

void cellZoom(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    miniBoard(c, x + 18, y + 14, w - 36, h - 40);
    // Thumb and index spread apart; an arrow leads on from each fingertip.
    const double hx = x + w / 2 - 4, hy = y + h / 2 - 34, angle = -0.15, s = 0.95;
    // Repeats drawHand's scale, turn and move by hand, so it must be given the same position,
    // scale and angle as the call below.
    auto toCell = [&](double lx, double ly, double& ox, double& oy) {
        ox = hx + s * (lx * std::cos(angle) - ly * std::sin(angle));
        oy = hy + s * (lx * std::sin(angle) + ly * std::cos(angle));
    };
    drawHand(cr, hx, hy, s, angle, HandPose::Pinch, sleeveColor);
    // Fingertips and lean angles of the Pinch pose in drawHand's local units. The index tip
    // follows from its pivot and length: 24 + 58 * sin(0.42) = 47.6 and 52 - 58 * cos(0.42) =
    // -1.0.
    const struct { double tipX, tipY, dir; } fingers[] = {{47.6, -1.0, 0.42}, {-43.1, 39.0, -1.0}};
    for (const auto& f : fingers) {
        double ax, ay;
        toCell(f.tipX, f.tipY, ax, ay);
        const double d = f.dir + angle;
        // For a finger leaning by d from upright, (sin d, -cos d) points out through its tip. The
        // arrow starts 10 beyond the tip and ends 40 beyond it.
        arrowLine(cr, ax + 10 * std::sin(d), ay - 10 * std::cos(d), ax + 40 * std::sin(d),
                  ay - 40 * std::cos(d), 15, false);
    }
}

void cellMove(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    miniBoard(c, x + 18, y + 14, w - 36, h - 40);
    const double cx = x + w / 2, cy = y + h / 2 - 8;
    // The two raised fingers lie on either side of local x = 7.5, so moving the hand 8 to the left
    // centres the pair on cx.
    drawHand(cr, cx - 8, cy - 20, 0.95, 0.0, HandPose::TwoFingers, sleeveColor);
    // Both fingers travel together: the board follows them.
    arrowLine(cr, cx - 36, cy - 6, cx - 80, cy - 6, 15, false);
    arrowLine(cr, cx + 32, cy - 6, cx + 76, cy - 6, 15, false);
    arrowLine(cr, cx, cy - 32, cx, cy - 68, 15, false);
}

void cellRotate(Canvas& c, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    const double cx = x + w / 2, cy = y + h * 0.42;
    piece(c, cx, cy, 70, 0.0, hex(0x3A7AC4), 0);
    // Sweeps clockwise over the top from left to right, through 126 degrees. The radius of 66
    // clears the knobs, which reach about 55 from the centre of the 70 unit piece.
    arcArrow(cr, cx, cy, 66, -M_PI * 0.85, -M_PI * 0.15, 16);
    // Drawn before the hand, so the finger covers part of the rings.
    tapRings(cr, cx + 4, cy + 4);
    drawHand(cr, cx + 4, cy + 4, 0.95, 0.1, HandPose::Point, sleeveColor);
}

}  // namespace

void drawHelp(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // The panel: dark wood-brown glass, so the game's white texts read on any board.
    c.shadow([&](cairo_t* m) { roundedRect(m, 6, 8, w - 12, h - 12, 22); }, 6, 0, 0, 0, 0, 0, 0.55);
    roundedRect(cr, 6, 4, w - 12, h - 12, 22);
    fillVertical(cr, 4, h - 8, hex(0x3A2416), hex(0x24160C), 0.93);
    roundedRect(cr, 12, 10, w - 24, h - 24, 17);
    setColor(cr, hex(0xF3D9A8), 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Dividers between the six cells.
    setColor(cr, hex(0xF3D9A8), 0.16);
    cairo_set_line_width(cr, 1);
    // These lie midway between the cell boxes below: 260 to 310 and 540 to 590. The columns are
    // fixed while the panel follows the canvas, so the two must be kept in step.
    for (double dx : {285.0, 565.0}) {
        cairo_move_to(cr, dx, 40);
        cairo_line_to(cr, dx, h - 40);
    }
    cairo_stroke(cr);
    // Cells: the illustrations stand above the game's header and body texts, which it places
    // at y 270 and y 550 of this picture.
    cellScroll(c, 30, 22, 230, 236);
    // The upper boxes end at y 258 and the lower ones at 540, just above the text positions of 270
    // and 550.
    cellTake(c, 310, 22, 230, 236);
    cellSave(c, 590, 22, 190, 236);
    cellZoom(c, 30, 352, 230, 188);
    cellMove(c, 310, 352, 230, 188);
    cellRotate(c, 590, 352, 190, 188);
}

void drawLockedPuzzle(Canvas& c) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    drawLandscape(cr, w, h, Landscape::Balloons);
    drawPieceGrid(cr, 0, 0, w, h, 6, 4, 0.35);
    // With a 2 wide line, an inset of 1 puts the whole frame inside the picture; drawn on the very
    // edge, half of it would be cut off.
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    setColor(cr, white);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

}  // namespace tools::mediagen_ui
