// Towns and buildings: the starry village, the castle, the market, the snowy village and the city at dusk.

#include "Elements.h"
#include "Scenes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mediagen {

namespace {

constexpr double W = kPictureWidth, H = kPictureHeight;

void sky(cairo_t* cr, double horizon, Stops stops) {
    rect(cr, 0, 0, W, horizon + 400);
    fillLinear(cr, 0, 0, 0, horizon, stops);
}

void crescentMoon(cairo_t* cr, double x, double y, double r) {
    glow(cr, x, y, r * 4, hex(0xFFF4C8, 0.35));
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    circle(cr, x, y, r);
    circle(cr, x + r * 0.45, y - r * 0.2, r * 0.85);
    cairo_clip(cr);
    circle(cr, x, y, r);
    fillRadial(cr, x - r * 0.3, y, r, {{0, hex(0xFFFBE8)}, {1, hex(0xF2DE9A)}});
    cairo_restore(cr);
}

void church(cairo_t* cr, double x, double baseY, double s, Color wall, Color roof, bool lit) {
    const Color glass = lit ? hex(0xFFD36B) : hex(0x6A8AA0);
    rect(cr, x, baseY - s * 1.0, s * 0.5, s * 1.0);
    fillLinear(cr, x, 0, x + s * 0.5, 0, {{0, lighten(wall, 0.1)}, {1, darken(wall, 0.2)}});
    cairo_move_to(cr, x - s * 0.05, baseY - s);
    cairo_line_to(cr, x + s * 0.25, baseY - s * 1.9);
    cairo_line_to(cr, x + s * 0.55, baseY - s);
    cairo_close_path(cr);
    fillLinear(cr, x, 0, x + s * 0.5, 0, {{0, lighten(roof, 0.1)}, {1, darken(roof, 0.25)}});
    rect(cr, x + s * 0.5, baseY - s * 0.6, s * 0.9, s * 0.6);
    fillColor(cr, darken(wall, 0.12));
    cairo_move_to(cr, x + s * 0.5, baseY - s * 0.6);
    cairo_line_to(cr, x + s * 0.62, baseY - s * 0.85);
    cairo_line_to(cr, x + s * 1.45, baseY - s * 0.85);
    cairo_line_to(cr, x + s * 1.45, baseY - s * 0.6);
    cairo_close_path(cr);
    fillColor(cr, roof);
    circle(cr, x + s * 0.25, baseY - s * 0.78, s * 0.1);
    fillColor(cr, lit ? hex(0xFFE9A8) : hex(0xFFFFFF));
    window(cr, x + s * 0.17, baseY - s * 0.55, s * 0.16, s * 0.3, darken(wall, 0.3), glass, true);
    for (int i = 0; i < 3; ++i) window(cr, x + s * (0.62 + i * 0.26), baseY - s * 0.45, s * 0.12, s * 0.26, darken(wall, 0.3), glass, true);
    cairo_set_line_width(cr, s * 0.02);
    setColor(cr, hex(0xE8C65A));
    cairo_move_to(cr, x + s * 0.25, baseY - s * 1.9);
    cairo_line_to(cr, x + s * 0.25, baseY - s * 2.05);
    cairo_move_to(cr, x + s * 0.2, baseY - s * 2.0);
    cairo_line_to(cr, x + s * 0.3, baseY - s * 2.0);
    cairo_stroke(cr);
}

void smoke(cairo_t* cr, double x, double y, double s, Color c, Rng& rng) {
    for (int i = 0; i < 7; ++i) {
        circle(cr, x + i * s * 0.25 + rng.uniform(-4, 4), y - i * s * 0.5, s * (0.18 + i * 0.06));
        fillColor(cr, withAlpha(c, 0.75 - i * 0.08));
    }
}

void snowman(cairo_t* cr, double x, double baseY, double h) {
    const double r1 = h * 0.24, r2 = h * 0.17, r3 = h * 0.12;
    for (const auto& [cy, r] : {std::pair{baseY - r1, r1}, {baseY - 2 * r1 - r2 * 0.8, r2}, {baseY - 2 * r1 - 2 * r2 - r3 * 0.6, r3}}) {
        circle(cr, x, cy, r);
        fillRadial(cr, x - r * 0.3, cy - r * 0.3, r * 1.3, {{0, hex(0xFFFFFF)}, {1, hex(0xC9D6E8)}});
    }
    const double hy = baseY - 2 * r1 - 2 * r2 - r3 * 0.6;
    rect(cr, x - r3 * 0.8, hy - r3 * 1.9, r3 * 1.6, r3 * 1.2);
    rect(cr, x - r3 * 1.2, hy - r3 * 0.8, r3 * 2.4, r3 * 0.25);
    fillColor(cr, hex(0x2A2A30));
    cairo_move_to(cr, x, hy);
    cairo_line_to(cr, x + r3 * 0.9, hy + r3 * 0.15);
    cairo_line_to(cr, x, hy + r3 * 0.25);
    cairo_close_path(cr);
    fillColor(cr, hex(0xF08A24));
    for (int s = -1; s <= 1; s += 2) {
        circle(cr, x + s * r3 * 0.35, hy - r3 * 0.3, r3 * 0.1);
        fillColor(cr, hex(0x222222));
    }
    for (int i = 0; i < 3; ++i) {
        circle(cr, x, baseY - 2 * r1 - r2 * (1.4 - i * 0.5), r2 * 0.08);
        fillColor(cr, hex(0x222222));
    }
    roundedRect(cr, x - r2 * 0.9, baseY - 2 * r1 - 2 * r2 + r2 * 0.05, r2 * 1.8, r2 * 0.3, r2 * 0.1);
    fillColor(cr, hex(0xD6453A));
    rect(cr, x + r2 * 0.3, baseY - 2 * r1 - 2 * r2 + r2 * 0.2, r2 * 0.3, r2 * 0.8);
    fillColor(cr, hex(0xD6453A));
    cairo_set_line_width(cr, h * 0.02);
    setColor(cr, hex(0x6B4A2B));
    cairo_move_to(cr, x - r2, baseY - 2 * r1 - r2);
    cairo_line_to(cr, x - r2 * 2.2, baseY - 2 * r1 - r2 * 1.8);
    cairo_move_to(cr, x + r2, baseY - 2 * r1 - r2);
    cairo_line_to(cr, x + r2 * 2.1, baseY - 2 * r1 - r2 * 1.6);
    cairo_stroke(cr);
}

// Rounded cylinder tower with a pointed roof and a pennant.
void castleTower(cairo_t* cr, double x, double baseY, double w, double h, Color wall, Color roof, Color flag) {
    rect(cr, x - w / 2, baseY - h, w, h);
    fillLinear(cr, x - w / 2, 0, x + w / 2, 0, {{0, lighten(wall, 0.12)}, {0.35, wall}, {1, darken(wall, 0.35)}});
    cairo_set_line_width(cr, 1.5);
    setColor(cr, darken(wall, 0.2));
    for (double y = baseY - h + 30; y < baseY; y += 26) {
        cairo_move_to(cr, x - w / 2, y);
        cairo_line_to(cr, x + w / 2, y);
    }
    cairo_stroke(cr);
    rect(cr, x - w * 0.58, baseY - h - w * 0.12, w * 1.16, w * 0.14);
    fillColor(cr, darken(wall, 0.05));
    cairo_move_to(cr, x - w * 0.62, baseY - h - w * 0.1);
    cairo_line_to(cr, x, baseY - h - w * 1.3);
    cairo_line_to(cr, x + w * 0.62, baseY - h - w * 0.1);
    cairo_close_path(cr);
    fillLinear(cr, x - w * 0.6, 0, x + w * 0.6, 0, {{0, lighten(roof, 0.15)}, {0.4, roof}, {1, darken(roof, 0.35)}});
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x4A4A4A));
    cairo_move_to(cr, x, baseY - h - w * 1.3);
    cairo_line_to(cr, x, baseY - h - w * 1.3 - 50);
    cairo_stroke(cr);
    cairo_move_to(cr, x, baseY - h - w * 1.3 - 50);
    cairo_curve_to(cr, x + 25, baseY - h - w * 1.3 - 55, x + 40, baseY - h - w * 1.3 - 35, x + 60, baseY - h - w * 1.3 - 40);
    cairo_line_to(cr, x, baseY - h - w * 1.3 - 28);
    cairo_close_path(cr);
    fillColor(cr, flag);
    for (int i = 0; i < 2; ++i) window(cr, x - w * 0.1, baseY - h * (0.75 - i * 0.35), w * 0.2, w * 0.32, darken(wall, 0.4), hex(0x2E3A48), true);
}

