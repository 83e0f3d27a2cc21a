#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/FileStamp.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

namespace tarvo::puzzle {

// The saved games of the save folder (storage/save), and what was known of each file when
// it was last read or written. Entries are kept across scans, matched by their file: a scan
// reads again only the files whose stamp changed and updates their entries in place, and a
// save makes the saved game itself its file's entry. The list, SettingsModel and the game
// screen therefore hold the same SelectedPuzzleVO, and a save costs no scan.
class SavedGamesFolder {
public:
    using List = std::vector<std::shared_ptr<SelectedPuzzleVO>>;

    // Every file but folders, ".DS_Store" and the temporary files of unfinished writes, in
    // the order the folder lists them, each re-linked to the catalogue's record of its
    // puzzle (a puzzle the catalogue lacks keeps the item of its file). Files that are not
    // saved games, or whose id could not name their file again, are skipped with a trace
    // line. nullopt: there is no save folder.
    std::optional<List> scan(const PuzzleConfigVO* catalogue);
    // After `game` was written to its sourceFile, which replaced `replaced` (empty, or the
    // file the game was read from): the game is its file's entry, re-linked, and the
    // replaced file's entry is gone. The other files are not looked at, unless nothing was
    // scanned yet (then the folder is scanned once).
    List written(const std::shared_ptr<SelectedPuzzleVO>& game, const std::filesystem::path& replaced,
                 const PuzzleConfigVO* catalogue);

private:
    struct Entry {
        platform::runtime::FileStamp stamp;
        std::shared_ptr<SelectedPuzzleVO> game;
        // The id to re-link by, when the file's item asks for it (it has "image").
        std::string relinkId;
        // The item of the file itself, for when the catalogue lacks the puzzle; may be null.
        std::shared_ptr<PuzzleItemVO> fileItem;
    };

    // Reads one file into `entry` (a new game, or the entry's own updated in place); false
    // (with a trace line) when it is not a usable saved game.
    static bool read(const std::filesystem::path& file, Entry& entry);
    // The list in file order, each game with the item the catalogue gives it now; a game
    // without one is left out (with a trace line when `traceSkipped`).
    List list(const PuzzleConfigVO* catalogue, bool traceSkipped);

    std::filesystem::path _folder;
    // By file name: the listing order.
    std::map<std::string, Entry> _entries;
    bool _scanned = false;
};

}  // namespace tarvo::puzzle
