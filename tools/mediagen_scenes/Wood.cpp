#include "Wood.h"

#include "Paint.h"

#include <algorithm>
#include <cmath>

namespace mediagen {

std::vector<std::uint8_t> woodTexture(int size) {
    // Rows of boards, one board a row as long as the tile. Its grain is measured from the row's
    // butt joint, so the only break in it is at the joint and the tile's own edges don't show.
    constexpr int kRows = 4;
    const int rowH = size / kRows;
    const Color light = hex(0xDDAE72), mid = hex(0xC08850), dark = hex(0x8E5B2D);
    Rng rng(512);
    struct Row {
        double tone, ringScale, phase;
        int joint;
    };
    std::vector<Row> rows;
    for (int r = 0; r < kRows; ++r)
        rows.push_back({rng.uniform(-0.1, 0.1), rng.uniform(0.7, 1.2), rng.uniform(0, 10),
                        (r * 331 + rng.range(0, 80)) % size});

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        const int r = y / rowH, iy = y % rowH;
        const Row& row = rows[static_cast<std::size_t>(r)];
        const double v = static_cast<double>(iy) / rowH;
        const auto seed = static_cast<std::uint32_t>(r * 17 + 1);
        for (int x = 0; x < size; ++x) {
            const int dx = ((x - row.joint) % size + size) % size;
            const double u = static_cast<double>(dx) / size;
            // long, gently wandering growth lines, thin dark latewood on lighter wood
            const double warp = fbm2(u * 1.8 + r * 7.0, v * 0.6, seed, 4) + 0.2 * fbm2(u * 6, v * 2, seed + 5, 2);
            const double rings = v * 7 * row.ringScale + warp * 2.2 + row.phase;
            const double ring = std::pow(0.5 + 0.5 * std::sin(rings * 2 * M_PI), 5.0);
            const double fibre = noise2(u * 10 + r * 3.0, v * 90, seed + 99);
            const double blotch = fbm2(u * 1.5, v * 0.5 + r * 3.0, seed + 7, 3);
            const double t = 0.62 - 0.32 * ring + 0.08 * fibre + 0.12 * blotch + row.tone;
            Color c = t < 0.5 ? mix(dark, mid, std::clamp(t * 2, 0.0, 1.0)) : mix(mid, light, std::clamp(t * 2 - 1, 0.0, 1.0));
            // bevelled edges between the rows, a fine gap at the joint
            if (iy < 2) c = darken(c, iy == 0 ? 0.42 : 0.22);
            else if (iy < 4) c = lighten(c, 0.07);
            else if (iy >= rowH - 2) c = darken(c, 0.1);
            if (dx == 0 || dx == size - 1) c = darken(c, 0.32);
            else if (dx == 1) c = lighten(c, 0.05);
            std::uint8_t* out = rgba.data() + (static_cast<std::size_t>(y) * size + x) * 4;
            out[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0, 1.0) * 255));
            out[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0, 1.0) * 255));
            out[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0, 1.0) * 255));
            out[3] = 255;
        }
    }
    return rgba;
}

}  // namespace mediagen
