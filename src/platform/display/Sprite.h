#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace platform::display {

// The general-purpose container that views are built from.
class Sprite : public DisplayObjectContainer {
public:
    Sprite() = default;
};

}  // namespace platform::display
