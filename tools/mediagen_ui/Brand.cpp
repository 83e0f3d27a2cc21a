/*
 * Draws the two brand marks and supplies the jigsaw outlines used for piece grids. The marks size
 * themselves from the box or radius they are given, so they can be drawn at any scale. They are
 * built up from back to front, with each shadow put down before the shape that covers it.
 * gridPiecePath only adds an outline to the current path, and drawPieceGrid gathers all of a
 * grid's pieces that way before it strokes them.
 */
#include "Brand.h"

#include "Canvas.h"
#include "Fonts.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace tools::mediagen_ui {

using namespace palette;

void drawPelmorMark(Canvas& c, double x, double y, double w, double h, bool tagline) {
    cairo_t* cr = c.cr();
    const char* word = "PelMor";
    // Fit the word to the box, leaving room for the tagline below it.
    setFont(cr, Font::SerifBoldItalic, 100);
    cairo_text_extents_t e;
    cairo_text_extents(cr, word, &e);
    // The word, the gap and the tagline stacked and centred; the emblem overhangs the word's
    // top-left corner, so the word leaves room for it.
    const double tagH = tagline ? h * 0.13 : 0, gap = tagline ? h * 0.1 : 0;
    const double textH = h * 0.84 - tagH - gap;
    // Text grows in step with its font size, so the measurement at size 100 gives the answer by
    // proportion, and the tighter limit wins. A word measuring 300 x 70 in a 200 x 100 box without
    // a tagline could be 57 by width or 120 by height, so it is set at 57.
    const double size = std::min(100 * (w * 0.86) / e.width, 100 * textH / e.height);
    setFont(cr, Font::SerifBoldItalic, size);
    // Measured again because the positions below need the extents at the final size.
    cairo_text_extents(cr, word, &e);
    const double blockH = e.height + gap + tagH;
    // Subtracting the bearings places the visible ink, not the text origin. The vertical bearing
    // is negative for letters above the baseline, so this moves the baseline down.
    const double tx = x + (w - e.width) / 2 - e.x_bearing + size * 0.05;
    const double ty = y + (h - blockH) / 2 + h * 0.05 - e.y_bearing;
    // Takes the context as a parameter and sets the face and size on it, since the shadow draws
    // through a context of its own.
    auto wordPath = [&](cairo_t* m) {
        cairo_set_font_face(m, Fonts::get().face(Font::SerifBoldItalic));
        cairo_set_font_size(m, size);
        cairo_move_to(m, tx, ty);
        cairo_text_path(m, word);
    };
    const double outline = size * 0.09;
    c.shadow([&](cairo_t* m) {
        wordPath(m);
        cairo_set_line_width(m, outline * 2);
        cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(m);
    }, size * 0.05, size * 0.02, size * 0.05, 0, 0, 0, 0.55);
    // The layers share one path, so each stroke must preserve it. The wide dark stroke goes first,
    // the narrower brand one covers its middle, and the fill hides the inner half of both.
    wordPath(cr);
    setColor(cr, woodDark);
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, brand);
    cairo_set_line_width(cr, outline * 0.9);
    cairo_stroke_preserve(cr);
    fillVertical(cr, ty + e.y_bearing, ty + e.y_bearing + e.height, hex(0xFFFBEF), hex(0xF2DDB0));

    // The emblem: a small piece resting on the word's first letter.
    const double ps = size * 0.32;
    // The lower limits keep the emblem near the box's own corner when the word starts close to the
    // edge.
    const double px = std::max(x + ps * 0.2, tx + e.x_bearing - ps * 0.3);
    const double py = std::max(y + ps * 0.25, ty + e.y_bearing - ps * 0.5);
    cairo_save(cr);
    cairo_translate(cr, px + ps / 2, py + ps / 2);
    cairo_rotate(cr, -0.35);
    c.shadow([&](cairo_t* m) {
        cairo_save(m);
        // The move and turn are repeated here so the shadow's path doesn't depend on those just
        // set on `cr`; the extra offset pushes it down and to the right.
        cairo_translate(m, px + ps / 2 + size * 0.02, py + ps / 2 + size * 0.04);
        cairo_rotate(m, -0.35);
        piecePath(m, -ps / 2, -ps / 2, ps, Edge::Out, Edge::Out, Edge::In, Edge::Out);
        cairo_restore(m);
    }, size * 0.03, 0, 0, 0, 0, 0, 0.5);
    piecePath(cr, -ps / 2, -ps / 2, ps, Edge::Out, Edge::Out, Edge::In, Edge::Out);
    fillVertical(cr, -ps, ps, hex(0xF0C53C), hex(0xD9901A));
    piecePath(cr, -ps / 2, -ps / 2, ps, Edge::Out, Edge::Out, Edge::In, Edge::Out);
    setColor(cr, woodDark);
    cairo_set_line_width(cr, size * 0.035);
    cairo_stroke(cr);
    cairo_restore(cr);

    if (tagline) {
        const char* tag = "JIGSAW PUZZLES";
        const double tagSize = tagH;
        setFont(cr, Font::SansBold, tagSize);
        const double spacing = tagSize * 0.22;
        // Cairo's simple text calls have no letter spacing, so the line is measured and drawn one
        // letter at a time.
        double width = 0;
        for (const char* p = tag; *p; ++p) {
            const char s[2] = {*p, 0};
            width += textWidth(cr, s) + spacing;
        }
        // The last letter has no gap after it; leaving it in would push the line off centre.
        width -= spacing;
        const double ly = ty + e.y_bearing + e.height + gap + tagSize * 0.85;
        double lx = x + (w - width) / 2;
        // Rules either side of the tagline.
        setColor(cr, woodDark, 0.85);
        // The rules run from a tenth of the box's width in on each side up to 0.6 of the letter
        // size from the text, so they shorten as the text widens.
        roundedRect(cr, x + w * 0.1, ly - tagSize * 0.45, lx - (x + w * 0.1) - tagSize * 0.6, tagSize * 0.16, tagSize * 0.08);
        roundedRect(cr, lx + width + tagSize * 0.6, ly - tagSize * 0.45, x + w * 0.9 - (lx + width + tagSize * 0.6), tagSize * 0.16, tagSize * 0.08);
        cairo_fill(cr);
        // Steps by the same amounts as the measuring loop. All letters are gathered into one path,
        // so the outline is stroked for the whole line first and no letter's outline covers its
        // neighbour's fill.
        for (const char* p = tag; *p; ++p) {
            const char s[2] = {*p, 0};
            cairo_move_to(cr, lx, ly);
            cairo_text_path(cr, s);
            lx += textWidth(cr, s) + spacing;
        }
        setColor(cr, woodDark);
        cairo_set_line_width(cr, tagSize * 0.3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        setColor(cr, hex(0xFFF3D6));
        cairo_fill(cr);
    }
}

