#include "platform/bitmap/PixelFilters.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace platform::bitmap {

namespace {

constexpr int kTile = 8;

// Box weights doubled to stay whole: a box of 2 is 1, 2, 1; of 3 is 2, 2, 2.
std::vector<std::int64_t> boxWeights(int blur) {
    blur = std::max(1, blur);
    const int radius = blur / 2;
    std::vector<std::int64_t> w(static_cast<std::size_t>(2 * radius + 1), 2);
    if (blur % 2 == 0) w.front() = w.back() = 1;
    return w;
}

// The alpha plane blurred, in whole numbers so that a pixel deep inside the shape reads
// exactly 1 however the blocks are cut, then read in 0..1.
class BlurredAlpha {
public:
    BlurredAlpha(int blurX, int blurY, int quality) : _wx(boxWeights(blurX)), _wy(boxWeights(blurY)) {
        _passes = std::max(1, quality);
        _rx = static_cast<int>(_wx.size() / 2) * _passes;
        _ry = static_cast<int>(_wy.size() / 2) * _passes;
        std::int64_t sx = 0, sy = 0;
        for (auto v : _wx) sx += v;
        for (auto v : _wy) sy += v;
        _norm = 255.0;
        for (int i = 0; i < _passes; ++i) _norm *= static_cast<double>(sx) * static_cast<double>(sy);
    }
    int reachX() const { return _rx; }
    int reachY() const { return _ry; }

    // Blurs [x0, x0 + w) x [y0, y0 + h) of the alpha plane (0 outside it).
    void compute(const std::vector<std::uint8_t>& alpha, int width, int height, int x0, int y0, int w, int h) {
        _x0 = x0;
        _y0 = y0;
        _w = w;
        _h = h;
        int bw = w + 2 * _rx, bh = h + 2 * _ry;
        _a.assign(static_cast<std::size_t>(bw) * bh, 0);
        for (int y = 0; y < bh; ++y) {
            const int sy = y0 - _ry + y;
            if (sy < 0 || sy >= height) continue;
            for (int x = 0; x < bw; ++x) {
                const int sx = x0 - _rx + x;
                if (sx >= 0 && sx < width) _a[static_cast<std::size_t>(y) * bw + x] = alpha[static_cast<std::size_t>(sy) * width + sx];
            }
        }
        const int kx = static_cast<int>(_wx.size()), ky = static_cast<int>(_wy.size());
        for (int pass = 0; pass < _passes; ++pass) {
            const int nw = bw - (kx - 1);
            _b.assign(static_cast<std::size_t>(nw) * bh, 0);
            for (int y = 0; y < bh; ++y) {
                const std::int64_t* in = &_a[static_cast<std::size_t>(y) * bw];
                std::int64_t* out = &_b[static_cast<std::size_t>(y) * nw];
                for (int x = 0; x < nw; ++x) {
                    std::int64_t s = 0;
                    for (int k = 0; k < kx; ++k) s += in[x + k] * _wx[k];
                    out[x] = s;
                }
            }
            _a.swap(_b);
            bw = nw;
        }
        for (int pass = 0; pass < _passes; ++pass) {
            const int nh = bh - (ky - 1);
            _b.assign(static_cast<std::size_t>(bw) * nh, 0);
            for (int y = 0; y < nh; ++y)
                for (int k = 0; k < ky; ++k) {
                    const std::int64_t* in = &_a[static_cast<std::size_t>(y + k) * bw];
                    std::int64_t* out = &_b[static_cast<std::size_t>(y) * bw];
                    for (int x = 0; x < bw; ++x) out[x] += in[x] * _wy[k];
                }
            _a.swap(_b);
            bh = nh;
        }
    }

    // At a whole pixel of the computed block.
    double at(int x, int y) const {
        return static_cast<double>(_a[static_cast<std::size_t>(y - _y0) * _w + (x - _x0)]) / _norm;
    }
    // Bilinear between pixels; equal neighbours give their value exactly.
    double sample(double x, double y) const {
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        const double fx = x - ix, fy = y - iy;
        const double top = lerp(at(ix, iy), at(ix + 1, iy), fx);
        const double bottom = lerp(at(ix, iy + 1), at(ix + 1, iy + 1), fx);
        return lerp(top, bottom, fy);
    }

private:
    static double lerp(double a, double b, double t) { return a == b ? a : a + (b - a) * t; }

