#include "platform/bitmap/PixelFilters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace platform::bitmap {

namespace {

constexpr int kTile = 8;

// out = in x weight, and out += in x weight, over n values.
PLATFORM_PIXEL_LOOP void weighted(const std::int32_t* in, std::int32_t* out, int n, std::int32_t weight) {
    for (int x = 0; x < n; ++x) out[x] = in[x] * weight;
}
PLATFORM_PIXEL_LOOP void addWeighted(const std::int32_t* in, std::int32_t* out, int n, std::int32_t weight) {
    for (int x = 0; x < n; ++x) out[x] += in[x] * weight;
}

// Box weights doubled to stay whole: a box of 2 is 1, 2, 1; of 3 is 2, 2, 2.
std::vector<std::int32_t> boxWeights(int blur) {
    blur = std::clamp(blur, 1, 64);
    const int radius = blur / 2;
    std::vector<std::int32_t> w(static_cast<std::size_t>(2 * radius + 1), 2);
    if (blur % 2 == 0) w.front() = w.back() = 1;
    return w;
}

// The bitmap's alpha blurred over the bitmap and a margin around it, in whole numbers so
// that a pixel deep inside the shape reads exactly the full sum (the value 1) and one far
// outside exactly 0. Sums stay below 2^31: 255 x (2 x 64)^(2 x 3).
class BlurredAlpha {
public:
    BlurredAlpha(const std::vector<std::uint8_t>& alpha, int width, int height, int blurX, int blurY, int quality,
                 int margin) {
        const auto wx = boxWeights(blurX), wy = boxWeights(blurY);
        const int passes = std::clamp(quality, 1, 3);
        const int rx = static_cast<int>(wx.size() / 2) * passes, ry = static_cast<int>(wy.size() / 2) * passes;
        double norm = 255;
        std::int64_t sx = 0, sy = 0;
        for (auto v : wx) sx += v;
        for (auto v : wy) sy += v;
        for (int i = 0; i < passes; ++i) norm *= static_cast<double>(sx * sy);
        _scale = static_cast<float>(1.0 / norm);
        _margin = margin;
        _w = width + 2 * margin;
        _h = height + 2 * margin;
        // The alpha with room for the blur's reach around the output. The buffers are the
        // thread's own and kept from one bitmap to the next: fresh memory for large bitmaps
        // cost more in page faults than the blur itself.
        int bw = _w + 2 * rx, bh = _h + 2 * ry;
        thread_local std::vector<std::int32_t> a, b;
        a.assign(static_cast<std::size_t>(bw) * bh, 0);
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* in = &alpha[static_cast<std::size_t>(y) * width];
            std::int32_t* out = &a[static_cast<std::size_t>(y + margin + ry) * bw + margin + rx];
            for (int x = 0; x < width; ++x) out[x] = in[x];
        }
        const int kx = static_cast<int>(wx.size()), ky = static_cast<int>(wy.size());
        for (int pass = 0; pass < passes; ++pass) {
            const int nw = bw - (kx - 1);
            b.resize(static_cast<std::size_t>(nw) * bh);  // every value is written below
            for (int y = 0; y < bh; ++y) {
                const std::int32_t* in = &a[static_cast<std::size_t>(y) * bw];
                std::int32_t* out = &b[static_cast<std::size_t>(y) * nw];
                weighted(in, out, nw, wx[0]);
                for (int k = 1; k < kx; ++k) addWeighted(in + k, out, nw, wx[static_cast<std::size_t>(k)]);
            }
            a.swap(b);
            bw = nw;
        }
        for (int pass = 0; pass < passes; ++pass) {
            const int nh = bh - (ky - 1);
            b.resize(static_cast<std::size_t>(bw) * nh);
            for (int y = 0; y < nh; ++y) {
                std::int32_t* out = &b[static_cast<std::size_t>(y) * bw];
                const std::int32_t* first = &a[static_cast<std::size_t>(y) * bw];
                weighted(first, out, bw, wy[0]);
                for (int k = 1; k < ky; ++k)
                    addWeighted(&a[static_cast<std::size_t>(y + k) * bw], out, bw, wy[static_cast<std::size_t>(k)]);
            }
            a.swap(b);
            bh = nh;
        }
        _values = &a;
    }

