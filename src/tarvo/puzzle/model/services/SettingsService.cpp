/*
 * Keeps one settings record in memory and rewrites the whole settings file from it on each call.
 */
#include "tarvo/puzzle/model/services/SettingsService.h"

#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/enum/FileConstants.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

void SettingsService::writeSettings(const SettingsVO& settings) {
    // Copied one by one: anything else the record carries keeps its held value and goes into the
    // file with these four.
    _settings.language = settings.language;
    _settings.debug = settings.debug;
    _settings.difficulty = settings.difficulty;
    _settings.background = settings.background;
    const auto path = platform::runtime::Directories::storageDirectory() / FileConstants::APP_SETTINGS;
    if (!platform::runtime::Files::writeText(path, platform::runtime::Json::write(_settings.toJSON())))
        trace("SettingsService :: writeSettings :: could not write " + path.string());
}

}  // namespace tarvo::puzzle
