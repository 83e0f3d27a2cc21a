#pragma once

#include <string>
#include <vector>

namespace tarvo::puzzle {

class PieceVO;

// One side of a piece: the piece beyond it, or the puzzle's edge.
class PieceNeighbour {
public:
    static constexpr int NEIGHBOUR_LEFT = 0;
    static constexpr int NEIGHBOUR_TOP = 1;
    static constexpr int NEIGHBOUR_RIGHT = 2;
    static constexpr int NEIGHBOUR_BOTTOM = 3;
    static constexpr int BORDER_LEFT = -1;
    static constexpr int BORDER_TOP = -2;
    static constexpr int BORDER_RIGHT = -3;
    static constexpr int BORDER_BOTTOM = -4;

    PieceNeighbour(int pieceId, int neighbourId, int type) : pieceId(pieceId), neighbourId(neighbourId), type(type) {}

    // The piece that owns the side.
    int pieceId;
    // The piece on that side, or the side's border code.
    int neighbourId;
    // One of the NEIGHBOUR_ side types.
    int type;
    // Joined to the neighbour, or locked at the border.
    bool occupied = false;

    bool isBorder() const { return neighbourId < 0; }

    // For traces: "\tNEIGHBOUR_LEFT id: 6 occupied: false", and "\tBORDER" after a border side.
    std::string toString() const;

    // The four sides of a record, in side order.
    static std::vector<PieceNeighbour> createNeighbours(PieceVO& vo);
};

}  // namespace tarvo::puzzle
