/*
 * Swaps the one visible child of a navigator for a new one made by the factory stored under an id.
 * Showing and clearing both move the old screen out of _active first, settle the new state, then
 * release the old screen. CHANGE goes out last, so its listeners read the new id and screen.
 */
#include "platform/controls/ScreenNavigator.h"

#include <stdexcept>

#include "platform/controls/Screen.h"
#include "platform/display/Event.h"
#include "platform/wiring/ReleaseQueue.h"

namespace platform::controls {

void ScreenNavigator::addScreen(const std::string& id, Factory factory) { _items[id] = std::move(factory); }

std::shared_ptr<display::DisplayObject> ScreenNavigator::showScreen(const std::string& id) {
    auto item = _items.find(id);
    // Thrown before any state changes: the screen on show stays.
    if (item == _items.end()) throw std::out_of_range("ScreenNavigator: no screen with id '" + id + "'");
    auto previous = std::move(_active);
    _active = item->second();
    _activeID = id;
    // Set before addChild, so code that runs during the adding can read both.
    if (auto* screen = dynamic_cast<Screen*>(_active.get())) {
        screen->_screenID = id;
        screen->_owner = this;
    }
    addChild(_active);
    release(std::move(previous));
    dispatchEventWith(display::Event::CHANGE);
    return _active;
}

void ScreenNavigator::clearScreen() {
    auto previous = std::move(_active);
    _active.reset();
    _activeID.clear();
    release(std::move(previous));
    dispatchEventWith(display::Event::CHANGE);
}

void ScreenNavigator::release(std::shared_ptr<display::DisplayObject> previous) {
    if (!previous) return;
    removeChild(previous.get());
    // The change is often asked for by a handler of the old screen: it goes at the end of the frame.
    wiring::ReleaseQueue::releaseLater(std::move(previous));
}

}  // namespace platform::controls
