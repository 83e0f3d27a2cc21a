#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/model/vo/PieceVO.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

namespace tarvo::puzzle {

class BoardPiece;

// The board model of the running game, one for the app's life: each game screen fills it
// again, the cutter hands it the piece records, the board object empties them at its end.
class PuzzleModel {
public:
    using PieceVOs = std::vector<std::shared_ptr<PieceVO>>;

    // The game being played; its stateVO is replaced by a fresh snapshot at every save.
    std::shared_ptr<SelectedPuzzleVO> selectedPuzzleVO;
    std::shared_ptr<PuzzleConfigVO> puzzleConfigVO;
    // The piece count as text.
    std::string difficulty;
    // The labels of the cutter's three passes.
    std::string progressStartText;
    std::string progressPrepareText;
    std::string progressFinishText;
    // Elapsed whole seconds of the game.
    int time = 0;
    // The opponent of a speed-puzzle challenge, else null.
    std::shared_ptr<FacebookFriendVO> facebookFriendVO;
    // Copies written when the game screen opens; nothing reads them.
    bool showGrid = false;
    bool isRotation = false;
    bool isGameFinished = false;
    std::string background;

    const std::string& puzzleID() const { return _puzzleID; }
    // An empty id stores the current time in milliseconds as decimal text instead.
    void setPuzzleID(std::string value);

    // The records in piece order.
    const PieceVOs& pieceVOs() const { return _pieceVOs; }
    // Replaces the list and rebuilds the lookup by piece id.
    void setPieceVOs(PieceVOs value);
    // Takes one record out of the list and the lookup (the board's end, record by record).
    void removePieceVO(const PieceVO* record);

    // The piece of that id, or null (always for the border codes).
    BoardPiece* getPieceById(int id) const;
    PieceVO* getPieceVOById(int id) const;

    // time = the saved state's time text read as a whole number from its leading digits;
    // 0 without a state or when the text starts with no digit.
    void setPassedTime();
    // The rule on its own: leading digits of a text, 0 without any; saturates at INT_MAX.
    static int leadingWholeNumber(const std::string& text);

private:
    void rebuildLookup();

    std::string _puzzleID;
    PieceVOs _pieceVOs;
    // Ids are the row-major cell indices of a full grid, 0 to count - 1: indexed by id.
    std::vector<std::shared_ptr<PieceVO>> _byId;
};

}  // namespace tarvo::puzzle
