#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace platform::controls {

class ScreenNavigator;

// A screen of a ScreenNavigator: a sprite that knows its id and its navigator.
class Screen : public display::Sprite {
public:
    const std::string& screenID() const { return _screenID; }
    ScreenNavigator* owner() const { return _owner; }

private:
    friend class ScreenNavigator;
    std::string _screenID;
    ScreenNavigator* _owner = nullptr;
};

}  // namespace platform::controls
