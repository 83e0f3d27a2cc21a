#pragma once

namespace platform::display {

// HOVER: a pointer over the screen without pressing (desktop mouse).
enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, HOVER };

}  // namespace platform::display