void battlement(cairo_t* cr, double x0, double x1, double topY, double baseY, Color wall) {
    rect(cr, x0, topY, x1 - x0, baseY - topY);
    fillLinear(cr, 0, topY, 0, baseY, {{0, lighten(wall, 0.05)}, {1, darken(wall, 0.2)}});
    for (double x = x0; x < x1 - 10; x += 36) {
        rect(cr, x, topY - 22, 22, 24);
        fillColor(cr, lighten(wall, 0.05));
    }
    cairo_set_line_width(cr, 1.5);
    setColor(cr, darken(wall, 0.18));
    for (double y = topY + 24; y < baseY; y += 24) {
        cairo_move_to(cr, x0, y);
        cairo_line_to(cr, x1, y);
    }
    cairo_stroke(cr);
}

void stall(cairo_t* cr, double x, double baseY, double w, Color awning, int goods, Rng& rng) {
    const double h = w * 0.75;
    // posts, counter with cloth
    rect(cr, x + 6, baseY - h, 10, h);
    rect(cr, x + w - 16, baseY - h, 10, h);
    fillColor(cr, hex(0x7A5530));
    person(cr, x + w * 0.5, baseY - h * 0.2, h * 0.55, rng.pick(std::vector<Color>{hex(0x3E7CB1), hex(0xB8473D), hex(0x5A8A3A)}), hex(0x3A3A3A), rng);
    rect(cr, x, baseY - h * 0.42, w, h * 0.42);
    fillLinear(cr, 0, baseY - h * 0.42, 0, baseY, {{0, hex(0xF7F0E0)}, {1, hex(0xD8CCB4)}});
    for (int i = 0; i < 8; ++i) {
        cairo_move_to(cr, x + i * w / 8, baseY - h * 0.42);
        cairo_line_to(cr, x + (i + 0.5) * w / 8, baseY - h * 0.3);
        cairo_line_to(cr, x + (i + 1) * w / 8, baseY - h * 0.42);
        cairo_close_path(cr);
        fillColor(cr, darken(awning, 0.1));
    }
    // goods on the counter
    const double gy = baseY - h * 0.42;
    const std::vector<std::vector<Color>> palettes = {
        {hex(0xE63946), hex(0xC1121F), hex(0x8AC926)}, {hex(0xFF9F1C), hex(0xFFBF69), hex(0xF77F00)},
        {hex(0x8AC926), hex(0x6A994E), hex(0xA7C957)}, {hex(0xF78FB3), hex(0xFFFFFF), hex(0xFFD23F), hex(0x9B5DE5)},
        {hex(0xD9A55B), hex(0xC48A40), hex(0xE8C27A)}, {hex(0xF4D35E), hex(0xEE964B), hex(0xF9E79F)}};
    const auto& pal = palettes[static_cast<std::size_t>(goods) % palettes.size()];
    for (int b = 0; b < 3; ++b) {
        const double bx = x + w * (0.08 + b * 0.3), bw = w * 0.26;
        rect(cr, bx, gy - w * 0.05, bw, w * 0.07);
        fillColor(cr, hex(0xA0744A));
        for (int k = 0; k < 14; ++k) {
            const double r = w * (goods == 4 ? 0.045 : 0.032);
            const int rowK = k < 6 ? 0 : (k < 11 ? 1 : 2);
            const double px = bx + r + (k - (rowK == 0 ? 0 : rowK == 1 ? 6 : 11)) * r * 1.7 + rowK * r * 0.85;
            if (px > bx + bw) continue;
            const double py = gy - w * 0.05 - r * 0.6 - rowK * r * 1.3;
            const Color c = pal[static_cast<std::size_t>(b + k) % pal.size()];
            if (goods == 3) {
                flower(cr, px, py - r, r * 1.1, c, hex(0xFFE08A), 5, k);
            } else if (goods == 4) {
                ellipse(cr, px, py, r * 1.1, r * 0.7);
                fillLinear(cr, 0, py - r, 0, py + r, {{0, lighten(c, 0.2)}, {1, darken(c, 0.2)}});
            } else {
                circle(cr, px, py, r);
                fillRadial(cr, px - r * 0.35, py - r * 0.35, r * 1.2, {{0, lighten(c, 0.35)}, {0.5, c}, {1, darken(c, 0.3)}});
            }
        }
    }
    // striped awning with a scalloped edge
    const double ay = baseY - h, ah = h * 0.28;
    cairo_save(cr);
    cairo_move_to(cr, x - 20, ay + ah);
    cairo_line_to(cr, x + w * 0.1, ay - ah * 0.3);
    cairo_line_to(cr, x + w * 0.9, ay - ah * 0.3);
    cairo_line_to(cr, x + w + 20, ay + ah);
    for (int i = 8; i > 0; --i) {
        const double sx = x - 20 + (w + 40) * i / 8.0, ex = x - 20 + (w + 40) * (i - 1) / 8.0;
        cairo_curve_to(cr, sx, ay + ah + 22, ex, ay + ah + 22, ex, ay + ah);
    }
    cairo_close_path(cr);
    cairo_clip_preserve(cr);
    fillColor(cr, awning);
    for (int i = 0; i < 8; i += 2) {
        rect(cr, x - 20 + (w + 40) * i / 8.0, ay - ah, (w + 40) / 8.0, ah * 3);
        fillColor(cr, hex(0xFFFFFF));
    }
    rect(cr, x - 30, ay - ah, w + 60, ah * 3);
    fillLinear(cr, 0, ay - ah * 0.3, 0, ay + ah + 22, {{0, hex(0xFFFFFF, 0.15)}, {1, hex(0x000000, 0.18)}});
    cairo_restore(cr);
}

