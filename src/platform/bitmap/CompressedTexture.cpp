/*
 * Encodes and decodes BC1 textures behind a small header, where each block of 4 x 4 pixels takes 8
 * bytes: two RGB565 colours and sixteen 2-bit indices. encode writes the header, then passes each
 * mip level through encodeLevel and makes the next one with downsample. decode has readHeader
 * check the whole buffer first, then skips the levels before the wanted one. Both directions use
 * palette(), so the errors the encoder measures are against the colours that decode gives back.
 * The helpers check no sizes themselves and rely on the public methods for that.
 */
#include "platform/bitmap/CompressedTexture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

namespace platform::bitmap {

namespace {

constexpr std::array<std::uint8_t, 4> kMagic = {'P', 'M', 'T', 'X'};
constexpr std::size_t kBlockBytes = 8;

using Rgb = std::array<int, 3>;

// The clamp to 1 keeps the short side alive: 5 x 3 goes to 2 x 1 and then 1 x 1.
std::uint32_t levelSize(std::uint32_t size, std::uint32_t level) { return std::max<std::uint32_t>(1, size >> level); }

// Partly filled blocks count as whole ones: a 5 x 3 level has 2 x 1 blocks, 16 bytes.
std::uint64_t levelBytes(std::uint32_t width, std::uint32_t height) {
    return std::uint64_t{(width + 3) / 4} * ((height + 3) / 4) * kBlockBytes;
}

// The longer side decides: 5 x 3 has the sizes 5, 2 and 1, so 3 levels.
std::uint32_t fullMipCount(std::uint32_t width, std::uint32_t height) {
    std::uint32_t count = 1;
    for (std::uint32_t size = std::max(width, height); size > 1; size >>= 1) ++count;
    return count;
}

// Assembled byte by byte, lowest first, so neither the host's byte order nor the pointer's
// alignment matters.
std::uint32_t readU32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t readU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void writeU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void writeU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The top bits are repeated in the freed low bits, so that 0 stays 0 and full scale reaches 255: a
// red of 31 gives 248 | 7 = 255, and 16 gives 128 | 4 = 132.
Rgb expand565(std::uint16_t c) {
    const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

// Rounds to the nearest step: 128 in red is 128 * 31 / 255 = 15.56, so 16. The clamp is needed
// because fitted endpoints can fall outside 0 to 255.
std::uint16_t pack565(const std::array<float, 3>& c) {
    auto q = [](float v, int max) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 255.0f) * max / 255.0f)); };
    return static_cast<std::uint16_t>(q(c[0], 31) << 11 | q(c[1], 63) << 5 | q(c[2], 31));
}

// The four palette entries of a block; entry 3 is transparent in three-colour mode.
std::array<Rgb, 4> palette(std::uint16_t c0, std::uint16_t c1) {
    const Rgb a = expand565(c0), b = expand565(c1);
    std::array<Rgb, 4> p{a, b, Rgb{}, Rgb{}};
    for (int k = 0; k < 3; ++k) {
        // The order of the two colours is the only mark of the mode. With c0 > c1 there are two
        // colours between the endpoints, otherwise one midpoint, and entry 3 stays black.
        if (c0 > c1) {
            p[2][k] = (2 * a[k] + b[k]) / 3;
            p[3][k] = (a[k] + 2 * b[k]) / 3;
        } else {
            p[2][k] = (a[k] + b[k]) / 2;
        }
    }
    return p;
}

// One block on its way into the encoder. Pixels that are not opaque have no influence on the
// colours chosen.
struct BlockPixels {
    std::array<std::array<float, 3>, 16> rgb{};
    std::array<bool, 16> inside{};  // false for padding beyond the level's edge
    std::array<bool, 16> opaque{};  // inside and alpha >= 128
};

int distance2(const std::array<float, 3>& c, const Rgb& p) {
    int d = 0;
    for (int k = 0; k < 3; ++k) {
        const int e = static_cast<int>(c[k]) - p[k];
        d += e * e;
    }
    return d;
}

