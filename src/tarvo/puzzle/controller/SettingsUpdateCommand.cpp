/*
 * Replaces the game held in SettingsModel with the payload, so the last dispatch wins; inject()
 * must run first.
 */
#include "tarvo/puzzle/controller/SettingsUpdateCommand.h"

#include "tarvo/puzzle/model/SettingsModel.h"

namespace tarvo::puzzle {

void SettingsUpdateCommand::inject(platform::wiring::Injector& injector) { _settingsModel = injector.getInstance<SettingsModel>(); }

void SettingsUpdateCommand::execute() { _settingsModel->selectedPuzzleVO = payload; }

}  // namespace tarvo::puzzle