    std::vector<std::int64_t> _wx, _wy;
    int _passes = 1, _rx = 0, _ry = 0;
    double _norm = 1;
    int _x0 = 0, _y0 = 0, _w = 0, _h = 0;
    std::vector<std::int64_t> _a, _b;
};

std::uint8_t channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

struct Offset {
    double dx, dy;
    int margin;  // whole pixels that a sample at +-(dx, dy), with its bilinear neighbour, may reach
};

Offset offsetOf(double distance, double angleDegrees) {
    const double a = angleDegrees * std::numbers::pi / 180.0;
    return {distance * std::cos(a), distance * std::sin(a), static_cast<int>(std::ceil(std::abs(distance))) + 1};
}

// Walks the blocks of the bitmap that the extent asks for and that `wanted` accepts from
// the alpha range of the block and of its neighbourhood, handing each with its blurred
// alpha to `visit`.
template <class Wanted, class Visit>
void forEachBlock(std::uint8_t* argb, int width, int height, int stride, FilterExtent extent, BlurredAlpha& blur,
                  const Offset& offset, Wanted wanted, Visit visit) {
    if (!argb || width <= 0 || height <= 0) return;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(argb + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) alpha[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    const int columns = (width + kTile - 1) / kTile, rows = (height + kTile - 1) / kTile;
    std::vector<std::uint8_t> lo(static_cast<std::size_t>(columns) * rows, 255), hi(lo.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t t = static_cast<std::size_t>(y / kTile) * columns + x / kTile;
            const std::uint8_t a = alpha[static_cast<std::size_t>(y) * width + x];
            lo[t] = std::min(lo[t], a);
            hi[t] = std::max(hi[t], a);
        }
    // Outside the bitmap the alpha is 0: a block at its edge sees that in its neighbourhood.
    const int reach = offset.margin + std::max(blur.reachX(), blur.reachY());
    const int around = (reach + kTile - 1) / kTile;
    const int margin = offset.margin;
    for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < columns; ++tx) {
            const std::size_t t = static_cast<std::size_t>(ty) * columns + tx;
            if (extent == FilterExtent::Rim) {
                std::uint8_t nearLo = 255, nearHi = 0;
                for (int ny = ty - around; ny <= ty + around; ++ny)
                    for (int nx = tx - around; nx <= tx + around; ++nx) {
                        if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) {
                            nearLo = 0;
                            continue;
                        }
                        const std::size_t n = static_cast<std::size_t>(ny) * columns + nx;
                        nearLo = std::min(nearLo, lo[n]);
                        nearHi = std::max(nearHi, hi[n]);
                    }
                if (!wanted(lo[t], hi[t], nearLo, nearHi)) continue;
            }
            const int x0 = tx * kTile, y0 = ty * kTile;
            const int w = std::min(kTile, width - x0), h = std::min(kTile, height - y0);
            blur.compute(alpha, width, height, x0 - margin, y0 - margin, w + 2 * margin, h + 2 * margin);
            for (int y = y0; y < y0 + h; ++y) {
                auto* row = reinterpret_cast<std::uint32_t*>(argb + static_cast<std::size_t>(y) * stride);
                for (int x = x0; x < x0 + w; ++x) visit(row[x], x, y);
            }
        }
}

}  // namespace

void applyBevel(std::uint8_t* argb, int width, int height, int stride, const BevelFilter& f, FilterExtent extent) {
    BlurredAlpha blur(f.blurX, f.blurY, f.quality);
    const Offset o = offsetOf(f.distance, f.angleDegrees);
    const double hr = (f.highlightColor >> 16 & 0xFF), hg = (f.highlightColor >> 8 & 0xFF), hb = (f.highlightColor & 0xFF);
    const double sr = (f.shadowColor >> 16 & 0xFF), sg = (f.shadowColor >> 8 & 0xFF), sb = (f.shadowColor & 0xFF);
    forEachBlock(
        argb, width, height, stride, extent, blur, o,
        // Changes only pixels of the shape near pixels that are not.
        [](std::uint8_t, std::uint8_t hi, std::uint8_t nearLo, std::uint8_t) { return hi > 0 && nearLo < 255; },
        [&](std::uint32_t& px, int x, int y) {
            const std::uint32_t a8 = px >> 24;
            if (a8 == 0) return;
            // Towards the light the blurred shape fades first.
            const double d = blur.sample(x + o.dx, y + o.dy) - blur.sample(x - o.dx, y - o.dy);
            if (d == 0) return;
            const double amount = std::clamp(std::abs(d) * f.strength, 0.0, 1.0) * (d > 0 ? f.highlightAlpha : f.shadowAlpha);
            if (amount <= 0) return;
            const double alpha = a8 / 255.0;
            const double tr = (d > 0 ? hr : sr) * alpha, tg = (d > 0 ? hg : sg) * alpha, tb = (d > 0 ? hb : sb) * alpha;
            const double r = px >> 16 & 0xFF, g = px >> 8 & 0xFF, b = px & 0xFF;
            px = (a8 << 24) | (std::uint32_t{channel(r + (tr - r) * amount)} << 16) |
                 (std::uint32_t{channel(g + (tg - g) * amount)} << 8) | channel(b + (tb - b) * amount);
        });
}

void applyDropShadow(std::uint8_t* argb, int width, int height, int stride, const DropShadowFilter& f,
                     FilterExtent extent) {
    BlurredAlpha blur(f.blurX, f.blurY, f.quality);
    const Offset o = offsetOf(f.distance, f.angleDegrees);
    const double cr = (f.color >> 16 & 0xFF), cg = (f.color >> 8 & 0xFF), cb = (f.color & 0xFF);
    forEachBlock(
        argb, width, height, stride, extent, blur, o,
        // Changes only pixels that are not opaque near pixels that are not clear.
        [](std::uint8_t lo, std::uint8_t, std::uint8_t, std::uint8_t nearHi) { return lo < 255 && nearHi > 0; },
        [&](std::uint32_t& px, int x, int y) {
            const std::uint32_t a8 = px >> 24;
            if (a8 == 255) return;
            const double shadow = std::clamp(blur.sample(x - o.dx, y - o.dy) * f.strength, 0.0, 1.0) * f.alpha;
            if (shadow <= 0) return;
            const double behind = shadow * (1.0 - a8 / 255.0);
            const double r = px >> 16 & 0xFF, g = px >> 8 & 0xFF, b = px & 0xFF;
            px = (std::uint32_t{channel(a8 + 255.0 * behind)} << 24) | (std::uint32_t{channel(r + cr * behind)} << 16) |
                 (std::uint32_t{channel(g + cg * behind)} << 8) | channel(b + cb * behind);
        });
}

}  // namespace platform::bitmap
