#pragma once

namespace platform::display {

// How an object's pixels combine with what lies below. Auto takes the parent's mode.
enum class BlendMode { Auto, Normal, None, Add, Multiply, Screen, Erase };

}  // namespace platform::display