void fountain(cairo_t* cr, double x, double baseY, double w) {
    ellipse(cr, x, baseY, w * 0.5, w * 0.12);
    fillColor(cr, hex(0xB8AE9C));
    ellipse(cr, x, baseY - w * 0.06, w * 0.5, w * 0.12);
    fillColor(cr, hex(0xD8D0C0));
    ellipse(cr, x, baseY - w * 0.07, w * 0.44, w * 0.09);
    fillLinear(cr, 0, baseY - w * 0.16, 0, baseY, {{0, hex(0x7EC8E3)}, {1, hex(0x3F8FBF)}});
    rect(cr, x - w * 0.04, baseY - w * 0.45, w * 0.08, w * 0.4);
    fillLinear(cr, x - w * 0.04, 0, x + w * 0.04, 0, {{0, hex(0xE6E0D4)}, {1, hex(0xA8A090)}});
    ellipse(cr, x, baseY - w * 0.45, w * 0.2, w * 0.05);
    fillColor(cr, hex(0xD8D0C0));
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0xDFF4FF, 0.8));
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, x, baseY - w * 0.55);
        cairo_curve_to(cr, x + i * w * 0.05, baseY - w * 0.7, x + i * w * 0.1, baseY - w * 0.6, x + i * w * 0.13, baseY - w * 0.1);
    }
    cairo_stroke(cr);
}

}  // namespace

void drawNightVillage(cairo_t* cr, Rng& rng) {
    const double horizon = 900;
    sky(cr, horizon, {{0, hex(0x08122E)}, {0.5, hex(0x182C5C)}, {0.85, hex(0x34467E)}, {1, hex(0x5A5E92)}});
    // the milky way: a soft diagonal band thick with faint stars
    cairo_save(cr);
    cairo_translate(cr, 1000, 420);
    cairo_rotate(cr, -0.42);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, rng.uniform(-300, 300), rng.uniform(-30, 30), rng.uniform(700, 1100), rng.uniform(70, 130));
        fillRadial(cr, 0, 0, 1100, {{0, hex(0xB8B0E8, 0.12)}, {1, hex(0xB8B0E8, 0.0)}});
    }
    for (int i = 0; i < 1400; ++i) {
        circle(cr, rng.uniform(-1200, 1200), rng.uniform(-1, 1) * rng.uniform(0, 150), rng.uniform(0.6, 1.6));
        fillColor(cr, hex(0xFFFFFF, rng.uniform(0.3, 0.8)));
    }
    cairo_restore(cr);
    stars(cr, W, 1000, 650, rng);
    crescentMoon(cr, 1650, 260, 110);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 380, 180);
    cairo_line_to(cr, 620, 290);
    cairo_pattern_t* streak = cairo_pattern_create_linear(380, 180, 620, 290);
    cairo_pattern_add_color_stop_rgba(streak, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(streak, 1, 1, 1, 1, 0.9);
    cairo_set_source(cr, streak);
    cairo_stroke(cr);
    cairo_pattern_destroy(streak);

    // hills, far to near
    ridgePath(cr, W, 820, 90, 0.0022, 61, H);
    fillLinear(cr, 0, 700, 0, 900, {{0, hex(0x2C3C6E)}, {1, hex(0x24305A)}});
    ridgePath(cr, W, 900, 70, 0.0028, 62, H);
    fillLinear(cr, 0, 820, 0, 1000, {{0, hex(0x1E3354)}, {1, hex(0x172A44)}});
    for (int i = 0; i < 30; ++i) {
        const double x = rng.uniform(0, W);
        pineTree(cr, x, ridgeY(x, 900, 70, 0.0028, 62) + 20, rng.uniform(70, 120), hex(0x15283A));
    }
    // the village on the slope
    const std::vector<Color> walls = {hex(0x6A6A8A), hex(0x7A6A7E), hex(0x5E6E8A), hex(0x7E7468)};
    const std::vector<Color> roofs = {hex(0x3A2E4A), hex(0x4A3040), hex(0x2E3A4E)};
    church(cr, 980, 1000, 260, hex(0x7A7A96), hex(0x3A3450), true);
    for (int i = 0; i < 11; ++i) {
        const double x = 80 + i * 180 + rng.uniform(-30, 30);
        if (x > 930 && x < 1370) continue;
        HouseStyle s{rng.pick(walls), rng.pick(roofs), true};
        const double w = rng.uniform(110, 150);
        house(cr, x, 1010 + (i % 3) * 25, w, w * 0.75, s, rng);
    }
    for (int i = 0; i < 8; ++i) roundTree(cr, rng.uniform(0, W), 1060 + rng.uniform(0, 40), rng.uniform(140, 200), hex(0x1C3A3A), rng);

    // the meadow, a path with lamps and a pond that holds the moon
    ridgePath(cr, W, 1080, 30, 0.002, 63, H);
    fillLinear(cr, 0, 1050, 0, H, {{0, hex(0x1E3A3E)}, {1, hex(0x0F2228)}});
    cairo_move_to(cr, 900, H + 10);
    cairo_curve_to(cr, 1000, 1300, 1100, 1180, 1120, 1070);
    cairo_line_to(cr, 1180, 1070);
    cairo_curve_to(cr, 1200, 1200, 1300, 1300, 1420, H + 10);
    cairo_close_path(cr);
    fillLinear(cr, 0, 1070, 0, H, {{0, hex(0x5A5A6A)}, {1, hex(0x3E3E4E)}});
    for (double t : {0.2, 0.5, 0.85}) lampPost(cr, 1260 + t * 300, 1100 + t * 420, 180 + t * 180, hex(0x1A1A22), true);
    ellipse(cr, 470, 1330, 380, 90);
    fillLinear(cr, 0, 1240, 0, 1420, {{0, hex(0x2A3E70)}, {1, hex(0x1A2A50)}});
    ellipse(cr, 520, 1310, 60, 14);
    fillColor(cr, hex(0xFFF2C0, 0.7));
    waterRipples(cr, 150, 800, 1260, 1400, 50, hex(0xFFF2C0, 0.25), rng);
    fence(cr, 1480, 2060, 1300, 80, hex(0x3A3028));
    // an owl on a post
    {
        const double ox = 1600, oy = 1230;
        ellipse(cr, ox, oy, 40, 55);
        fillLinear(cr, ox - 40, 0, ox + 40, 0, {{0, hex(0x8A6A4A)}, {1, hex(0x5A4028)}});
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, ox + s * 17, oy - 22, 15);
            fillColor(cr, hex(0xF2E8C8));
            circle(cr, ox + s * 17, oy - 22, 8);
            fillColor(cr, hex(0xF2B01E));
            circle(cr, ox + s * 17, oy - 22, 4);
            fillColor(cr, hex(0x111111));
            cairo_move_to(cr, ox + s * 30, oy - 45);
            cairo_line_to(cr, ox + s * 36, oy - 70);
            cairo_line_to(cr, ox + s * 15, oy - 50);
            cairo_close_path(cr);
            fillColor(cr, hex(0x6A4E34));
        }
        cairo_move_to(cr, ox - 6, oy - 12);
        cairo_line_to(cr, ox + 6, oy - 12);
        cairo_line_to(cr, ox, oy);
        cairo_close_path(cr);
        fillColor(cr, hex(0xE0A030));
        ellipse(cr, ox, oy + 18, 22, 28);
        fillColor(cr, hex(0xB8966A));
    }
    grassBlades(cr, 0, W, 1250, H + 20, 900, hex(0x0E2420), hex(0x2E5A48), 45, rng);
    for (int i = 0; i < 70; ++i) {
        const double fx = rng.uniform(0, W), fy = rng.uniform(1000, H);
        glow(cr, fx, fy, 18, hex(0xE8FF8A, 0.6));
        circle(cr, fx, fy, 2.5);
        fillColor(cr, hex(0xF8FFC8));
    }
    for (int i = 0; i < 30; ++i)
        flower(cr, rng.uniform(0, W), rng.uniform(1300, H), rng.uniform(8, 14), hex(0x8A9AC8), hex(0xE8E0A0), 5, rng.uniform(0, 2));
}

