#include "platform/controls/ScrollContainer.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "platform/display/Renderer.h"
#include "platform/display/TouchEvent.h"

namespace platform::controls {

using display::Event;
using display::Touch;
using display::TouchEvent;
using display::TouchPhase;

namespace {

// A glide loses this share of its speed every millisecond.
constexpr double kDecelerationPerMs = 0.998;
// Past an end the content hangs on a critically damped spring (angular frequency in 1/s):
// it comes to rest at the end in about half a second, without swinging through.
constexpr float kSpring = 12;
// Slower than this (units a second) the content stands still.
constexpr float kRestSpeed = 10;
// The speed of a release is measured over the finger's last tenth of a second.
constexpr double kSampleWindow = 0.1;
constexpr double kMaxStep = 1.0 / 120;

}  // namespace

ScrollContainer::ScrollContainer(float width, float height)
    : _viewWidth(width), _viewHeight(height), _content(std::make_shared<display::Sprite>()) {
    addChild(_content);
    // Listeners on the container's own dispatcher die with it: capturing `this` is safe.
    addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); }).release();
    addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { cancelTouch(); }).release();
}

std::shared_ptr<display::DisplayObject> ScrollContainer::setContent(std::shared_ptr<display::DisplayObject> content) {
    if (!content) content = std::make_shared<display::Sprite>();
    if (content == _content) return nullptr;
    cancelTouch();
    stopMoving();
    auto previous = removeChild(_content);
    _content = std::move(content);
    _measured = false;
    addChildAt(_content, 0);
    _velocity = 0;
    place(0);
    return previous;
}

void ScrollContainer::setViewSize(float width, float height) {
    if (width == _viewWidth && height == _viewHeight) return;
    _viewWidth = width;
    _viewHeight = height;
    markChanged();
    if (!_dragging) startMoving();  // content now past an end goes back
}

void ScrollContainer::setEnabled(bool v) {
    if (_enabled == v) return;
    _enabled = v;
    if (!v) {
        cancelTouch();
        stopMoving();
    } else {
        startMoving();
    }
}

void ScrollContainer::setHasElasticEdges(bool v) {
    if (_elastic == v) return;
    _elastic = v;
    if (!v) place(std::clamp(_position, 0.0f, maxVerticalScrollPosition()));
}

void ScrollContainer::setVerticalScrollPosition(float v) {
    stopMoving();
    _velocity = 0;
    place(std::clamp(v, 0.0f, maxVerticalScrollPosition()));
}

float ScrollContainer::maxVerticalScrollPosition() const {
    // Measured again only when something inside the content changed: a glide asks every frame.
    if (!_measured || _measuredChanges != _content->changeCount() || _measuredScale != _content->scaleY()) {
        // From the content's own y 0 down to its lowest point, as large as it shows.
        _contentBottom = _content->getBounds(_content.get()).bottom() * _content->scaleY();
        _measured = true;
        _measuredChanges = _content->changeCount();
        _measuredScale = _content->scaleY();
    }
    return std::max(0.0f, _contentBottom - _viewHeight);
}

display::Rect ScrollContainer::getBounds(const display::DisplayObject* targetSpace) const {
    return transformedBounds({0, 0, _viewWidth, _viewHeight}, targetSpace);
}

display::DisplayObject* ScrollContainer::hitTest(display::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!display::Rect{0, 0, _viewWidth, _viewHeight}.contains(local)) return nullptr;
    // The whole view takes touches, so that a drag can start between the content's objects.
    display::DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    return hit ? hit : this;
}

void ScrollContainer::render(display::Renderer& renderer, const display::RenderState& state) {
    const display::Matrix& m = state.matrix;
    const display::Point corners[4] = {m.transform({0, 0}), m.transform({_viewWidth, 0}),
                                       m.transform({0, _viewHeight}), m.transform({_viewWidth, _viewHeight})};
    float l = corners[0].x, r = l, t = corners[0].y, b = t;
    for (const display::Point& p : corners) {
        l = std::min(l, p.x);
        r = std::max(r, p.x);
        t = std::min(t, p.y);
        b = std::max(b, p.y);
    }
    renderer.pushClipRect({l, t, r - l, b - t});
    DisplayObjectContainer::render(renderer, state);
    renderer.popClipRect();
}

void ScrollContainer::dispose() {
    if (isDisposed()) return;
    cancelTouch();
    stopMoving();
    Sprite::dispose();
}