// Picks each opaque pixel's nearest usable palette entry; returns the indices and the total error.
std::pair<std::uint32_t, long> assignIndices(const BlockPixels& px, std::uint16_t c0, std::uint16_t c1) {
    const auto pal = palette(c0, c1);
    // In three-colour mode an opaque pixel must not take entry 3, which decode turns into alpha 0.
    const int usable = c0 > c1 ? 4 : 3;
    std::uint32_t indices = 0;
    long error = 0;
    for (int i = 0; i < 16; ++i) {
        // Padding pixels keep 3 in either mode, which does no harm as decode skips them.
        std::uint32_t index = 3;  // transparent in three-colour mode
        if (px.opaque[i]) {
            int best = distance2(px.rgb[i], pal[0]);
            index = 0;
            for (int j = 1; j < usable; ++j) {
                const int d = distance2(px.rgb[i], pal[j]);
                // On a tie the lower index stays.
                if (d < best) best = d, index = static_cast<std::uint32_t>(j);
            }
            error += best;
        }
        // Pixel i, counted row by row, sits at bits 2i and 2i + 1; decode reads it back the same
        // way.
        indices |= index << (2 * i);
    }
    return {indices, error};
}

// Endpoints from the block's principal colour axis: the extremes of the pixels projected on it.
std::pair<std::array<float, 3>, std::array<float, 3>> principalEndpoints(const BlockPixels& px) {
    std::array<float, 3> mean{};
    int n = 0;
    for (int i = 0; i < 16; ++i)
        if (px.opaque[i]) {
            for (int k = 0; k < 3; ++k) mean[k] += px.rgb[i][k];
            ++n;
        }
    // Needs at least one opaque pixel, or this divides by zero; encodeBlock returns earlier for a
    // block without any.
    for (float& m : mean) m /= static_cast<float>(n);
    // The matrix is symmetric, so six sums are enough. They are not divided by n, because only the
    // direction of the axis is wanted.
    std::array<float, 6> cov{};  // rr rg rb gg gb bb
    for (int i = 0; i < 16; ++i)
        if (px.opaque[i]) {
            const float r = px.rgb[i][0] - mean[0], g = px.rgb[i][1] - mean[1], b = px.rgb[i][2] - mean[2];
            cov[0] += r * r, cov[1] += r * g, cov[2] += r * b, cov[3] += g * g, cov[4] += g * b, cov[5] += b * b;
        }
    // Power iteration, started from the covariance row of the most varied channel: a fixed start
    // such as grey can be orthogonal to the axis (red against blue).
    const std::array<std::array<float, 3>, 3> rows = {{{cov[0], cov[1], cov[2]}, {cov[1], cov[3], cov[4]},
                                                       {cov[2], cov[4], cov[5]}}};
    const int widest = cov[0] >= cov[3] && cov[0] >= cov[5] ? 0 : (cov[3] >= cov[5] ? 1 : 2);
    std::array<float, 3> axis = rows[widest];
    // Each round multiplies the axis by the covariance matrix and scales it back to length 1,
    // which turns it towards the direction of greatest spread.
    for (int iter = 0; iter < 8; ++iter) {
        const std::array<float, 3> next{cov[0] * axis[0] + cov[1] * axis[1] + cov[2] * axis[2],
                                        cov[1] * axis[0] + cov[3] * axis[1] + cov[4] * axis[2],
                                        cov[2] * axis[0] + cov[4] * axis[1] + cov[5] * axis[2]};
        const float len = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
        if (len < 1e-6f) break;  // one flat colour: the axis doesn't matter
        for (int k = 0; k < 3; ++k) axis[k] = next[k] / len;
    }
    // Projections are taken relative to the mean, so the range starts at 0 and grows to both
    // sides.
    float lo = 0, hi = 0;
    for (int i = 0; i < 16; ++i)
        if (px.opaque[i]) {
            float t = 0;
            for (int k = 0; k < 3; ++k) t += (px.rgb[i][k] - mean[k]) * axis[k];
            lo = std::min(lo, t), hi = std::max(hi, t);
        }
    std::array<float, 3> a{}, b{};
    // In a flat block the axis is all zeros, so both endpoints equal the mean.
    for (int k = 0; k < 3; ++k) a[k] = mean[k] + axis[k] * hi, b[k] = mean[k] + axis[k] * lo;
    return {a, b};
}