void drawCastle(cairo_t* cr, Rng& rng) {
    const double horizon = 820;
    sky(cr, horizon, {{0, hex(0x5CA2E2)}, {1, hex(0xDDEFF8)}});
    for (const auto& c : {std::array<double, 3>{250, 220, 380}, {800, 140, 260}, {1500, 200, 420}, {1950, 380, 260},
                          {450, 520, 220}})
        cloud(cr, c[0], c[1], c[2], hex(0xFFFFFF), hex(0xC9DCEB), rng);
    // snowy peaks far away
    mountains(cr, 800, {{150, 520, 360}, {620, 470, 380}, {1450, 480, 400}, {1900, 540, 330}, {1050, 560, 300}},
              hex(0x9AAFCB), 0.35, 71);
    ridgePath(cr, W, 760, 50, 0.003, 72, H);
    fillLinear(cr, 0, 700, 0, 860, {{0, hex(0x7FAE78)}, {1, hex(0x6A9E64)}});

    // the castle hill
    auto hill = [&] {
        cairo_move_to(cr, 200, 1100);
        cairo_curve_to(cr, 500, 700, 800, 640, 1024, 640);
        cairo_curve_to(cr, 1250, 640, 1550, 700, 1850, 1100);
        cairo_close_path(cr);
    };
    hill();
    fillLinear(cr, 0, 640, 0, 1100, {{0, hex(0x8CC063)}, {1, hex(0x5E9A45)}});
    // the castle: walls between towers, the keep behind
    const Color stone = hex(0xCFC4AE), roofBlue = hex(0x3D63A8), roofRed = hex(0xB8433A);
    rect(cr, 900, 330, 250, 330);
    fillLinear(cr, 900, 0, 1150, 0, {{0, lighten(stone, 0.1)}, {1, darken(stone, 0.3)}});
    for (double x = 900; x < 1140; x += 36) {
        rect(cr, x, 310, 22, 22);
        fillColor(cr, stone);
    }
    for (int i = 0; i < 3; ++i) window(cr, 940 + i * 70, 400, 30, 60, darken(stone, 0.4), hex(0x2E3A48), true);
    castleTower(cr, 1025, 330, 90, 160, stone, roofBlue, hex(0xF1C40F));
    battlement(cr, 700, 1350, 520, 700, stone);
    castleTower(cr, 700, 700, 130, 330, stone, roofRed, hex(0x3D63A8));
    castleTower(cr, 1350, 700, 130, 330, stone, roofRed, hex(0x3D63A8));
    castleTower(cr, 860, 700, 100, 240, stone, roofBlue, hex(0xE74C3C));
    castleTower(cr, 1190, 700, 100, 240, stone, roofBlue, hex(0xE74C3C));
    // the gate
    cairo_move_to(cr, 975, 700);
    cairo_line_to(cr, 975, 610);
    cairo_arc(cr, 1025, 610, 50, M_PI, 2 * M_PI);
    cairo_line_to(cr, 1075, 700);
    cairo_close_path(cr);
    fillColor(cr, hex(0x3A2E24));
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0x6A6A6A));
    for (double gx = 985; gx < 1075; gx += 18) {
        cairo_move_to(cr, gx, 570);
        cairo_line_to(cr, gx, 700);
    }
    for (double gy = 600; gy < 700; gy += 25) {
        cairo_move_to(cr, 975, gy);
        cairo_line_to(cr, 1075, gy);
    }
    cairo_stroke(cr);
    for (double bx : {780.0, 1270.0}) {
        rect(cr, bx - 22, 560, 44, 90);
        fillColor(cr, hex(0xB8433A));
        cairo_move_to(cr, bx - 22, 650);
        cairo_line_to(cr, bx, 675);
        cairo_line_to(cr, bx + 22, 650);
        cairo_close_path(cr);
        fillColor(cr, hex(0xB8433A));
        circle(cr, bx, 600, 12);
        fillColor(cr, hex(0xF1C40F));
    }
    // a winding road up the hill and the village at its foot
    cairo_set_line_width(cr, 46);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0xD9C08A));
    cairo_move_to(cr, 1025, 705);
    cairo_curve_to(cr, 1300, 780, 1300, 850, 1000, 900);
    cairo_curve_to(cr, 700, 950, 800, 1050, 1024, 1120);
    cairo_stroke(cr);
    for (int i = 0; i < 16; ++i) {
        const double x = rng.uniform(250, 1800), y = rng.uniform(760, 1060);
        const double edge = 1024 - (1024 - 200) * (1100 - y) / 460;
        if (std::fabs(x - 1024) > 1024 - edge) continue;
        roundTree(cr, x, y, rng.uniform(90, 130), rng.vary(hex(0x3F7F3A), 0.05), rng);
    }
    // sheep grazing on the slope
    for (int i = 0; i < 10; ++i) {
        const double sx = rng.uniform(420, 1650), sy = rng.uniform(880, 1060);
        for (int k = 0; k < 5; ++k) {
            circle(cr, sx + (k - 2) * 9, sy - 14 - (k % 2) * 6, 12);
            fillColor(cr, hex(0xFAF8F2));
        }
        ellipse(cr, sx + 26, sy - 14, 9, 7);
        fillColor(cr, hex(0x3A3430));
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0x3A3430));
        for (int k = -1; k <= 1; k += 2) {
            cairo_move_to(cr, sx + k * 10, sy - 6);
            cairo_line_to(cr, sx + k * 10, sy + 4);
        }
        cairo_stroke(cr);
    }
    for (int i = 0; i < 60; ++i) {
        const double x = rng.uniform(300, 1750), y = rng.uniform(760, 1090);
        const double half = (y - 640) / 460 * 820;
        if (std::fabs(x - 1024) > half) continue;
        flower(cr, x, y, rng.uniform(5, 8), rng.pick(std::vector<Color>{hex(0xFFFFFF), hex(0xF4D03F), hex(0xE88AB0)}), hex(0xF1C40F), 5);
    }
    bush(cr, 560, 1060, 160, hex(0x4A8A3A), rng);
    bush(cr, 1500, 1060, 180, hex(0x4A8A3A), rng);
    ridgePath(cr, W, 1110, 30, 0.003, 73, H);
    fillLinear(cr, 0, 1080, 0, H, {{0, hex(0x86BC5A)}, {1, hex(0x5B9A3A)}});
    const std::vector<Color> walls = {hex(0xF3E3C3), hex(0xF6F1E6), hex(0xF2D4B0), hex(0xE8D8C0)};
    for (double x = -20; x < W;) {
        const double w = rng.uniform(100, 160);
        HouseStyle s{rng.pick(walls), rng.pick(std::vector<Color>{hex(0xB5543C), hex(0x8E4A3A), hex(0x6E5A4A)})};
        s.roofPitch = rng.uniform(0.45, 0.7);
        house(cr, x, 1150 + rng.uniform(0, 50), w, w * rng.uniform(0.7, 0.95), s, rng);
        x += w * 1.75 + rng.uniform(10, 60);
        if (rng.chance(0.5)) roundTree(cr, x - rng.uniform(10, 30), 1200, rng.uniform(110, 160), rng.vary(hex(0x4A8A3A), 0.05), rng);
    }
    // river and stone bridge in front
    const double river = 1300;
    rect(cr, 0, river, W, 110);
    fillLinear(cr, 0, river, 0, river + 110, {{0, hex(0x6FB2D8)}, {1, hex(0x3C82B4)}});
    // reeds, a rowing boat and ducks on the river
    for (int i = 0; i < 40; ++i) {
        const double rx = rng.chance(0.5) ? rng.uniform(0, 400) : rng.uniform(1650, W);
        cairo_set_line_width(cr, 4);
        setColor(cr, hex(0x4E7A34));
        cairo_move_to(cr, rx, river + 20);
        cairo_line_to(cr, rx + rng.uniform(-10, 10), river - rng.uniform(40, 90));
        cairo_stroke(cr);
    }
    mirror(cr, river, 110, 0.4, 3);
    waterRipples(cr, 0, W, river + 4, river + 110, 120, hex(0xFFFFFF, 0.4), rng);
    rowboat(cr, 1200, river + 60, 200, hex(0xB8433A));
    for (int i = 0; i < 5; ++i) {
        const double dx = 600 + i * 70, dy = river + 50 + (i % 2) * 20;
        ellipse(cr, dx, dy, 22, 11);
        fillColor(cr, i == 0 ? hex(0x8A6A4A) : hex(0xF4F0E6));
        circle(cr, dx + 16, dy - 14, 8);
        fillColor(cr, i == 0 ? hex(0x2E7A4A) : hex(0xF4F0E6));
        cairo_move_to(cr, dx + 22, dy - 15);
        cairo_line_to(cr, dx + 32, dy - 12);
        cairo_line_to(cr, dx + 22, dy - 9);
        cairo_close_path(cr);
        fillColor(cr, hex(0xF0A030));
    }
    ridgePath(cr, W, river + 120, 14, 0.004, 74, H);
    fillLinear(cr, 0, river + 100, 0, H, {{0, hex(0x7DB852)}, {1, hex(0x4E8A30)}});
    grassBlades(cr, 0, W, river + 130, H + 20, 700, hex(0x3F7A2A), hex(0x9ACD5A), 36, rng);
    for (int i = 0; i < 90; ++i)
        flower(cr, rng.uniform(0, W), rng.uniform(river + 140, H), rng.uniform(9, 15),
               rng.pick(std::vector<Color>{hex(0xE74C3C), hex(0xFFFFFF), hex(0xF4D03F), hex(0xAF7AC5)}), hex(0xF1C40F), 5, rng.uniform(0, 2));
    roundTree(cr, 120, H + 20, 520, hex(0x3E7D36), rng);
    roundTree(cr, 1950, H + 30, 480, hex(0x4A8A3A), rng);
}

