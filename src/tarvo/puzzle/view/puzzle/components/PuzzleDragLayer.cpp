/*
 * Turns two-finger touches into movement and scale of the canvas and repeats each change on the
 * piece layer. Pan, pinch, glide and the animated zoom all end in clamp(), which corrects the
 * position and passes it on; the instant zoom positions the layer itself and clamps some frames
 * later. A pan leaves its last movement in _step, and the glide after the release feeds on that,
 * frame by frame, until it has shrunk away or an edge has stopped it.
 */
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Event.h"
#include "platform/display/TouchEvent.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/view/touch/PinchUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::Point;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

PuzzleDragLayer::PuzzleDragLayer() { setName("PuzzleDragLayer"); }

PuzzleDragLayer::~PuzzleDragLayer() {
    _touchConnection.disconnect();
    _frameConnection.disconnect();
}

void PuzzleDragLayer::init(std::shared_ptr<platform::display::DisplayObject> puzzleContainer) {
    // Held weakly: if the piece layer goes away, the canvas still pans and zooms and just skips
    // the updates to it.
    _pieceLayer = puzzleContainer;
    _minScale = kMinScale;
    _maxScale = kMaxScale;
    _touchConnection.disconnect();
    _touchConnection = addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

// At position 400, pivot 100 and scale 2 the origin shows at 200.
Point PuzzleDragLayer::translation() const { return {x() - pivotX() * scaleX(), y() - pivotY() * scaleY()}; }

void PuzzleDragLayer::onTouch(TouchEvent& event) {
    bool mayGlide = true;
    if (!event.getTouches(this, TouchPhase::BEGAN).empty()) {
        stopGlide();
        // Without this a plain tap would send the canvas gliding again with what is left of an
        // earlier pan.
        _step = {};
        mayGlide = false;
    }
    const auto moved = event.getTouches(this, TouchPhase::MOVED);
    // Counts the fingers that moved in this event, not those that are down: one moving beside a
    // resting one neither pans nor pinches.
    if (moved.size() == 2) {
        mayGlide = false;
        const Point first = moved[0]->getMovement(parent());
        const Point second = moved[1]->getMovement(parent());
        // Movements (12, 3) and (9, -1) differ by (3, 4), length 5, and pan by the first; (6, 0)
        // and (-6, 0) differ by 12 and pinch.
        if ((first - second).length() < kPanThreshold)
            pan(first);
        else
            pinch(*moved[0], *moved[1]);
    }
    if (mayGlide && !_gliding && event.getTouch(this, TouchPhase::ENDED)) startGlide();
}

void PuzzleDragLayer::pan(Point step) {
    stopGlide();
    moveBy(step);
    clamp();
    // Stored after clamp(), which zeroes the step on a blocked axis: the glide starts from the
    // whole finger movement and is stopped by its own first clamp.
    _step = step;
}

void PuzzleDragLayer::pinch(const Touch& a, const Touch& b) {
    PinchUtil::pinch(*this, a, b, _minScale, _maxScale);
    // The pinch has changed the canvas's own scale, so the result is read back for the piece
    // layer.
    applyScale(scaleX());
    clamp();
}

void PuzzleDragLayer::moveBy(Point step) { setPosition(x() + step.x, y() + step.y); }

void PuzzleDragLayer::applyScale(double scale) {
    // Scales only the piece layer; callers have already scaled the canvas.
    if (auto layer = _pieceLayer.lock()) layer->setScale(static_cast<float>(scale));
    currentScale = scale;
}

void PuzzleDragLayer::clamp() {
    // The background (five screens each way) sets the size. The upper limit first, the
    // lower one second: below scale 0.2 the two cross and the lower one wins.
    const platform::display::Rect content = getBounds(this);
    // The bounds are in the canvas's own units, hence the factor. Half on each side holds because
    // the background is centred on the origin.
    const double halfWidth = content.width * scaleX() / 2;
    const double halfHeight = content.height * scaleY() / 2;
    const Point from = translation();
    double tx = from.x, ty = from.y;
    tx = std::min(tx, halfWidth);
    // With a background 5 W wide, W being APP_WIDTH, scale 1 gives a half width of 2.5 W, and the
    // origin may run from -1.5 W to 2.5 W.
    tx = std::max(tx, AppConstants::APP_WIDTH - halfWidth);
    ty = std::min(ty, halfHeight);
    ty = std::max(ty, AppConstants::APP_HEIGHT - halfHeight);
    Point to{static_cast<float>(tx), static_cast<float>(ty)};
    // The axes are handled apart, so a glide that meets the side edge loses only its x step and
    // runs on along y.
    if (to.x != from.x) {
        setX(to.x + pivotX() * scaleX());
        _step.x = 0;
    }
    if (to.y != from.y) {
        setY(to.y + pivotY() * scaleY());
        _step.y = 0;
    }
    // Needed even when nothing was corrected, since this is how the piece layer follows a pan.
    if (auto layer = _pieceLayer.lock()) layer->setPosition(to.x, to.y);
}

void PuzzleDragLayer::scaleCanvas(double scaleTo, Zoom zoom) {
    const double target = std::clamp(scaleTo, _minScale, _maxScale);
    // A new zoom takes over from one still under way.
    platform::motion::Juggler::main().killTweensOf(this);
    // The pivot goes back to the origin without the canvas jumping: a tween starts from
    // where the board shows.
    const Point at = translation();
    setPivotX(0);
    setPivotY(0);
    setPosition(at.x, at.y);
    const auto centreX = static_cast<double>(AppConstants::APP_WIDTH) / 2;
    const auto centreY = static_cast<double>(AppConstants::APP_HEIGHT) / 2;
    if (zoom == Zoom::Instant) {
        setScale(static_cast<float>(target));
        applyScale(target);
        setPosition(static_cast<float>(centreX), static_cast<float>(centreY));
        if (auto layer = _pieceLayer.lock()) layer->setPosition(x(), y());
        // Another instant zoom during the wait starts the count afresh.
        _clampFramesLeft = kClampDelayFrames;
        updateFrameListener();
        return;
    }
    // Quadratic ease-out (Easing::easeOut): the zoom starts briskly and settles softly.
    auto& tween = platform::motion::Juggler::main().tween(weak_from_this(), kZoomSeconds);
    // With the pivot at zero, x and y are the translation itself, so they can be tweened straight
    // to the screen's centre.
    tween.to([this] { return static_cast<double>(scaleX()); }, [this](double v) { setScale(static_cast<float>(v)); },
             target)
        .to([this] { return static_cast<double>(x()); }, [this](double v) { setX(static_cast<float>(v)); }, centreX)
        .to([this] { return static_cast<double>(y()); }, [this](double v) { setY(static_cast<float>(v)); }, centreY)
        .ease(platform::motion::Easing::easeOut)
        .onUpdate([this] {
            // Every tween step carries the pieces along and holds the edges, just as a pinch does.
            applyScale(scaleX());
            clamp();
        })
        .onComplete([this] { clamp(); });
}

void PuzzleDragLayer::startGlide() {
    _gliding = true;
    updateFrameListener();
}

void PuzzleDragLayer::stopGlide() {
    if (!_gliding) return;
    _gliding = false;
    updateFrameListener();
}

void PuzzleDragLayer::onFrame() {
    if (_gliding) {
        moveBy(_step);
        // A step of 10 shrinks to 8.5, then 7.225, and drops below 0.1 after 29 frames.
        _step = _step * static_cast<float>(kFriction);
        clamp();
        if (std::abs(_step.x) < kGlideStop && std::abs(_step.y) < kGlideStop) _gliding = false;
    }
    // The count falls inside the condition, so the late clamp runs once, on the frame that reaches
    // 0.
    if (_clampFramesLeft > 0 && --_clampFramesLeft == 0) clamp();
    updateFrameListener();
}

void PuzzleDragLayer::updateFrameListener() {
    // Listens for frames only while a glide or a late clamp waits for them.
    const bool wanted = _gliding || _clampFramesLeft > 0;
    if (!wanted) {
        _frameConnection.disconnect();
    } else if (!_frameConnection.connected()) {
        _frameConnection = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
    }
}

void PuzzleDragLayer::dispose() {
    // The tween's setters capture a plain this, so a zoom still running must not go on moving a
    // disposed canvas.
    platform::motion::Juggler::main().killTweensOf(this);
    _touchConnection.disconnect();
    _frameConnection.disconnect();
    _gliding = false;
    _clampFramesLeft = 0;
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
