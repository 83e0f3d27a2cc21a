/*
 * Translates one game's state to and from its JSON object, handing each piece to PieceStateVO and
 * replacing earlier values instead of merging with them.
 */
#include "tarvo/puzzle/model/vo/PuzzleStateVO.h"

#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

bool PuzzleStateVO::parseJSON(const Json::Value& o) {
    time = JsonFieldUtil::text(o, "time");
    difficulty = JsonFieldUtil::text(o, "difficulty");
    showGrid = Json::boolean(o, "showGrid").value_or(false);
    isGameFinished = Json::boolean(o, "isGameFinished").value_or(false);
    // The loop below appends, so without this a second parse would add to the first one's pieces.
    pieces.clear();
    if (const Json::Value* list = Json::array(o, "pieces")) {
        pieces.reserve(list->size());
        // An entry that is no object still gives a default piece, so later pieces keep their
        // index.
        for (const auto& entry : *list) pieces.push_back(PieceStateVO::fromJSON(entry));
    }
    // NaN keeps "no value" apart from 0, no sides joined. It is unequal even to itself, so test it
    // with std::isnan.
    percentageComplete = Json::number(o, "percentageComplete").value_or(kNoPercentage);
    borderSnapping = Json::boolean(o, "borderSnapping").value_or(false);
    isRotation = Json::boolean(o, "isRotation").value_or(false);
    facebookFriendVO = nullptr;
    return true;
}

Json::Value PuzzleStateVO::toJSON() const {
    Json::Value list = Json::Value::array();
    for (const auto& piece : pieces) list.push_back(piece.toJSON());
    Json::Value o = Json::Value::object();
    o["time"] = JsonFieldUtil::textOrNull(time);
    o["difficulty"] = JsonFieldUtil::textOrNull(difficulty);
    o["isRotation"] = isRotation;
    o["showGrid"] = showGrid;
    o["isGameFinished"] = isGameFinished;
    o["pieces"] = std::move(list);
    o["productDetails"] = productDetails ? productDetails->toJSON() : Json::Value(nullptr);
    o["percentageComplete"] = percentageComplete;  // NaN is written as null
    o["borderSnapping"] = borderSnapping;
    o["facebookFriendVO"] = facebookFriendVO ? facebookFriendVO->toJSON() : Json::Value(nullptr);
    return o;
}

}  // namespace tarvo::puzzle
