#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

#include <limits>
#include <string>
#include <unordered_set>

#include "tarvo/puzzle/model/services/parser/Parser.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
std::shared_ptr<PuzzleItemVO> parseItem(const Json::Value& o, const char* method) {
    auto item = Parser::parseJSON<PuzzleItemVO>(o);
    if (!item)
        trace(std::string("PuzzleConfigVO :: ") + method + " :: skipped an item without \"language\": " +
              JsonFieldUtil::text(o, "storeKitProductID"));
    return item;
}
}  // namespace

bool PuzzleConfigVO::parseJSON(const Json::Value& o) {
    _puzzles.clear();
    if (const Json::Value* list = Json::array(o, "puzzles")) {
        _puzzles.reserve(list->size());
        for (const auto& entry : *list)
            if (auto item = parseItem(entry, "parseJSON")) _puzzles.push_back(std::move(item));
    }
    const double version = Json::number(o, "version").value_or(0);
    _version = version > 0 && version <= std::numeric_limits<unsigned>::max() ? static_cast<unsigned>(version) : 0;
    checkForPuzzlePacks();
    return true;
}

void PuzzleConfigVO::checkForPuzzlePacks() {
    std::unordered_set<std::string> listed;
    for (const auto& item : _puzzles) listed.insert(item->storeKitProductID);
    // By index, with the length read at every step: appended packs are expanded in turn.
    for (std::size_t i = 0; i < _puzzles.size(); ++i) {
        const auto pack = _puzzles[i];  // held: appending may move the list
        if (!pack->isPack()) continue;
        for (const auto& entry : *pack->pack_puzzles) {
            auto puzzle = parseItem(entry, "checkForPuzzlePacks");
            if (puzzle && listed.insert(puzzle->storeKitProductID).second) _puzzles.push_back(std::move(puzzle));
        }
    }
}

PuzzleConfigVO::Items PuzzleConfigVO::unlockedPuzzles() const {
    Items shown;
    for (const auto& item : _puzzles)
        if (!item->isLocked && !item->isPack()) shown.push_back(item);
    return shown;
}

Json::Value PuzzleConfigVO::toJSON() const {
    Json::Value puzzles = Json::Value::array();
    for (const auto& item : _puzzles) puzzles.push_back(item->toJSON());
    Json::Value unlocked = Json::Value::array();
    for (const auto& item : unlockedPuzzles()) unlocked.push_back(item->toJSON());
    Json::Value o = Json::Value::object();
    o["puzzles"] = std::move(puzzles);
    o["version"] = _version;
    o["unlockedPuzzles"] = std::move(unlocked);
    return o;
}

}  // namespace tarvo::puzzle
