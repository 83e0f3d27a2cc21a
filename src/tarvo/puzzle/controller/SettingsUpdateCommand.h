#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

class SettingsModel;

// Stores the dispatched game in SettingsModel for the game screen to take.
class SettingsUpdateCommand {
public:
    std::shared_ptr<SelectedPuzzleVO> payload;

    void inject(platform::wiring::Injector& injector);
    void execute();

private:
    std::shared_ptr<SettingsModel> _settingsModel;
};

}  // namespace tarvo::puzzle
