#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/display/Texture.h"
#include "tarvo/puzzle/model/puzzle/PieceCutter.h"

namespace tarvo::puzzle {

// The GPU pages that hold the piece images of one puzzle, so that a board of many pieces
// draws in one batch a page instead of one a piece. Every image of a puzzle has the same
// size, so a page is a grid of equal slots, as large as the GPU allows (at most 4096 on a
// side) with a clear gutter right of and below every slot, which keeps a neighbour's
// pixels out of the smoothing at the image's edge. Each piece keeps a texture of its own:
// a region of its page, which lives as long as one of its regions does.
class PieceTexturePages {
public:
    static constexpr int kGutter = 2;
    static constexpr int kMaxSide = 4096;

    PieceTexturePages(int imageWidth, int imageHeight, std::size_t count,
                      int maxSide = platform::display::Texture::maxPageSize());

    // The texture of image i before its pixels are in: its region of its page (the page
    // made with the first of its regions), or for an image larger than a page, a page of
    // its own. Asked once per image, in any order.
    std::shared_ptr<platform::display::Texture> region(std::size_t i);
    // Writes rows [firstRow, firstRow + rows) of image i's pixels (of the puzzle's image
    // size) into its region, the gutter with them; the image is done with its last row.
    // False for an image that is done or has no region, and for pixels of another size.
    bool write(std::size_t i, const PieceBitmap& bitmap, int firstRow = 0,
               int rows = std::numeric_limits<int>::max());

    int slotsPerPage() const { return _columns * _rows; }
    std::size_t pageCount() const;

private:
    int _imageWidth, _imageHeight;
    std::size_t _count;
    int _columns = 0, _rows = 0;
    std::vector<std::weak_ptr<platform::display::Texture>> _pages;
    std::vector<std::shared_ptr<platform::display::Texture>> _regions;  // until written
    std::vector<std::uint8_t> _slot;  // the rows being written, gutter clear
};

}  // namespace tarvo::puzzle
