#pragma once

#include <memory>
#include <string>

#include "platform/wiring/Injector.h"

namespace tarvo::puzzle {

class DeletePuzzleService;

// Deletes the saved game of the dispatched id.
class DeletePuzzleCommand {
public:
    std::string payload;

    void inject(platform::wiring::Injector& injector);
    void execute();

private:
    std::shared_ptr<DeletePuzzleService> _deletePuzzleService;
};

}  // namespace tarvo::puzzle
