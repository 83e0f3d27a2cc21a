#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/parser/IParsableJSON.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/model/vo/PieceStateVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"

namespace tarvo::puzzle {

// The state of one game, as saved and as each player's entry of a challenge game.
// Empty texts stand for unset ones and are written as null.
class PuzzleStateVO : public IParsableJSON {
public:
    // Elapsed whole seconds, as decimal text.
    std::string time;
    // The piece count, a LevelConstants text.
    std::string difficulty;
    bool isRotation = false;
    bool showGrid = false;
    bool isGameFinished = false;
    // One entry per piece, in piece order.
    std::vector<PieceStateVO> pieces;
    // Nothing sets it; kept for the file's shape.
    std::shared_ptr<PuzzleItemVO> productDetails;
    // The share of joined piece sides, 0 to 1; NaN when a read state had none.
    double percentageComplete = 0;
    bool borderSnapping = true;
    // The opponent of a challenge game; null in every single-player game.
    std::shared_ptr<FacebookFriendVO> facebookFriendVO;

    // Copies the keys it knows; a missing key gives the empty value (false, not the
    // new record's true, for "borderSnapping"). JSON never carries the opponent record,
    // so a parsed state has none; productDetails is left alone.
    bool parseJSON(const platform::runtime::Json::Value& o) override;
    platform::runtime::Json::Value toJSON() const;

    static constexpr double kNoPercentage = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace tarvo::puzzle
