#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/view/home/MultiplayerFacebookWidgetView.h"

namespace tarvo::puzzle {

class Config;
class ConfigChangedSignal;
class FacebookService;

// Keeps the home widget's texts in the current language, tells it whether the bonus
// puzzle is locked, and unlocks that puzzle at the first Facebook login of the visit, or
// at once when the player logged in while home was not shown.
// The widget's buttons are home's.
class MultiplayerFacebookWidgetMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<MultiplayerFacebookWidgetView> view;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;

private:
    void refreshTexts();
    void unlockBonusPuzzle();

    std::shared_ptr<Config> _config;
    std::shared_ptr<ConfigChangedSignal> _configChangedSignal;
    std::shared_ptr<FacebookService> _facebookService;
};

}  // namespace tarvo::puzzle
