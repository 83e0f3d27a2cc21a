#pragma once

#include <memory>

#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"

namespace tarvo::puzzle {

// Routes every NavigationSignal to the navigation view.
class NavigationMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<NavigationView> view;
    std::shared_ptr<NavigationSignal> navigationSignal;

    void inject(platform::wiring::Injector& injector) { navigationSignal = injector.getInstance<NavigationSignal>(); }

    void onRegister() override {
        connections += navigationSignal->add([this](const std::string& id) { view->updateScreen(id); });
    }
};

}  // namespace tarvo::puzzle
