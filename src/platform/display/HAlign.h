/*
 * Names the three horizontal positions content can be aligned to.
 */
#pragma once

namespace platform::display {

enum class HAlign { Left, Center, Right };

}  // namespace platform::display
