// The game screen's pieces: the tray and menu strips with their handles, the menu icons, the
// gather popup and completion panel, the game-start popups' buttons, switches and info icons.
#include "Canvas.h"
#include "Fonts.h"
#include "Paint.h"
#include "Scenery.h"
#include "Sprite.h"

#include <array>
#include <cmath>

namespace tools::mediagen_ui {

namespace {

using namespace palette;

// The two ends of the wood's colour range, shared by sideStrip and sideHandle so that a tab
// matches the strip it sticks out of.
const Rgb stripDark = hex(0x3A2416);
const Rgb stripLight = hex(0x6E4A2E);

// Painted from back to front: shadow, panel, clipped decoration, then the two outlines. The shadow
// gets no offset from the call; its rectangle is itself traced 3 lower than the panel, from 5 to
// 297 instead of 2 to 294, and so shows below the bottom edge.
void blockBackground(Canvas& c) {
    cairo_t* cr = c.cr();
    c.shadow([](cairo_t* m) { roundedRect(m, 3, 5, 518, 292, 16); }, 3, 0, 0, 0, 0, 0, 0.5);
    roundedRect(cr, 3, 2, 518, 292, 16);
    fillVerticalStops(cr, 2, 294, {{0, hex(0x8A3324)}, {0.5, hex(0x6E2619)}, {1, hex(0x4F1B12)}});
    // Faint pieces scattered over the panel give it the game's motif without competing with text.
    cairo_save(cr);
    // Filling the panel used up its path, so the same rectangle is traced again for the clip. The
    // clip holds in the pieces near the border and, above all, the cairo_paint below, which would
    // otherwise tint the whole sprite including its transparent margin.
    roundedRect(cr, 3, 2, 518, 292, 16);
    cairo_clip(cr);
    const double spots[][3] = {{430, 40, 34}, {478, 150, 26}, {160, 230, 30}, {300, 250, 22}, {40, 250, 28}, {380, 200, 18}};
    for (const auto& s : spots) {
        piecePath(cr, s[0], s[1], s[2], Edge::Out, Edge::In, Edge::Out, Edge::In);
        setColor(cr, white, 0.05);
        cairo_fill(cr);
    }
    // A warm glow centred across the panel (262 is half of 524) near its top, fading to nothing
    // 320 away from its centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(262, 40, 10, 262, 40, 320);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.7, 0.16);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.9, 0.7, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    roundedRect(cr, 9, 8, 506, 280, 11);
    setColor(cr, hex(0xF3D9A8), 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The half-pixel offsets put the 1-wide line exactly on whole pixels: centred on x = 3.5 it
    // covers 3 to 4, while centred on 3 it would smear over two columns at factor 1.
    roundedRect(cr, 3.5, 2.5, 517, 291, 15.5);
    setColor(cr, hex(0x2A0D08), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Three bands are stacked from the top: a soft darkening from 0 to 2, a dark line from 2 to 4 and
// a light line from 4 to 5.5. They are collected in a group and then painted through one
// horizontal mask, so all of them fade out together at both ends.
void trayShadow(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* mask = cairo_pattern_create_linear(0, 0, 80, 0);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0);
    // Only the mask's alpha counts. Over a width of 80 the stops 0.2 and 0.8 mean that the bands
    // fade in from 0 to 16 and out from 64 to 80.
    cairo_pattern_add_color_stop_rgba(mask, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_push_group(cr);
    cairo_rectangle(cr, 0, 2, 80, 2);
    setColor(cr, Rgb{0.05, 0.02, 0.01}, 0.6);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 4, 80, 1.5);
    setColor(cr, white, 0.2);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 0, 80, 2);
    cairo_pattern_t* soft = cairo_pattern_create_linear(0, 0, 0, 2);
    cairo_pattern_add_color_stop_rgba(soft, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(soft, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, soft);
    cairo_fill(cr);
    cairo_pattern_destroy(soft);
    // Makes the collected bands the source on the canvas itself; cairo_mask then lets them through
    // by the mask's alpha.
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

// The border-pieces toggle: a frame of four pieces around an empty middle.
void borderToggle(Canvas& c, bool on) {
    cairo_t* cr = c.cr();
    const Rgb fill = on ? hex(0xFFE07A) : hex(0xD8CFC3);
    const double alpha = on ? 1.0 : 0.85;
    auto frame = [](cairo_t* m) {
        // The outer square runs from 3 to 27 across and the inner one from 9.5 to 20.5, which
        // leaves a band 6.5 thick on each side.
        roundedRect(m, 3, 5, 24, 24, 4);
        roundedRect(m, 9.5, 11.5, 11, 11, 1.5);
    };
    // Canvas::shadow fills with the rule set on the mask's context, so the callback has to set
    // even-odd there as well. Both rectangles are traced the same way round, and the default
    // winding rule would fill the middle.
    c.shadow([&](cairo_t* m) { cairo_set_fill_rule(m, CAIRO_FILL_RULE_EVEN_ODD); frame(m); }, 1, 0, 1, 0, 0, 0, 0.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    frame(cr);
    setColor(cr, fill, alpha);
    cairo_fill_preserve(cr);
    setColor(cr, on ? hex(0x8A5A12) : hex(0x6F655A));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The fill rule stays on the context until it is changed, so it is put back for whatever draws
    // next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The joints between the four frame pieces.
    setColor(cr, on ? hex(0x8A5A12) : hex(0x6F655A), 0.9);
    cairo_set_line_width(cr, 1);
    // Each joint crosses the 6.5 band outward from a different corner of the inner square, in
    // pinwheel fashion. Every piece therefore owns one outer corner and is 17.5 long; the top one,
    // for example, runs from x = 9.5 to 27.
    const double joints[][4] = {{9.5, 5, 9.5, 11.5}, {20.5, 22.5, 20.5, 29}, {3, 22.5, 9.5, 22.5}, {20.5, 11.5, 27, 11.5}};
    for (const auto& j : joints) {
        cairo_move_to(cr, j[0], j[1]);
        cairo_line_to(cr, j[2], j[3]);
    }
    cairo_stroke(cr);
}

void cleanupIcon(Canvas& c) {
    cairo_t* cr = c.cr();
    // Pieces dropping into an open box.
    auto box = [](cairo_t* m) {
        cairo_move_to(m, 9, 24);
        cairo_line_to(m, 45, 24);
        cairo_line_to(m, 41, 41);
        cairo_line_to(m, 13, 41);
        cairo_close_path(m);
    };
    // The box's shadow goes down first and the box itself last, so the pieces lie over the shadow
    // and the box hides whatever part of them reaches below its rim.
    c.shadow(box, 1, 0, 1, 0, 0, 0, 0.5);
    const struct { double x, y, s, a; Rgb color; } pieces[] = {
        {12, 8, 11, -0.3, hex(0x65A233)}, {24, 2, 11, 0.25, hex(0x3A7AC4)}, {35, 9, 10, -0.1, hex(0xE0AA1D)}};
    for (const auto& p : pieces) {
        cairo_save(cr);
        // The origin moves to the piece's centre before the turn, so each piece rotates on the
        // spot. The first one, at (12, 8) with size 11, turns about (17.5, 13.5).
        cairo_translate(cr, p.x + p.s / 2, p.y + p.s / 2);
        cairo_rotate(cr, p.a);
        piecePath(cr, -p.s / 2, -p.s / 2, p.s, Edge::Out, Edge::In, Edge::Flat, Edge::Out);
        inked(cr, p.color, 1);
        cairo_restore(cr);
    }
    box(cr);
    fillVertical(cr, 24, 41, hex(0xF3E6C8), hex(0xD6BE92));
    box(cr);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Goes over the top edge once more in white, on top of the ink outline, so that the rim stands
    // out.
    cairo_move_to(cr, 9, 24);
    cairo_line_to(cr, 45, 24);
    setColor(cr, white, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 20, 33);
    cairo_line_to(cr, 34, 33);
    setColor(cr, hex(0xA88A5E));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The strip behind the tray or the menu: dark wood whose grain repeats every 64 pixels down,
// with a lit bevel on the edge that faces the board.
void sideStrip(Canvas& c, bool edgeOnLeft) {
    // fillPixels replaces every pixel of the canvas, so the wood must come before the shading that
    // is drawn through the context.
    c.fillPixels([](double x, double y, double& r, double& g, double& b) {
        const Rgb w = woodColor(x + 11, y, 57, 64, stripDark, stripLight, 32);
        r = w.r;
        g = w.g;
        b = w.b;
    });
    cairo_t* cr = c.cr();
    // The shading starts at the board's edge and runs 14 inwards: from 0 to 14 when that edge is
    // on the left, from 102 down to 88 when it is on the right. Past the gradient's end cairo
    // keeps using its last stop, which is transparent, so the whole strip can be filled.
    const double edge = edgeOnLeft ? 0 : 102;
    const double dir = edgeOnLeft ? 1 : -1;
    cairo_pattern_t* p = cairo_pattern_create_linear(edge, 0, edge + dir * 14, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, 0, 102, 64);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The bevel is two columns: the outermost is dark and the next one inwards is light, at x = 0
    // and 1 or at x = 101 and 100. Everything drawn over the wood is the same at every height, so
    // it leaves no seam where tiles meet.
    cairo_rectangle(cr, edgeOnLeft ? 1 : 100, 0, 1, 64);
    setColor(cr, hex(0xC89A66), 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, edgeOnLeft ? 0 : 101, 0, 1, 64);
    setColor(cr, Rgb{0.08, 0.04, 0.02}, 0.9);
    cairo_fill(cr);
}

void sliderArrow(Canvas& c) {
    cairo_t* cr = c.cr();
    auto arrow = [](cairo_t* m) {
        cairo_move_to(m, 5, 4);
        cairo_line_to(m, 18, 14);
        cairo_line_to(m, 5, 24);
    };
    // Canvas::shadow only fills, and the arrow is an open line, so the callback strokes it itself.
    // A new cairo context has opaque black as its source, which gives full coverage in the mask.
    // The preserved path is then filled by shadow, so the shadow also covers the triangle between
    // the arrow's arms.
    c.shadow([&](cairo_t* m) {
        arrow(m);
        cairo_set_line_width(m, 6);
        cairo_set_line_cap(m, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m);
    }, 1, 0, 1, 0, 0, 0, 0.6);
    arrow(cr);
    setColor(cr, cream);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A wooden tab that sticks out of a strip; `roundRight` puts the rounded side on the right.
void sideHandle(Canvas& c, int w, bool roundRight) {
    cairo_t* cr = c.cr();
    const double r = 20;
    // The tab is flush with the sprite on its flat side and keeps a margin of 4 on the rounded
    // side, above and below, for the shadow. With w = 70 and the round side on the right it spans
    // x = 0 to 66; with w = 80 and the round side on the left, 4 to 80.
    auto shape = [&](cairo_t* m) {
        if (roundRight) roundedRectCorners(m, 0, 4, w - 4, 100, 0, r, r, 0);
        else roundedRectCorners(m, 4, 4, w - 4, 100, r, 0, 0, r);
    };
    c.shadow(shape, 2, roundRight ? 1 : -1, 1, 0, 0, 0, 0.55);
    // Rendered at the canvas's own factor so that the grain has the same resolution as the sprite.
    // Inside this function the name `wood` hides the palette colour.
    auto wood = woodPanel(w, 108, c.factor(), 57, 64, stripDark, stripLight, 32);
    shape(cr);
    fillWith(cr, *wood);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    // Clipping used up the path, so the shape is traced once more to receive the light and dark
    // overlay.
    shape(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 104);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // The outline's flat side is pushed out of the sprite, to x = -1 or x = w + 1, so no line is
    // drawn where the tab meets its strip.
    if (roundRight) roundedRectCorners(cr, -1, 4.5, w - 4.5, 99, 0, r, r, 0);
    else roundedRectCorners(cr, 4.5, 4.5, w - 3.5, 99, r, 0, 0, r);
    setColor(cr, hex(0xC89A66), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Grip grooves on the far side from the arrow.
    const double gx = roundRight ? w - 16.0 : 14.0;
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, gx + i * 3.5, 80);
        cairo_line_to(cr, gx + i * 3.5, 92);
    }
    setColor(cr, Rgb{0.05, 0.02, 0.01}, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// A round, glossy menu badge on the dark strip.
void menuBadge(Canvas& c, double cx, double cy, double r, Rgb base) {
    cairo_t* cr = c.cr();
    c.shadow([&](cairo_t* m) { circle(m, cx, cy + 1.5, r); }, 1.5, 0, 0, 0, 0, 0, 0.6);
    circle(cr, cx, cy, r);
    fillVertical(cr, cy - r, cy + r, shade(base, 0.25), shade(base, -0.22));
    circle(cr, cx, cy, r - 1.25);
    setColor(cr, white, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    circle(cr, cx, cy, r - 2);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r, 0, cy);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    // The gloss is a circle shifted up by 0.55 r; the clip trims it to the inside of the ring. It
    // reaches down to cy + 0.3 r, but the gradient is already transparent at cy, so no lower edge
    // shows. With cy = 25 and r = 22 it ends at 31.6 and fades out at 25.
    cairo_arc(cr, cx, cy - r * 0.55, r * 0.85, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void homeButton(Canvas& c) {
    menuBadge(c, 24, 25, 22, brand);
    // iconHouse is given no colour, so the source is set before the call.
    setColor(c.cr(), white);
    iconHouse(c.cr(), 24, 24, 24);
}

void helpButton(Canvas& c) {
    menuBadge(c, 24, 23, 21, blue);
    cairo_t* cr = c.cr();
    setFont(cr, Font::SerifBold, 28);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "?", &e);
    // Centres the inked box of the glyph, not its advance, on the badge. If x_bearing were 2 and
    // width 12, the text would start at 24 - 2 - 6 = 16 and the ink would run from 18 to 30.
    // y_bearing is negative for ink above the baseline, so subtracting it moves the baseline down.
    cairo_move_to(cr, 24 - e.x_bearing - e.width / 2, 23 - e.y_bearing - e.height / 2);
    setColor(cr, white);
    cairo_show_text(cr, "?");
}

void centerButton(Canvas& c) {
    menuBadge(c, 24, 23, 21, green);
    cairo_t* cr = c.cr();
    setColor(cr, white);
    cairo_set_line_width(cr, 2.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Four arrows pointing in at a framed centre.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 24, 23);
        // One arrow pointing down from above is drawn four times, a quarter turn apart about the
        // badge's centre. Its tip stops 6.5 from the centre, and the square's edge lies 4 from it,
        // so a gap remains.
        cairo_rotate(cr, i * M_PI / 2);
        cairo_move_to(cr, 0, -13);
        cairo_line_to(cr, 0, -7);
        cairo_move_to(cr, -3, -9.5);
        cairo_line_to(cr, 0, -6.5);
        cairo_line_to(cr, 3, -9.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    roundedRect(cr, 20, 19, 8, 8, 1.5);
    cairo_fill(cr);
}

void hintButton(Canvas& c) {
    menuBadge(c, 29, 24, 22, hex(0xE3A21A));
    cairo_t* cr = c.cr();
    // A light bulb.
    setColor(cr, white);
    cairo_new_sub_path(cr);
    // Angles grow clockwise on screen, so the arc goes over the top of the bulb and leaves the
    // bottom open. It ends at about (35.9, 25); the two lines then narrow to the neck at y = 30,
    // and closing the path returns to the arc's start on the left.
    cairo_arc(cr, 29, 20, 8.5, M_PI * 0.8, M_PI * 2.2);
    cairo_line_to(cr, 33, 30);
    cairo_line_to(cr, 25, 30);
    cairo_close_path(cr);
    cairo_fill(cr);
    roundedRect(cr, 25, 31, 8, 2.4, 1);
    roundedRect(cr, 25.8, 34.2, 6.4, 2.4, 1);
    cairo_fill(cr);
    // A glint on the glass.
    cairo_arc(cr, 29, 20, 5.5, M_PI * 1.05, M_PI * 1.45);
    // The badge's own base colour, so the glint looks like a gap cut into the white glass.
    setColor(cr, hex(0xE3A21A));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Rays.
    setColor(cr, hex(0xFFE7A0));
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The rays mirror each other about x = 29 and lie at the badge's sides, which it reaches at 7
    // and 51; they are why this sprite is wider than the other badges.
    const double rays[][4] = {{3, 14, 7, 16}, {2, 25, 6, 25}, {55, 14, 51, 16}, {56, 25, 52, 25}};
    for (const auto& r : rays) {
        cairo_move_to(cr, r[0], r[1]);
        cairo_line_to(cr, r[2], r[3]);
    }
    cairo_stroke(cr);
}

// The figure is built from back to front, and later parts hide the ends of earlier ones: the dress
// covers the tops of the legs, the sleeves cover the shoulders, and the head covers the neck and
// the inner sides of the ribbons. Moving a step changes what is covered.
void girl(Canvas& c) {
    cairo_t* cr = c.cr();
    const Rgb skin = hex(0xF4C9A2), hair = hex(0x7A3E1D), dress = hex(0x5E9E2F);
    const double lw = 2;
    // Ground shadow.
    cairo_save(cr);
    cairo_translate(cr, 65, 249);
    // Flattens the circle of radius 34 into an ellipse about 7.5 high from its centre. Path points
    // are transformed as they are added, so the fill can come after the restore.
    cairo_scale(cr, 1, 0.22);
    circle(cr, 0, 0, 34);
    cairo_restore(cr);
    setColor(cr, Rgb{0, 0, 0}, 0.28);
    cairo_fill(cr);
    // Legs and shoes.
    roundedRect(cr, 50, 186, 11, 56, 5);
    inked(cr, skin, lw);
    roundedRect(cr, 69, 186, 11, 56, 5);
    inked(cr, skin, lw);
    roundedRect(cr, 44, 238, 19, 10, 5);
    inked(cr, hex(0xB5412B), lw);
    roundedRect(cr, 67, 238, 19, 10, 5);
    inked(cr, hex(0xB5412B), lw);
    // Arms raised in joy.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto arm = [&](double x0, double y0, double x1, double y1, double x2, double y2) {
        // The same curve is stroked twice, first 12 + 2 * 2 = 16 wide in ink and then 12 wide in
        // skin colour, which leaves an outline of 2 on either side. The preserved path must stay
        // untouched between the two strokes.
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x1, y1, x1, y1, x2, y2);
        setColor(cr, ink);
        cairo_set_line_width(cr, 12 + 2 * lw);
        cairo_stroke_preserve(cr);
        setColor(cr, skin);
        cairo_set_line_width(cr, 12);
        cairo_stroke(cr);
    };
    arm(48, 112, 26, 96, 22, 52);
    arm(82, 112, 104, 96, 108, 60);
    circle(cr, 22, 50, 7.5);
    inked(cr, skin, lw);
    circle(cr, 108, 58, 7.5);
    inked(cr, skin, lw);
    // Dress with a white collar and a belt.
    cairo_move_to(cr, 47, 102);
    cairo_curve_to(cr, 55, 98, 75, 98, 83, 102);
    cairo_line_to(cr, 88, 128);
    cairo_line_to(cr, 104, 196);
    cairo_curve_to(cr, 80, 204, 50, 204, 26, 196);
    cairo_line_to(cr, 42, 128);
    cairo_close_path(cr);
    inked(cr, dress, lw);
    cairo_save(cr);
    cairo_move_to(cr, 26, 196);
    // Follows the dress's bottom curve in the opposite direction, with its control points swapped,
    // so the hem band fits the edge exactly; its upper edge runs back 8 higher at the sides.
    cairo_curve_to(cr, 50, 204, 80, 204, 104, 196);
    cairo_line_to(cr, 102, 188);
    cairo_curve_to(cr, 80, 195, 50, 195, 28, 188);
    cairo_close_path(cr);
    setColor(cr, shade(dress, -0.25));
    cairo_fill(cr);
    cairo_restore(cr);
    // Short sleeves.
    circle(cr, 45, 110, 9);
    inked(cr, shade(dress, 0.1), lw);
    circle(cr, 85, 110, 9);
    inked(cr, shade(dress, 0.1), lw);
    roundedRect(cr, 41, 132, 48, 7, 3);
    inked(cr, hex(0xF6D04D), 1.5);
    cairo_move_to(cr, 52, 100);
    cairo_line_to(cr, 65, 112);
    cairo_line_to(cr, 78, 100);
    cairo_close_path(cr);
    inked(cr, white, 1.5);
    // Dots on the dress.
    setColor(cr, white, 0.8);
    const double dots[][2] = {{56, 152}, {74, 150}, {48, 172}, {66, 170}, {84, 172}, {58, 188}, {78, 188}};
    for (const auto& d : dots) {
        circle(cr, d[0], d[1], 2.2);
        cairo_fill(cr);
    }
    // Neck and head.
    roundedRect(cr, 59, 88, 12, 14, 4);
    inked(cr, skin, lw);
    // Pigtails with ribbons.
    circle(cr, 35, 66, 11);
    inked(cr, hair, lw);
    circle(cr, 95, 66, 11);
    inked(cr, hair, lw);
    // Each bow is two triangles that meet at (rx, 62), inked as one path. The two values of rx lie
    // 22 to either side of the face's centre at x = 65.
    for (double rx : {43.0, 87.0}) {
        cairo_move_to(cr, rx, 62);
        cairo_line_to(cr, rx - 6, 54);
        cairo_line_to(cr, rx + 6, 54);
        cairo_close_path(cr);
        cairo_move_to(cr, rx, 62);
        cairo_line_to(cr, rx - 6, 70);
        cairo_line_to(cr, rx + 6, 70);
        cairo_close_path(cr);
        inked(cr, hex(0xD9443A), 1.5);
    }
    circle(cr, 65, 66, 25);
    inked(cr, skin, lw);
    // Hair cap with a fringe.
    cairo_move_to(cr, 40, 66);
    cairo_curve_to(cr, 38, 40, 56, 34, 66, 36);
    cairo_curve_to(cr, 80, 36, 92, 44, 90, 66);
    cairo_curve_to(cr, 84, 56, 76, 52, 70, 50);
    cairo_curve_to(cr, 66, 56, 56, 58, 48, 56);
    cairo_curve_to(cr, 44, 58, 42, 62, 40, 66);
    cairo_close_path(cr);
    inked(cr, hair, lw);
    cairo_move_to(cr, 52, 44);
    cairo_curve_to(cr, 58, 39, 66, 38, 72, 40);
    setColor(cr, shade(hair, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Happy closed eyes, rosy cheeks, open smile.
    setColor(cr, ink);
    cairo_set_line_width(cr, 2.2);
    // On screen 1.5 pi points up, so these arcs run over the top of their circles and read as
    // closed, smiling eyes.
    cairo_arc(cr, 56, 69, 4, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
    cairo_arc(cr, 74, 69, 4, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
    circle(cr, 51, 76, 4);
    circle(cr, 79, 76, 4);
    setColor(cr, hex(0xF08C8C), 0.6);
    cairo_fill(cr);
    cairo_move_to(cr, 58, 77);
    cairo_curve_to(cr, 60, 86, 70, 86, 72, 77);
    cairo_close_path(cr);
    inked(cr, hex(0xC2413A), 1.6);
    // The finished puzzle's last piece, held up high, with sparkles.
    cairo_save(cr);
    cairo_translate(cr, 22, 30);
    // The piece is traced around the origin, so it tilts about its own centre, some 20 degrees to
    // the left, just above the raised hand at (22, 50).
    cairo_rotate(cr, -0.35);
    piecePath(cr, -12, -12, 24, Edge::Out, Edge::Out, Edge::In, Edge::In);
    inked(cr, hex(0xF6C333), lw);
    cairo_restore(cr);
    setColor(cr, hex(0xFFE27A));
    for (const auto& s : {std::array<double, 3>{48, 20, 5}, std::array<double, 3>{6, 58, 4}, std::array<double, 3>{116, 28, 5}}) {
        // A star of eight points: four tips at the full size and four notches at 0.3 of it on the
        // diagonals. For {48, 20, 5} the top tip is (48, 15) and the next notch (49.5, 18.5).
        cairo_move_to(cr, s[0], s[1] - s[2]);
        cairo_line_to(cr, s[0] + s[2] * 0.3, s[1] - s[2] * 0.3);
        cairo_line_to(cr, s[0] + s[2], s[1]);
        cairo_line_to(cr, s[0] + s[2] * 0.3, s[1] + s[2] * 0.3);
        cairo_line_to(cr, s[0], s[1] + s[2]);
        cairo_line_to(cr, s[0] - s[2] * 0.3, s[1] + s[2] * 0.3);
        cairo_line_to(cr, s[0] - s[2], s[1]);
        cairo_line_to(cr, s[0] - s[2] * 0.3, s[1] - s[2] * 0.3);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

// The wide action buttons of the popups and the completion panel; the left part holds the
// label the game writes on it, the right end an icon.
void actionButton(Canvas& c, Rgb base, bool trash) {
    buttonBody(c, 0, 0, 260, 70, 14, base);
    cairo_t* cr = c.cr();
    // The icon's disc spans x = 207 to 245, so a label has to end before 207.
    const double cx = 226, cy = 33;
    circle(cr, cx, cy, 19);
    setColor(cr, shade(base, -0.3));
    cairo_fill(cr);
    circle(cr, cx, cy, 19);
    setColor(cr, white, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (trash) {
        iconTrash(cr, cx, cy, 22, white);
    } else {
        setColor(cr, white);
        cairo_move_to(cr, cx - 6, cy - 10);
        cairo_line_to(cr, cx + 10, cy);
        cairo_line_to(cr, cx - 6, cy + 10);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, 3);
        // The triangle is stroked as well as filled: the round joins soften its corners and
        // enlarge it by 1.5 all round. The stroke keeps the path for the fill.
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
}

void infoPiece(Canvas& c) {
    cairo_t* cr = c.cr();
    c.shadow([](cairo_t* m) { piecePath(m, 6, 8, 19, Edge::Out, Edge::Out, Edge::In, Edge::Flat); }, 1, 0, 1, 0, 0, 0, 0.35);
    // The outline is traced for the shadow, the fill and the stroke in turn, since each uses up
    // its path. All three calls need the same arguments, or the parts no longer line up.
    piecePath(cr, 6, 8, 19, Edge::Out, Edge::Out, Edge::In, Edge::Flat);
    fillVertical(cr, 3, 28, shade(wood, 0.2), shade(wood, -0.2));
    piecePath(cr, 6, 8, 19, Edge::Out, Edge::Out, Edge::In, Edge::Flat);
    setColor(cr, shade(wood, -0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void infoTime(Canvas& c) {
    c.shadow([](cairo_t* m) { circle(m, 16, 17, 13.5); }, 1, 0, 1, 0, 0, 0, 0.35);
    iconClock(c.cr(), 16, 16, 13.5, hex(0xFBF6EC), wood);
}

void infoProgress(Canvas& c) {
    cairo_t* cr = c.cr();
    c.shadow([](cairo_t* m) { circle(m, 16, 17, 13.5); }, 1, 0, 1, 0, 0, 0, 0.35);
    circle(cr, 16, 16, 13.5);
    setColor(cr, wood);
    cairo_fill(cr);
    circle(cr, 16, 16, 11);
    setColor(cr, hex(0xFBF6EC));
    cairo_fill(cr);
    cairo_move_to(cr, 16, 16);
    // Starting from the centre, the arc first adds a line to twelve o'clock and then sweeps
    // clockwise to nine o'clock; closing the path completes a wedge of three quarters. The share
    // is fixed, as this is only a symbol.
    cairo_arc(cr, 16, 16, 9, -M_PI / 2, M_PI);
    cairo_close_path(cr);
    setColor(cr, green);
    cairo_fill(cr);
}

void settingSwitch(Canvas& c, bool on) {
    cairo_t* cr = c.cr();
    const Rgb track = on ? green : hex(0xA89C8E);
    c.shadow([](cairo_t* m) { roundedRect(m, 2, 5, 146, 42, 21); }, 1.5, 0, 0, 0, 0, 0, 0.45);
    roundedRect(cr, 2, 3, 146, 42, 21);
    fillVertical(cr, 3, 45, shade(track, -0.25), shade(track, 0.15));
    roundedRect(cr, 2.5, 3.5, 145, 41, 20.5);
    setColor(cr, shade(track, -0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    setColor(cr, white, 0.95);
    // The mark sits in the half that the knob leaves free: the check at 48 while the knob is at
    // 125, the cross at 104 while it is at 25.
    if (on) iconCheck(cr, 48, 24, 20, 4);
    else iconCross(cr, 104, 24, 14, 4);
    const double kx = on ? 125 : 25;
    // Comes after the track and the mark so that the knob's shadow falls on them. The knob, 18 in
    // radius, keeps 5 to the track's end in both positions: 125 + 18 = 143 of 148, and 25 - 18 = 7
    // from 2.
    c.shadow([&](cairo_t* m) { circle(m, kx, 25.5, 18); }, 1.5, 0, 0, 0, 0, 0, 0.5);
    circle(cr, kx, 24, 18);
    fillVertical(cr, 6, 42, white, hex(0xDCD4C8));
    circle(cr, kx, 24, 17.5);
    setColor(cr, hex(0x9A8E80));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

// Appends to `out` and leaves existing entries alone. The sizes are logical pixels and the drawing
// functions have matching coordinates written into them, so a size changed here needs the same
// change in its function. Functions that serve two sprites are wrapped in lambdas which fix their
// extra arguments.
void addGameSprites(std::vector<Sprite>& out) {
    out.push_back({"puzzel_block_bg", 524, 300, blockBackground});
    out.push_back({"tray_shadow", 80, 8, trayShadow});
    out.push_back({"border_on", 30, 34, [](Canvas& c) { borderToggle(c, true); }});
    out.push_back({"border_off", 30, 34, [](Canvas& c) { borderToggle(c, false); }});
    out.push_back({"cleanup_icon", 54, 44, cleanupIcon});
    out.push_back({"side_menu_bg_tile_tray", 102, 64, [](Canvas& c) { sideStrip(c, true); }});
    out.push_back({"slider_menu_arrow", 22, 28, sliderArrow});
    // The width is given twice, as the sprite's size and as sideHandle's argument; they must
    // agree, or the tab's flat or rounded side no longer meets the sprite's edge as intended.
    out.push_back({"puzzle_tray_side_menu_btn", 80, 108, [](Canvas& c) { sideHandle(c, 80, false); }});
    out.push_back({"puzzle_side_menu_btn", 70, 108, [](Canvas& c) { sideHandle(c, 70, true); }});
    out.push_back({"side_menu_bg_tile", 102, 64, [](Canvas& c) { sideStrip(c, false); }});
    out.push_back({"puzzle_menu_home_logo_btn", 48, 54, homeButton});
    out.push_back({"puzzle_menu_hint_btn", 58, 50, hintButton});
    out.push_back({"puzzle_menu_center_btn", 48, 48, centerButton});
    out.push_back({"puzzle_menu_help_btn", 48, 48, helpButton});
    out.push_back({"winpage_girl", 130, 255, girl});
    out.push_back({"button_buy", 260, 70, [](Canvas& c) { actionButton(c, hex(0x5E9E2F), false); }});
    out.push_back({"button_delete", 260, 70, [](Canvas& c) { actionButton(c, hex(0xB5412B), true); }});
    out.push_back({"save_game_info_icon_piece", 32, 32, infoPiece});
    out.push_back({"save_game_info_icon_time", 32, 32, infoTime});
    out.push_back({"save_game_info_icon_progress", 32, 32, infoProgress});
    out.push_back({"setting_button_on", 150, 50, [](Canvas& c) { settingSwitch(c, true); }});
    out.push_back({"setting_button_off", 150, 50, [](Canvas& c) { settingSwitch(c, false); }});
}

}  // namespace tools::mediagen_ui
