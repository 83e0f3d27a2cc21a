#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/bitmap/Picture.h"
#include "platform/bitmap/PixelFilters.h"
#include "platform/bitmap/VectorMask.h"
#include "platform/bitmap/VectorSprite.h"
#include "tarvo/puzzle/model/vo/PieceAlphaMask.h"

namespace tarvo::puzzle {

// The cutter's arithmetic: a mask set stretched over a picture, measured once. Rows and
// columns are counted from the set's outlines, never from the piece-count text.
struct PieceLayout {
    struct Cell {
        // The outline's registration point, unscaled and in picture pixels.
        double x = 0, y = 0;
        double scaledX = 0, scaledY = 0;
        int rowId = 0, columnId = 0;
    };
    double pictureWidth = 0, pictureHeight = 0;
    double sx = 1, sy = 1;
    // The greatest scaled width or height of any outline.
    double largestExtent = 0;
    int rows = 0, columns = 0;
    double cellWidth = 0, cellHeight = 0;
    int padding = 0;
    // Every piece image: the cell and twice the padding, fractions cut off.
    int imageWidth = 0, imageHeight = 0;
    std::vector<Cell> cells;

    // Stretches `set` (its width and height become the picture's) and measures it.
    static PieceLayout measure(platform::bitmap::VectorSprite& set, double pictureWidth, double pictureHeight);
};

// One finished piece image: premultiplied ARGB32 rows (a cairo surface's), cut through
// the outline and bevelled and shadowed.
struct PieceBitmap {
    int width = 0, height = 0, stride = 0;
    std::vector<std::uint8_t> argb;
    // What of the image the piece itself covers, made with it.
    PieceAlphaMask mask;
};

// The pixel work of a piece, on immutable inputs: the picture, the outlines and the
// layout. cut() may run on several threads at once: it only reads what the cutter holds,
// and each cut draws with cairo objects of its own.
class PieceCutter {
public:
    static const platform::bitmap::BevelFilter& bevel();
    static const platform::bitmap::DropShadowFilter& dropShadow();

    PieceCutter(std::shared_ptr<const platform::bitmap::Picture> picture,
                std::shared_ptr<const platform::bitmap::VectorSprite> set, PieceLayout layout);

    const PieceLayout& layout() const { return _layout; }
    std::size_t count() const { return _layout.cells.size(); }

    // The image of piece i; `extent` chooses how much of it the filters visit.
    PieceBitmap cut(std::size_t i, platform::bitmap::FilterExtent extent = platform::bitmap::FilterExtent::Rim) const;

private:
    std::shared_ptr<const platform::bitmap::Picture> _picture;
    std::shared_ptr<const platform::bitmap::VectorSprite> _set;
    PieceLayout _layout;
};

}  // namespace tarvo::puzzle
