#include "tarvo/puzzle/model/services/SavedGamesFolder.h"

#include <string_view>
#include <unordered_map>

#include "platform/runtime/Files.h"
#include "tarvo/puzzle/model/services/SaveFileReader.h"
#include "tarvo/puzzle/model/services/SavePuzzleService.h"
#include "tarvo/puzzle/model/services/parser/Parser.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Files;
using platform::runtime::Json;

std::optional<SavedGamesFolder::List> SavedGamesFolder::scan(const PuzzleConfigVO* catalogue) {
    const auto folder = SavePuzzleService::saveFolder();
    if (folder != _folder) {
        _entries.clear();  // another storage: nothing known holds
        _folder = folder;
    }
    if (!Files::isDirectory(folder)) return std::nullopt;
    _scanned = true;
    std::map<std::string, Entry> found;
    for (const auto& listed : Files::listDirectory(folder)) {
        const std::string& name = listed.name;
        // A write that never finished leaves its temporary file behind.
        if (listed.isDirectory || name == ".DS_Store" || Files::isTemporaryFileName(name)) continue;
        const auto file = folder / name;
        const auto stamp = Files::stamp(file);
        if (!stamp) {
            trace("SavedGamesFolder :: scan :: skipped " + name + ", not a saved game");
            continue;
        }
        auto known = _entries.find(name);
        if (known != _entries.end() && known->second.stamp == *stamp) {
            found.emplace(name, std::move(known->second));  // unchanged: the same entry, unread
            continue;
        }
        Entry entry = known != _entries.end() ? std::move(known->second) : Entry{};
        entry.stamp = *stamp;
        if (read(file, entry)) found.emplace(name, std::move(entry));
    }
    _entries = std::move(found);
    return list(catalogue, true);
}

SavedGamesFolder::List SavedGamesFolder::written(const std::shared_ptr<SelectedPuzzleVO>& game,
                                                 const std::filesystem::path& replaced,
                                                 const PuzzleConfigVO* catalogue) {
    if (!_scanned || SavePuzzleService::saveFolder() != _folder) scan(catalogue);  // the other files, once
    if (!replaced.empty() && replaced.parent_path() == _folder) _entries.erase(replaced.filename().string());
    const std::string name = game->sourceFile.filename().string();
    const auto stamp = Files::stamp(game->sourceFile);
    // A game without its item or state writes a file that is no saved game.
    if (!stamp || !game->puzzleItemVO || !game->stateVO) {
        _entries.erase(name);
        return list(catalogue, false);
    }
    // The file holds "image" in its item, as every file written here: it is re-linked.
    _entries[name] = Entry{*stamp, game, game->puzzleItemVO->storeKitProductID, game->puzzleItemVO};
    return list(catalogue, false);
}

bool SavedGamesFolder::read(const std::filesystem::path& file, Entry& entry) {
    const std::string name = file.filename().string();
    std::string error;
    auto text = Files::readText(file, &error);
    if (!text && !error.empty()) trace("SavedGamesFolder :: read :: refused: " + error);
    auto parsed = text ? SaveFileReader::parse(*text) : std::nullopt;
    const Json::Value* item = parsed ? Json::object(parsed->object, "puzzleItemVO") : nullptr;
    if (!item || !Json::object(parsed->object, "stateVO")) {
        trace("SavedGamesFolder :: read :: skipped " + name + ", not a saved game");
        return false;
    }
    SelectedPuzzleVO read;
    read.parseStateVOonlyForSavedGame(parsed->object);
    if (!SelectedPuzzleVO::isValidId(read.storedId())) {
        trace("SavedGamesFolder :: read :: skipped " + name + ", its id is not one of ours");
        return false;
    }
    read.stateVO->pieces = std::move(parsed->pieces);
    // Updated in place: whoever holds the entry sees the file's new content.
    if (!entry.game) entry.game = std::make_shared<SelectedPuzzleVO>();
    entry.game->setId(read.storedId());
    entry.game->stateVO = std::move(read.stateVO);
    entry.game->sourceFile = file;
    // Files of this system hold "image"; theirs get the catalogue's current record.
    entry.relinkId = item->contains("image") ? JsonFieldUtil::text(*item, "storeKitProductID") : std::string();
    entry.fileItem = Parser::parseJSON<PuzzleItemVO>(*item);
    return true;
}

SavedGamesFolder::List SavedGamesFolder::list(const PuzzleConfigVO* catalogue, bool traceSkipped) {
    // The first record of each id, as a search through the catalogue in order finds it.
    std::unordered_map<std::string_view, const std::shared_ptr<PuzzleItemVO>*> records;
    if (catalogue)
        for (const auto& record : catalogue->puzzles()) records.emplace(record->storeKitProductID, &record);
    List games;
    games.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) {
        const auto record = entry.relinkId.empty() ? records.end() : records.find(entry.relinkId);
        auto item = record != records.end() ? *record->second : entry.fileItem;
        if (!item) {
            if (traceSkipped) trace("SavedGamesFolder :: scan :: skipped " + name + ", its puzzle has no titles to show");
            continue;
        }
        entry.game->puzzleItemVO = std::move(item);
        games.push_back(entry.game);
    }
    return games;
}

}  // namespace tarvo::puzzle
