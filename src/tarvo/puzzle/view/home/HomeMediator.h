#pragma once

#include <memory>
#include <string>

#include "platform/wiring/Connection.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/view/home/HomeView.h"

namespace platform::display {
class Event;
}

namespace tarvo::puzzle {

class Config;
class ConfigChangedSignal;
class ConfigLoadSignal;

// The start-up seam of the app: it starts Config's load chain when home registers and,
// once the chain reports "configLoadComplete" (at once on every later visit), fills the
// view's texts and has it build its content. It then keeps the texts in the current
// language and acts on the home buttons.
class HomeMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<HomeView> view;

    void inject(platform::wiring::Injector& injector);
    void onRegister() override;

private:
    void onConfigLoad(const std::string& stage);
    void onConfigLoadComplete();
    void refreshTexts();
    void onTriggered(platform::display::Event& event);

    std::shared_ptr<Config> _config;
    std::shared_ptr<ConfigLoadSignal> _configLoadSignal;
    std::shared_ptr<ConfigChangedSignal> _configChangedSignal;
    platform::wiring::Connection _configLoadConnection;
};

}  // namespace tarvo::puzzle
