/*
 * Turns each reported stage into the next step: locales, app settings, puzzle settings, saved
 * files, then the completion signal. inject() must come before execute().
 */
#include "tarvo/puzzle/controller/ConfigLoadCommand.h"

#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"

namespace tarvo::puzzle {

void ConfigLoadCommand::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _configLoadSignal = injector.getInstance<ConfigLoadSignal>();
}

// Runs at most one branch per dispatch; a payload that matches no stage does nothing.
void ConfigLoadCommand::execute() {
    if (payload == ConfigLoadSignal::LOCALES_BUILT)
        _config->buildAppSettings();
    else if (payload == ConfigLoadSignal::APP_SETTINGS_BUILT)
        _config->buildPuzzleSettings();
    else if (payload == ConfigLoadSignal::PUZZLE_SETTINGS_BUILT)
        _config->buildGetSavedFiles();
    else if (payload == ConfigLoadSignal::SAVED_FILES_LOADED)
        _configLoadSignal->dispatch(ConfigLoadSignal::CONFIG_LOAD_COMPLETE);
}

}  // namespace tarvo::puzzle