// Every length is a fraction of `r`, so the seal keeps its proportions at any size.
void drawTarvoSeal(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    const Rgb seal = hex(0x2F5E4A);
    c.shadow([&](cairo_t* m) { circle(m, cx, cy + r * 0.05, r); }, r * 0.06, 0, 0, 0, 0, 0, 0.5);
    circle(cr, cx, cy, r);
    fillVertical(cr, cy - r, cy + r, shade(seal, 0.2), shade(seal, -0.25));
    circle(cr, cx, cy, r * 0.86);
    setColor(cr, hex(0xF3E2BC));
    cairo_set_line_width(cr, r * 0.05);
    cairo_stroke(cr);
    circle(cr, cx, cy, r * 0.78);
    const double dash[] = {r * 0.04, r * 0.05};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, hex(0xF3E2BC), 0.6);
    cairo_set_line_width(cr, r * 0.025);
    cairo_stroke(cr);
    // Dashing stays on the context until it is changed, so it is switched off here for whatever is
    // stroked later.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Name across the middle, a small leaf above it and a line below.
    setFont(cr, Font::SerifBold, r * 0.46);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "Tarvo", &e);
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy + r * 0.1);
    setColor(cr, hex(0xFFF6E2));
    cairo_show_text(cr, "Tarvo");
    cairo_save(cr);
    // The leaf is drawn around its own origin, and its second curve ends where the first began.
    cairo_translate(cr, cx, cy - r * 0.42);
    cairo_move_to(cr, -r * 0.16, 0);
    cairo_curve_to(cr, -r * 0.08, -r * 0.18, r * 0.1, -r * 0.16, r * 0.16, -r * 0.02);
    cairo_curve_to(cr, r * 0.06, r * 0.08, -r * 0.08, r * 0.08, -r * 0.16, 0);
    cairo_close_path(cr);
    setColor(cr, hex(0xE0AA1D));
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, cx - r * 0.32, cy + r * 0.26, r * 0.64, r * 0.05, r * 0.025);
    setColor(cr, hex(0xF3E2BC), 0.8);
    cairo_fill(cr);
}

void gridPiecePath(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, int i,
                   int j) {
    const double cw = w / cols, ch = h / rows;
    // Whether the cut after cell (a, b) bulges forwards (right or down); both neighbours agree.
    auto knob = [](int a, int b, int salt) { return ((a * 7 + b * 13 + salt) % 3) != 0; };
    // Outer borders are flat. An inner edge asks about the cut owned by the cell above or to the
    // left, with the salt that cell uses for its bottom or right, so the two always fit. For cell
    // (0, 0) the bottom cut gives 1 % 3, not zero, so its bottom is Out and the top of (0, 1) is
    // In.
    const Edge top = j == 0 ? Edge::Flat : (knob(i, j - 1, 1) ? Edge::In : Edge::Out);
    const Edge bottom = j == rows - 1 ? Edge::Flat : (knob(i, j, 1) ? Edge::Out : Edge::In);
    const Edge left = i == 0 ? Edge::Flat : (knob(i - 1, j, 5) ? Edge::In : Edge::Out);
    const Edge right = i == cols - 1 ? Edge::Flat : (knob(i, j, 5) ? Edge::Out : Edge::In);
    cairo_save(cr);
    cairo_translate(cr, x + i * cw, y + j * ch);
    // The piece is laid out as a 100 x 100 square and stretched to the cell, so cells needn't be
    // square.
    cairo_scale(cr, cw / 100.0, ch / 100.0);
    piecePath(cr, 0, 0, 100, top, right, bottom, left);
    // Restoring undoes the transform but keeps the path, whose points were already converted as
    // they were added. The caller can then stroke with a line that isn't stretched.
    cairo_restore(cr);
}

// Anything already in the current path is stroked along with the grid, so callers should start
// with an empty one.
void drawPieceGrid(cairo_t* cr, double x, double y, double w, double h, int cols, int rows,
                   double alpha) {
    const double cw = w / cols, ch = h / rows;
    cairo_save(cr);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) gridPiecePath(cr, x, y, w, h, cols, rows, i, j);
    }
    // The width follows the smaller side of a cell, with 0.8 as the least: cells of about 66 give
    // a line of about 1.7.
    cairo_set_line_width(cr, std::max(0.8, std::min(cw, ch) * 0.025));
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    // A single stroke covers shared edges once. Stroking piece by piece would draw the inner cuts
    // twice and make them more opaque than the border.
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace tools::mediagen_ui