void drawMarketSquare(cairo_t* cr, Rng& rng) {
    const double ground = 820;
    sky(cr, ground, {{0, hex(0x66AEE8)}, {1, hex(0xD6ECF8)}});
    cloud(cr, 300, 160, 320, hex(0xFFFFFF), hex(0xCFE0EE), rng);
    cloud(cr, 1700, 120, 360, hex(0xFFFFFF), hex(0xCFE0EE), rng);
    // the row of tall houses around the square, the town hall in the middle
    const std::vector<Color> walls = {hex(0xE9B98A), hex(0xF4DDB0), hex(0xC97B63), hex(0xF2E6D0), hex(0xB8C9A8),
                                      hex(0xE8A0A0), hex(0xA8C0D8), hex(0xF0C870)};
    const std::vector<Color> roofs = {hex(0x8E3B2E), hex(0x6E4E3E), hex(0x3F5E7A), hex(0xB0553E)};
    double x = -40;
    while (x < W + 40) {
        const double w = rng.uniform(130, 190);
        if (x + w > 820 && x < 1230) {
            x = 1230;
            continue;
        }
        HouseStyle s{rng.pick(walls), rng.pick(roofs)};
        s.roofPitch = rng.uniform(0.4, 0.7);
        townHouse(cr, x, ground, w, rng.uniform(420, 560), s, rng);
        x += w;
    }
    // town hall with a clock tower
    const Color hall = hex(0xEDE2CC);
    rect(cr, 960, 120, 130, 300);
    fillLinear(cr, 960, 0, 1090, 0, {{0, lighten(hall, 0.1)}, {1, darken(hall, 0.25)}});
    cairo_move_to(cr, 945, 120);
    cairo_line_to(cr, 1025, -20);
    cairo_line_to(cr, 1105, 120);
    cairo_close_path(cr);
    fillColor(cr, hex(0x3F6E6A));
    circle(cr, 1025, 200, 48);
    fillColor(cr, hex(0xFFFFFF));
    cairo_set_line_width(cr, 6);
    setColor(cr, hex(0x2A2A2A));
    circle(cr, 1025, 200, 48);
    cairo_stroke(cr);
    cairo_move_to(cr, 1025, 200);
    cairo_line_to(cr, 1025, 165);
    cairo_move_to(cr, 1025, 200);
    cairo_line_to(cr, 1050, 212);
    cairo_stroke(cr);
    rect(cr, 820, 400, 410, 420);
    fillLinear(cr, 820, 0, 1230, 0, {{0, lighten(hall, 0.08)}, {1, darken(hall, 0.2)}});
    for (int i = 0; i < 5; ++i) {
        window(cr, 845 + i * 78, 450, 50, 110, hex(0xFFFFFF), hex(0x8AB4D0), true);
        if (i != 2) window(cr, 845 + i * 78, 610, 50, 110, hex(0xFFFFFF), hex(0x8AB4D0), true);
    }
    cairo_move_to(cr, 980, ground);
    cairo_line_to(cr, 980, 680);
    cairo_arc(cr, 1025, 680, 45, M_PI, 2 * M_PI);
    cairo_line_to(cr, 1070, ground);
    cairo_close_path(cr);
    fillColor(cr, hex(0x6A4028));
    rect(cr, 810, 390, 430, 18);
    fillColor(cr, hex(0xC8B898));
    for (int i = 0; i < 4; ++i) {
        rect(cr, 850 + i * 110, 575, 40, 14);
        fillColor(cr, hex(0xD9463A));
    }
    // bunting over the square
    const std::vector<Color> flags = {hex(0xE74C3C), hex(0xF1C40F), hex(0x3498DB), hex(0x2ECC71), hex(0xFFFFFF), hex(0x9B59B6)};
    for (int line = 0; line < 2; ++line) {
        const double y0 = 430 + line * 90, y1 = 470 + line * 70;
        cairo_set_line_width(cr, 2);
        setColor(cr, hex(0x555555));
        cairo_move_to(cr, 0, y0);
        cairo_curve_to(cr, 600, y0 + 120, 1400, y1 + 120, W, y1);
        cairo_stroke(cr);
        for (int i = 1; i < 40; ++i) {
            const double t = i / 40.0, u = 1 - t;
            const double fx = 3 * u * u * t * 600 + 3 * u * t * t * 1400 + t * t * t * W;
            const double fy = u * u * u * y0 + 3 * u * u * t * (y0 + 120) + 3 * u * t * t * (y1 + 120) + t * t * t * y1;
            cairo_move_to(cr, fx - 14, fy);
            cairo_line_to(cr, fx + 14, fy);
            cairo_line_to(cr, fx, fy + 32);
            cairo_close_path(cr);
            fillColor(cr, flags[static_cast<std::size_t>(i + line) % flags.size()]);
        }
    }

    // cobbled square with the fountain and the stalls
    rect(cr, 0, ground, W, H - ground);
    fillColor(cr, hex(0x9A8E7E));
    cobbles(cr, 0, W, ground, H, hex(0xC8BCA8), rng);
    fountain(cr, 1024, 1020, 360);
    const std::vector<Color> awnings = {hex(0xD9463A), hex(0x3E9E5A), hex(0x2E7DBA), hex(0xF0A030), hex(0x9B59B6), hex(0xE8607A)};
    struct Stall {
        double x, y, w;
    };
    const std::vector<Stall> stalls = {{60, 1000, 330}, {440, 980, 300}, {1340, 980, 300}, {1680, 1000, 330},
                                       {200, 1330, 420}, {1430, 1340, 420}};
    for (std::size_t i = 0; i < stalls.size(); ++i) {
        if (i == 4) {
            // shoppers between the rows
            const std::vector<Color> shirts = {hex(0xE74C3C), hex(0x3498DB), hex(0xF1C40F), hex(0x1ABC9C), hex(0xFFFFFF), hex(0x9B59B6), hex(0xE67E22)};
            for (int k = 0; k < 22; ++k) {
                const double py = rng.uniform(1060, 1300);
                person(cr, rng.uniform(40, W - 40), py, 120 + (py - 1060) * 0.35, rng.pick(shirts),
                       rng.pick(std::vector<Color>{hex(0x2C3E50), hex(0x34495E), hex(0x7F6A50)}), rng);
            }
            for (int k = 0; k < 12; ++k) {
                const double px = rng.uniform(700, 1350), py = rng.uniform(1120, 1250);
                ellipse(cr, px, py, 16, 11);
                fillColor(cr, hex(0x8A8E98));
                circle(cr, px + 12, py - 9, 7);
                fillColor(cr, hex(0x6A6E78));
            }
        }
        stall(cr, stalls[i].x, stalls[i].y, stalls[i].w, awnings[i % awnings.size()], static_cast<int>(i), rng);
    }
    for (int k = 0; k < 6; ++k) {
        const double py = rng.uniform(1420, 1500);
        person(cr, rng.uniform(700, 1350), py, 230, rng.pick(std::vector<Color>{hex(0xE67E22), hex(0x16A085), hex(0xC0392B)}),
               hex(0x2C3E50), rng);
    }
}

