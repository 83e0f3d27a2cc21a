#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/wiring/ScopedConnection.h"

namespace platform::display {
class Event;
class Touch;
}  // namespace platform::display

namespace platform::controls {

// A view of a fixed size onto one content object, which a finger drags up and down.
// Nothing of the content shows or takes touches outside the view. Let go, the content
// glides on and slows down; with elastic edges it can be pulled past its ends (also when
// it is shorter than the view), following the finger at a third of its movement, and
// springs back. Touches reach the content's objects as usual, before the container hears
// them bubble up, so a child sees its began and its ended touch even when the finger
// scrolled in between; one that must not take a scroll for a tap listens for SCROLL_START.
// Things go into content(), not into the container itself.
class ScrollContainer : public display::Sprite {
public:
    // Dispatched on the container (not bubbling) when a finger starts moving the content.
    inline static const std::string SCROLL_START = "scrollStart";
    // Movement along y, in the container's units, after which a touch drags the content.
    static constexpr float kMinimumDragDistance = 6;
    // Share of the finger's movement that the content follows past its ends.
    static constexpr float kElasticity = 0.33f;

    ScrollContainer(float width, float height);

    // The scrolled object: an empty sprite at first. A new one is shown from its top; the
    // previous one is taken out and returned, neither disposed nor kept.
    std::shared_ptr<display::DisplayObject> setContent(std::shared_ptr<display::DisplayObject> content);
    const std::shared_ptr<display::DisplayObject>& content() const { return _content; }

    float viewWidth() const { return _viewWidth; }
    float viewHeight() const { return _viewHeight; }
    void setViewSize(float width, float height);
    // Width and height are those of the view, whatever the content measures.
    void setWidth(float v) override { setViewSize(v, _viewHeight); }
    void setHeight(float v) override { setViewSize(_viewWidth, v); }

    // A disabled container ignores touches and stops where it is; enabled again, content
    // left past an end springs back.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool v);
    // Without elastic edges the content stops at its ends and never moves when it fits.
    bool hasElasticEdges() const { return _elastic; }
    void setHasElasticEdges(bool v);

    // How far the content is scrolled: 0 shows its top (y 0 of the content) at the top of
    // the view, maxVerticalScrollPosition() its bottom at the bottom. Setting it stops any motion.
    float verticalScrollPosition() const { return _position; }
    void setVerticalScrollPosition(float v);
    float maxVerticalScrollPosition() const;
    // A finger is moving the content.
    bool isDragging() const { return _dragging; }
    // The content glides or springs back on its own.
    bool isMoving() const { return _frame.connected(); }

    display::Rect getBounds(const display::DisplayObject* targetSpace) const override;
    display::DisplayObject* hitTest(display::Point local) override;
    void render(display::Renderer& renderer, const display::RenderState& state) override;
    void dispose() override;

private:
    struct Sample {
        double time;
        float y;
    };

    void onTouch(display::Event& event);
    void drag(const display::Touch& touch);
    void release(const display::Touch& touch);
    void cancelTouch();
    void advance(double seconds);
    void startMoving();
    void stopMoving();
    void place(float position);
    // Past an end, the finger's movement beyond it counts at kElasticity.
    float followFinger(float unbounded) const;
    float unboundedFor(float position) const;

    float _viewWidth, _viewHeight;
    std::shared_ptr<display::DisplayObject> _content;
    bool _enabled = true, _elastic = true;
    float _position = 0, _velocity = 0;  // velocity in units a second, towards larger positions
    int _touchId = -1;
    bool _dragging = false;
    float _touchStartY = 0, _unboundedStart = 0;
    std::vector<Sample> _samples;
    wiring::ScopedConnection _frame;
    mutable bool _measured = false;
    mutable std::uint64_t _measuredChanges = 0;
    mutable float _measuredScale = 1, _contentBottom = 0;
};

}  // namespace platform::controls
