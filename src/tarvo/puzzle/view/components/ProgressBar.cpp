/*
 * Draws the loading bar and moves its fill by scaling a quad sideways. Values and label texts
 * given before the build are kept in optionals and applied by build(); later ones go straight to
 * the parts. Until a value is known, a tween on the main juggler moves the fill, and both value()
 * and dispose() have to stop it.
 */
#include "tarvo/puzzle/view/components/ProgressBar.h"

#include "platform/display/DropShadowFilter.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/utils/MathUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::motion::Juggler;

namespace {
constexpr double kIdleFillSeconds = 5;
}

ProgressBar::ProgressBar() {
    addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); }).release();
}

void ProgressBar::build() {
    if (_built || isDisposed()) return;
    _built = true;
    const float w = float(AppConstants::APP_WIDTH), h = float(AppConstants::APP_HEIGHT);
    // Touchable: nothing beneath the bar can be used while it shows.
    _backdrop = std::make_shared<RepeatingImage>(RepeatingImage::onePixel(0xCC000000), platform::display::Rect{0, 0, w, h});
    addChild(_backdrop);

    _outer = std::make_shared<platform::display::Quad>(200, 10, 0xB04123);
    _outer->setPosition(w / 2 - 100, h / 2 - 5);
    addChild(_outer);

    _inner = std::make_shared<platform::display::Quad>(196, 6, 0xFFFFFF);
    // Two units in from the outer bar on each side: 2 + 196 + 2 = 200 across and 2 + 6 + 2 = 10
    // down. A value of 0.5 makes the fill 98 wide.
    _inner->setPosition(_outer->x() + 2, _outer->y() + 2);
    _inner->setFilter(std::make_shared<platform::display::DropShadowFilter>(1));
    addChild(_inner);
    if (_value) {
        _inner->setScaleX(float(*_value));
    } else {
        // The tween's callbacks hold a bare pointer to the fill, so dispose() kills the tween
        // before the fill goes.
        auto* inner = _inner.get();
        _inner->setScaleX(0.01f);
        Juggler::main()
            .tween(_inner, kIdleFillSeconds)
            .to([inner] { return inner->scaleX(); }, [inner](double v) { inner->setScaleX(float(v)); }, 1)
            .ease(platform::motion::Easing::linear);
    }

    // A text given through label() before the build wins over loadingText.
    _label = TitleUtil::createProgressLabel(_labelText.value_or(loadingText), 200);
    _label->setPosition(_outer->x(), _outer->y() - 20);
    addChild(_label);
    // The build ends hidden, so show() has to be called after the bar is on the stage.
    hide();
}

void ProgressBar::value(double v) {
    _value = MathUtil::clamp(v);
    if (!_inner) return;
    // The idle tween would otherwise go on overwriting the scale set below.
    Juggler::main().killTweensOf(_inner.get());
    _inner->setScaleX(float(*_value));
}

void ProgressBar::label(const std::string& text) {
    _labelText = text;
    if (_label) _label->setText(text);
}

void ProgressBar::dispose() {
    if (isDisposed()) return;
    if (_inner) Juggler::main().killTweensOf(_inner.get());
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::display::DisplayObject>>{
             _backdrop, _outer, _inner, _label})
        if (part) part->dispose();
    // The one-pixel texture was made for this backdrop alone, so it goes with it.
    if (_backdrop) _backdrop->texture()->dispose();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
