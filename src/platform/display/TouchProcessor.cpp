#include "platform/display/TouchProcessor.h"

#include <algorithm>

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

TouchProcessor::TouchProcessor(Stage& stage)
    : _stage(stage), _viewport{0, 0, stage.stageWidth(), stage.stageHeight()} {}

Point TouchProcessor::deviceToStage(Point device) const {
    if (_viewport.width <= 0 || _viewport.height <= 0) return device;
    return {(device.x - _viewport.x) * _stage.stageWidth() / _viewport.width,
            (device.y - _viewport.y) * _stage.stageHeight() / _viewport.height};
}

Point TouchProcessor::mirrored(Point p) const { return {_stage.stageWidth() - p.x, _stage.stageHeight() - p.y}; }

bool TouchProcessor::mouseDown() const {
    for (auto& t : _touches)
        if (t->id() == MOUSE_ID) return t->phase() != TouchPhase::HOVER && t->phase() != TouchPhase::ENDED;
    return false;
}

void TouchProcessor::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // SDL mirrors fingers as mouse events too; the fingers come on their own.
            bool motion = event.type == SDL_MOUSEMOTION;
            if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID) return;
            if (!motion && event.button.button != SDL_BUTTON_LEFT) return;
            _mouse = deviceToStage(motion ? Point{float(event.motion.x), float(event.motion.y)}
                                          : Point{float(event.button.x), float(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                enqueue(MOUSE_ID, TouchPhase::BEGAN, _mouse);
                if (_simulateMultitouch && _ctrlDown) {
                    enqueue(SIMULATED_ID, TouchPhase::BEGAN, mirrored(_mouse));
                    _simulating = true;
                }
            } else if (event.type == SDL_MOUSEBUTTONUP) {
                enqueue(MOUSE_ID, TouchPhase::ENDED, _mouse);
                if (_simulating) enqueue(SIMULATED_ID, TouchPhase::ENDED, mirrored(_mouse));
                _simulating = false;
            } else if (event.motion.state & SDL_BUTTON_LMASK) {
                enqueue(MOUSE_ID, TouchPhase::MOVED, _mouse);
                if (_simulating) enqueue(SIMULATED_ID, TouchPhase::MOVED, mirrored(_mouse));
            } else {
                enqueue(MOUSE_ID, TouchPhase::HOVER, _mouse);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode key = event.key.keysym.sym;
            if (key != SDLK_LCTRL && key != SDLK_RCTRL) return;
            _ctrlDown = event.type == SDL_KEYDOWN;
            if (!_simulateMultitouch) return;
            // The queue may still hold the mouse's press: look at it too.
            bool pressed = mouseDown();
            for (auto& q : _queue)
                if (q.id == MOUSE_ID) pressed = q.phase == TouchPhase::BEGAN || q.phase == TouchPhase::MOVED;
            if (_ctrlDown && pressed && !_simulating) {
                enqueue(SIMULATED_ID, TouchPhase::BEGAN, mirrored(_mouse));
                _simulating = true;
            } else if (!_ctrlDown && _simulating) {
                enqueue(SIMULATED_ID, TouchPhase::ENDED, mirrored(_mouse));
                _simulating = false;
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto [it, added] = _fingerIds.try_emplace(event.tfinger.fingerId, _nextFingerId);
            if (added) ++_nextFingerId;
            int id = it->second;
            Point location = deviceToStage({event.tfinger.x * _deviceWidth, event.tfinger.y * _deviceHeight});
            TouchPhase phase = event.type == SDL_FINGERDOWN   ? TouchPhase::BEGAN
                               : event.type == SDL_FINGERUP ? TouchPhase::ENDED
                                                            : TouchPhase::MOVED;
            if (phase == TouchPhase::ENDED) _fingerIds.erase(it);
            enqueue(id, phase, location);
            break;
        }
        default:
            break;
    }
}

void TouchProcessor::endTouch(int id) {
    for (auto& t : _touches)
        if (t->id() == id) enqueue(id, TouchPhase::ENDED, t->globalLocation());
}

void TouchProcessor::cancelTouches() {
    for (auto& t : _touches)
        if (t->phase() != TouchPhase::ENDED && t->phase() != TouchPhase::HOVER)
            enqueue(t->id(), TouchPhase::ENDED, t->globalLocation());
    _simulating = false;
}

Touch* TouchProcessor::update(const Queued& q) {
    auto it = std::find_if(_touches.begin(), _touches.end(), [&](auto& t) { return t->id() == q.id; });
    Touch* touch = it == _touches.end() ? nullptr : it->get();
    if (!touch) {
        // Only a press or a hover starts a touch; a stray move or end is dropped.
        if (q.phase != TouchPhase::BEGAN && q.phase != TouchPhase::HOVER) return nullptr;
        _touches.push_back(std::make_shared<Touch>(q.id));
        touch = _touches.back().get();
        touch->setLocation(q.location);
        touch->resetPrevious();
    } else {
        touch->setLocation(q.location);
    }
    touch->setPhase(q.phase);
    touch->setTimestamp(_elapsed);

    if (q.phase == TouchPhase::BEGAN || q.phase == TouchPhase::HOVER) {
        DisplayObject* hit = _stage.hitTest(q.location);
        touch->setTarget(hit ? hit->shared_from_this() : nullptr);
    }
    if (q.phase == TouchPhase::BEGAN) {
        std::erase_if(_taps, [&](const Tap& t) { return _elapsed - t.time > multitapTime; });
        auto tap = std::find_if(_taps.begin(), _taps.end(), [&](const Tap& t) {
            return Point::distance(t.location, q.location) <= multitapDistance;
        });
        if (tap != _taps.end()) {
            touch->setTapCount(tap->count + 1);
            _taps.erase(tap);
        } else {
            touch->setTapCount(1);
        }
    } else if (q.phase == TouchPhase::ENDED) {
        _taps.push_back({q.location, _elapsed, touch->tapCount()});
    }
    return touch;
}

void TouchProcessor::advanceTime(double seconds) {
    _elapsed += seconds;
    std::vector<Touch*> changed;
    while (!_queue.empty()) {
        changed.clear();
        for (auto& t : _touches)
            if (t->phase() == TouchPhase::BEGAN || t->phase() == TouchPhase::MOVED) t->setPhase(TouchPhase::STATIONARY);
        std::vector<int> ids;
        while (!_queue.empty() && std::find(ids.begin(), ids.end(), _queue.front().id) == ids.end()) {
            Queued q = _queue.front();
            _queue.pop_front();
            ids.push_back(q.id);
            if (Touch* t = update(q)) changed.push_back(t);
        }
        if (!changed.empty()) {
            // The event owns its touches, so listeners may start or end others meanwhile.
            TouchEvent event(_touches);
            event.dispatch(changed);
        }
        std::erase_if(_touches, [](auto& t) { return t->phase() == TouchPhase::ENDED; });
    }
}

}  // namespace platform::display
