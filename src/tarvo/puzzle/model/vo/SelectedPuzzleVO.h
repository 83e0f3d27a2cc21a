#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/parser/IParsableJSON.h"
#include "tarvo/puzzle/model/vo/PuzzleStateVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"

namespace tarvo::puzzle {

// One game: its puzzle and its state, the root of a saved-game file. Shared
// (std::shared_ptr) by the saved-game list, SettingsModel and the game screen: a copy
// would save to another file.
class SelectedPuzzleVO : public IParsableJSON {
public:
    std::shared_ptr<PuzzleItemVO> puzzleItemVO;
    std::shared_ptr<PuzzleStateVO> stateVO;
    // The file a saved game was read from; empty for a game that was never read from one.
    std::filesystem::path sourceFile;

    // The game's id and the name of its file. An empty id is made when first read: the
    // time then, in milliseconds since the Unix epoch, as decimal text.
    const std::string& id();
    void setId(std::string value) { _id = std::move(value); }
    // The id as it stands, without making one.
    const std::string& storedId() const { return _id; }

    // "id", a new item from "puzzleItemVO" (null when the item is refused) and a new state
    // from "stateVO".
    bool parseJSON(const platform::runtime::Json::Value& o) override;
    // "id" and a new state from "stateVO" only: the caller sets the item.
    bool parseStateVOonlyForSavedGame(const platform::runtime::Json::Value& o);
    // "id" (made now if empty), "puzzleItemVO", "stateVO"; unset records as null.
    platform::runtime::Json::Value toJSON();

    // Ids are the only part of a file path that comes from a record: only digits (the
    // ids this system makes) are taken.
    static bool isValidId(const std::string& id);

private:
    std::string _id;
};

}  // namespace tarvo::puzzle
