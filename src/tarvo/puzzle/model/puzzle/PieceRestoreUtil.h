#pragma once

#include <cstddef>
#include <vector>

#include "tarvo/puzzle/model/vo/PieceStateVO.h"

namespace tarvo::puzzle {

// What the entries of a saved game may put back on the pieces. A restore goes by
// position: entry i belongs to the i-th record.
struct PieceRestoreUtil {
    // The entries that have a piece, cleaned: a list longer than the piece count loses its
    // extra entries (with a trace line); a rotation that is not a finite number counts as
    // missing (0); a board entry whose x or y is not finite stays in the tray, at 0, 0.
    // A shorter list is returned as it is: the remaining pieces stay in the tray.
    static std::vector<PieceStateVO> restorableEntries(const std::vector<PieceStateVO>& saved, std::size_t pieceCount);
};

}  // namespace tarvo::puzzle