    // A reader at a fixed offset from the pixel: the whole part and the bilinear weights.
    struct Tap {
        int ox = 0, oy = 0;
        float fx = 0, fy = 0;
    };
    static Tap tap(double dx, double dy) {
        const double fx = std::floor(dx), fy = std::floor(dy);
        return {static_cast<int>(fx), static_cast<int>(fy), static_cast<float>(dx - fx), static_cast<float>(dy - fy)};
    }
    // The blurred alpha (0..1) at `count` pixels of a row from (x, y) of the bitmap, moved
    // by the tap; equal neighbours give their value exactly.
    void row(int x, int y, int count, const Tap& t, float* out) const {
        const std::int32_t* p = &(*_values)[static_cast<std::size_t>(y + t.oy + _margin) * _w +
                                             static_cast<std::size_t>(x + t.ox + _margin)];
        const std::int32_t* q = p + _w;
        // Whole sums below 2^24 are exact as floats, so equal sums stay equal.
        for (int i = 0; i < count; ++i) {
            const float p0 = static_cast<float>(p[i]), p1 = static_cast<float>(p[i + 1]);
            const float q0 = static_cast<float>(q[i]), q1 = static_cast<float>(q[i + 1]);
            const float top = p0 + (p1 - p0) * t.fx, bottom = q0 + (q1 - q0) * t.fx;
            out[i] = (top + (bottom - top) * t.fy) * _scale;
        }
    }

private:
    int _margin = 0, _w = 0, _h = 0;
    float _scale = 1;
    const std::vector<std::int32_t>* _values = nullptr;  // the thread's buffer, valid until its next blur
};

