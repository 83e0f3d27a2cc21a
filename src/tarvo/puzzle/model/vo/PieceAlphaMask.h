#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tarvo::puzzle {

// Which parts of a piece image the piece itself covers, in blocks of kBlock x kBlock
// pixels: the finger picks the piece whose own shape lies under it, not the one whose
// padded rectangle does (neighbouring rectangles overlap by the tabs' reach). Made once
// with the image, from its alpha; the soft drop shadow around the outline does not count.
class PieceAlphaMask {
public:
    static constexpr int kBlock = 4;
    // Alpha from which a pixel is the piece's own: above the shadow's 0.4.
    static constexpr std::uint8_t kOwnAlpha = 128;

    PieceAlphaMask() = default;
    // Straight or premultiplied RGBA rows of `strideBytes` bytes each, top to bottom.
    static PieceAlphaMask fromRGBA(const std::uint8_t* rgba, int width, int height, int strideBytes);
    // From a test of each pixel (fixtures and plain textures).
    static PieceAlphaMask fromCoverage(int width, int height, const std::function<bool(int x, int y)>& covered);

    // The image's size in pixels; 0 for an empty mask.
    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _blocks.empty(); }

    // A point in image pixels: true when its block holds a pixel of the piece.
    // Points outside the image, and every point of an empty mask, are not covered.
    bool covers(double x, double y) const;

private:
    PieceAlphaMask(int width, int height);  // nothing covered yet
    std::uint8_t* blocksOfRow(int y);

    int _width = 0, _height = 0, _columns = 0;
    std::vector<std::uint8_t> _blocks;  // one byte a block, row by row
};

}  // namespace tarvo::puzzle
