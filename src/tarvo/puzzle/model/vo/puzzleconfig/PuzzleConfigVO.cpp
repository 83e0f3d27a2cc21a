/*
 * Builds the catalogue's item list from JSON and writes it back. Both parseJSON() overloads run
 * read(), which parses the listed items, takes the version and then expands the packs. parseItem()
 * serves the list and the packs alike, so a refused item is traced and skipped in both places.
 * Expansion works on the finished list, because it compares ids with all the items in it.
 */
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

#include <limits>
#include <string>
#include <type_traits>
#include <unordered_set>

#include "tarvo/puzzle/model/services/parser/Parser.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
template <class J>
std::shared_ptr<PuzzleItemVO> parseItem(J& o, const char* method) {
    auto item = std::make_shared<PuzzleItemVO>();
    std::string id;
    if constexpr (std::is_const_v<J>) {
        if (item->parseJSON(o)) return item;
        id = JsonFieldUtil::text(o, "storeKitProductID");
    } else {
        id = JsonFieldUtil::text(o, "storeKitProductID");  // read before the item takes it
        if (item->parseJSON(std::move(o))) return item;
    }
    trace(std::string("PuzzleConfigVO :: ") + method + " :: skipped an item without \"language\": " + id);
    return nullptr;
}
}  // namespace

bool PuzzleConfigVO::parseJSON(const Json::Value& o) {
    read(o);
    return true;
}

bool PuzzleConfigVO::parseJSON(Json::Value&& o) {
    read(o);
    return true;
}

template <class J>
void PuzzleConfigVO::read(J& o) {
    _puzzles.clear();
    if (o.is_object())
        if (const auto list = o.find("puzzles"); list != o.end() && list->is_array()) {
            _puzzles.reserve(list->size());
            // auto& takes on the constness of o, and that decides whether parseItem() copies an
            // entry or moves its texts out.
            for (auto& entry : *list)
                if (auto item = parseItem(entry, "parseJSON")) _puzzles.push_back(std::move(item));
        }
    const double version = Json::number(o, "version").value_or(0);
    // Casting a double beyond unsigned's range is undefined, so such versions become 0, as do
    // negative ones; NaN fails the comparison too. 2.7 becomes 2.
    _version = version > 0 && version <= std::numeric_limits<unsigned>::max() ? static_cast<unsigned>(version) : 0;
    checkForPuzzlePacks();
}

void PuzzleConfigVO::checkForPuzzlePacks() {
    std::unordered_set<std::string> listed;
    // All ids are collected before any pack is expanded, so a listed item wins over a pack's
    // puzzle with the same id even when it stands after the pack.
    for (const auto& item : _puzzles) listed.insert(item->storeKitProductID);
    // By index, with the length read at every step: appended packs are expanded in turn.
    for (std::size_t i = 0; i < _puzzles.size(); ++i) {
        const auto pack = _puzzles[i];  // held: appending may move the list
        if (!pack->isPack()) continue;
        // The const entry selects the copying parse, so the pack keeps its list for toJSON() and
        // for a later expansion.
        for (const auto& entry : *pack->pack_puzzles) {
            auto puzzle = parseItem(entry, "checkForPuzzlePacks");
            // insert() reports true for a new id only, which also ends the loop for packs that
            // contain each other: pack A holding A and B appends B alone, and B holding A appends
            // nothing.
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