// Least-squares endpoints for fixed four-colour indices; false when the indices don't constrain them.
bool refineEndpoints(const BlockPixels& px, std::uint32_t indices, std::array<float, 3>& a, std::array<float, 3>& b) {
    // The share of endpoint a in each palette entry, the rest being b. It matches the four-colour
    // palette only, so indices from three-colour mode must not be passed in.
    static constexpr std::array<float, 4> kWeightA = {1.0f, 0.0f, 2.0f / 3, 1.0f / 3};
    float aa = 0, ab = 0, bb = 0;
    std::array<float, 3> ax{}, bx{};
    for (int i = 0; i < 16; ++i) {
        if (!px.opaque[i]) continue;
        const float wa = kWeightA[(indices >> (2 * i)) & 3], wb = 1.0f - wa;
        aa += wa * wa, ab += wa * wb, bb += wb * wb;
        for (int k = 0; k < 3; ++k) ax[k] += wa * px.rgb[i][k], bx[k] += wb * px.rgb[i][k];
    }
    // The determinant of the 2 x 2 normal equations, which are the same for all three channels. If
    // all 16 pixels have index 0, aa is 16 and ab and bb are 0, so it is 0 and b could be
    // anything; a and b are then left as they were.
    const float det = aa * bb - ab * ab;
    if (std::fabs(det) < 1e-6f) return false;
    for (int k = 0; k < 3; ++k) {
        a[k] = (ax[k] * bb - bx[k] * ab) / det;
        b[k] = (bx[k] * aa - ax[k] * ab) / det;
    }
    return true;
}

struct EncodedBlock {
    std::uint16_t c0 = 0, c1 = 0;
    std::uint32_t indices = 0;
    long error = 0;
};

EncodedBlock fitBlock(const BlockPixels& px, const std::array<float, 3>& a, const std::array<float, 3>& b,
                      bool threeColour) {
    EncodedBlock e;
    e.c0 = pack565(a), e.c1 = pack565(b);
    // The order of the endpoints selects the mode.
    if (threeColour ? e.c0 > e.c1 : e.c0 < e.c1) std::swap(e.c0, e.c1);
    // Must follow the swap, since the indices refer to the final order. Equal endpoints always
    // mean three-colour mode, but then the three usable entries are the same colour and nothing is
    // lost.
    std::tie(e.indices, e.error) = assignIndices(px, e.c0, e.c1);
    return e;
}

// Fits a block along its principal axis, then tries one least-squares refinement. A block with a
// transparent pixel has to use three-colour mode, the only one with a transparent entry.
EncodedBlock encodeBlock(const BlockPixels& px) {
    bool anyTransparent = false, anyOpaque = false;
    for (int i = 0; i < 16; ++i) {
        // Padding does not count as transparent, so a block at the level's edge can still use four
        // colours.
        anyTransparent |= px.inside[i] && !px.opaque[i];
        anyOpaque |= px.opaque[i];
    }
    if (!anyOpaque) return EncodedBlock{0, 0, 0xFFFFFFFFu, 0};  // three-colour mode, every index transparent
    auto [a, b] = principalEndpoints(px);
    EncodedBlock best = fitBlock(px, a, b, anyTransparent);
    // The order test leaves out blocks whose endpoints became equal after packing, as their
    // indices belong to three-colour mode.
    if (!anyTransparent && best.c0 > best.c1 && refineEndpoints(px, best.indices, a, b)) {
        const EncodedBlock refined = fitBlock(px, a, b, false);
        // Rounding to 565 can make the refined endpoints worse than the first ones, so they have
        // to earn their place.
        if (refined.error < best.error) best = refined;
    }
    return best;
}

