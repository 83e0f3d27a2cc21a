#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

class SavePuzzleService;

// Writes the dispatched game to its saved-game file.
class SavePuzzleCommand {
public:
    std::shared_ptr<SelectedPuzzleVO> payload;

    void inject(platform::wiring::Injector& injector);
    void execute();

private:
    std::shared_ptr<SavePuzzleService> _savePuzzleService;
};

}  // namespace tarvo::puzzle
