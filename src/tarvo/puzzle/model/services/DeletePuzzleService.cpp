#include "tarvo/puzzle/model/services/DeletePuzzleService.h"

#include "platform/runtime/Files.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/services/SavePuzzleService.h"
#include "tarvo/puzzle/signals/PuzzleDeletedSignal.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

void DeletePuzzleService::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _puzzleDeletedSignal = injector.getInstance<PuzzleDeletedSignal>();
    _queue = injector.getInstance<platform::runtime::MainQueue>();
}

void DeletePuzzleService::deletePuzzle(const std::string& id) {
    auto file = SavePuzzleService::saveFileFor(id);
    if (file.empty()) {
        trace("DeletePuzzleService :: deletePuzzle :: refused the id \"" + id + "\", not one of ours");
        return;
    }
    if (const auto& list = _config->saveFileArray())
        for (const auto& game : *list)
            if (game->storedId() == id && SavePuzzleService::isInSaveFolder(game->sourceFile)) {
                file = game->sourceFile;
                break;
            }
    // The id travels with its own delete; only long-lived singletons are captured.
    platform::runtime::Files::deleteAsync(
        file, *_queue, [config = _config, signal = _puzzleDeletedSignal, id, file](bool ok) {
            // A failed delete reports too, so the library shows the folder as it now is.
            if (!ok) trace("DeletePuzzleService :: deletePuzzle :: could not delete " + file.string());
            config->rescanSavedGames();
            signal->dispatch(id);
        });
}

}  // namespace tarvo::puzzle
