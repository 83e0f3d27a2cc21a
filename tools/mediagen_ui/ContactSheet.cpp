/*
 * Lays out the sprites in rows from left to right, then draws each one over a checkerboard with
 * its name and size beneath and saves the sheet as a PNG. The work runs in three steps because
 * each needs the one before: label widths decide the cell widths, the cells decide the sheet's
 * height, and only then can the canvas be made. Both lists are read by the same index, so
 * `rendered` must hold one canvas per sprite in the same order, and the current fonts must be set
 * beforehand.
 */
#include "ContactSheet.h"

#include "Canvas.h"
#include "Fonts.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace tools::mediagen_ui {

void writeContactSheet(const std::vector<Sprite>& sprites,
                       const std::vector<std::unique_ptr<Canvas>>& rendered, double factor,
                       const std::string& path) {
    // Rows are laid out in logical pixels; the sheet is drawn at the atlas's factor so the
    // sprites appear pixel for pixel.
    const double sheetW = 1400, pad = 14, labelH = 18;
    struct Cell { double x, y, w, h; };
    auto label = [](const Sprite& s) {
        return s.name + "  " + std::to_string(s.width) + "x" + std::to_string(s.height);
    };
    std::vector<double> labelW;
    {
        // Text can be measured only with a context, and the sheet does not exist yet, so a 1 x 1
        // surface serves for measuring.
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* m = cairo_create(scratch);
        setFont(m, Font::SansRegular, 11);
        for (const Sprite& s : sprites) labelW.push_back(textWidth(m, label(s)));
        cairo_destroy(m);
        cairo_surface_destroy(scratch);
    }
    std::vector<Cell> cells;
    double x = pad, y = pad, rowH = 0;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        const double cw = std::max<double>(s.width, labelW[i] + 6), ch = s.height + labelH;
        // A cell that would cross the right margin starts a new row below the tallest cell of the
        // current one.
        if (x + cw + pad > sheetW) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        cells.push_back({x, y, cw, ch});
        x += cw + pad;
        rowH = std::max(rowH, ch);
    }
    const double sheetH = y + rowH + pad;
    Canvas sheet(static_cast<int>(sheetW), static_cast<int>(std::ceil(sheetH)), factor);
    cairo_t* cr = sheet.cr();
    cairo_rectangle(cr, 0, 0, sheetW, sheetH);
    setColor(cr, hex(0x8F8578));
    cairo_fill(cr);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        const Cell& cell = cells[i];
        const double sx = cell.x + (cell.w - s.width) / 2;
        // A checkerboard under each sprite shows its transparency.
        cairo_save(cr);
        // The clip cuts off the 8-pixel squares that run past a sprite whose size is no multiple
        // of 8.
        cairo_rectangle(cr, sx, cell.y, s.width, s.height);
        cairo_clip(cr);
        for (double cy = cell.y; cy < cell.y + s.height; cy += 8) {
            for (double cx = sx; cx < sx + s.width; cx += 8) {
                const bool dark = (static_cast<int>((cx - sx) / 8) + static_cast<int>((cy - cell.y) / 8)) % 2;
                cairo_rectangle(cr, cx, cy, 8, 8);
                setColor(cr, dark ? hex(0xB8B0A4) : hex(0xD2CBC0));
                cairo_fill(cr);
            }
        }
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, sx, cell.y);
        // Cancels the sheet's own scale, so one sprite pixel takes one sheet pixel.
        cairo_scale(cr, 1 / factor, 1 / factor);
        cairo_set_source_surface(cr, rendered[i]->surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        setFont(cr, Font::SansRegular, 11);
        cairo_move_to(cr, cell.x + (cell.w - labelW[i]) / 2, cell.y + s.height + 13);
        setColor(cr, palette::white);
        cairo_show_text(cr, label(s).c_str());
    }
    sheet.writePng(path);
}

}  // namespace tools::mediagen_ui
