#pragma once

#include "Paint.h"

#include <vector>

namespace mediagen {

constexpr int kPictureWidth = 2048;
constexpr int kPictureHeight = 1536;

struct Titles {
    const char* en;
    const char* nl;
    const char* fr;
    const char* de;
};

struct Scene {
    const char* id;
    const char* category;  // "corvel", "tesmar" or "brisel"
    Titles title;
    void (*draw)(cairo_t* cr, Rng& rng);
    // Top-left corners of the two detail crops (a quarter of the picture each) shown by hints 3 and 4.
    double hint3x, hint3y, hint4x, hint4y;
};

const std::vector<Scene>& scenes();

// Painters, each filling a kPictureWidth x kPictureHeight canvas.
void drawCountryside(cairo_t* cr, Rng& rng);
void drawHarbour(cairo_t* cr, Rng& rng);
void drawFlowerGarden(cairo_t* cr, Rng& rng);
void drawSailingSea(cairo_t* cr, Rng& rng);
void drawNightVillage(cairo_t* cr, Rng& rng);
void drawCastle(cairo_t* cr, Rng& rng);
void drawForestAnimals(cairo_t* cr, Rng& rng);
void drawMarketSquare(cairo_t* cr, Rng& rng);
void drawMountainLake(cairo_t* cr, Rng& rng);
void drawLighthouse(cairo_t* cr, Rng& rng);
void drawWindmills(cairo_t* cr, Rng& rng);
void drawAutumnPark(cairo_t* cr, Rng& rng);
void drawSnowyVillage(cairo_t* cr, Rng& rng);
void drawTropicalBeach(cairo_t* cr, Rng& rng);
void drawBalloons(cairo_t* cr, Rng& rng);
void drawCitySkyline(cairo_t* cr, Rng& rng);

}  // namespace mediagen
