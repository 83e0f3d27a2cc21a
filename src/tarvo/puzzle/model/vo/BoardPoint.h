#pragma once

namespace tarvo::puzzle {

// A point in picture pixels: board coordinates, or a place inside a piece's image.
struct BoardPoint {
    double x = 0;
    double y = 0;
    bool operator==(const BoardPoint&) const = default;
};

}  // namespace tarvo::puzzle
