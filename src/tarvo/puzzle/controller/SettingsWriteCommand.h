#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/model/vo/SettingsVO.h"

namespace tarvo::puzzle {

class SettingsService;

// Writes the settings file with the dispatched values.
class SettingsWriteCommand {
public:
    SettingsVO payload;

    void inject(platform::wiring::Injector& injector);
    void execute();

private:
    std::shared_ptr<SettingsService> _settingsService;
};

}  // namespace tarvo::puzzle
