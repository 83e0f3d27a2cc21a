#include "tarvo/puzzle/model/puzzle/PieceCutter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tarvo/puzzle/utils/CropUtil.h"

namespace tarvo::puzzle {

using platform::bitmap::VectorShape;

PieceLayout PieceLayout::measure(platform::bitmap::VectorSprite& set, double pictureWidth, double pictureHeight) {
    PieceLayout l;
    l.pictureWidth = pictureWidth;
    l.pictureHeight = pictureHeight;
    set.setWidth(pictureWidth);
    set.setHeight(pictureHeight);
    l.sx = set.scaleX();
    l.sy = set.scaleY();
    l.cells.reserve(set.numChildren());
    for (std::size_t i = 0; i < set.numChildren(); ++i) {
        const VectorShape& child = set.childAt(i);
        Cell c;
        c.x = child.x();
        c.y = child.y();
        c.scaledX = c.x * l.sx;
        c.scaledY = c.y * l.sy;
        l.largestExtent = std::max({l.largestExtent, child.width() * l.sx, child.height() * l.sy});
        if (c.scaledX == 0) ++l.rows;
        if (c.scaledY == 0) ++l.columns;
        l.cells.push_back(c);
    }
    if (l.rows == 0 || l.columns == 0) return l;
    l.cellWidth = pictureWidth / l.columns;
    l.cellHeight = pictureHeight / l.rows;
    const double side = l.cellWidth <= l.cellHeight ? l.cellWidth : l.cellHeight;
    l.padding = std::max(0, static_cast<int>(std::ceil((l.largestExtent - side) / 2)));
    l.imageWidth = static_cast<int>(l.cellWidth + 2.0 * l.padding);
    l.imageHeight = static_cast<int>(l.cellHeight + 2.0 * l.padding);
    for (Cell& c : l.cells) {
        c.rowId = static_cast<int>(std::lround(c.scaledY / l.cellHeight));
        c.columnId = static_cast<int>(std::lround(c.scaledX / l.cellWidth));
    }
    return l;
}

const platform::bitmap::BevelFilter& PieceCutter::bevel() {
    static const platform::bitmap::BevelFilter f{};
    return f;
}

const platform::bitmap::DropShadowFilter& PieceCutter::dropShadow() {
    static const platform::bitmap::DropShadowFilter f{};
    return f;
}

namespace {

// A picture pixel as cairo keeps it: premultiplied, native-endian ARGB. Without a branch,
// so that rows of pixels go through it in vector steps: for an opaque pixel the rounding
// gives each channel back unchanged.
std::uint32_t premultiplied(const std::uint8_t* rgba) {
    const std::uint32_t a = rgba[3];
    auto pm = [a](std::uint32_t c) { return ((c * a + 128) * 257) >> 16; };
    return a << 24 | pm(rgba[0]) << 16 | pm(rgba[1]) << 8 | pm(rgba[2]);
}

// Rows of premultiplied pixels smoothed across, four 16-bit channels a pixel: pixel x
// between span[x] and span[x + 1], the second weighing wx / 256.
PLATFORM_PIXEL_LOOP void smoothAcross(const std::uint32_t* span, std::uint16_t* out, int n, std::uint32_t wx) {
    for (int x = 0; x < n; ++x)
        for (int c = 0; c < 4; ++c)
            out[4 * x + c] =
                static_cast<std::uint16_t>((span[x] >> 8 * c & 0xFF) * (256 - wx) + (span[x + 1] >> 8 * c & 0xFF) * wx);
}

// Two such rows smoothed down to 8-bit channels, the lower weighing wy / 256.
PLATFORM_PIXEL_LOOP void smoothDown(const std::uint16_t* upper, const std::uint16_t* lower, std::uint8_t* out, int n,
                                    std::uint32_t wy) {
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<std::uint8_t>((upper[i] * (256 - wy) + lower[i] * wy + 32768) >> 16);
}

PLATFORM_PIXEL_LOOP void premultiplyRow(const std::uint8_t* rgba, std::uint32_t* out, int n) {
    for (int x = 0; x < n; ++x) out[x] = premultiplied(rgba + static_cast<std::size_t>(x) * 4);
}

// The picture seen through one outline of the stretched set, in picture pixels.
class MaskedPicture : public CropUtil::Drawable {
public:
    MaskedPicture(const platform::bitmap::Picture& picture, const VectorShape& outline, double sx, double sy)
        : _picture(picture), _outline(outline), _sx(sx), _sy(sy) {}

