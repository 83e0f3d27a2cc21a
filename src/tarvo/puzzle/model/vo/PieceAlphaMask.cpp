/*
 * Reduces an image to one byte per block of pixels and answers hit tests from those bytes. Both
 * factories start from an all-zero mask and set a block once one of its pixels counts; covers
 * finds a point's block by the same division.
 */
#include "tarvo/puzzle/model/vo/PieceAlphaMask.h"

#include <cmath>

namespace tarvo::puzzle {

// Rounds up so that a partial block at the edge counts: a width of 10 gives 3 columns, the last 2
// pixels wide.
PieceAlphaMask::PieceAlphaMask(int width, int height)
    : _width(width), _height(height), _columns((width + kBlock - 1) / kBlock) {
    const int rows = (height + kBlock - 1) / kBlock;
    _blocks.assign(static_cast<std::size_t>(_columns) * rows, 0);
}

std::uint8_t* PieceAlphaMask::blocksOfRow(int y) {
    return _blocks.data() + static_cast<std::size_t>(y / kBlock) * _columns;
}

PieceAlphaMask PieceAlphaMask::fromCoverage(int width, int height, const std::function<bool(int, int)>& covered) {
    if (width <= 0 || height <= 0) return {};
    PieceAlphaMask mask(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = mask.blocksOfRow(y);
        for (int x = 0; x < width; ++x)
            if (!row[x / kBlock] && covered(x, y)) row[x / kBlock] = 1;
    }
    return mask;
}

PieceAlphaMask PieceAlphaMask::fromRGBA(const std::uint8_t* rgba, int width, int height, int strideBytes) {
    if (!rgba || width <= 0 || height <= 0) return {};
    PieceAlphaMask mask(width, height);
    // Straight loops (no call a pixel): the cutter makes a mask for every piece.
    for (int y = 0; y < height; ++y) {
        // Points at the alpha byte of the row's first pixel; the stride may exceed width * 4.
        const std::uint8_t* alpha = rgba + static_cast<std::size_t>(y) * strideBytes + 3;
        std::uint8_t* row = mask.blocksOfRow(y);
        for (int x = 0; x < width; ++x) row[x / kBlock] |= alpha[static_cast<std::size_t>(x) * 4] >= kOwnAlpha;
    }
    return mask;
}

bool PieceAlphaMask::covers(double x, double y) const {
    // Written so that NaN fails every test.
    if (!(x >= 0 && y >= 0 && x < _width && y < _height)) return false;
    // Converted only after the range test, since a negative or NaN value has no defined unsigned
    // result. An x of 9.7 falls in column 2.
    const auto column = static_cast<std::size_t>(x) / kBlock;
    const auto row = static_cast<std::size_t>(y) / kBlock;
    return _blocks[row * _columns + column] != 0;
}

}  // namespace tarvo::puzzle
