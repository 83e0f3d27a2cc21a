/*
 * Stores the new state before dispatching, so a listener that calls active() already reads it.
 */
#include "platform/runtime/Application.h"

namespace platform::runtime {

void Application::setActive(bool active) {
    if (active == _active) return;
    _active = active;
    (active ? activated : deactivated).dispatch();
}

}  // namespace platform::runtime
