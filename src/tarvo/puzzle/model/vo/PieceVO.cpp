/*
 * Computes a piece's id and sides at first use, and unties the record from its piece in both
 * dispose() and the destructor.
 */
#include "tarvo/puzzle/model/vo/PieceVO.h"

#include "tarvo/puzzle/model/puzzle/BoardPiece.h"

namespace tarvo::puzzle {

PieceVO::~PieceVO() {
    if (piece) piece->detachRecord(this);
}

int PieceVO::id() const {
    if (!_id) _id = rowId * (totalColumn + 1) + columnId;
    return *_id;
}

std::vector<PieceNeighbour>& PieceVO::neighbours() {
    if (_neighbours.empty()) _neighbours = PieceNeighbour::createNeighbours(*this);
    return _neighbours;
}

void PieceVO::dispose() {
    if (texture) texture->dispose();
    texture.reset();
    puzzleMask.reset();
    _neighbours.clear();
    // The move empties the member first, so a second dispose() or the destructor finds no piece to
    // detach.
    if (auto p = std::move(piece)) p->detachRecord(this);
}

}  // namespace tarvo::puzzle