// Halves a straight-alpha level; colours are weighted by alpha so transparent pixels don't darken edges.
std::vector<std::uint8_t> downsample(const std::vector<std::uint8_t>& src, std::uint32_t w, std::uint32_t h) {
    // Rounds down like levelSize, so each result has the size that the next level is expected to
    // have.
    const std::uint32_t dw = std::max<std::uint32_t>(1, w / 2), dh = std::max<std::uint32_t>(1, h / 2);
    std::vector<std::uint8_t> dst(std::size_t{dw} * dh * 4);
    for (std::uint32_t y = 0; y < dh; ++y)
        for (std::uint32_t x = 0; x < dw; ++x) {
            std::array<std::uint32_t, 3> sum{};
            std::uint32_t alpha = 0;
            // The clamp acts only when a side is 1: the same row or column is then read twice, and
            // there are still four samples to average.
            for (std::uint32_t sy : {2 * y, std::min(2 * y + 1, h - 1)})
                for (std::uint32_t sx : {2 * x, std::min(2 * x + 1, w - 1)}) {
                    const std::uint8_t* p = src.data() + (std::size_t{sy} * w + sx) * 4;
                    for (int k = 0; k < 3; ++k) sum[k] += std::uint32_t{p[k]} * p[3];
                    alpha += p[3];
                }
            std::uint8_t* out = dst.data() + (std::size_t{y} * dw + x) * 4;
            // One opaque pixel of red 200 among three fully transparent ones gives (51000 + 127) /
            // 255 = 200, not 50, with alpha (255 + 2) / 4 = 64. If all four are transparent the
            // colour is 0, which also avoids a division by zero.
            for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>(alpha ? (sum[k] + alpha / 2) / alpha : 0);
            out[3] = static_cast<std::uint8_t>((alpha + 2) / 4);
        }
    return dst;
}

void encodeLevel(const std::vector<std::uint8_t>& rgba, std::uint32_t w, std::uint32_t h,
                 std::vector<std::uint8_t>& out) {
    // Blocks go out row by row from the top left, the order in which decode computes their
    // positions.
    for (std::uint32_t by = 0; by < (h + 3) / 4; ++by)
        for (std::uint32_t bx = 0; bx < (w + 3) / 4; ++bx) {
            BlockPixels px;
            for (std::uint32_t i = 0; i < 16; ++i) {
                const std::uint32_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
                // Pixels beyond the edge keep the defaults, neither inside nor opaque.
                if (x >= w || y >= h) continue;
                const std::uint8_t* p = rgba.data() + (std::size_t{y} * w + x) * 4;
                px.inside[i] = true;
                // BC1 has room for visible or not only, so alpha is cut at 128: 127 decodes to 0
                // and 128 to 255.
                px.opaque[i] = p[3] >= 128;
                for (int k = 0; k < 3; ++k) px.rgb[i][k] = p[k];
            }
            const EncodedBlock e = encodeBlock(px);
            writeU16(out, e.c0);
            writeU16(out, e.c1);
            writeU32(out, e.indices);
        }
}

}  // namespace

// Throws unless the buffer is exactly one whole texture of a known version and format. The length
// is checked first, because the field reads after it do no checks of their own.
CompressedTexture::Header CompressedTexture::readHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize)
        throw Error("compressed texture: " + std::to_string(bytes.size()) + " bytes is too short for a header");
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) throw Error("compressed texture: not a PMTX file");
    const std::uint16_t version = readU16(bytes.data() + 4);
    if (version != kVersion) throw Error("compressed texture: unsupported version " + std::to_string(version));
    const std::uint16_t format = readU16(bytes.data() + 6);
    if (format != static_cast<std::uint16_t>(Format::BC1))
        throw Error("compressed texture: unsupported format " + std::to_string(format));
    Header h;
    h.width = readU32(bytes.data() + 8);
    h.height = readU32(bytes.data() + 12);
    h.mipCount = readU32(bytes.data() + 16);
    if (h.width == 0 || h.height == 0 || h.width > kMaxSize || h.height > kMaxSize)
        throw Error("compressed texture: bad size " + std::to_string(h.width) + " x " + std::to_string(h.height));
    // Checked before the loop below, which would otherwise run as often as the file says and shift
    // sizes too far.
    if (h.mipCount == 0 || h.mipCount > fullMipCount(h.width, h.height))
        throw Error("compressed texture: bad mip count " + std::to_string(h.mipCount));
    // Summed in 64 bits over all levels: 5 x 3 with 3 levels needs 16 + 8 + 8 = 32 bytes after the
    // header.
    std::uint64_t expected = kHeaderSize;
    for (std::uint32_t level = 0; level < h.mipCount; ++level)
        expected += levelBytes(levelSize(h.width, level), levelSize(h.height, level));
    if (bytes.size() < expected)
        throw Error("compressed texture: truncated, " + std::to_string(bytes.size()) + " of " +
                    std::to_string(expected) + " bytes");
    if (bytes.size() > expected)
        throw Error("compressed texture: " + std::to_string(bytes.size() - expected) +
                    " unexpected bytes after the last level");
    return h;
}

