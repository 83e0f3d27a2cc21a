/*
 * Saves a game under the file name its id gives, then tells Config which file now holds it and
 * which one it replaced. The path helpers decide what may be written or deleted. inject() has to
 * run before the first save, since a successful write ends in a call on Config.
 */
#include "tarvo/puzzle/model/services/SavePuzzleService.h"

#include <utility>

#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/enum/FileConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Files;

void SavePuzzleService::inject(platform::wiring::Injector& injector) { _config = injector.getInstance<Config>(); }

void SavePuzzleService::writeSave(const std::shared_ptr<SelectedPuzzleVO>& game) {
    if (!game) return;
    const auto target = saveFileFor(game->id());
    if (target.empty()) {
        trace("SavePuzzleService :: writeSave :: refused the id \"" + game->id() + "\", not one of ours");
        return;
    }
    // Atomic: a crash at any moment leaves the old file or the new one.
    if (!Files::writeText(target, platform::runtime::Json::write(game->toJSON()))) {
        trace("SavePuzzleService :: writeSave :: could not write " + target.string());
        return;
    }
    // Set only after the write succeeded, so a refused or failed save leaves the game pointing at
    // its earlier file.
    const auto previous = std::exchange(game->sourceFile, target);
    const bool moved = !previous.empty() && previous != target && isInSaveFolder(previous);
    // The old file goes last: a crash before this line leaves two copies of the game rather than
    // none.
    if (moved) Files::remove(previous);
    _config->savedGameWritten(game, moved ? previous : std::filesystem::path());
}

std::filesystem::path SavePuzzleService::saveFolder() {
    return platform::runtime::Directories::storageDirectory() / FileConstants::SAVE_DIRECTORY;
}

std::filesystem::path SavePuzzleService::saveFileFor(const std::string& id) {
    if (!SelectedPuzzleVO::isValidId(id)) return {};
    return saveFolder() / (id + ".json");
}

bool SavePuzzleService::isInSaveFolder(const std::filesystem::path& file) {
    const auto name = file.filename();
    // Compares the path as written, without resolving it: save/../x.json fails on its parent, and
    // save/.. passes that test but fails on its name.
    return file.parent_path() == saveFolder() && !name.empty() && name != "." && name != "..";
}

}  // namespace tarvo::puzzle
