#include "dorn/display/ScreenPresenter.h"

#include "platform/display/Event.h"

namespace dorn::display {

ScreenPresenter::ScreenPresenter() : _nav(std::make_shared<platform::controls::ScreenNavigator>()) {
    addChild(_nav);
    _nav->addEventListener(platform::display::Event::CHANGE, [this](platform::display::Event&) { onNavigatorChange(); });
}

void ScreenPresenter::showScreen(const std::string& name) {
    if (_locked) return;
    if (name == _nav->activeScreenID()) return;
    _locked = true;
    _pendingId = name;

    auto active = std::dynamic_pointer_cast<ScreenView>(_nav->activeScreen());
    if (active) {
        _previous = active;
        _activeChangeRequests.disconnect();
        _stepConnections += active->signalHideComplete.addOnce([this] { continueWithNavigator(); });
        active->hide();
        return;
    }
    continueWithNavigator();
}

void ScreenPresenter::continueWithNavigator() {
    if (_pendingId.empty()) {
        _nav->clearScreen();
        complete();
        return;
    }
    _nav->showScreen(_pendingId);  // its CHANGE continues in onNavigatorChange
}

void ScreenPresenter::onNavigatorChange() {
    if (!_locked || _pendingId.empty()) return;
    auto screen = std::dynamic_pointer_cast<ScreenView>(_nav->activeScreen());
    if (!screen) {
        complete();
        return;
    }
    _stepConnections += screen->signalShowComplete.addOnce([this] { complete(); });
    _activeChangeRequests = screen->signalChangeScreen.add([this](const std::string& id) { showScreen(id); });
    screen->show();
}

void ScreenPresenter::complete() {
    if (auto previous = std::move(_previous)) {
        previous->destroy();
        if (onGarbageCollection) onGarbageCollection();
    }
    _stepConnections.disconnectAll();
    _pendingId.clear();
    _locked = false;
}

}  // namespace dorn::display
