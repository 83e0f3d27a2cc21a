#pragma once

#include <memory>
#include <string>

#include "platform/runtime/MainQueue.h"
#include "platform/wiring/Injector.h"

namespace tarvo::puzzle {

class Config;
class PuzzleDeletedSignal;

// Deletes saved games: the file goes on a later turn of the main loop, then Config
// rescans the folder and PuzzleDeletedSignal reports the id.
class DeletePuzzleService {
public:
    // Config, PuzzleDeletedSignal and the main loop's MainQueue (required).
    void inject(platform::wiring::Injector& injector);

    // Deletes the file the listed game of that id was read from, else save/<id>.json. An
    // id that is not one of ours is refused with a trace line. A delete that fails (no
    // such file) is traced and reported all the same, after the rescan, so whoever waits
    // sees the folder as it is. Each delete reports its own id, however deletes overlap.
    void deletePuzzle(const std::string& id);

private:
    std::shared_ptr<Config> _config;
    std::shared_ptr<PuzzleDeletedSignal> _puzzleDeletedSignal;
    std::shared_ptr<platform::runtime::MainQueue> _queue;
};

}  // namespace tarvo::puzzle
