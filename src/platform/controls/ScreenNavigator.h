#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::controls {

// Shows one screen at a time, chosen by id; every showing makes a new instance.
class ScreenNavigator : public display::Sprite {
public:
    using Factory = std::function<std::shared_ptr<display::DisplayObject>()>;

    void addScreen(const std::string& id, Factory factory);
    bool hasScreen(const std::string& id) const { return _items.contains(id); }

    // Makes the screen of `id`, adds it as the active screen, removes the previous one
    // from the display list (without disposing it; it is released at the end of the
    // frame) and then dispatches CHANGE.
    // An id that was never added throws std::out_of_range.
    std::shared_ptr<display::DisplayObject> showScreen(const std::string& id);
    // Removes the active screen and leaves none; CHANGE follows.
    void clearScreen();

    const std::shared_ptr<display::DisplayObject>& activeScreen() const { return _active; }
    const std::string& activeScreenID() const { return _activeID; }

private:
    void release(std::shared_ptr<display::DisplayObject> previous);

    std::map<std::string, Factory> _items;
    std::shared_ptr<display::DisplayObject> _active;
    std::string _activeID;
};

}  // namespace platform::controls
