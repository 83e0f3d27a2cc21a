#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/view/home/MenuView.h"

namespace platform::display {
class Event;
}

namespace tarvo::puzzle {

class Config;
class ConfigChangedSignal;
class NavigationSignal;

// Fills the home menu's labels from Config (again on every ConfigChangedSignal) and acts
// on its buttons: the library, the settings panel, the brand's web site.
class MenuMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<MenuView> view;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;

private:
    void refreshTexts();
    void onTriggered(platform::display::Event& event);

    std::shared_ptr<Config> _config;
    std::shared_ptr<NavigationSignal> _navigationSignal;
    std::shared_ptr<ConfigChangedSignal> _configChangedSignal;
};

}  // namespace tarvo::puzzle