void drawSnowyVillage(cairo_t* cr, Rng& rng) {
    const double horizon = 820;
    sky(cr, horizon, {{0, hex(0x3A5488)}, {0.55, hex(0x8A8EBE)}, {0.85, hex(0xE8B4C0)}, {1, hex(0xF6D4C4)}});
    stars(cr, W, 300, 80, rng);
    mountains(cr, 820, {{200, 470, 420}, {900, 420, 460}, {1600, 450, 440}, {-100, 560, 300}, {560, 560, 320},
                        {1250, 540, 320}, {2000, 520, 360}}, hex(0xA8B4D0), 0.55, 81);
    ridgePath(cr, W, 800, 60, 0.003, 82, H);
    fillLinear(cr, 0, 740, 0, 900, {{0, hex(0xF4F6FC)}, {1, hex(0xD8E0F0)}});
    for (int i = 0; i < 50; ++i) {
        const double x = rng.uniform(0, W);
        pineTree(cr, x, ridgeY(x, 800, 60, 0.003, 82) + 30, rng.uniform(80, 130), hex(0x2E5A4A), true);
    }
    // the village
    church(cr, 1500, 1000, 230, hex(0xE8DCCC), hex(0x6A4A5A), true);
    const std::vector<Color> walls = {hex(0xC0503A), hex(0xE8C88A), hex(0x8A5A3A), hex(0xD8B8A0), hex(0x6A8AA8)};
    for (int i = 0; i < 9; ++i) {
        const double x = 40 + i * 230 + rng.uniform(-30, 20);
        if (x > 1440 && x < 1850) continue;
        HouseStyle s{rng.pick(walls), hex(0x5A4A4A), true, true};
        const double w = rng.uniform(120, 160), y = 1010 + (i % 2) * 40;
        house(cr, x, y, w, w * 0.7, s, rng);
        smoke(cr, x + w * 0.5 + w * 0.75 * 0.65 + w * 0.06, y - w * 0.7 - w * 0.55 - w * 0.1, 60, hex(0xDADCE8), rng);
    }
    for (int i = 0; i < 12; ++i) pineTree(cr, rng.uniform(0, W), 1090 + rng.uniform(0, 40), rng.uniform(160, 240), hex(0x2A5446), true);
    // snowy field, frozen pond with skaters
    ridgePath(cr, W, 1110, 30, 0.002, 83, H);
    fillLinear(cr, 0, 1080, 0, H, {{0, hex(0xF8FAFF)}, {1, hex(0xDCE4F4)}});
    ellipse(cr, 1300, 1300, 520, 110);
    fillLinear(cr, 0, 1190, 0, 1410, {{0, hex(0xB8D4EC)}, {1, hex(0x8EB4D8)}});
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 30; ++i) {
        const double sx = rng.uniform(900, 1700), sy = rng.uniform(1230, 1370);
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx + 40, sy - 10, sx + 80, sy + 10, sx + 120, sy);
        setColor(cr, hex(0xFFFFFF, 0.6));
        cairo_stroke(cr);
    }
    const std::vector<Color> coats = {hex(0xD6453A), hex(0x2E7DBA), hex(0x3E9E5A), hex(0xF0A030), hex(0x9B59B6)};
    for (int i = 0; i < 7; ++i) person(cr, rng.uniform(950, 1650), rng.uniform(1250, 1350), rng.uniform(110, 140), rng.pick(coats), hex(0x2A2A3A), rng);
    snowman(cr, 420, 1330, 330);
    // a sled and a fence with snow caps
    cairo_set_line_width(cr, 8);
    setColor(cr, hex(0x8A2A22));
    cairo_move_to(cr, 560, 1460);
    cairo_line_to(cr, 800, 1460);
    cairo_curve_to(cr, 830, 1460, 840, 1430, 820, 1420);
    cairo_stroke(cr);
    rect(cr, 580, 1410, 200, 30);
    fillColor(cr, hex(0xB8433A));
    fence(cr, 1700, 2060, 1480, 90, hex(0x7A5A3A));
    for (double fx = 1700; fx <= 2060; fx += 40.5) {
        ellipse(cr, fx + 5, 1388, 12, 6);
        fillColor(cr, hex(0xFFFFFF));
    }
    lampPost(cr, 640, 1230, 230, hex(0x2A2A32), true);
    lampPost(cr, 1900, 1260, 250, hex(0x2A2A32), true);
    // drifts with blue shadows, footprints, trees in the corners and a robin on the fence
    for (int i = 0; i < 10; ++i) {
        const double dx = rng.uniform(0, W), dy = rng.uniform(1380, H);
        if (std::fabs(dx - 1300) < 560 && dy < 1420) continue;
        ellipse(cr, dx, dy, rng.uniform(120, 260), rng.uniform(18, 34));
        fillLinear(cr, 0, dy - 30, 0, dy + 30, {{0, hex(0xFFFFFF)}, {1, hex(0xC8D4EC)}});
    }
    for (int i = 0; i < 16; ++i) {
        const double t = i / 16.0;
        ellipse(cr, 300 + t * 560 + (i % 2) * 24, 1500 - t * 150, 9 + 6 * (1 - t), 5 + 3 * (1 - t));
        fillColor(cr, hex(0xB8C4DC));
    }
    pineTree(cr, 60, H + 20, 520, hex(0x25503F), true);
    pineTree(cr, 210, H + 40, 380, hex(0x2E5A4A), true);
    bush(cr, 1580, 1500, 220, hex(0x3A6A50), rng);
    for (int i = 0; i < 14; ++i) {
        circle(cr, 1580 + rng.uniform(-90, 90), 1420 + rng.uniform(-30, 20), rng.uniform(14, 26));
        fillColor(cr, hex(0xF6F8FF));
    }
    {
        const double rx = 1820, ry = 1378;
        ellipse(cr, rx, ry, 26, 20);
        fillColor(cr, hex(0x6A5444));
        circle(cr, rx + 18, ry - 14, 12);
        fillColor(cr, hex(0x6A5444));
        ellipse(cr, rx + 8, ry + 2, 16, 13);
        fillColor(cr, hex(0xE0582A));
        cairo_move_to(cr, rx + 28, ry - 16);
        cairo_line_to(cr, rx + 38, ry - 13);
        cairo_line_to(cr, rx + 28, ry - 10);
        cairo_close_path(cr);
        fillColor(cr, hex(0x3A3A3A));
        circle(cr, rx + 21, ry - 17, 2.5);
        fillColor(cr, hex(0x111111));
    }
    // falling snow
    for (int i = 0; i < 900; ++i) {
        circle(cr, rng.uniform(0, W), rng.uniform(0, H), rng.uniform(1.5, 5));
        fillColor(cr, hex(0xFFFFFF, rng.uniform(0.5, 0.95)));
    }
}