void ScrollContainer::onTouch(Event& event) {
    if (!_enabled) return;
    auto& touchEvent = static_cast<TouchEvent&>(event);
    if (_touchId >= 0) {
        // A touch that ended where this container could not hear it (its object left the
        // content) is over all the same.
        const auto& all = touchEvent.touches();
        if (std::none_of(all.begin(), all.end(), [&](auto& t) { return t->id() == _touchId; })) cancelTouch();
    }
    if (_touchId < 0) {
        Touch* began = touchEvent.getTouch(this, TouchPhase::BEGAN);
        if (!began) return;
        // Grabbing the content stops it where it is.
        stopMoving();
        _velocity = 0;
        _touchId = began->id();
        _touchStartY = began->getLocation(this).y;
        _unboundedStart = unboundedFor(_position);
        _samples.clear();
        return;
    }
    Touch* touch = touchEvent.getTouch(this, std::nullopt, _touchId);
    if (!touch) return;
    if (touch->phase() == TouchPhase::MOVED) {
        drag(*touch);
    } else if (touch->phase() == TouchPhase::ENDED) {
        release(*touch);
    }
}

void ScrollContainer::drag(const Touch& touch) {
    const float y = touch.getLocation(this).y;
    if (!_dragging) {
        const bool scrollable = _elastic || maxVerticalScrollPosition() > 0;
        if (!scrollable || std::abs(y - _touchStartY) < kMinimumDragDistance) return;
        // The content follows from here on, without a jump by the distance just covered.
        _dragging = true;
        _touchStartY = y;
        _unboundedStart = unboundedFor(_position);
        dispatchEventWith(SCROLL_START);
        if (!_dragging) return;  // a listener stopped it
    }
    place(followFinger(_unboundedStart + (_touchStartY - y)));
    _samples.push_back({touch.timestamp(), y});
    std::erase_if(_samples, [&](const Sample& s) { return touch.timestamp() - s.time > kSampleWindow; });
}

void ScrollContainer::release(const Touch& touch) {
    if (_dragging) {
        _samples.push_back({touch.timestamp(), touch.getLocation(this).y});
        std::erase_if(_samples, [&](const Sample& s) { return touch.timestamp() - s.time > kSampleWindow; });
        const double span = _samples.size() > 1 ? _samples.back().time - _samples.front().time : 0;
        // The content moves against the finger's y: up the screen is further down the content.
        // Let go past an end, it only springs back.
        const bool past = _position < 0 || _position > maxVerticalScrollPosition();
        _velocity = span > 0 && !past ? float(-(_samples.back().y - _samples.front().y) / span) : 0;
    }
    _touchId = -1;
    _dragging = false;
    _samples.clear();
    startMoving();
}

void ScrollContainer::cancelTouch() {
    if (_touchId < 0) return;
    _touchId = -1;
    _dragging = false;
    _samples.clear();
    _velocity = 0;
    startMoving();
}

void ScrollContainer::startMoving() {
    if (!_enabled || _frame.connected()) return;
    const float max = maxVerticalScrollPosition();
    if (_velocity == 0 && _position >= 0 && _position <= max) return;
    _frame = addEventListener(Event::ENTER_FRAME, [this](Event& e) {
        const double* seconds = std::any_cast<double>(&e.data());
        advance(seconds ? *seconds : 0);
    });
}

void ScrollContainer::stopMoving() { _frame.disconnect(); }

void ScrollContainer::advance(double seconds) {
    const float max = maxVerticalScrollPosition();
    float position = _position, velocity = _velocity;
    for (double left = seconds; left > 0; left -= kMaxStep) {
        const float dt = float(std::min(left, kMaxStep));
        const float end = std::clamp(position, 0.0f, max);
        if (position != end) {
            if (!_elastic) {
                position = end;
                velocity = 0;
                break;
            }
            // Semi-implicit Euler steps of the spring that pulls towards the end.
            velocity += (-kSpring * kSpring * (position - end) - 2 * kSpring * velocity) * dt;
            position += velocity * dt;
        } else {
            position += velocity * dt;
            velocity *= float(std::pow(kDecelerationPerMs, dt * 1000.0));
        }
    }
    const float end = std::clamp(position, 0.0f, max);
    if (std::abs(velocity) < kRestSpeed && std::abs(position - end) < 0.5f) {
        position = end;
        velocity = 0;
    }
    _velocity = velocity;
    place(position);
    if (velocity == 0 && position == end) stopMoving();
}

void ScrollContainer::place(float position) {
    _position = position;
    _content->setY(-position);
}

float ScrollContainer::followFinger(float unbounded) const {
    const float max = maxVerticalScrollPosition();
    if (unbounded < 0) return _elastic ? unbounded * kElasticity : 0;
    if (unbounded > max) return _elastic ? max + (unbounded - max) * kElasticity : max;
    return unbounded;
}

float ScrollContainer::unboundedFor(float position) const {
    const float max = maxVerticalScrollPosition();
    if (position < 0) return position / kElasticity;
    if (position > max) return max + (position - max) / kElasticity;
    return position;
}

}  // namespace platform::controls
