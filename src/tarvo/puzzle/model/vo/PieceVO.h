#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tarvo/puzzle/model/vo/BoardPoint.h"
#include "tarvo/puzzle/model/vo/PieceNeighbour.h"
#include "tarvo/puzzle/model/vo/PieceTexture.h"

namespace platform::bitmap {
class VectorShape;
}

namespace tarvo::puzzle {

class BoardPiece;

// The record of one piece: its cell, the sizes of its puzzle, its image and its sides.
// Filled by the cutter; PuzzleModel holds the records of the running game in piece order.
class PieceVO {
public:
    PieceVO() = default;
    PieceVO(const PieceVO&) = delete;
    PieceVO& operator=(const PieceVO&) = delete;
    ~PieceVO();

    // The piece made from this record; the record owns it, the piece knows the record
    // by a back reference that dispose() and the destructor clear.
    std::shared_ptr<BoardPiece> piece;
    // Radians, kept equal to the rotation the piece shows.
    double rotation = 0;
    // The piece's outline, a child of the mask set.
    std::shared_ptr<const platform::bitmap::VectorShape> puzzleMask;
    // The outline's registration point in picture pixels.
    BoardPoint newPoint;
    int rowId = 0;
    int columnId = 0;
    // The index of the last row and of the last column.
    int totalRow = 0;
    int totalColumn = 0;
    // The cell size: picture width / columns, picture height / rows.
    double pieceWidth = 0;
    double pieceHeight = 0;
    double puzzleWidth = 0;
    double puzzleHeight = 0;
    // The margin around the cell inside the piece image.
    int padding = 0;
    std::shared_ptr<PieceTexture> texture;

    // rowId x (totalColumn + 1) + columnId: computed at the first read, then kept.
    int id() const;
    // The top-left corner of the cell in the picture.
    double gridX() const { return columnId * pieceWidth; }
    double gridY() const { return rowId * pieceHeight; }
    // The four sides in side order, made at the first read; their addresses stay put.
    std::vector<PieceNeighbour>& neighbours();
    const std::vector<PieceNeighbour>& neighbours() const { return const_cast<PieceVO*>(this)->neighbours(); }

    // Frees the texture and drops the outline, the sides and the piece. Idempotent.
    void dispose();

private:
    mutable std::optional<int> _id;
    std::vector<PieceNeighbour> _neighbours;
};

}  // namespace tarvo::puzzle
