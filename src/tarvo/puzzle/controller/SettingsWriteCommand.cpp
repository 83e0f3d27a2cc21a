/*
 * Hands the dispatched settings to SettingsService; inject() has to run first, since execute()
 * calls through the pointer it fetches.
 */
#include "tarvo/puzzle/controller/SettingsWriteCommand.h"

#include "tarvo/puzzle/model/services/SettingsService.h"

namespace tarvo::puzzle {

void SettingsWriteCommand::inject(platform::wiring::Injector& injector) { _settingsService = injector.getInstance<SettingsService>(); }

void SettingsWriteCommand::execute() { _settingsService->writeSettings(payload); }

}  // namespace tarvo::puzzle
