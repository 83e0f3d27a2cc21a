#pragma once

#include <string>

#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// The stages of Config's load chain. Listeners act on CONFIG_LOAD_COMPLETE only: it is
// dispatched while SAVED_FILES_LOADED is still being delivered.
class ConfigLoadSignal : public platform::wiring::Signal<std::string> {
public:
    static constexpr const char* LOCALES_BUILT = "localesBuilt";
    static constexpr const char* APP_SETTINGS_BUILT = "appSettingsBuilt";
    static constexpr const char* PUZZLE_SETTINGS_BUILT = "puzzleSettingsBuilt";
    static constexpr const char* SAVED_FILES_LOADED = "savedFilesLoaded";
    static constexpr const char* CONFIG_LOAD_COMPLETE = "configLoadComplete";
};

}  // namespace tarvo::puzzle
