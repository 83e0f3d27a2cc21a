/*
 * Runs a screen change as a chain of steps that may finish in one call or many frames apart.
 * showScreen takes the lock and hides the old screen, whose hide signal leads to
 * continueWithNavigator; the navigator's CHANGE then leads to onNavigatorChange, and the new
 * screen's show signal to complete, which unlocks. _locked, _pendingId and _previous carry the
 * change from step to step.
 */
#include "dorn/display/ScreenPresenter.h"

#include <iostream>

#include "platform/display/Event.h"
#include "platform/wiring/ReleaseQueue.h"

namespace dorn::display {

ScreenPresenter::ScreenPresenter() : _nav(std::make_shared<platform::controls::ScreenNavigator>()) {
    addChild(_nav);
    _navigatorChange =
        _nav->addEventListener(platform::display::Event::CHANGE, [this](platform::display::Event&) { onNavigatorChange(); });
}

// Steps nest when hooks finish at once, so one exception can pass through several of these;
// abandonChange finds the state already cleared the second time.
template <class Step>
void ScreenPresenter::guarded(Step&& step) {
    try {
        step();
    } catch (...) {
        abandonChange();
        throw;
    }
}

void ScreenPresenter::showScreen(const std::string& name) {
    if (_locked) return;
    if (name == _nav->activeScreenID()) return;
    // An empty name is let through: it asks for no screen, and continueWithNavigator then clears
    // the navigator.
    if (!name.empty() && !_nav->hasScreen(name)) {
        // Refused before the lock, so a bad id cannot stop every later change.
        std::clog << ":: KRT :: ScreenPresenter :: showScreen :: no screen with id \"" << name << "\"\n";
        return;
    }
    _locked = true;
    _pendingId = name;
    guarded([&] {
        auto active = std::dynamic_pointer_cast<ScreenView>(_nav->activeScreen());
        if (active) {
            _previous = active;
            _activeChangeRequests.disconnect();
            // Connected before hide(), because a hook that answers true dispatches the signal
            // inside that call.
            _stepConnections += active->signalHideComplete.addOnce([this] { continueWithNavigator(); });
            active->hide();
            return;
        }
        continueWithNavigator();
    });
}

void ScreenPresenter::continueWithNavigator() {
    guarded([&] {
        if (_pendingId.empty()) {
            _nav->clearScreen();
            complete();
            return;
        }
        _nav->showScreen(_pendingId);  // its CHANGE continues in onNavigatorChange
    });
}

void ScreenPresenter::onNavigatorChange() {
    if (!_locked || _pendingId.empty()) return;
    guarded([&] {
        auto screen = std::dynamic_pointer_cast<ScreenView>(_nav->activeScreen());
        // Without an active ScreenView there is no show signal to wait for.
        if (!screen) {
            complete();
            return;
        }
        _stepConnections += screen->signalShowComplete.addOnce([this] { complete(); });
        listenToChangeRequests(*screen);
        screen->show();
    });
}

void ScreenPresenter::abandonChange() {
    // Whatever the change reached, the next request is heard again.
    _stepConnections.disconnectAll();
    _pendingId.clear();
    _locked = false;
    auto previous = std::move(_previous);
    if (auto active = std::dynamic_pointer_cast<ScreenView>(_nav->activeScreen())) listenToChangeRequests(*active);
    if (previous && previous != _nav->activeScreen()) previous->destroy();  // it has left the navigator
}

void ScreenPresenter::listenToChangeRequests(ScreenView& screen) {
    _activeChangeRequests = screen.signalChangeScreen.add([this](const std::string& id) { showScreen(id); });
}

void ScreenPresenter::complete() {
    // The lock is held until the old screen is destroyed, so a showScreen made from destroy() or
    // onGarbageCollection is dropped.
    if (auto previous = std::move(_previous)) {
        previous->destroy();
        platform::wiring::ReleaseQueue::releaseLater(std::move(previous));
        if (onGarbageCollection) onGarbageCollection();
    }
    _stepConnections.disconnectAll();
    _pendingId.clear();
    _locked = false;
}

}  // namespace dorn::display
