/*
 * Shuffles piece records by swapping their shared pointers, with one draw per step from the given
 * source or, when that is empty, from RandomSource.
 */
#include "tarvo/puzzle/utils/VectorUtils.h"

#include <cmath>
#include <utility>

#include "tarvo/puzzle/utils/RandomSource.h"

namespace tarvo::puzzle {

void VectorUtils::shufflePieces(std::vector<std::shared_ptr<PieceVO>>& vos, const Random& random) {
    // Signed, so an empty list starts at -1 and skips the loop. With n = 4, r = 0.5 gives j = 2.
    const auto n = static_cast<std::ptrdiff_t>(vos.size());
    for (std::ptrdiff_t i = n - 1; i >= 1; --i) {
        const double r = random ? random() : RandomSource::next();
        // Halves round up; r below 1 keeps j within the list.
        const auto j = static_cast<std::ptrdiff_t>(std::floor(r * static_cast<double>(n - 1) + 0.5));
        std::swap(vos[static_cast<std::size_t>(i)], vos[static_cast<std::size_t>(j)]);
    }
}

}  // namespace tarvo::puzzle
