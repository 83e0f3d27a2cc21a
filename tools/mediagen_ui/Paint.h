#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace tools::mediagen_ui {

class Canvas;

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
// Positive k lightens towards white, negative k darkens towards black.
Rgb shade(Rgb c, double k);
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// The shared palette: warm wood and cream, the brand red and the category colours.
namespace palette {
inline const Rgb cream = {0.965, 0.933, 0.863};
inline const Rgb creamDark = {0.906, 0.851, 0.741};
inline const Rgb woodDark = {0.290, 0.176, 0.102};
inline const Rgb wood = {0.545, 0.345, 0.196};
inline const Rgb woodLight = {0.741, 0.529, 0.318};
inline const Rgb ink = {0.231, 0.157, 0.110};
inline const Rgb brand = {0.741, 0.075, 0.208};
inline const Rgb rust = {0.690, 0.255, 0.137};
inline const Rgb green = {0.396, 0.635, 0.200};
inline const Rgb purple = {0.510, 0.325, 0.655};
inline const Rgb blue = {0.200, 0.478, 0.769};
inline const Rgb brown = {0.576, 0.376, 0.224};
inline const Rgb yellow = {0.878, 0.667, 0.114};
inline const Rgb babyBlue = {0.353, 0.706, 0.878};
inline const Rgb white = {1, 1, 1};
inline const Rgb social = {0.259, 0.404, 0.698};
}  // namespace palette

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Rounded only at the listed corners: top-left, top-right, bottom-right, bottom-left.
void roundedRectCorners(cairo_t* cr, double x, double y, double w, double h, double tl, double tr,
                        double br, double bl);
void circle(cairo_t* cr, double cx, double cy, double r);

// A vertical linear gradient from top colour to bottom colour between y0 and y1.
void fillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
void fillVerticalStops(cairo_t* cr, double y0, double y1,
                       std::initializer_list<std::pair<double, Rgb>> stops, double alpha = 1.0);

// Edge kinds of a jigsaw piece side: flat, knob out or hole in.
enum class Edge { Flat, Out, In };
// Traces a jigsaw piece whose body is the square (x, y, s, s); sides in the order top, right,
// bottom, left.
void piecePath(cairo_t* cr, double x, double y, double s, Edge top, Edge right, Edge bottom,
               Edge left);

// A glossy rounded button body: gradient fill, darker rim, top highlight and a soft shadow
// underneath (kept inside the button's box).
void buttonBody(Canvas& c, double x, double y, double w, double h, double r, Rgb base);

// Smooth value noise in [0, 1]; with periods > 0 the noise repeats every period units, so tiles
// made from it wrap seamlessly.
double valueNoise(double x, double y, uint32_t seed, int periodX = 0, int periodY = 0);
double fbm(double x, double y, uint32_t seed, int octaves, int periodX = 0, int periodY = 0);

// Simple flat icons, drawn centred on (cx, cy) within a box of the given size.
void iconCheck(cairo_t* cr, double cx, double cy, double size, double width);
void iconCross(cairo_t* cr, double cx, double cy, double size, double width);
void iconClock(cairo_t* cr, double cx, double cy, double r, Rgb face, Rgb ink);
void iconPerson(cairo_t* cr, double cx, double cy, double size);
void iconTrophy(cairo_t* cr, double cx, double cy, double size);
void iconEnvelope(cairo_t* cr, double cx, double cy, double w, double h, Rgb paper, Rgb ink);
void iconHouse(cairo_t* cr, double cx, double cy, double size);
void iconArrowRight(cairo_t* cr, double cx, double cy, double w, double h);
void iconTrash(cairo_t* cr, double cx, double cy, double size, Rgb color);

// A hand, its fingertip at (x, y), pointing up before `angle` (radians) is applied.
enum class HandPose { Point, TwoFingers, Pinch };
void drawHand(cairo_t* cr, double x, double y, double scale, double angle, HandPose pose,
              Rgb sleeve);

}  // namespace tools::mediagen_ui
