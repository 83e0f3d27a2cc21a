#pragma once

#include <cairo.h>

namespace tools::mediagen_ui {

class Canvas;

// The brand's word mark "PelMor" with its piece emblem, fitted into (x, y, w, h).
void drawPelmorMark(Canvas& c, double x, double y, double w, double h, bool tagline);
// The publisher's round seal "Tarvo", centred on (cx, cy).
void drawTarvoSeal(Canvas& c, double cx, double cy, double r);
// A grid of jigsaw cuts over (x, y, w, h), as on a picture being assembled.
void drawPieceGrid(cairo_t* cr, double x, double y, double w, double h, int cols, int rows,
                   double alpha);
// Traces cell (i, j) of that grid: the outline of one piece, matching its neighbours' cuts.
void gridPiecePath(cairo_t* cr, double x, double y, double w, double h, int cols, int rows, int i,
                   int j);

}  // namespace tools::mediagen_ui
