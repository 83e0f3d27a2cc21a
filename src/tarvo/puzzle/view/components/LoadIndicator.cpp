/*
 * Shows a turning image that pops in, and on hiding fades out and disposes itself. The state only
 * moves forward through Fresh, Shown, Hiding and Gone, though steps can be skipped, so an
 * indicator is shown at most once and repeated calls do nothing. Opacity and scale are animated on
 * the indicator itself, rotation on the inner holder.
 */
#include "tarvo/puzzle/view/components/LoadIndicator.h"

#include "platform/motion/Easing.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"

namespace tarvo::puzzle {

using platform::motion::Juggler;

namespace {
constexpr double kPopIn = 0.9, kFadeOut = 0.6;
constexpr float kTurnPerFrame = 0.2f;
}  // namespace

LoadIndicator::LoadIndicator() {
    if (auto texture = Assets::getTexture(AssetNameConstants::LOADER_IMAGE)) {
        _image = std::make_shared<platform::display::Image>(texture);
        // Centres the image on the holder's origin, so that it turns about its middle: a 48 x 48
        // image sits at (-24, -24).
        _image->setPosition(-_image->width() / 2, -_image->height() / 2);
        _holder->addChild(_image);
    }
    addChild(_holder);
    setVisible(false);
}

// The indicator must already be owned by a shared_ptr, since weak_from_this() is empty otherwise.
void LoadIndicator::show() {
    if (_state != State::Fresh) return;
    _state = State::Shown;
    setAlpha(0);
    setScale(0.01f);
    setVisible(true);
    // Setters capture a plain pointer: the tween holds the indicator weakly and stops with it.
    auto* self = this;
    Juggler::main()
        .tween(weak_from_this(), kPopIn)
        .to([self] { return self->alpha(); }, [self](double v) { self->setAlpha(float(v)); }, 1)
        .to([self] { return self->scaleX(); }, [self](double v) { self->setScale(float(v)); }, 1)
        .ease(platform::motion::Easing::easeOutElastic);
    _turning = addEventListener(platform::display::Event::ENTER_FRAME,
                                [self](platform::display::Event&) {
                                    // A fixed step per frame, so the speed follows the frame rate:
                                    // 60 frames add 12 to the rotation.
                                    self->_holder->setRotation(self->_holder->rotation() + kTurnPerFrame);
                                });
}

void LoadIndicator::hide() {
    if (_state == State::Hiding || _state == State::Gone) return;
    _state = State::Hiding;
    // Stops a pop-in that is still running, which would go on pulling the opacity towards 1
    // against the fade to 0.
    Juggler::main().killTweensOf(static_cast<const platform::display::DisplayObject*>(this));
    auto* self = this;
    Juggler::main()
        .tween(weak_from_this(), kFadeOut)
        .to([self] { return self->alpha(); }, [self](double v) { self->setAlpha(float(v)); }, 0)
        .onComplete([self] { self->dispose(); });
}

void LoadIndicator::dispose() {
    if (_state == State::Gone) return;
    // Set before the teardown, so a call that comes back here during it returns at once.
    _state = State::Gone;
    auto alive = weak_from_this().lock();  // leaving the parent may drop the last owner
    _turning.disconnect();
    Juggler::main().killTweensOf(static_cast<const platform::display::DisplayObject*>(this));
    if (_image) _image->dispose();
    _holder->removeFromParent(true);
    removeFromParent();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
