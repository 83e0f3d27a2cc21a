#pragma once

#include <algorithm>
#include <cmath>

namespace platform::display {

// Repeating a texture cell with geometry, since the GPU textures are drawn clamped: an
// axis whose texture coordinate runs past one copy of the cell is cut into one span per
// whole or partial copy.
class Tiling {
public:
    struct Span {
        float from, to;        // positions along the axis
        float texFrom, texTo;  // texture coordinates, inside the cell
    };

    // Spans of the axis from..to over which the coordinate, counted in copies of the cell,
    // runs t0..t1 (t1 < t0 mirrors); the cell lies at cellLo..cellHi in texture coordinates.
    template <class Fn>
    static void forEachSpan(float from, float to, float t0, float t1, float cellLo, float cellHi, Fn&& fn) {
        if (t0 == t1) {
            float k = std::floor(t0);
            float tex = cellLo + (t0 - k) * (cellHi - cellLo);
            fn(Span{from, to, tex, tex});
            return;
        }
        // Slivers thinner than this part of a copy are rounding noise (2.0000001 copies).
        constexpr float sliver = 1e-4f;
        const float lo = std::min(t0, t1), hi = std::max(t0, t1);
        auto position = [&](float t) { return from + (t - t0) / (t1 - t0) * (to - from); };
        for (float k = std::floor(lo + sliver); k < hi - sliver; k += 1) {
            float a = std::max(lo, k), b = std::min(hi, k + 1);
            if (t1 < t0) std::swap(a, b);
            auto tex = [&](float t) { return cellLo + (t - k) * (cellHi - cellLo); };
            fn(Span{position(a), position(b), tex(a), tex(b)});
        }
    }
};

}  // namespace platform::display
