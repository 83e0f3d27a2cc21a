#pragma once

namespace platform::display {

// How an object's pixels combine with what lies below. Auto takes the parent's mode.
// Mask keeps what lies below only as far as the object is opaque (pixel masks).
enum class BlendMode { Auto, Normal, None, Add, Multiply, Screen, Erase, Mask };

}  // namespace platform::display