std::uint32_t channel(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

struct Direction {
    double dx, dy;
};
Direction direction(double distance, double angleDegrees) {
    const double a = angleDegrees * std::numbers::pi / 180.0;
    return {distance * std::cos(a), distance * std::sin(a)};
}

// The per-pixel rules of the two filters, ready for one walk over the bitmap.
struct Bevel {
    BlurredAlpha::Tap towards, away;
    float strength, highlightAlpha, shadowAlpha;
    float hr, hg, hb, sr, sg, sb;

    Bevel(const BevelFilter& f) {
        const Direction d = direction(f.distance, f.angleDegrees);
        towards = BlurredAlpha::tap(d.dx, d.dy);
        away = BlurredAlpha::tap(-d.dx, -d.dy);
        strength = static_cast<float>(f.strength);
        highlightAlpha = static_cast<float>(f.highlightAlpha);
        shadowAlpha = static_cast<float>(f.shadowAlpha);
        hr = static_cast<float>(f.highlightColor >> 16 & 0xFF);
        hg = static_cast<float>(f.highlightColor >> 8 & 0xFF);
        hb = static_cast<float>(f.highlightColor & 0xFF);
        sr = static_cast<float>(f.shadowColor >> 16 & 0xFF);
        sg = static_cast<float>(f.shadowColor >> 8 & 0xFF);
        sb = static_cast<float>(f.shadowColor & 0xFF);
    }
    // `ahead` and `behind`: the blurred alpha at the pixel moved along the angle and against it.
    void apply(std::uint32_t& px, float ahead, float behind) const {
        const std::uint32_t a8 = px >> 24;
        if (a8 == 0) return;
        // Towards the light the blurred shape fades first.
        const float d = ahead - behind;
        if (d == 0) return;
        const float amount = std::min(std::abs(d) * strength, 1.0f) * (d > 0 ? highlightAlpha : shadowAlpha);
        if (amount <= 0) return;
        const float alpha = static_cast<float>(a8) / 255.0f;
        const float tr = (d > 0 ? hr : sr) * alpha, tg = (d > 0 ? hg : sg) * alpha, tb = (d > 0 ? hb : sb) * alpha;
        const float r = static_cast<float>(px >> 16 & 0xFF), g = static_cast<float>(px >> 8 & 0xFF),
                    b = static_cast<float>(px & 0xFF);
        px = (a8 << 24) | channel(r + (tr - r) * amount) << 16 | channel(g + (tg - g) * amount) << 8 |
             channel(b + (tb - b) * amount);
    }
    // Changes only pixels of the shape near pixels that are not.
    static bool wanted(bool shape, bool nearOpen) { return shape && nearOpen; }
};

struct Shadow {
    BlurredAlpha::Tap from;
    float strength, alpha, cr, cg, cb;

    Shadow(const DropShadowFilter& f) {
        const Direction d = direction(f.distance, f.angleDegrees);
        from = BlurredAlpha::tap(-d.dx, -d.dy);
        strength = static_cast<float>(f.strength);
        alpha = static_cast<float>(f.alpha);
        cr = static_cast<float>(f.color >> 16 & 0xFF);
        cg = static_cast<float>(f.color >> 8 & 0xFF);
        cb = static_cast<float>(f.color & 0xFF);
    }
    // `source`: the blurred alpha at the pixel moved against the angle.
    void apply(std::uint32_t& px, float source) const {
        const std::uint32_t a8 = px >> 24;
        if (a8 == 255 || source == 0) return;
        const float shadow = std::clamp(source * strength, 0.0f, 1.0f) * alpha;
        if (shadow <= 0) return;
        const float behind = shadow * (1.0f - static_cast<float>(a8) / 255.0f);
        const float r = static_cast<float>(px >> 16 & 0xFF), g = static_cast<float>(px >> 8 & 0xFF),
                    b = static_cast<float>(px & 0xFF);
        px = channel(static_cast<float>(a8) + 255.0f * behind) << 24 | channel(r + cr * behind) << 16 |
             channel(g + cg * behind) << 8 | channel(b + cb * behind);
    }
    // Changes only pixels that are not opaque near pixels that are not clear.
    static bool wanted(bool open, bool nearShape) { return open && nearShape; }
};

int reachOf(double distance) { return static_cast<int>(std::ceil(std::abs(distance))) + 1; }

// The alpha plane, and for each of its blocks whether it holds some of the shape (alpha
// above 0) and whether it is open (some alpha below 255).
struct Blocks {
    int width, height, columns, rows;
    std::vector<std::uint8_t>& alpha = ownAlpha();  // the thread's, as the blur's buffers
    std::vector<std::uint8_t> shape, open;

    static std::vector<std::uint8_t>& ownAlpha() {
        thread_local std::vector<std::uint8_t> plane;
        return plane;
    }

    Blocks(const std::uint8_t* argb, int w, int h, int stride)
        : width(w), height(h), columns((w + kTile - 1) / kTile), rows((h + kTile - 1) / kTile) {
        static_assert(kTile == 8, "a whole block row is read as one 64-bit word");
        alpha.resize(static_cast<std::size_t>(w) * h);
        shape.assign(static_cast<std::size_t>(columns) * rows, 0);
        open.assign(shape.size(), 0);
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(argb + static_cast<std::size_t>(y) * stride);
            std::uint8_t* out = &alpha[static_cast<std::size_t>(y) * w];
            std::uint8_t* inShape = &shape[static_cast<std::size_t>(y / kTile) * columns];
            std::uint8_t* inOpen = &open[static_cast<std::size_t>(y / kTile) * columns];
            for (int x = 0; x < w; ++x) out[x] = static_cast<std::uint8_t>(row[x] >> 24);
            for (int t = 0; t < columns; ++t) {
                const int x0 = t * kTile, n = std::min(kTile, w - x0);
                if (n == kTile) {
                    std::uint64_t word;
                    std::memcpy(&word, out + x0, sizeof word);
                    inShape[t] |= word != 0;
                    inOpen[t] |= word != ~std::uint64_t{0};
                } else {
                    for (int i = 0; i < n; ++i) {
                        inShape[t] |= out[x0 + i] != 0;
                        inOpen[t] |= out[x0 + i] != 255;
                    }
                }
            }
        }
    }

    // Each block the extent asks for and some rule wants, from the block and the blocks
    // within `reach` pixels (outside the bitmap the alpha is 0: open, no shape).
    template <class Wanted, class Visit>
    void walk(std::uint8_t* argb, int stride, FilterExtent extent, int reach, Wanted wanted, Visit visit) const {
        const int around = (reach + kTile - 1) / kTile;
        for (int ty = 0; ty < rows; ++ty)
            for (int tx = 0; tx < columns; ++tx) {
                const std::size_t t = static_cast<std::size_t>(ty) * columns + tx;
                if (extent == FilterExtent::Rim) {
                    bool nearShape = false, nearOpen = false;
                    for (int ny = ty - around; ny <= ty + around; ++ny)
                        for (int nx = tx - around; nx <= tx + around; ++nx) {
                            if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) {
                                nearOpen = true;
                                continue;
                            }
                            const std::size_t n = static_cast<std::size_t>(ny) * columns + nx;
                            nearShape = nearShape || shape[n];
                            nearOpen = nearOpen || open[n];
                        }
                    if (!wanted(shape[t] != 0, open[t] != 0, nearShape, nearOpen)) continue;
                }
                const int x0 = tx * kTile, y0 = ty * kTile;
                const int x1 = std::min(width, x0 + kTile), y1 = std::min(height, y0 + kTile);
                for (int y = y0; y < y1; ++y)
                    visit(reinterpret_cast<std::uint32_t*>(argb + static_cast<std::size_t>(y) * stride), x0, y, x1 - x0);
            }
    }
};

