/*
 * Names three vertical placements: top, centre and bottom.
 */
#pragma once

namespace platform::display {

enum class VAlign { Top, Center, Bottom };

}  // namespace platform::display
