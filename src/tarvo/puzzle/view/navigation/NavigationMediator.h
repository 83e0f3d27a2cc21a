#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Application.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Mediator.h"
#include "platform/wiring/ScopedConnection.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"

namespace tarvo::puzzle {

class Config;
class ConfigLoadSignal;

// Routes every NavigationSignal to the navigation view. On each activation of the app it
// asks Config whether the content server has a newer catalogue and, if so, reloads it
// behind the view's loading overlay. One check runs at a time; a check that gets no
// answer keeps the next ones from starting.
class NavigationMediator : public platform::wiring::Mediator {
public:
    std::shared_ptr<NavigationView> view;
    std::shared_ptr<NavigationSignal> navigationSignal;
    std::shared_ptr<Config> config;
    std::shared_ptr<ConfigLoadSignal> configLoadSignal;
    // Null when the runner gave the context none: then no check is ever made.
    std::shared_ptr<platform::runtime::Application> application;

    void inject(platform::wiring::Injector& injector);
    // Also listens to the activation event; every listener goes when the view leaves.
    void onRegister() override;
    void onRemove() override;

    bool checkingForNewData() const { return _checkingForNewData; }

private:
    void onActivated();
    void onVersionChecked(bool newer);
    void onConfigLoad(const std::string& stage);

    bool _checkingForNewData = false;
    platform::wiring::ScopedConnection _configLoadListener;
};

}  // namespace tarvo::puzzle
