/*
 * Turns a saved game's piece states into a cleaned copy that holds no more entries than there are
 * pieces and no infinite or NaN position or rotation; the saved list itself stays as it was.
 */
#include "tarvo/puzzle/model/puzzle/PieceRestoreUtil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

std::vector<PieceStateVO> PieceRestoreUtil::restorableEntries(const std::vector<PieceStateVO>& saved,
                                                              std::size_t pieceCount) {
    if (saved.size() > pieceCount)
        trace("PieceRestoreUtil :: restorableEntries :: the saved game lists " + std::to_string(saved.size()) +
              " pieces for " + std::to_string(pieceCount) + ": the extra entries are ignored");
    std::vector<PieceStateVO> entries(saved.begin(), saved.begin() + std::min(saved.size(), pieceCount));
    for (PieceStateVO& entry : entries) {
        if (!std::isfinite(entry.rotation)) entry.rotation = 0;
        // One bad coordinate discards the good one as well: x = 120 with y = NaN ends at 0, 0.
        if (!std::isfinite(entry.x) || !std::isfinite(entry.y)) {
            entry.inTray = true;
            entry.x = entry.y = 0;
        }
    }
    return entries;
}

}  // namespace tarvo::puzzle
