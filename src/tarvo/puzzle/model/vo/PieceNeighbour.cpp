/*
 * Works out what lies beyond each side of a piece from its grid position, and formats a side for
 * traces. The arithmetic relies on ids that run row by row.
 */
#include "tarvo/puzzle/model/vo/PieceNeighbour.h"

#include "tarvo/puzzle/model/vo/PieceVO.h"

namespace tarvo::puzzle {

std::string PieceNeighbour::toString() const {
    static const char* const kNames[] = {"LEFT", "TOP", "RIGHT", "BOTTOM"};
    const char* name = type >= 0 && type < 4 ? kNames[type] : "?";
    std::string text = std::string("\tNEIGHBOUR_") + name + " id: " + std::to_string(neighbourId) +
                       " occupied: " + (occupied ? "true" : "false");
    if (isBorder()) text += "\tBORDER";
    return text;
}

std::vector<PieceNeighbour> PieceNeighbour::createNeighbours(PieceVO& vo) {
    const int id = vo.id();
    // totalColumn is the last column's index: at 3 a row holds 4 pieces, so an inner piece 6 has 2
    // above and 10 below.
    const int columns = vo.totalColumn + 1;
    std::vector<PieceNeighbour> sides;
    sides.reserve(4);
    sides.emplace_back(id, vo.columnId == 0 ? BORDER_LEFT : id - 1, NEIGHBOUR_LEFT);
    sides.emplace_back(id, vo.rowId == 0 ? BORDER_TOP : id - columns, NEIGHBOUR_TOP);
    sides.emplace_back(id, vo.columnId == vo.totalColumn ? BORDER_RIGHT : id + 1, NEIGHBOUR_RIGHT);
    sides.emplace_back(id, vo.rowId == vo.totalRow ? BORDER_BOTTOM : id + columns, NEIGHBOUR_BOTTOM);
    return sides;
}

}  // namespace tarvo::puzzle
