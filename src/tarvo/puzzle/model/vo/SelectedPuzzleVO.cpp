/*
 * Joins a game's id, puzzle item and state in one JSON object, and makes the id at the latest when
 * the game is written.
 */
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

#include <algorithm>
#include <chrono>

#include "tarvo/puzzle/model/services/parser/Parser.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

const std::string& SelectedPuzzleVO::id() {
    if (_id.empty()) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        _id = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
    return _id;
}

bool SelectedPuzzleVO::parseJSON(const Json::Value& o) {
    parseStateVOonlyForSavedGame(o);
    const Json::Value* item = Json::object(o, "puzzleItemVO");
    // A refused item leaves null while the method still returns true, so callers must check
    // puzzleItemVO.
    puzzleItemVO = item ? Parser::parseJSON<PuzzleItemVO>(*item) : nullptr;
    return true;
}

bool SelectedPuzzleVO::parseStateVOonlyForSavedGame(const Json::Value& o) {
    _id = JsonFieldUtil::text(o, "id");
    stateVO = std::make_shared<PuzzleStateVO>();
    // Without a "stateVO" object an empty one is parsed, so borderSnapping becomes false and not
    // the new record's true.
    if (const Json::Value* state = Json::object(o, "stateVO")) stateVO->parseJSON(*state);
    else stateVO->parseJSON(Json::Value::object());
    return true;
}

Json::Value SelectedPuzzleVO::toJSON() {
    Json::Value o = Json::Value::object();
    o["id"] = id();
    o["puzzleItemVO"] = puzzleItemVO ? puzzleItemVO->toJSON() : Json::Value(nullptr);
    o["stateVO"] = stateVO ? stateVO->toJSON() : Json::Value(nullptr);
    return o;
}

bool SelectedPuzzleVO::isValidId(const std::string& id) {
    // all_of is true for an empty text, hence the separate test. "1234" passes, "12a" and "-5" do
    // not.
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace tarvo::puzzle
