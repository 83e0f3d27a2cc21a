#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

class Config;

// Writes single-player games to the save folder, one file per game, then has Config
// update that game's entry of the saved-game list (no scan of the folder).
class SavePuzzleService {
public:
    void inject(platform::wiring::Injector& injector);

    // Replaces save/<id>.json with the game's JSON (a new game gets its id here); the game
    // itself is then its file's entry in Config.saveFileArray. A game whose id is not one of ours is refused with a trace line; a game
    // read from a file of another name moves to its own file.
    void writeSave(const std::shared_ptr<SelectedPuzzleVO>& game);

    // storage/save
    static std::filesystem::path saveFolder();
    // save/<id>.json for an id of ours, else empty.
    static std::filesystem::path saveFileFor(const std::string& id);
    // Only files directly in the save folder are ever replaced or deleted by path.
    static bool isInSaveFolder(const std::filesystem::path& file);

private:
    std::shared_ptr<Config> _config;
};

}  // namespace tarvo::puzzle
