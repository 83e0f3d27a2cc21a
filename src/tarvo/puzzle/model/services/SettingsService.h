#pragma once

#include "tarvo/puzzle/model/vo/SettingsVO.h"

namespace tarvo::puzzle {

// Writes the settings file, config/config.json in storage.
class SettingsService {
public:
    // Takes the four values of `settings` into the record it holds, then replaces the
    // file with that record. A failed write is traced; the values stay in Config anyway.
    void writeSettings(const SettingsVO& settings);

    // The last record written.
    const SettingsVO& settings() const { return _settings; }

private:
    SettingsVO _settings;
};

}  // namespace tarvo::puzzle