CompressedTexture::Image CompressedTexture::decode(std::span<const std::uint8_t> bytes, std::uint32_t level) {
    // Validates the full length, so the block reads below stay inside the buffer for every level
    // under mipCount.
    const Header h = readHeader(bytes);
    if (level >= h.mipCount)
        throw Error("compressed texture: no level " + std::to_string(level) + " in " + std::to_string(h.mipCount));
    std::size_t offset = kHeaderSize;
    for (std::uint32_t l = 0; l < level; ++l)
        offset += static_cast<std::size_t>(levelBytes(levelSize(h.width, l), levelSize(h.height, l)));

    Image image;
    image.width = levelSize(h.width, level);
    image.height = levelSize(h.height, level);
    image.rgba.resize(std::size_t{image.width} * image.height * 4);
    const std::uint32_t blocksX = (image.width + 3) / 4, blocksY = (image.height + 3) / 4;
    for (std::uint32_t by = 0; by < blocksY; ++by)
        for (std::uint32_t bx = 0; bx < blocksX; ++bx) {
            const std::uint8_t* block = bytes.data() + offset + (std::size_t{by} * blocksX + bx) * kBlockBytes;
            const std::uint16_t c0 = readU16(block), c1 = readU16(block + 2);
            const std::uint32_t indices = readU32(block + 4);
            const auto pal = palette(c0, c1);
            for (std::uint32_t i = 0; i < 16; ++i) {
                const std::uint32_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
                if (x >= image.width || y >= image.height) continue;
                const std::uint32_t index = (indices >> (2 * i)) & 3;
                std::uint8_t* out = image.rgba.data() + (std::size_t{y} * image.width + x) * 4;
                // The same test as in palette(): index 3 is an ordinary colour when c0 > c1. A
                // transparent pixel comes out as black with alpha 0.
                const bool transparent = c0 <= c1 && index == 3;
                for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>(pal[index][k]);
                out[3] = transparent ? 0 : 255;
            }
        }
    return image;
}

std::vector<std::uint8_t> CompressedTexture::encode(std::span<const std::uint8_t> rgba, std::uint32_t width,
                                                    std::uint32_t height, MipMaps mipMaps) {
    if (width == 0 || height == 0 || width > kMaxSize || height > kMaxSize)
        throw Error("compressed texture: can't encode " + std::to_string(width) + " x " + std::to_string(height));
    if (rgba.size() != std::size_t{width} * height * 4)
        throw Error("compressed texture: " + std::to_string(rgba.size()) + " bytes of pixels for " +
                    std::to_string(width) + " x " + std::to_string(height));
    const std::uint32_t mipCount = mipMaps == MipMaps::Yes ? fullMipCount(width, height) : 1;
    // Field order and widths must match the offsets in readHeader, and together fill kHeaderSize,
    // where decode expects the first block.
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    writeU16(out, kVersion);
    writeU16(out, static_cast<std::uint16_t>(Format::BC1));
    writeU32(out, width);
    writeU32(out, height);
    writeU32(out, mipCount);
    std::vector<std::uint8_t> level(rgba.begin(), rgba.end());
    for (std::uint32_t l = 0; l < mipCount; ++l) {
        const std::uint32_t w = levelSize(width, l), h = levelSize(height, l);
        encodeLevel(level, w, h, out);
        // Made from the uncompressed pixels of the level before, so block errors do not add up
        // from level to level. The last level needs no successor.
        if (l + 1 < mipCount) level = downsample(level, w, h);
    }
    return out;
}

}  // namespace platform::bitmap
