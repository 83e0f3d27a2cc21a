/*
 * Shows a framed picture that fades and grows in, can be dragged or pinched, and fades out again.
 * init() lays it out hidden, and show() and hide() switch _isShowing and hand the animation to
 * tweenTo(). Touches reach onTouch() from show() until hide() or dispose() drops the connection.
 */
#include "tarvo/puzzle/view/puzzle/components/PuzzlePreviewComponent.h"

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/motion/Easing.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/view/touch/PinchUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::motion::Juggler;

PuzzlePreviewComponent::~PuzzlePreviewComponent() { Juggler::main().killTweensOf(this); }

// A second call keeps the first picture but resets pivot, position, scale and visibility.
void PuzzlePreviewComponent::init(std::shared_ptr<platform::display::Texture> texture, double initialScale) {
    _initialScale = initialScale;
    const float centreX = float(AppConstants::APP_WIDTH) / 2, centreY = float(AppConstants::APP_HEIGHT) / 2;
    if (texture && !_image) {
        _image = std::make_shared<platform::display::Image>(std::move(texture));
        const float w = _image->width(), h = _image->height();
        _image->setPosition(centreX - w / 2, centreY - h / 2);
        auto frame = std::make_shared<platform::display::Quad>(w + 2 * FRAME, h + 2 * FRAME, 0x000000);
        // With FRAME at 10, a 600 x 400 picture gets a 620 x 420 quad set 10 up and left of it.
        // The quad is added first so that it lies behind the picture.
        frame->setPosition(_image->x() - FRAME, _image->y() - FRAME);
        addChild(frame);
        addChild(_image);
        // Moved and pinched as one drawn image.
        flatten();
    }
    // Pivot and position are the same point, so at scale 1 the centring worked out above holds
    // unchanged in the parent's space.
    setPivotX(centreX);
    setPivotY(centreY);
    setPosition(centreX, centreY);
    setScale(1);
    setVisible(false);
}

void PuzzlePreviewComponent::show() {
    if (_isShowing || isDisposed()) return;
    _isShowing = true;
    setVisible(true);
    setTouchable(true);
    // An initial scale of 0.8 starts the growth at 0.4. The position is not reset, so the preview
    // returns where it was last dragged.
    setScale(float(_initialScale * 0.5));
    setAlpha(0);
    tweenTo(1, 1, false);
    _touches = addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
}

void PuzzlePreviewComponent::hide() {
    if (!_isShowing) return;
    _isShowing = false;
    _touches.disconnect();
    // Fading out, it lets the board have the touches.
    setTouchable(false);
    tweenTo(0, 0.5, true);
}

// Must run on an object held by a shared_ptr, as shared_from_this() requires. Dropping the earlier
// tween first keeps a show() during the fade-out from competing with it, or being hidden by its
// completion.
void PuzzlePreviewComponent::tweenTo(double alpha, double scale, bool hideAtEnd) {
    Juggler::main().killTweensOf(this);
    Juggler::main()
        .tween(std::static_pointer_cast<PuzzlePreviewComponent>(shared_from_this()), TWEEN_SECONDS)
        .ease(platform::motion::Easing::easeInOutQuad)
        .to([this] { return this->alpha(); }, [this](double v) { setAlpha(float(v)); }, alpha)
        .to([this] { return scaleX(); }, [this](double v) { setScale(float(v)); }, scale)
        .onComplete([this, hideAtEnd] {
            if (hideAtEnd) setVisible(false);
        });
}

void PuzzlePreviewComponent::onTouch(TouchEvent& event) {
    const auto moved = event.getTouches(this, TouchPhase::MOVED);
    if (moved.size() == 1) {
        // Movement is measured in the parent's space because x() and y() are too; in the
        // component's own space it would vary with the scale.
        const auto step = moved[0]->getMovement(parent());
        setPosition(x() + step.x, y() + step.y);
    } else if (moved.size() == 2) {
        const auto first = moved[0]->getMovement(parent()), second = moved[1]->getMovement(parent());
        // Two fingers moving by exactly the same step drag the picture; otherwise the pinch gets
        // the scale limits. Three or more moving touches do nothing.
        if (first.x == second.x && first.y == second.y)
            setPosition(x() + first.x, y() + first.y);
        else
            PinchUtil::pinch(*this, *moved[0], *moved[1], MIN_SCALE, MAX_SCALE);
    }
}

void PuzzlePreviewComponent::destroy() { dispose(); }

void PuzzlePreviewComponent::dispose() {
    if (isDisposed()) return;
    Juggler::main().killTweensOf(this);
    _touches.disconnect();
    // With this cleared, a later hide() returns at once instead of starting a tween on a disposed
    // object.
    _isShowing = false;
    _image.reset();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
