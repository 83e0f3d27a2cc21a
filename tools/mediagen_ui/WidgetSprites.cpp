// The shared widgets: popup background and close image, title tabs, piece-count and check-box
// buttons, the patterned panel's tiles and mask, and the corner shade.
#include "Canvas.h"
#include "Paint.h"
#include "Sprite.h"

#include <cmath>

namespace tools::mediagen_ui {

namespace {

using namespace palette;

void closeButton(Canvas& c) {
    cairo_t* cr = c.cr();
    c.shadow([](cairo_t* m) { circle(m, 23, 24, 20); }, 1.5, 0, 0, 0, 0, 0, 0.45);
    circle(c.cr(), 23, 22, 20);
    fillVertical(cr, 2, 42, shade(brand, 0.2), shade(brand, -0.25));
    // The ring's outer edge is 18.25 + 1.25 = 19.5, half a pixel inside the red disc of radius 20,
    // so a thin red rim remains around the white.
    circle(cr, 23, 22, 18.25);
    setColor(cr, white);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    setColor(cr, white);
    iconCross(cr, 23, 22, 13, 3.6);
}

// The popup's nine-slice: the grid is (14, 14, 61, 61), so the rim and the rounded corners stay
// within 14 pixels of the edges and the middle is one flat colour.
void nineSlice(Canvas& c, Rgb fill, double fillAlpha, Rgb rim, Rgb highlight, double highlightAlpha) {
    cairo_t* cr = c.cr();
    c.shadow([](cairo_t* m) { roundedRect(m, 1, 2.5, 87, 85, 11); }, 2, 0, 0, 0, 0, 0, 0.35);
    roundedRect(cr, 1, 1, 87, 85, 11);
    setColor(cr, fill, fillAlpha);
    cairo_fill(cr);
    // The strokes sit side by side: the rim, 2 wide and centred on 2, covers 1 to 3, and the
    // highlight, 1 wide and centred on 3.5, covers 3 to 4. Both stay far inside the 14-pixel
    // border.
    roundedRect(cr, 2, 2, 85, 83, 10);
    setColor(cr, rim);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, 3.5, 3.5, 82, 80, 8.5);
    setColor(cr, highlight, highlightAlpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Has to come last, as it works on the finished picture. 14 + 61 + 14 makes up the full 89
    // pixels, so a new sprite size needs a new grid here too.
    c.normalizeNineSlice(14, 14, 61, 61);
}

// Both states share the same disc and ring, so switching between them changes nothing but the
// green dot.
void checkbox(Canvas& c, bool on) {
    cairo_t* cr = c.cr();
    c.shadow([](cairo_t* m) { circle(m, 15, 16, 12.5); }, 1.2, 0, 0, 0, 0, 0, 0.35);
    circle(cr, 15, 15, 12.5);
    // Darker at the top and white at the bottom, the reverse of the raised buttons, so the disc
    // looks hollow.
    fillVertical(cr, 2.5, 27.5, hex(0xECE6DC), white);
    circle(cr, 15, 15, 11.75);
    setColor(cr, hex(0x8A7560));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    if (on) {
        circle(cr, 15, 15, 7);
        fillVertical(cr, 8, 22, shade(green, 0.25), shade(green, -0.2));
        // The highlight sits up and to the left of the dot's centre, in keeping with light from
        // above.
        circle(cr, 13.2, 12.8, 2.4);
        setColor(cr, white, 0.55);
        cairo_fill(cr);
    }
}

void piecesButton(Canvas& c, Rgb base) {
    buttonBody(c, 0, 0, 80, 60, 10, base);
}

// Only a frame and a check badge, with the middle left transparent so that what lies beneath shows
// through. The frame, 2 wide and centred 1 pixel in, covers 0 to 76 and 0 to 54, the exact size of
// the sprite; a wider line would be cut off.
void piecesOverlay(Canvas& c) {
    cairo_t* cr = c.cr();
    roundedRect(cr, 1, 1, 74, 52, 8);
    setColor(cr, white, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    c.shadow([](cairo_t* m) { circle(m, 65, 11.5, 8); }, 1, 0, 0, 0, 0, 0, 0.4);
    // Painted after the frame, since the badge covers its upper right corner.
    circle(cr, 65, 10.5, 8);
    fillVertical(cr, 2.5, 18.5, shade(green, 0.3), shade(green, -0.15));
    circle(cr, 65, 10.5, 8);
    setColor(cr, white);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    iconCheck(cr, 65, 10.8, 8.5, 2.2);
}

// Layers from the bottom up: shadow, face, dark rim, stitching, gloss. Everything but the shadow
// derives from `base`, so a new colour needs no other change here.
void tab(Canvas& c, Rgb base) {
    cairo_t* cr = c.cr();
    c.shadow([](cairo_t* m) { roundedRect(m, 2, 3, 276, 51, 10); }, 2, 0, 0, 0, 0, 0, 0.45);
    roundedRect(cr, 2, 1, 276, 51, 10);
    fillVerticalStops(cr, 1, 52, {{0, shade(base, 0.18)}, {0.55, base}, {1, shade(base, -0.2)}});
    roundedRect(cr, 2.5, 1.5, 275, 50, 9.5);
    setColor(cr, shade(base, -0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Stitching just inside the rim.
    roundedRect(cr, 6, 5, 268, 43, 7);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, shade(base, 0.55), 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Ends the dashes, which would otherwise carry over to any later stroke on this context.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A gloss over the upper part. Its white fades to nothing at y 24, the rectangle's own lower
    // edge (2 + 22), so no line shows where it stops.
    roundedRect(cr, 3, 2, 274, 22, 9);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 24);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// A diamond lattice through the tile's edge midpoints; drawn with its eight neighbours so the
// strokes that cross an edge continue exactly in the next tile.
void diamondTile(Canvas& c, Rgb base, Rgb line, Rgb dot, double lineAlpha) {
    cairo_t* cr = c.cr();
    const double s = 32;
    cairo_rectangle(cr, 0, 0, s, s);
    setColor(cr, base);
    cairo_fill(cr);
    // Strokes and dots reach past the tile's edge, and the canvas cuts them off. The copy from the
    // neighbouring cell supplies the missing half on the opposite side, which is what makes the
    // tile repeat without a seam.
    for (int oy = -1; oy <= 1; ++oy) {
        for (int ox = -1; ox <= 1; ++ox) {
            const double x = ox * s, y = oy * s;
            cairo_move_to(cr, x, y + s / 2);
            cairo_line_to(cr, x + s / 2, y);
            cairo_line_to(cr, x + s, y + s / 2);
            cairo_line_to(cr, x + s / 2, y + s);
            cairo_close_path(cr);
            setColor(cr, line, lineAlpha);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            circle(cr, x + s / 2, y + s / 2, 1.6);
            // Only the cell's upper left corner gets a dot, because the other three corners belong
            // to neighbouring cells. Drawing all four would lay translucent dots on top of each
            // other and darken them.
            circle(cr, x, y, 1.6);
            setColor(cr, dot, lineAlpha);
            cairo_fill(cr);
        }
    }
}

// The corner radius equals the 6-pixel border of the grid (6 + 38 + 6 = 50), so the rounding lies
// wholly in the corner cells and the stretched parts stay solid.
void maskRoundedCorner(Canvas& c) {
    roundedRect(c.cr(), 0, 0, 50, 50, 6);
    setColor(c.cr(), white);
    cairo_fill(c.cr());
    c.normalizeNineSlice(6, 6, 38, 38);
}

// A quarter circle of shade centred on the top left corner. The opacity falls off in a curve, to
// 0.18 halfway where a straight fade would have 0.275, so its end is hard to see. It reaches 0 at
// radius 240, and beyond that the last, transparent stop carries on to the far corner.
void vignette(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 240);
    const double stops[][2] = {{0, 0.55}, {0.25, 0.38}, {0.5, 0.18}, {0.75, 0.05}, {1, 0}};
    for (const auto& s : stops) cairo_pattern_add_color_stop_rgba(p, s[0], 0.08, 0.04, 0.02, s[1]);
    cairo_rectangle(cr, 0, 0, 240, 240);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void addWidgetSprites(std::vector<Sprite>& out) {
    const Rgb tabRed = mix(brand, rust, 0.35);
    out.push_back({"close_button", 46, 46, closeButton});
    out.push_back({"greyBackground9", 89, 89, [](Canvas& c) {
                       nineSlice(c, hex(0xF1EDE6), 1, hex(0xB9AC9A), white, 0.9);
                   }});
    out.push_back({"blackBackground9", 89, 89, [](Canvas& c) {
                       nineSlice(c, hex(0x1C1510), 0.93, hex(0x060403), white, 0.14);
                   }});
    out.push_back({"checkbox_on", 30, 30, [](Canvas& c) { checkbox(c, true); }});
    out.push_back({"checkbox_off", 30, 30, [](Canvas& c) { checkbox(c, false); }});
    out.push_back({"pieces_button_unselected", 80, 60, [](Canvas& c) { piecesButton(c, hex(0x8C6A4F)); }});
    out.push_back({"pieces_button_selected", 80, 60, [](Canvas& c) { piecesButton(c, hex(0xD0532A)); }});
    out.push_back({"pieces_button_selected_overlay", 76, 54, piecesOverlay});
    // tabRed is captured by value because the drawing runs long after this function has returned.
    out.push_back({"tabje_text", 280, 56, [tabRed](Canvas& c) { tab(c, tabRed); }});
    out.push_back({"tabje_text_green", 280, 56, [](Canvas& c) { tab(c, green); }});
    out.push_back({"tabje_text_blue", 280, 56, [](Canvas& c) { tab(c, blue); }});
    out.push_back({"tabje_text_purple", 280, 56, [](Canvas& c) { tab(c, purple); }});
    // The pattern tiles must keep a size of 32 x 32, the cell size fixed inside diamondTile.
    out.push_back({"white_diamond_pattern", 32, 32, [](Canvas& c) {
                       diamondTile(c, hex(0xFBF8F2), hex(0xD9CCB6), hex(0xCDBDA3), 0.8);
                   }});
    out.push_back({"brown_diamond_pattern", 32, 32, [](Canvas& c) {
                       diamondTile(c, hex(0x6E4427), hex(0x8E613C), hex(0x9A6B44), 0.9);
                   }});
    out.push_back({"mask_rounded_corner", 50, 50, maskRoundedCorner});
    out.push_back({"vignette_tl", 240, 240, vignette});
}

}  // namespace tools::mediagen_ui
