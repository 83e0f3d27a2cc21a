#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tarvo::puzzle {

class PieceVO;

struct VectorUtils {
    // A real number in [0, 1) for each draw.
    using Random = std::function<double()>;

    // Shuffles piece records in place: for i from the last index down to 1, j is
    // r x (n - 1) rounded to the nearest whole number, r drawn from `random`, over the
    // whole list (not only up to i), and records i and j swap. The tray's order depends
    // on exactly this rule, so a seeded source repeats it. By default the app's random source.
    static void shufflePieces(std::vector<std::shared_ptr<PieceVO>>& vos, const Random& random = {});
};

}  // namespace tarvo::puzzle
