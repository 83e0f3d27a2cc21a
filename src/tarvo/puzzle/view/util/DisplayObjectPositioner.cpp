/*
 * Carries key presses from SDL's event watch to a display object in two stages. watchEvents only
 * queues a press under _pendingLock; the target's next ENTER_FRAME runs applyPending, which takes
 * the queue, applies the presses in order and reports the new values. A target found gone or
 * disposed ends this for good through _stopped.
 */
#include "tarvo/puzzle/view/util/DisplayObjectPositioner.h"

#include <SDL2/SDL.h>

#include <charconv>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "tarvo/puzzle/utils/Tracer.h"

namespace tarvo::puzzle {

namespace {

// to_chars writes the shortest text that reads back as the same float, whatever the locale: 12
// gives "12", 0.1f gives "0.1".
std::string number(float v) {
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

}  // namespace

bool DisplayObjectPositioner::enabled() {
    const char* setting = std::getenv("PELMOR_POSITIONER");
    // Only the exact value counts: "true" or "01" leave the aid off.
    return setting && std::string(setting) == "1";
}

std::unique_ptr<DisplayObjectPositioner> DisplayObjectPositioner::init(
    const std::shared_ptr<platform::display::DisplayObject>& target, const std::string& prefix) {
    if (!enabled() || !target) return nullptr;
    auto positioner = std::make_unique<DisplayObjectPositioner>(target, prefix);
    // The listeners and the watch keep this raw pointer. It stays good when the unique_ptr is
    // moved, and the destructor unhooks them before the object goes.
    auto* self = positioner.get();
    using platform::display::Event;
    // Presses made while the target was off the stage don't count.
    self->_connections += target->addEventListener(Event::ADDED_TO_STAGE, [self](Event&) {
        std::lock_guard lock(self->_pendingLock);
        self->_pending.clear();
    });
    self->_connections += target->addEventListener(Event::ENTER_FRAME, [self](Event&) { self->applyPending(); });
    SDL_AddEventWatch(&DisplayObjectPositioner::watchEvents, self);
    // Tells the destructor there is a watch to remove; a positioner built without init() has none.
    self->_watching = true;
    return positioner;
}

DisplayObjectPositioner::DisplayObjectPositioner(std::weak_ptr<platform::display::DisplayObject> target,
                                                 std::string prefix)
    : _target(std::move(target)), _prefix(std::move(prefix)) {}

DisplayObjectPositioner::~DisplayObjectPositioner() {
    // SDL waits for a watch running on another thread before it lets go of it.
    if (_watching) SDL_DelEventWatch(&DisplayObjectPositioner::watchEvents, this);
    _connections.disconnectAll();
}

std::shared_ptr<platform::display::DisplayObject> DisplayObjectPositioner::liveTarget() const {
    auto target = _target.lock();
    return target && !target->isDisposed() ? target : nullptr;
}

bool DisplayObjectPositioner::apply(SDL_Keycode key, bool shift) {
    // Once stopped, the target is not looked up again. Keys without a case still return true,
    // since the result speaks of the target, not the key.
    auto target = _stopped ? nullptr : liveTarget();
    if (!target) {
        _stopped = true;
        return false;
    }
    const float step = shift ? 10 : 1;
    switch (key) {
        case SDLK_DOWN: target->setY(target->y() + step); break;
        case SDLK_UP: target->setY(target->y() - step); break;
        case SDLK_LEFT: target->setX(target->x() - step); break;
        case SDLK_RIGHT: target->setX(target->x() + step); break;
        case SDLK_KP_PLUS:
            target->setScaleX(target->scaleX() + 0.01f);
            target->setScaleY(target->scaleY() + 0.01f);
            break;
        case SDLK_KP_MINUS:
            target->setScaleX(target->scaleX() - 0.01f);
            target->setScaleY(target->scaleY() - 0.01f);
            break;
        case SDLK_z: target->setRotation(target->rotation() - 1); break;
        case SDLK_x: target->setRotation(target->rotation() + 1); break;
        default: break;
    }
    return true;
}

std::string DisplayObjectPositioner::report() const {
    // Needs only that the object still exists, so a disposed one is reported too; with none the
    // text is empty.
    auto target = _target.lock();
    if (!target) return "";
    const std::string p = _prefix.empty() ? "" : _prefix + ".";
    return p + "x = " + number(target->x()) + ";\n" + p + "y = " + number(target->y()) + ";\n" + p + "scaleX= " +
           number(target->scaleX()) + ";\n" + p + "scaleY= " + number(target->scaleY()) + ";\n" + p +
           "rotation= " + number(target->rotation()) + ";\n";
}

int DisplayObjectPositioner::watchEvents(void* self, SDL_Event* event) {
    // Touches nothing but the queue: this may run on another thread than the display list.
    if (event->type != SDL_KEYDOWN) return 1;
    auto* positioner = static_cast<DisplayObjectPositioner*>(self);
    std::lock_guard lock(positioner->_pendingLock);
    positioner->_pending.push_back({event->key.keysym.sym, (event->key.keysym.mod & KMOD_SHIFT) != 0});
    // SDL ignores a watch's result, so the event goes on to the rest of the program either way.
    return 1;
}

void DisplayObjectPositioner::applyPending() {
    std::vector<Press> presses;
    {
        // Swapped out under the lock and applied outside it, so the thread that reports keys
        // doesn't wait for display work or the clipboard.
        std::lock_guard lock(_pendingLock);
        presses.swap(_pending);
    }
    for (const Press& press : presses) {
        if (!apply(press.key, press.shift)) return;
        // Presses with Shift move the target without a report; the next one without Shift reports
        // where they all led.
        if (press.shift) continue;
        const std::string values = report();
        SDL_SetClipboardText(values.c_str());  // a clipboard that can't be written is skipped
        Tracer::out("-----------------");
        std::istringstream lines(values);
        for (std::string line; std::getline(lines, line);) Tracer::out(line);
    }
}

}  // namespace tarvo::puzzle
