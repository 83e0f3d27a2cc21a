#pragma once

#include <cstddef>
#include <cstdint>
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

    // Writes image i into its slot (its page made with the first of its slots) and
    // returns its region. An image larger than a page gets a texture of its own.
    std::shared_ptr<platform::display::Texture> place(std::size_t i, const PieceBitmap& bitmap);

    int slotsPerPage() const { return _columns * _rows; }
    std::size_t pageCount() const;

private:
    int _imageWidth, _imageHeight;
    std::size_t _count;
    int _columns = 0, _rows = 0;
    std::vector<std::weak_ptr<platform::display::Texture>> _pages;
    std::vector<std::uint8_t> _slot;  // one slot's pixels, gutter clear
};

}  // namespace tarvo::puzzle
