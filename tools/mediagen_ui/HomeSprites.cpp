// The home screen and the library: logos, the menu buttons, the newsletter banner, the set and
// puzzle tiles' stack, ribbon, plates and info icons, the social tile and the knights picture.
#include "Brand.h"
#include "Canvas.h"
#include "Paint.h"
#include "Scenery.h"
#include "Sprite.h"

#include <cmath>

namespace tools::mediagen_ui {

namespace {

using namespace palette;

// Draws the whole 250 by 197 picture in layers, and the order matters: landscape, grid lines, dark
// hole and title shades go inside the rounded clip, then the loose piece goes on top after the
// clip is dropped, so the shades do not dim it. The frame comes last.
void pmVisual(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    roundedRect(cr, 0, 0, 250, 197, 6);
    cairo_clip(cr);
    drawLandscape(cr, 250, 197, Landscape::Meadow);
    drawPieceGrid(cr, 0, 0, 250, 197, 5, 4, 0.28);
    // One piece lifted out of the picture: a dark hole where it belongs, the piece above it.
    const int col = 1, row = 2;
    // Grid of 5 by 4 over 250 by 197 gives cells of 50 by 49.25. The hole, the piece's shadow, its
    // clip and its outline use this one path, so they keep the same shape if col or row changes.
    auto cell = [&](cairo_t* m) { gridPiecePath(m, 0, 0, 250, 197, 5, 4, col, row); };
    cell(cr);
    setColor(cr, hex(0x3A2416), 0.92);
    cairo_fill(cr);
    // Shades for the title at the top and the button at the bottom.
    cairo_rectangle(cr, 0, 0, 250, 197);
    // The shade fades out by 0.25 of the height, about y 49, and starts again at 0.62, about y
    // 122, so the middle of the picture keeps its full colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 197);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.05, 0.02, 0.65);
    cairo_pattern_add_color_stop_rgba(p, 0.25, 0.1, 0.05, 0.02, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.62, 0.1, 0.05, 0.02, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.05, 0.02, 0.55);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // The lifted piece carries its part of the picture, turned a little and raised.
    const double ccx = (col + 0.5) * 50, ccy = (row + 0.5) * 197 / 4.0;
    // Moves the cell's centre to (122, 84) and turns it by 0.2 radians, about 11 degrees. Cairo
    // applies the last call first: for column 1, row 2 the centre (75, 123.125) goes to the
    // origin, is rotated there, then moved. Because dx and dy sit in the first translate, the
    // shadow's offset of (3, 6) is not rotated. The caller must save and restore around it.
    auto lifted = [&](cairo_t* m, double dx, double dy) {
        cairo_translate(m, 122 + dx, 84 + dy);
        cairo_rotate(m, 0.2);
        cairo_translate(m, -ccx, -ccy);
    };
    c.shadow([&](cairo_t* m) {
        cairo_save(m);
        lifted(m, 3, 6);
        cell(m);
        cairo_restore(m);
    }, 3, 0, 0, 0, 0, 0, 0.55);
    cairo_save(cr);
    lifted(cr, 0, 0);
    cell(cr);
    cairo_clip(cr);
    // The same landscape at the same size as the background, now under the moved transform and
    // clipped to the cell, so the piece shows what was covered by the hole.
    drawLandscape(cr, 250, 197, Landscape::Meadow);
    // The clip would cut off the outer half of the 1.5 wide outline, so it is dropped before the
    // stroke. The cairo_restore below brings back the clip that was in force before.
    cairo_reset_clip(cr);
    cell(cr);
    setColor(cr, white, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRect(cr, 0.5, 0.5, 249, 196, 5.5);
    setColor(cr, hex(0x3A2416), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Fills with whatever source the caller has set. Sixteen arcs of 22.5 degrees alternate between r
// and 0.74 r, and cairo_arc joins each to the one before with a straight line, which forms the
// flanks of the eight teeth.
void gear(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // Starting half a step back centres the first tooth on the x axis: it spans -11.25 to
        // 11.25 degrees.
        const double a0 = i * M_PI / teeth - M_PI / teeth * 0.5;
        const double a1 = a0 + M_PI / teeth;
        const double rr = i % 2 == 0 ? r : r * 0.74;
        cairo_arc(cr, cx, cy, rr, a0, a1);
    }
    cairo_close_path(cr);
    circle(cr, cx, cy, r * 0.34);
    // Even-odd turns the inner circle into a hole whichever way the two outlines run. There is no
    // save here, so the rule is set back to winding by hand, or later fills by the caller would
    // use even-odd too.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// Strokes in the caller's current source. Line widths are fractions of r, so the drawing keeps its
// weight at other sizes, and the outer save and restore keep those widths from leaking out.
void globe(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    cairo_set_line_width(cr, r * 0.16);
    circle(cr, cx, cy, r);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.45, 1);
    circle(cr, 0, 0, r);
    // The scale is undone before the stroke, not after it. The path keeps its ellipse shape, since
    // cairo_restore does not touch the path, while the pen stays round and the line even.
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx, cy + r);
    cairo_move_to(cr, cx - r, cy);
    cairo_line_to(cr, cx + r, cy);
    // At 0.48 r above the centre the circle's half width is about 0.88 r, so a line reaching 0.85
    // r ends within the outline.
    cairo_move_to(cr, cx - r * 0.85, cy - r * 0.48);
    cairo_line_to(cr, cx + r * 0.85, cy - r * 0.48);
    cairo_move_to(cr, cx - r * 0.85, cy + r * 0.48);
    cairo_line_to(cr, cx + r * 0.85, cy + r * 0.48);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// An icon in a slightly darker round well at the right end of a menu button.
void iconWell(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    // The circle is built twice because cairo_fill consumes the path. The well takes its colour
    // from the button's base, so it follows a change of that colour.
    circle(cr, cx, cy, r);
    setColor(cr, shade(base, -0.28));
    cairo_fill(cr);
    circle(cr, cx, cy, r);
    setColor(cr, white, 0.25);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void startButton(Canvas& c) {
    cairo_t* cr = c.cr();
    const Rgb base = hex(0x5E9E2F);
    buttonBody(c, 0, 0, 265, 150, 18, base);
    // The label band along the bottom.
    roundedRectCorners(cr, 6, 106, 253, 36, 4, 4, 13, 13);
    setColor(cr, shade(base, -0.3), 0.65);
    cairo_fill(cr);
    // A large cream piece with a play mark on it.
    const double s = 62, px = 132.5 - s / 2, py = 54 - s / 2;
    // The piece is 62 wide and centred on (132.5, 54), the middle of the 265 wide button, which
    // puts its corner at (101.5, 23). The shadow uses the same edges, 2 lower.
    c.shadow([&](cairo_t* m) { piecePath(m, px, py + 2, s, Edge::Out, Edge::Out, Edge::Flat, Edge::Out); }, 2.5, 0, 0, 0, 0, 0, 0.45);
    piecePath(cr, px, py, s, Edge::Out, Edge::Out, Edge::Flat, Edge::Out);
    // The gradient begins 15 above the piece's square, at y 8, to leave room for the tab that
    // sticks out past it, and ends at y 85.
    fillVertical(cr, py - 15, py + s, hex(0xFFFBF0), hex(0xEEDDB8));
    piecePath(cr, px, py, s, Edge::Out, Edge::Out, Edge::Flat, Edge::Out);
    setColor(cr, shade(base, -0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, 124, 40);
    cairo_line_to(cr, 147, 55);
    cairo_line_to(cr, 124, 70);
    cairo_close_path(cr);
    setColor(cr, base);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 5);
    // Stroking the triangle with a 5 wide round-joined line in its own colour rounds the corners
    // and adds 2.5 on each side. The path is preserved because the fill below needs it.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// Both icons draw with the current source, so cream has to be set after iconWell, which leaves its
// own rim colour behind. The flag picks the gear, otherwise the globe; both share the well's
// centre at (234, 30).
void menuButton(Canvas& c, Rgb base, bool settings) {
    buttonBody(c, 0, 0, 265, 64, 12, base);
    cairo_t* cr = c.cr();
    iconWell(cr, 234, 30, 19, base);
    setColor(cr, cream);
    if (settings) gear(cr, 234, 30, 12);
    else globe(cr, 234, 30, 11);
}

// A tab that hangs from the top edge: its upper corners are square and its lower ones round. The
// body ends at y 45 in a 48 high sprite, and the rows below are left for the shadow.
void backButton(Canvas& c) {
    cairo_t* cr = c.cr();
    const Rgb base = mix(brand, rust, 0.35);
    c.shadow([](cairo_t* m) { roundedRectCorners(m, 1, 0, 178, 45, 0, 0, 12, 12); }, 1.5, 0, 1.5, 0, 0, 0, 0.5);
    roundedRectCorners(cr, 1, 0, 178, 45, 0, 0, 12, 12);
    fillVertical(cr, 0, 45, shade(base, 0.12), shade(base, -0.2));
    // Starting at y -1 pushes the top line of the outline off the picture, so the tab looks open
    // at the top. The stitching below does the same.
    roundedRectCorners(cr, 1.5, -1, 177, 45.5, 0, 0, 11.5, 11.5);
    setColor(cr, shade(base, -0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    roundedRectCorners(cr, 5, -1, 170, 42, 0, 0, 9, 9);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, shade(base, 0.55), 0.5);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Dashes stay set on the context until cleared, and without this the arrow would be drawn
    // broken up.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A left arrow before the label.
    setColor(cr, white);
    cairo_set_line_width(cr, 3.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 24, 13);
    cairo_line_to(cr, 15, 21);
    cairo_line_to(cr, 24, 29);
    cairo_move_to(cr, 15.5, 21);
    cairo_line_to(cr, 28, 21);
    cairo_stroke(cr);
}

void newsletterButton(Canvas& c) {
    const Rgb base = brand;
    buttonBody(c, 0, 0, 218, 50, 10, base);
    cairo_t* cr = c.cr();
    iconWell(cr, 198, 23, 14, base);
    // The envelope shares the well's centre. At 17 by 12 its diagonal is about 21, which fits the
    // well's diameter of 28.
    iconEnvelope(cr, 198, 23, 17, 12, hex(0xFFF6E2), shade(base, -0.35));
}

void smallSocialButton(Canvas& c) {
    const Rgb base = social;
    buttonBody(c, 0, 0, 120, 40, 9, base);
    cairo_t* cr = c.cr();
    // The fainter figure is drawn first, so the white one overlaps it and reads as standing in
    // front.
    setColor(cr, white, 0.75);
    iconPerson(cr, 26, 20, 17);
    setColor(cr, white);
    iconPerson(cr, 19, 22, 19);
}

void pieceBadge(Canvas& c) {
    cairo_t* cr = c.cr();
    const double s = 50;
    // The transform is undone inside the helper but the path remains, so the gradient and outline
    // that follow work in plain picture coordinates: the shading runs straight down from y 10 to
    // 78 although the piece is tilted.
    auto path = [&](cairo_t* m, double dy) {
        cairo_save(m);
        cairo_translate(m, 42, 44 + dy);
        cairo_rotate(m, -0.22);
        piecePath(m, -s / 2, -s / 2, s, Edge::Out, Edge::Out, Edge::In, Edge::Out);
        cairo_restore(m);
    };
    c.shadow([&](cairo_t* m) { path(m, 3); }, 2.5, 0, 0, 0, 0, 0, 0.5);
    path(cr, 0);
    fillVertical(cr, 10, 78, shade(brand, 0.2), shade(brand, -0.25));
    path(cr, 0);
    setColor(cr, shade(brand, -0.5));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 42, 44);
    cairo_rotate(cr, -0.22);
    // The stitching is the same piece shrunk to 82 percent about its centre. The scale is gone by
    // the time of the stroke, so the dash lengths and line width are not shrunk with it.
    cairo_scale(cr, 0.82, 0.82);
    piecePath(cr, -s / 2, -s / 2, s, Edge::Out, Edge::Out, Edge::In, Edge::Out);
    cairo_restore(cr);
    const double dash[] = {3, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, white, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // A star on the piece: the banner's invitation.
    cairo_save(cr);
    cairo_translate(cr, 42, 45);
    cairo_new_sub_path(cr);
    // Ten points 36 degrees apart, alternating between radius 12 and 5.2, starting at -90 degrees
    // so that one tip points straight up. After cairo_new_sub_path the first line_to acts as a
    // move_to.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? 12 : 5.2;
        cairo_line_to(cr, std::cos(a) * r, std::sin(a) * r);
    }
    cairo_close_path(cr);
    setColor(cr, hex(0xFFE27A));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A chess knight in a 100 x 150 box, facing left.
void knightPath(cairo_t* cr) {
    cairo_move_to(cr, 26, 122);
    cairo_curve_to(cr, 24, 104, 34, 94, 44, 86);
    cairo_curve_to(cr, 48, 82, 46, 76, 40, 74);
    cairo_curve_to(cr, 32, 76, 26, 80, 18, 78);
    cairo_curve_to(cr, 8, 76, 4, 66, 8, 58);
    cairo_curve_to(cr, 14, 48, 26, 38, 34, 30);
    cairo_line_to(cr, 36, 14);
    cairo_line_to(cr, 46, 24);
    cairo_line_to(cr, 52, 10);
    cairo_line_to(cr, 58, 24);
    cairo_curve_to(cr, 80, 30, 90, 52, 88, 78);
    cairo_curve_to(cr, 87, 98, 80, 110, 78, 122);
    cairo_close_path(cr);
}

// Draws one figure whose 100 by 150 box has its top left corner at (x, y), whether mirrored or
// not. The parts go from bottom to top, each overlapping the one below: plinth, upper plate, then
// head and neck.
void knight(Canvas& c, double x, double y, double scale, bool mirror, Rgb body, Rgb dark) {
    cairo_t* cr = c.cr();
    auto place = [&](cairo_t* m, double dx, double dy) {
        cairo_translate(m, x + dx, y + dy);
        cairo_scale(m, mirror ? -scale : scale, scale);
        // The flip turns x into 100 - x, so the mirrored figure stays in the same box instead of
        // landing left of it. The outline's point at x 8, on the muzzle, goes to 92.
        if (mirror) cairo_translate(m, -100, 0);
    };
    c.shadow([&](cairo_t* m) {
        cairo_save(m);
        place(m, 2, 3);
        knightPath(m);
        roundedRect(m, 14, 118, 72, 14, 5);
        roundedRect(m, 6, 130, 88, 18, 6);
        cairo_restore(m);
    }, 3, 0, 0, 0, 0, 0, 0.5);
    cairo_save(cr);
    place(cr, 0, 0);
    const double lw = 2.4;
    // Plinth.
    roundedRect(cr, 6, 130, 88, 18, 6);
    fillVertical(cr, 130, 148, shade(body, 0.1), shade(body, -0.2));
    roundedRect(cr, 6, 130, 88, 18, 6);
    setColor(cr, dark);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    roundedRect(cr, 14, 118, 72, 14, 5);
    fillVertical(cr, 118, 132, shade(body, 0.15), shade(body, -0.1));
    roundedRect(cr, 14, 118, 72, 14, 5);
    cairo_stroke(cr);
    // Head and neck.
    knightPath(cr);
    // The gradient is laid out in the figure's own coordinates, so it flips with the mirror: the
    // light end stays on the face side for both knights.
    cairo_pattern_t* p = cairo_pattern_create_linear(10, 0, 90, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, shade(body, 0.18).r, shade(body, 0.18).g, shade(body, 0.18).b);
    cairo_pattern_add_color_stop_rgb(p, 1, shade(body, -0.22).r, shade(body, -0.22).g, shade(body, -0.22).b);
    cairo_set_source(cr, p);
    // The path is kept so that the outline below follows the same edge as the fill. The context
    // holds its own reference to the pattern, so ours can be dropped right after.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, dark);
    cairo_set_line_width(cr, lw);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Mane ridges, eye and nostril.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    // Each row is one short line given as x1, y1, x2, y2, following the curve of the neck's back
    // edge. They are gathered into one path and stroked together in the dark outline colour.
    const double mane[][4] = {{62, 30, 70, 34}, {72, 42, 80, 44}, {78, 56, 86, 56}, {80, 70, 87, 70}, {80, 84, 86, 86}};
    for (const auto& m : mane) {
        cairo_move_to(cr, m[0], m[1]);
        cairo_line_to(cr, m[2], m[3]);
    }
    cairo_stroke(cr);
    circle(cr, 36, 44, 3.6);
    cairo_fill(cr);
    circle(cr, 13, 64, 2.2);
    cairo_fill(cr);
    cairo_move_to(cr, 30, 62);
    cairo_curve_to(cr, 36, 60, 40, 64, 42, 70);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Drawing order gives the depth: ground shadow, knights, then the piece in front of them. The
// layout is centred on x 130, half the sprite's width.
void knightsImage(Canvas& c) {
    cairo_t* cr = c.cr();
    // The two rivals face each other over a piece.
    cairo_save(cr);
    cairo_translate(cr, 130, 198);
    // The circle of radius 120 is flattened to about 19 high on each side of y 198. The plinths
    // end at 48 + 148 = 196, so the figures stand on the ellipse.
    cairo_scale(cr, 1, 0.16);
    circle(cr, 0, 0, 120);
    cairo_restore(cr);
    setColor(cr, Rgb{0, 0, 0}, 0.25);
    cairo_fill(cr);
    // The left knight is mirrored to face right. Its muzzle point lands at 8 + 92 = 100 and the
    // other's at 152 + 8 = 160, both 30 from the centre. The plinths leave a gap from x 102 to 158
    // for the piece.
    knight(c, 8, 48, 1.0, true, hex(0xF3E6C8), hex(0x4A2D1A));
    knight(c, 152, 48, 1.0, false, hex(0x7A4A2A), hex(0x2A170C));
    cairo_save(cr);
    cairo_translate(cr, 130, 150);
    cairo_rotate(cr, 0.2);
    // The callback places its context itself, with the full translate and rotate, and does not
    // lean on the transform just set on cr. Its (131, 153) is the piece's centre moved by (1, 3);
    // change both places together.
    c.shadow([&](cairo_t* m) {
        cairo_save(m);
        cairo_translate(m, 131, 153);
        cairo_rotate(m, 0.2);
        piecePath(m, -17, -17, 34, Edge::Out, Edge::In, Edge::Out, Edge::In);
        cairo_restore(m);
    }, 2, 0, 0, 0, 0, 0, 0.5);
    piecePath(cr, -17, -17, 34, Edge::Out, Edge::In, Edge::Out, Edge::In);
    fillVertical(cr, -25, 25, shade(brand, 0.2), shade(brand, -0.25));
    piecePath(cr, -17, -17, 34, Edge::Out, Edge::In, Edge::Out, Edge::In);
    setColor(cr, hex(0x4A1010));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Sparks of the contest above the piece.
    setColor(cr, hex(0xFFD34D));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    // Start and end points of three lines: one upright at x 130 and two that mirror each other
    // about it, 112 with 148 and 118 with 142.
    const double sparks[][4] = {{130, 92, 130, 106}, {112, 98, 118, 110}, {148, 98, 142, 110}};
    for (const auto& s : sparks) {
        cairo_move_to(cr, s[0], s[1]);
        cairo_line_to(cr, s[2], s[3]);
    }
    cairo_stroke(cr);
}

void notificationCircle(Canvas& c) {
    cairo_t* cr = c.cr();
    c.shadow([](cairo_t* m) { circle(m, 20, 21.5, 17); }, 1.5, 0, 0, 0, 0, 0, 0.5);
    circle(cr, 20, 20, 17);
    fillVertical(cr, 3, 37, hex(0xE8473A), hex(0xB8231C));
    // A 2.4 wide line at radius 16 covers 14.8 to 17.2, so the white ring hides the edge of the
    // red disc at 17.
    circle(cr, 20, 20, 16);
    setColor(cr, white);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void socialIcon(Canvas& c, bool trophy) {
    cairo_t* cr = c.cr();
    auto draw = [&](cairo_t* m) {
        if (trophy) iconTrophy(m, 13, 13.5, 24);
        else iconPerson(m, 13, 13.5, 24);
    };
    // The shadow is drawn opaque into a group and then painted once at 0.35, so overlapping shapes
    // in the icon do not come out darker. Pushing a group also saves the state and popping
    // restores it, so the shift by 1 does not reach the white icon.
    cairo_push_group(cr);
    setColor(cr, Rgb{0, 0, 0});
    cairo_translate(cr, 0, 1);
    draw(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.35);
    setColor(cr, white);
    draw(cr);
    if (!trophy) {
        // A small plus: a friend to challenge.
        setColor(cr, hex(0xFFE27A));
        // Both bars are centred on (20.3, 7.5). They go into one path and one fill, and the trophy
        // gets no such mark.
        cairo_rectangle(cr, 19, 3, 2.6, 9);
        cairo_rectangle(cr, 15.8, 6.2, 9, 2.6);
        cairo_fill(cr);
    }
}

void stack(Canvas& c) {
    cairo_t* cr = c.cr();
    // Two cards behind the preview; the preview covers (10, 10, 227, 227) of this picture.
    const struct { double cx, cy, angle; Rgb color; } cards[] = {
        {121, 127, -0.075, hex(0xE2D0AE)}, {126, 124, 0.05, hex(0xF1E5CC)}};
    // Each card casts its shadow just before it is drawn, so the second card's shadow falls on the
    // first. The cards turn about their own centres, by roughly -4 and 3 degrees.
    for (const auto& k : cards) {
        auto path = [&](cairo_t* m, double dy) {
            cairo_save(m);
            cairo_translate(m, k.cx, k.cy + dy);
            cairo_rotate(m, k.angle);
            roundedRect(m, -113, -113, 226, 226, 4);
            cairo_restore(m);
        };
        c.shadow([&](cairo_t* m) { path(m, 2); }, 2.5, 0, 0, 0, 0, 0, 0.45);
        path(cr, 0);
        setColor(cr, k.color);
        cairo_fill(cr);
        path(cr, 0);
        setColor(cr, hex(0xA8916C));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // The front card the preview lies on; it shows below a preview that is not square.
    c.shadow([](cairo_t* m) { cairo_rectangle(m, 8, 9, 231, 231); }, 2.5, 0, 0, 0, 0, 0, 0.5);
    // Running from 8 to 239, the card shows a border of 2 on each side of a square preview that
    // covers 10 to 237.
    cairo_rectangle(cr, 8, 8, 231, 231);
    fillVertical(cr, 8, 239, hex(0xFBF6EA), hex(0xEFE4CE));
    cairo_rectangle(cr, 8.5, 8.5, 230, 230);
    setColor(cr, hex(0xB8A27E));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void ribbon(Canvas& c) {
    cairo_t* cr = c.cr();
    // The band runs down-right across the tile's corner; its ends fold round the tile's edges.
    auto band = [](cairo_t* m) {
        cairo_move_to(m, 2, 0);
        cairo_line_to(m, 38, 0);
        cairo_line_to(m, 80, 42);
        cairo_line_to(m, 80, 78);
        cairo_close_path(m);
    };
    c.shadow(band, 1.5, 0, 1, 0, 0, 0, 0.5);
    band(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(20, 40, 40, 20);
    const Rgb r = brand;
    cairo_pattern_add_color_stop_rgb(p, 0, shade(r, -0.25).r, shade(r, -0.25).g, shade(r, -0.25).b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, shade(r, 0.12).r, shade(r, 0.12).g, shade(r, 0.12).b);
    cairo_pattern_add_color_stop_rgb(p, 1, shade(r, -0.2).r, shade(r, -0.2).g, shade(r, -0.2).b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Stitched borders.
    const double dash[] = {3, 2};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, white, 0.6);
    cairo_set_line_width(cr, 1);
    // The stitch lines start 5 in from each edge along the top, at x 7 and 33, and run parallel to
    // the edges.
    cairo_move_to(cr, 7, 0);
    cairo_line_to(cr, 80, 73);
    cairo_move_to(cr, 33, 0);
    cairo_line_to(cr, 80, 47);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Folds at the two ends, darker where the band turns under.
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, 38, 0);
    cairo_line_to(cr, 42, 4);
    cairo_line_to(cr, 6, 4);
    cairo_close_path(cr);
    cairo_move_to(cr, 80, 42);
    cairo_line_to(cr, 80, 78);
    cairo_line_to(cr, 76, 74);
    cairo_line_to(cr, 76, 38);
    cairo_close_path(cr);
    // The folds are strips 4 deep whose slanted sides lie on the band's edges. They come after the
    // stitching and cover its ends, so the stitches seem to go under with the cloth.
    setColor(cr, shade(brand, -0.5), 0.85);
    cairo_fill(cr);
}

void savedInfoIcons(Canvas& c) {
    cairo_t* cr = c.cr();
    // Each icon stands just left of the number the tile writes after it (at x 24, 90 and 160
    // of this picture), level with the numbers' line.
    const double cy = 18;
    // Draws the three icons with two colours, so that one routine serves both the shadow and the
    // visible pass. In the third icon the disc of 6.5 over the one of 8.2 leaves a ring 1.7 wide.
    auto icons = [&](cairo_t* m, Rgb color, Rgb face) {
        setColor(m, color);
        piecePath(m, 2, cy - 6, 13, Edge::Out, Edge::Out, Edge::In, Edge::Flat);
        cairo_fill(m);
        iconClock(m, 78, cy, 8.5, face, color);
        circle(m, 150, cy, 8.2);
        setColor(m, color);
        cairo_fill(m);
        circle(m, 150, cy, 6.5);
        setColor(m, face);
        cairo_fill(m);
        cairo_move_to(m, 150, cy);
        // With y pointing down, the angles from -90 to 180 degrees run clockwise from the top to
        // the left, which fills three quarters of the dial. The line from the centre to the arc's
        // start is added by cairo_arc.
        cairo_arc(m, 150, cy, 5.2, -M_PI / 2, M_PI);
        cairo_close_path(m);
        setColor(m, color);
        cairo_fill(m);
    };
    cairo_push_group(cr);
    cairo_translate(cr, 0, 1);
    // Black for both colours makes the shadow a solid silhouette; with a lighter face the dials
    // would leave holes in it. As a group it is then faded in one step.
    icons(cr, Rgb{0, 0, 0}, Rgb{0, 0, 0});
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.35);
    icons(cr, white, hex(0x8E6A4A));
}

// The body fills the sprite completely, so its size here has to match the 269 by 76 given in
// addHomeSprites.
void socialButtonBig(Canvas& c) { buttonBody(c, 0, 0, 269, 76, 14, brand); }

// The body is h - 3 high and the shadow ends 1 lower, inside the rows left free at the bottom.
void plate(Canvas& c, int h, Rgb base, bool saved) {
    cairo_t* cr = c.cr();
    c.shadow([&](cairo_t* m) { roundedRectCorners(m, 1, 1.5, 225, h - 3.5, 3, 3, 10, 10); }, 1.5, 0, 0, 0, 0, 0, 0.45);
    roundedRectCorners(cr, 1, 0, 225, h - 3, 3, 3, 10, 10);
    fillVerticalStops(cr, 0, h - 3, {{0, shade(base, 0.14)}, {0.5, base}, {1, shade(base, -0.16)}});
    if (saved) {
        // The darker panel starts at y 33 and takes h - 40, so h must be above 40 when saved is
        // set. At 72 it is 32 high and ends at 65, with 4 of the plate's body left below.
        roundedRect(cr, 6, 33, 215, h - 40, 6);
        setColor(cr, shade(base, -0.35), 0.45);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 4, 1, 219, 1);
    setColor(cr, white, 0.4);
    cairo_fill(cr);
    // Half-pixel coordinates put the 1 wide outline exactly on pixel rows and columns, which keeps
    // its straight parts sharp.
    roundedRectCorners(cr, 1.5, 0.5, 224, h - 4, 2.5, 2.5, 9.5, 9.5);
    setColor(cr, shade(base, -0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

// Appends to out and leaves existing entries alone. The drawing routines have their coordinates
// written in, so a new width or height here does not rescale a picture; the routine has to change
// with it.
void addHomeSprites(std::vector<Sprite>& out) {
    out.push_back({"logo_tarvo", 110, 90, [](Canvas& c) { drawTarvoSeal(c, 55, 44, 41); }});
    out.push_back({"logo_pm", 260, 120, [](Canvas& c) { drawPelmorMark(c, 4, 6, 252, 108, true); }});
    out.push_back({"pm_visual", 250, 197, pmVisual});
    out.push_back({"button_pelmor", 218, 50, newsletterButton});
    out.push_back({"fb_button_small", 120, 40, smallSocialButton});
    out.push_back({"puzzle_piece_without_text", 84, 84, pieceBadge});
    out.push_back({"button_start", 265, 150, startButton});
    out.push_back({"button_instellingen", 265, 64, [](Canvas& c) { menuButton(c, hex(0x8B5A34), true); }});
    out.push_back({"button_tarvo", 265, 64, [](Canvas& c) { menuButton(c, hex(0x6E4328), false); }});
    out.push_back({"button_back", 180, 48, backButton});
    out.push_back({"knights_image", 260, 210, knightsImage});
    out.push_back({"notification_circle", 40, 40, notificationCircle});
    out.push_back({"social_button_icon_guy", 26, 26, [](Canvas& c) { socialIcon(c, false); }});
    out.push_back({"social_button_icon_trophy", 26, 26, [](Canvas& c) { socialIcon(c, true); }});
    out.push_back({"stack", 250, 257, stack});
    out.push_back({"ribbon", 80, 80, ribbon});
    out.push_back({"saved_game_info_icons", 180, 30, savedInfoIcons});
    out.push_back({"social_button_big", 269, 76, socialButtonBig});
    const struct { const char* name; Rgb color; } plates[] = {
        {"brown", hex(0x8B5A34)}, {"green", hex(0x5E9E2F)}, {"yellow", hex(0xD99E16)},
        {"babyblue", hex(0x46A8DA)}, {"purple", hex(0x8253A7)}};
    for (const auto& p : plates) {
        // The lambda takes its own copy of the colour because it lives on in out, while the plates
        // array is gone once this function returns.
        const Rgb color = p.color;
        out.push_back({std::string("puzzle_bgshape_") + p.name, 227, 48,
                       [color](Canvas& c) { plate(c, 48, color, false); }});
    }
    for (const auto& p : plates) {
        // Green gets no saved variant, so the five colours give five plain plates and four saved
        // ones. The std::string makes this compare the text; comparing the raw pointers would not.
        if (std::string(p.name) == "green") continue;
        const Rgb color = p.color;
        out.push_back({std::string("puzzle_bgshape_") + p.name + "_saved_game", 227, 72,
                       [color](Canvas& c) { plate(c, 72, color, true); }});
    }
}

}  // namespace tools::mediagen_ui
