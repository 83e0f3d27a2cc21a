/*
 * Hands the dispatched id to DeletePuzzleService; inject() has to run first, since execute() calls
 * through the pointer it fetches.
 */
#include "tarvo/puzzle/controller/DeletePuzzleCommand.h"

#include "tarvo/puzzle/model/services/DeletePuzzleService.h"

namespace tarvo::puzzle {

void DeletePuzzleCommand::inject(platform::wiring::Injector& injector) { _deletePuzzleService = injector.getInstance<DeletePuzzleService>(); }

void DeletePuzzleCommand::execute() { _deletePuzzleService->deletePuzzle(payload); }

}  // namespace tarvo::puzzle
