/*
 * Hands the dispatched game to SavePuzzleService; inject() has to run first, since execute() calls
 * through the pointer it fetches.
 */
#include "tarvo/puzzle/controller/SavePuzzleCommand.h"

#include "tarvo/puzzle/model/services/SavePuzzleService.h"

namespace tarvo::puzzle {

void SavePuzzleCommand::inject(platform::wiring::Injector& injector) { _savePuzzleService = injector.getInstance<SavePuzzleService>(); }

void SavePuzzleCommand::execute() { _savePuzzleService->writeSave(payload); }

}  // namespace tarvo::puzzle
