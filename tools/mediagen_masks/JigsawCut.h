#pragma once

#include "platform/bitmap/VectorSprite.h"

#include <cstdint>

namespace mediagen_masks {

// Cuts a columns x rows grid into classic jigsaw outlines: one tab per interior edge, on a side
// chosen at random, with the matching blank on the other; straight outer edges.
//
// Cells are sized so that the whole set is 4:3, the shape of the puzzle pictures, so tabs stay
// round once the set is stretched over a picture. Every tab reaches exactly the same depth
// (0.3 of the smaller cell side): the largest outline is then a piece with tabs on two opposite
// sides, and the cutter's padding always covers the deepest tab.
class JigsawCut {
public:
    static platform::bitmap::VectorSprite make(int columns, int rows, std::uint32_t seed);
};

} // namespace mediagen_masks