void drawCitySkyline(cairo_t* cr, Rng& rng) {
    const double horizon = 1000;
    sky(cr, horizon, {{0, hex(0x121A44)}, {0.35, hex(0x3E3A80)}, {0.65, hex(0xB45A8A)}, {0.85, hex(0xF08A6A)}, {1, hex(0xFFC478)}});
    stars(cr, W, 420, 160, rng);
    for (int i = 0; i < 9; ++i) {
        ellipse(cr, rng.uniform(0, W), rng.uniform(420, 820), rng.uniform(150, 380), rng.uniform(10, 22));
        fillColor(cr, hex(0xF6A8B0, 0.45));
    }
    glow(cr, 1300, horizon - 230, 480, hex(0xFFD890, 0.7));
    circle(cr, 1300, horizon - 230, 120);
    fillColor(cr, hex(0xFFE6A8));

    // far skyline: hazy violet blocks
    for (double x = -20; x < W;) {
        const double w = rng.uniform(50, 120), h = rng.uniform(120, 300) * (std::fabs(x - 1300) < 300 ? 0.5 : 1.0);
        rect(cr, x, horizon - h, w, h + 10);
        fillColor(cr, hex(0x7A5C94));
        for (int k = 0; k < 6; ++k) {
            rect(cr, x + rng.uniform(5, w - 12), horizon - rng.uniform(10, h - 10), 7, 10);
            fillColor(cr, hex(0xF8C87A, 0.7));
        }
        x += w + rng.uniform(-10, 10);
    }
    // main skyline with lit windows
    struct Tower {
        double x, w, h;
    };
    std::vector<Tower> towers;
    for (double x = -30; x < W;) {
        const double w = rng.uniform(90, 190);
        // lower blocks around the setting sun keep it in view
        const double h = std::fabs(x + w / 2 - 1300) < 260 ? rng.uniform(140, 260)
                                                            : rng.uniform(220, 520) * (rng.chance(0.2) ? 1.25 : 1.0);
        towers.push_back({x, w, h});
        x += w + rng.uniform(10, 50);
    }
    const std::vector<Color> facades = {hex(0x2E2A52), hex(0x3A3260), hex(0x28324E), hex(0x402E58), hex(0x34385C)};
    for (const Tower& t : towers) {
        const double top = horizon - t.h;
        const Color f = rng.pick(facades);
        const int roof = rng.range(0, 3);
        rect(cr, t.x, top, t.w, t.h + 10);
        fillLinear(cr, t.x, 0, t.x + t.w, 0, {{0, lighten(f, 0.12)}, {1, darken(f, 0.25)}});
        if (roof == 1) {
            cairo_move_to(cr, t.x, top);
            cairo_line_to(cr, t.x + t.w / 2, top - t.w * 0.6);
            cairo_line_to(cr, t.x + t.w, top);
            cairo_close_path(cr);
            fillColor(cr, darken(f, 0.1));
        } else if (roof == 2) {
            rect(cr, t.x + t.w * 0.47, top - 120, t.w * 0.06, 120);
            fillColor(cr, darken(f, 0.1));
            circle(cr, t.x + t.w / 2, top - 122, 6);
            fillColor(cr, hex(0xFF4A4A));
            glow(cr, t.x + t.w / 2, top - 122, 30, hex(0xFF4A4A, 0.6));
        } else if (roof == 3) {
            cairo_move_to(cr, t.x, top);
            cairo_arc(cr, t.x + t.w / 2, top, t.w / 2, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillColor(cr, hex(0x5A8A8A));
        }
        const double ww = 12, wh = 18;
        for (double wy = top + 20; wy < horizon - 20; wy += 34)
            for (double wx = t.x + 14; wx < t.x + t.w - 20; wx += 26) {
                if (!rng.chance(0.55)) continue;
                rect(cr, wx, wy, ww, wh);
                fillColor(cr, rng.pick(std::vector<Color>{hex(0xFFD87A), hex(0xFFE9A8), hex(0xF6C05A), hex(0xBFE0FF)}));
            }
    }
    // the river with long streaks of reflected light
    const double river = horizon + 10;
    rect(cr, 0, river, W, H - river);
    fillLinear(cr, 0, river, 0, H, {{0, hex(0x5A3E70)}, {0.4, hex(0x2A2450)}, {1, hex(0x141A36)}});
    mirror(cr, river, 380, 0.5, 8);
    for (int i = 0; i < 500; ++i) {
        const double y = rng.uniform(river + 10, H), x = rng.uniform(0, W);
        ellipse(cr, x, y, rng.uniform(10, 40), 2);
        fillColor(cr, rng.chance(0.7) ? hex(0xFFD87A, 0.45) : hex(0xFFFFFF, 0.25));
    }
    ellipse(cr, 1300, river + 30, 200, 8);
    fillColor(cr, hex(0xFFE0A0, 0.6));
    // suspension bridge
    const double deck = river + 120;
    for (double tx : {250.0, 900.0}) {
        rect(cr, tx - 20, deck - 360, 40, 420);
        fillColor(cr, hex(0x2A2A3E));
        rect(cr, tx - 30, deck - 380, 60, 30);
        fillColor(cr, hex(0x2A2A3E));
        circle(cr, tx, deck - 385, 6);
        fillColor(cr, hex(0xFF5050));
    }
    cairo_set_line_width(cr, 5);
    setColor(cr, hex(0x2A2A3E));
    cairo_move_to(cr, -50, deck - 40);
    cairo_curve_to(cr, 100, deck - 200, 200, deck - 340, 250, deck - 350);
    cairo_curve_to(cr, 450, deck - 100, 700, deck - 100, 900, deck - 350);
    cairo_curve_to(cr, 1000, deck - 200, 1100, deck - 80, 1200, deck - 20);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 2);
    for (double hx = 270; hx < 890; hx += 30) {
        const double t = (hx - 250) / 650, cy = deck - 350 + 4 * 250 * t * (1 - t) * 0.8;
        cairo_move_to(cr, hx, cy);
        cairo_line_to(cr, hx, deck);
    }
    cairo_stroke(cr);
    rect(cr, -20, deck, 1240, 26);
    fillColor(cr, hex(0x22223A));
    for (double lx = 0; lx < 1220; lx += 45) {
        circle(cr, lx, deck - 4, 4);
        fillColor(cr, hex(0xFFE08A));
        glow(cr, lx, deck - 4, 16, hex(0xFFE08A, 0.5));
    }
    // boats with lights
    for (int i = 0; i < 4; ++i) {
        const double bx = 1200 + i * 220 + rng.uniform(-40, 40), by = river + 180 + i * 60;
        cairo_move_to(cr, bx - 90, by - 20);
        cairo_line_to(cr, bx + 90, by - 20);
        cairo_line_to(cr, bx + 70, by + 10);
        cairo_line_to(cr, bx - 80, by + 10);
        cairo_close_path(cr);
        fillColor(cr, hex(0x1E1E30));
        rect(cr, bx - 50, by - 50, 90, 30);
        fillColor(cr, hex(0x2A2A40));
        for (int k = 0; k < 4; ++k) {
            rect(cr, bx - 44 + k * 22, by - 44, 14, 14);
            fillColor(cr, hex(0xFFD87A));
        }
    }
    // the embankment in front
    const double bank = 1380;
    rect(cr, 0, bank, W, H - bank);
    fillLinear(cr, 0, bank, 0, H, {{0, hex(0x3A3450)}, {1, hex(0x1E1A2E)}});
    rect(cr, 0, bank - 10, W, 14);
    fillColor(cr, hex(0x5A5070));
    cairo_set_line_width(cr, 4);
    setColor(cr, hex(0x14121E));
    for (double px = 0; px < W; px += 40) {
        cairo_move_to(cr, px, bank - 10);
        cairo_line_to(cr, px, bank - 60);
    }
    cairo_move_to(cr, 0, bank - 60);
    cairo_line_to(cr, W, bank - 60);
    cairo_stroke(cr);
    for (double lx = 120; lx < W; lx += 420) lampPost(cr, lx, bank + 40, 300, hex(0x14121E), true);
    for (int i = 0; i < 5; ++i) roundTree(cr, 330 + i * 420, bank + 60, 320, hex(0x2E5A48), rng);
    for (int i = 0; i < 8; ++i)
        person(cr, rng.uniform(50, W - 50), bank + rng.uniform(70, 130), 120, rng.pick(std::vector<Color>{hex(0x6A4A7A), hex(0x3E5A7A), hex(0x7A3E4A)}),
               hex(0x1A1A24), rng);
}

}  // namespace mediagen
