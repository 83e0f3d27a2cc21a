/*
 * Translates SDL mouse, finger and Ctrl key events into calls on a touch processor and ignores
 * other events. It keeps no state of its own, so the events must be passed in the order they
 * occurred.
 */
#include "platform/sdl/TouchEvents.h"

#include "platform/display/TouchProcessor.h"

namespace platform::sdl {

using display::TouchPhase;

void TouchEvents::apply(display::TouchProcessor& touches, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also sends made-up mouse events for touches. They are skipped because the finger
            // events below already report the same touch.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            touches.mouseButton(event.type == SDL_MOUSEBUTTONDOWN, float(event.button.x), float(event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // The button mask tells a drag with the left button held from plain hovering.
            touches.mouseMove(float(event.motion.x), float(event.motion.y), (event.motion.state & SDL_BUTTON_LMASK) != 0);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_RCTRL)
                touches.ctrlKey(event.type == SDL_KEYDOWN);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions from 0 to 1, so 0.5 is the middle, while the
            // mouse positions above are in window coordinates.
            touches.finger(event.tfinger.fingerId,
                           event.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
                           : event.type == SDL_FINGERUP ? TouchPhase::ENDED
                                                        : TouchPhase::MOVED,
                           event.tfinger.x, event.tfinger.y);
            return;
        default:
            return;
    }
}

}  // namespace platform::sdl
