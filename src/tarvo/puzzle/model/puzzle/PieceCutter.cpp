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

// The picture seen through one outline of the stretched set, in picture pixels.
class MaskedPicture : public CropUtil::Drawable {
public:
    MaskedPicture(cairo_surface_t* picture, const VectorShape& outline, double sx, double sy)
        : _picture(picture), _outline(outline), _sx(sx), _sy(sy) {}
    void draw(cairo_t* cr) const override {
        cairo_save(cr);
        cairo_scale(cr, _sx, _sy);
        platform::bitmap::traceOutline(cr, _outline);
        cairo_restore(cr);
        cairo_set_source_surface(cr, _picture, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
        cairo_fill(cr);
    }

private:
    cairo_surface_t* _picture;
    const VectorShape& _outline;
    double _sx, _sy;
};

}  // namespace

PieceCutter::PieceCutter(std::shared_ptr<const platform::bitmap::Picture> picture,
                         std::shared_ptr<const platform::bitmap::VectorSprite> set, PieceLayout layout)
    : _picture(std::move(picture)), _set(std::move(set)), _layout(std::move(layout)) {
    if (!_picture || !_picture->valid()) return;
    _width = _picture->width;
    _height = _picture->height;
    _stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, _width);
    _pixels.resize(static_cast<std::size_t>(_stride) * _height);
}

void PieceCutter::convertRows(int from, int to) {
    from = std::max(0, from);
    to = std::min(_height, to);
    for (int y = from; y < to; ++y) {
        const std::uint8_t* in = &_picture->rgba[static_cast<std::size_t>(y) * _width * 4];
        auto* out = reinterpret_cast<std::uint32_t*>(&_pixels[static_cast<std::size_t>(y) * _stride]);
        for (int x = 0; x < _width; ++x, in += 4) {
            const std::uint32_t a = in[3];
            auto pm = [a](std::uint32_t c) { return a == 255 ? c : (c * a + 127) / 255; };
            out[x] = a << 24 | pm(in[0]) << 16 | pm(in[1]) << 8 | pm(in[2]);
        }
    }
}

PieceBitmap PieceCutter::cut(std::size_t i, platform::bitmap::FilterExtent extent) const {
    PieceBitmap bitmap;
    if (i >= _layout.cells.size() || !_set) return bitmap;
    const PieceLayout::Cell& cell = _layout.cells[i];
    // Each cut wraps the shared pixels in a surface of its own: no cairo object is shared
    // between threads.
    cairo_surface_t* picture = _pixels.empty()
                                   ? cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 0, 0)
                                   : cairo_image_surface_create_for_data(const_cast<std::uint8_t*>(_pixels.data()),
                                                                         CAIRO_FORMAT_ARGB32, _width, _height, _stride);
    const MaskedPicture masked(picture, _set->childAt(i), _layout.sx, _layout.sy);
    const double p = _layout.padding;
    auto surface = CropUtil::crop(&masked, _layout.cellWidth + 2 * p, _layout.cellHeight + 2 * p,
                                  cell.columnId * _layout.cellWidth - p, cell.rowId * _layout.cellHeight - p);
    cairo_surface_destroy(picture);
    cairo_surface_t* s = surface.get();
    bitmap.width = cairo_image_surface_get_width(s);
    bitmap.height = cairo_image_surface_get_height(s);
    bitmap.stride = cairo_image_surface_get_stride(s);
    std::uint8_t* data = cairo_image_surface_get_data(s);
    if (data && bitmap.width > 0 && bitmap.height > 0) {
        platform::bitmap::applyBevel(data, bitmap.width, bitmap.height, bitmap.stride, bevel(), extent);
        platform::bitmap::applyDropShadow(data, bitmap.width, bitmap.height, bitmap.stride, dropShadow(), extent);
        bitmap.argb.assign(data, data + static_cast<std::size_t>(bitmap.stride) * bitmap.height);
    }
    return bitmap;
}

}  // namespace tarvo::puzzle