    void draw(cairo_t* cr) const override {
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        cairo_surface_t* target = cairo_get_target(cr);
        cairo_save(cr);
        cairo_scale(cr, _sx, _sy);
        platform::bitmap::traceOutline(cr, _outline);
        cairo_restore(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
        const bool shifted = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 &&
                             cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE &&
                             cairo_image_surface_get_format(target) == CAIRO_FORMAT_ARGB32;
        if (!shifted) {
            // Any other transform: cairo draws from a converted copy (the cutter never asks).
            const platform::bitmap::VectorSurface copy(converted());
            cairo_set_source_surface(cr, copy.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cover(cr);
            return;
        }
        // A plain shift, the case of every piece: the outline's coverage first, then the
        // picture sampled under it with smoothing, straight from its pixels. The same pixels
        // as cairo's bilinear fill give or take a level of rounding, for a third of its time
        // and without a copy of the picture. The coverage is widened after the fill (see
        // sampleUnder): stroking the outline as well cost a third of all the pixel work.
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        cairo_surface_flush(target);
        sampleUnder(target, m.x0, m.y0);
        cairo_surface_mark_dirty(target);
    }

private:
    // The outline widened by three quarters of a pixel. Two neighbours' soft edges, each
    // the other's complement, stacked leave up to a quarter of what lies below showing along
    // every cut (a over b lets (1 - a) x a through); overlapping by a pixel and a half they
    // show the picture, which both sample alike there.
    static void cover(cairo_t* cr) {
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }

    cairo_surface_t* converted() const {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _picture.width, _picture.height);
        std::uint8_t* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        if (!data || !_picture.valid()) return s;
        for (int y = 0; y < _picture.height; ++y) {
            auto* out = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
            for (int x = 0; x < _picture.width; ++x) out[x] = premultiplied(pixel(x, y));
        }
        cairo_surface_mark_dirty(s);
        return s;
    }

    const std::uint8_t* pixel(int x, int y) const {
        return &_picture.rgba[(static_cast<std::size_t>(y) * _picture.width + x) * 4];
    }

    // Whole-pixel index and 8-bit weight of the next one, for a shift by -offset.
    static void split(double offset, int& base, std::uint32_t& weight) {
        const double f = std::floor(-offset);
        base = static_cast<int>(f);
        weight = static_cast<std::uint32_t>(std::lround((-offset - f) * 256));
        if (weight == 256) {
            ++base;
            weight = 0;
        }
    }

    // Every covered pixel of the target becomes the picture there, shifted by (x0, y0),
    // scaled by the coverage; the picture's edge pixels reach on beyond it. The coverage is
    // the fill's widened by a pixel (the most of the pixel and its four neighbours), so that
    // neighbours overlap along their cut, as the stroke does for other transforms.
    void sampleUnder(cairo_surface_t* target, double x0, double y0) const {
        const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
        const int ts = cairo_image_surface_get_stride(target);
        std::uint8_t* tdata = cairo_image_surface_get_data(target);
        const int pw = _picture.width, ph = _picture.height;
        if (!tdata || !_picture.valid()) return;
        // The fill's alpha with a clear border, then widened: each worker keeps its own
        // between pieces.
        thread_local std::vector<std::uint8_t> fill, widened;
        const int fw = tw + 2;
        fill.assign(static_cast<std::size_t>(fw) * (th + 2), 0);
        widened.resize(static_cast<std::size_t>(tw) * th);
        for (int y = 0; y < th; ++y) {
            const auto* in = reinterpret_cast<const std::uint32_t*>(tdata + static_cast<std::size_t>(y) * ts);
            std::uint8_t* out = &fill[static_cast<std::size_t>(y + 1) * fw + 1];
            for (int x = 0; x < tw; ++x) out[x] = static_cast<std::uint8_t>(in[x] >> 24);
        }
        for (int y = 0; y < th; ++y) {
            const std::uint8_t* f = &fill[static_cast<std::size_t>(y + 1) * fw + 1];
            std::uint8_t* out = &widened[static_cast<std::size_t>(y) * tw];
            for (int x = 0; x < tw; ++x)
                out[x] = std::max(std::max(std::max(f[x], f[x - 1]), std::max(f[x + 1], f[x - fw])), f[x + fw]);
        }
        int bx, by;
        std::uint32_t wx, wy;
        split(x0, bx, wx);
        split(y0, by, wy);
        // A picture row premultiplied and smoothed across once, for both target rows that read
        // it: four 16-bit channels a pixel in the target's order, kept by the row's parity.
        thread_local std::vector<std::uint32_t> span;
        thread_local std::vector<std::uint16_t> across[2];
        int held[2] = {-1, -1};
        span.resize(static_cast<std::size_t>(tw) + 1);
        for (auto& row : across) row.resize(static_cast<std::size_t>(tw) * 4);
        auto smoothed = [&](int py) -> const std::uint16_t* {
            const int k = py & 1;
            std::uint16_t* out = across[k].data();
            if (held[k] == py) return out;
            held[k] = py;
            // Inside the picture's columns a straight loop; the clamped ends repeat its edge.
            const int inFrom = std::clamp(-bx, 0, tw + 1), inTo = std::clamp(pw - bx, inFrom, tw + 1);
            const std::uint8_t* row = pixel(0, py);
            for (int x = 0; x < inFrom; ++x) span[static_cast<std::size_t>(x)] = premultiplied(row);
            if (inTo > inFrom)
                premultiplyRow(row + static_cast<std::ptrdiff_t>(inFrom + bx) * 4, span.data() + inFrom, inTo - inFrom);
            for (int x = inTo; x <= tw; ++x) span[static_cast<std::size_t>(x)] = premultiplied(pixel(pw - 1, py));
            smoothAcross(span.data(), out, tw, wx);
            return out;
        };
        thread_local std::vector<std::uint8_t> sampled;
        sampled.resize(static_cast<std::size_t>(tw) * 4);
        for (int y = 0; y < th; ++y) {
            const std::uint16_t* upper = smoothed(std::clamp(y + by, 0, ph - 1));
            const std::uint16_t* lower = smoothed(std::clamp(y + by + 1, 0, ph - 1));
            std::uint8_t* v = sampled.data();
            smoothDown(upper, lower, v, 4 * tw, wy);
            auto* out = reinterpret_cast<std::uint32_t*>(tdata + static_cast<std::size_t>(y) * ts);
            const std::uint8_t* coverage = &widened[static_cast<std::size_t>(y) * tw];
            for (int x = 0; x < tw; ++x) {
                const std::uint32_t k = coverage[x];
                if (k == 0) continue;
                const std::uint8_t* c = v + 4 * x;
                if (k == 255) {
                    out[x] = std::uint32_t{c[0]} | std::uint32_t{c[1]} << 8 | std::uint32_t{c[2]} << 16 |
                             std::uint32_t{c[3]} << 24;
                    continue;
                }
                // Each channel x coverage / 255, rounded.
                auto scaled = [k](std::uint32_t ch) { return ((ch * k + 128) * 257) >> 16; };
                out[x] = scaled(c[0]) | scaled(c[1]) << 8 | scaled(c[2]) << 16 | scaled(c[3]) << 24;
            }
        }
    }

    const platform::bitmap::Picture& _picture;
    const VectorShape& _outline;
    double _sx, _sy;
};

}  // namespace

PieceCutter::PieceCutter(std::shared_ptr<const platform::bitmap::Picture> picture,
                         std::shared_ptr<const platform::bitmap::VectorSprite> set, PieceLayout layout)
    : _picture(std::move(picture)), _set(std::move(set)), _layout(std::move(layout)) {}

PieceBitmap PieceCutter::cut(std::size_t i, platform::bitmap::FilterExtent extent) const {
    PieceBitmap bitmap;
    if (i >= _layout.cells.size() || !_set) return bitmap;
    const PieceLayout::Cell& cell = _layout.cells[i];
    if (!_picture || !_picture->valid()) return bitmap;
    const MaskedPicture masked(*_picture, _set->childAt(i), _layout.sx, _layout.sy);
    const double p = _layout.padding;
    const double w = _layout.cellWidth + 2 * p, h = _layout.cellHeight + 2 * p;
    bitmap.width = w > 0 ? static_cast<int>(w) : 0;
    bitmap.height = h > 0 ? static_cast<int>(h) : 0;
    bitmap.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap.width);
    bitmap.argb.assign(static_cast<std::size_t>(bitmap.stride) * bitmap.height, 0);
    CropUtil::cropInto(&masked, bitmap.argb.data(), bitmap.width, bitmap.height, bitmap.stride,
                       cell.columnId * _layout.cellWidth - p, cell.rowId * _layout.cellHeight - p);
    platform::bitmap::applyBevelAndDropShadow(bitmap.argb.data(), bitmap.width, bitmap.height, bitmap.stride, bevel(),
                                              dropShadow(), extent);
    bitmap.mask = PieceAlphaMask::fromRGBA(bitmap.argb.data(), bitmap.width, bitmap.height, bitmap.stride);
    return bitmap;
}

}  // namespace tarvo::puzzle