// One walk over one blur for a bevel, a drop shadow or both (whose blurs are alike): the
// bevel keeps alpha, and the shadow reads nothing but alpha and its own pixel, so both in
// one walk leave what one filter after the other would.
void walk(std::uint8_t* argb, int width, int height, int stride, const BevelFilter* bevelFilter,
          const DropShadowFilter* shadowFilter, FilterExtent extent) {
    if (!argb || width <= 0 || height <= 0 || (!bevelFilter && !shadowFilter)) return;
    const Blocks blocks(argb, width, height, stride);
    const int margin = std::max(bevelFilter ? reachOf(bevelFilter->distance) : 0,
                                shadowFilter ? reachOf(shadowFilter->distance) : 0);
    const int blurX = bevelFilter ? bevelFilter->blurX : shadowFilter->blurX;
    const int blurY = bevelFilter ? bevelFilter->blurY : shadowFilter->blurY;
    const int quality = bevelFilter ? bevelFilter->quality : shadowFilter->quality;
    const BlurredAlpha blur(blocks.alpha, width, height, blurX, blurY, quality, margin);
    const Bevel bevel(bevelFilter ? *bevelFilter : BevelFilter{});
    const Shadow shadow(shadowFilter ? *shadowFilter : DropShadowFilter{});
    const bool bevelled = bevelFilter != nullptr, shadowed = shadowFilter != nullptr;
    const int reach = margin + std::max(blurX, blurY) * std::clamp(quality, 1, 3);
    blocks.walk(
        argb, stride, extent, reach,
        [&](bool shape, bool open, bool nearShape, bool nearOpen) {
            return (bevelled && Bevel::wanted(shape, nearOpen)) || (shadowed && Shadow::wanted(open, nearShape));
        },
        [&](std::uint32_t* row, int x0, int y, int count) {
            float ahead[kTile], behind[kTile], source[kTile];
            if (bevelled) {
                blur.row(x0, y, count, bevel.towards, ahead);
                blur.row(x0, y, count, bevel.away, behind);
            }
            const bool shared = bevelled && shadowed && shadow.from.ox == bevel.away.ox && shadow.from.oy == bevel.away.oy &&
                                shadow.from.fx == bevel.away.fx && shadow.from.fy == bevel.away.fy;
            if (shadowed && !shared) blur.row(x0, y, count, shadow.from, source);
            const float* from = shared ? behind : source;
            for (int i = 0; i < count; ++i) {
                if (bevelled) bevel.apply(row[x0 + i], ahead[i], behind[i]);
                if (shadowed) shadow.apply(row[x0 + i], from[i]);
            }
        });
}

}  // namespace

void applyBevel(std::uint8_t* argb, int width, int height, int stride, const BevelFilter& f, FilterExtent extent) {
    walk(argb, width, height, stride, &f, nullptr, extent);
}

void applyDropShadow(std::uint8_t* argb, int width, int height, int stride, const DropShadowFilter& f,
                     FilterExtent extent) {
    walk(argb, width, height, stride, nullptr, &f, extent);
}

void applyBevelAndDropShadow(std::uint8_t* argb, int width, int height, int stride, const BevelFilter& bevel,
                             const DropShadowFilter& shadow, FilterExtent extent) {
    const bool sameBlur = bevel.blurX == shadow.blurX && bevel.blurY == shadow.blurY &&
                          std::clamp(bevel.quality, 1, 3) == std::clamp(shadow.quality, 1, 3);
    if (sameBlur) {
        walk(argb, width, height, stride, &bevel, &shadow, extent);
    } else {
        applyBevel(argb, width, height, stride, bevel, extent);
        applyDropShadow(argb, width, height, stride, shadow, extent);
    }
}

}  // namespace platform::bitmap
