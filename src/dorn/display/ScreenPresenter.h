#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "dorn/display/ScreenView.h"
#include "platform/controls/ScreenNavigator.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ConnectionSet.h"

namespace dorn::display {

// Performs one screen change at a time over a screen navigator: the old screen hides,
// the new one is made and shows, then the old one is destroyed. A request made while
// a change runs is dropped; a request for an id that was never added is refused with a
// trace line. A change that throws is abandoned and rethrown, and the next request is
// heard again.
class ScreenPresenter : public platform::display::Sprite {
public:
    ScreenPresenter();

    template <class A, class B>
    static constexpr bool isSubclassOf() {
        return std::is_base_of_v<B, A>;
    }

    // Registers a screen class; each showing makes a new instance.
    template <class T>
    void addScreen(const std::string& name) {
        if constexpr (!isSubclassOf<T, ScreenView>()) {
            throw std::invalid_argument("Views must subclass 'ScreenView'");
        } else {
            _nav->addScreen(name, [] { return std::make_shared<T>(); });
        }
    }

    void showScreen(const std::string& name);
    const std::string& activeScreenID() const { return _nav->activeScreenID(); }

    // Called after a change has destroyed the previous screen.
    std::function<void()> onGarbageCollection;

protected:
    std::shared_ptr<platform::controls::ScreenNavigator> _nav;

private:
    void continueWithNavigator();
    void onNavigatorChange();
    void complete();
    template <class Step>
    void guarded(Step&& step);
    void abandonChange();
    void listenToChangeRequests(ScreenView& screen);

    bool _locked = false;
    std::string _pendingId;
    std::shared_ptr<ScreenView> _previous;
    platform::wiring::ScopedConnection _navigatorChange;
    // The active screen's requests; a screen may outlive its presenter (its mediator holds it).
    platform::wiring::ScopedConnection _activeChangeRequests;
    platform::wiring::ConnectionSet _stepConnections;
};

}  // namespace dorn::display
