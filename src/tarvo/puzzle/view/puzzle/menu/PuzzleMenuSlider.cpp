/*
 * Builds the sliding game menu when it first reaches the stage and moves it between its resting
 * places with tweens. Taps and drags on the handle end in open() or close(), which set the flag,
 * start the slide and turn the arrow; openMax() slides further and brings up the help panel when
 * the time is over. Slides share the slider itself as tween target, so starting one or touching
 * the handle cancels what was pending. Hint glows are kept in the buttons' filters rather than in
 * a flag. The slider must be owned by a shared_ptr before it is moved, because its tweens are
 * given shared_from_this().
 */
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"

#include <algorithm>
#include <numbers>

#include "platform/display/GlowFilter.h"
#include "platform/display/TiledImage.h"
#include "platform/display/TouchEvent.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/view/puzzle/menu/MenuButton.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleHelp.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::Image;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::motion::Juggler;

namespace {

constexpr float kHandleX = -6;
// Measured inside the handle, since the arrow is its child. The x differs between the two states,
// so turnArrow() shifts the arrow by 10 as well as turning it.
constexpr float kArrowClosedX = 44, kArrowOpenX = 34, kArrowY = 54;
// The shadow strips between the button groups end here.
constexpr float kShadowRight = -10;
constexpr float kShadowY[] = {120, 210, 320};

// One row of the menu. The label is a pointer to member, so the table can be constant while the
// words come from the texts given to each slider.
struct ButtonPlace {
    const char* icon;
    std::string SliderMenuText::*label;
    const char* suffix;
    const char* name;
    float x, y;
};

// The order matters: build() takes the rows from kFirstHint on as hints 1 to 4, in sequence. A
// plain button therefore goes before the hints, and kFirstHint moves with it.
constexpr ButtonPlace kButtons[] = {
    {AssetNameConstants::ATLAS_PUZZLE_MENU_HOME_LOGO_BTN, &SliderMenuText::puzzleMenuHome, "", "btn_home", -75, 30},
    {AssetNameConstants::ATLAS_PUZZLE_MENU_HELP_BTN, &SliderMenuText::puzzleMenuHelp, "", "btn_help", -75, 130},
    {AssetNameConstants::ATLAS_PUZZLE_MENU_CENTER_BTN, &SliderMenuText::puzzleMenuCenter, "", "btn_reset", -75, 230},
    {AssetNameConstants::ATLAS_PUZZLE_MENU_HINT_BTN, &SliderMenuText::puzzleMenuHint, " 1", "btn_hint1", -80, 360},
    {AssetNameConstants::ATLAS_PUZZLE_MENU_HINT_BTN, &SliderMenuText::puzzleMenuHint, " 2", "btn_hint2", -80, 440},
    {AssetNameConstants::ATLAS_PUZZLE_MENU_HINT_BTN, &SliderMenuText::puzzleMenuHint, " 3", "btn_hint3", -80, 520},
    {AssetNameConstants::ATLAS_PUZZLE_MENU_HINT_BTN, &SliderMenuText::puzzleMenuHint, " 4", "btn_hint4", -80, 610},
};
constexpr int kFirstHint = 3;

}  // namespace

PuzzleMenuSlider::PuzzleMenuSlider(const SliderMenuText& texts) : _textObject(texts) {
    setX(CLOSED_X);
    _connections += addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { build(); });
}

PuzzleMenuSlider::~PuzzleMenuSlider() = default;

// Runs each time the slider is added to the stage, but the flag lets only the first run create
// children; a later return to the stage keeps the existing ones.
void PuzzleMenuSlider::build() {
    if (_built || isDisposed()) return;
    _built = true;
    const auto height = float(AppConstants::APP_HEIGHT);

    if (auto tile = Assets::getTexture(AssetNameConstants::ATLAS_SIDE_MENU_BG_TILE)) {
        _background = std::make_shared<platform::display::TiledImage>(tile, tile->width(), height);
        // The strip ends at the slider's origin: a tile 120 wide covers x from -120 to 0, so
        // moving the slider right brings it into view.
        _background->setX(-tile->width());
        addChild(_background);
    }

    if (auto texture = Assets::getTexture(AssetNameConstants::ATLAS_PUZZLE_SIDE_MENU_BTN)) {
        _handle = std::make_shared<platform::display::Button>(texture);
        _handle->setName("btn_toggle");
        _handle->setPressEffect(platform::display::Button::PressEffect::None);
        _handle->setScaleWhenDown(1);
        _handle->setPosition(kHandleX, (height - _handle->height()) / 2 + 6);
        if (auto arrowTexture = Assets::getTexture(AssetNameConstants::ATLAS_SLIDER_MENU_ARROW)) {
            _arrow = std::make_shared<Image>(arrowTexture);
            // With the pivot in the middle, half a turn leaves the arrow in place instead of
            // swinging it around its corner.
            _arrow->setPivotX(_arrow->width() / 2);
            _arrow->setPivotY(_arrow->height() / 2);
            // open() may have been called before there was an arrow to turn, so the starting pose
            // follows the flag.
            _arrow->setPosition(_isOpen ? kArrowOpenX : kArrowClosedX, kArrowY);
            _arrow->setRotation(_isOpen ? std::numbers::pi_v<float> : 0);
            _arrow->setTouchable(false);
            _handle->addChild(_arrow);
        }
        addChild(_handle);
        _connections += _handle->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            onHandleTouch(static_cast<TouchEvent&>(e));
        });
    }

    if (auto shadow = Assets::getTexture(AssetNameConstants::ATLAS_TRAY_SHADOW)) {
        for (float y : kShadowY) {
            auto strip = std::make_shared<Image>(shadow);
            // The position is the left edge, so the width is taken off to make the right edges
            // meet: a strip 90 wide starts at -100 and ends at -10.
            strip->setPosition(kShadowRight - strip->width(), y);
            strip->setTouchable(false);
            addChild(strip);
        }
    }

    for (int i = 0; i < int(std::size(kButtons)); ++i) {
        const ButtonPlace& place = kButtons[i];
        const bool hint = i >= kFirstHint;
        // Looks the label up in this slider's own texts and adds the suffix, so the four hint rows
        // share one text and differ by their number.
        auto button = std::make_shared<MenuButton>(_textObject.*place.label + place.suffix,
                                                   Assets::getTexture(place.icon), place.name,
                                                   hint ? MenuButton::PressFeedback::Off : MenuButton::PressFeedback::On);
        button->setPosition(place.x, place.y);
        // The hint buttons cast the soft shadow as a whole; the showing hint's glows instead.
        if (hint) {
            button->setFilter(MenuButton::softShadow());
            // Row 3 fills slot 0 and row 6 slot 3, so hint number n is found at n - 1.
            _hintButtons[i - kFirstHint] = button;
        }
        addChild(button);
        _buttons.push_back(button);
    }
}

// One touch passes through began, moved and ended. The start stored at the beginning serves both
// the drag and the decision at the end.
void PuzzleMenuSlider::onHandleTouch(TouchEvent& event) {
    if (auto* began = event.getTouch(_handle.get(), TouchPhase::BEGAN)) {
        _touchStartX = began->globalLocation().x;
        // Keeps the grabbed point under the finger. With the slider at -20 and a touch at 30 the
        // offset is -50, so a finger at 100 puts the slider at 50; released there it closes, as
        // the threshold is 51.
        _touchOffset = x() - _touchStartX;
        // The finger takes over from a slide still under way.
        Juggler::main().killTweensOf(this);
    } else if (auto* moved = event.getTouch(_handle.get(), TouchPhase::MOVED)) {
        // A drag can pull the strip out no further than its own width, which would otherwise leave
        // a gap at its left end.
        const float limit = _background ? _background->width() : OPEN_X;
        setX(std::min(moved->globalLocation().x + _touchOffset, limit));
    } else if (auto* ended = event.getTouch(_handle.get(), TouchPhase::ENDED)) {
        // A touch that ends at exactly the x where it began counts as a tap, even if it wandered
        // in between. A tap reverses the flag, while a drag goes by position alone.
        const bool tap = ended->globalLocation().x == _touchStartX;
        if (tap ? !_isOpen : x() >= DRAG_THRESHOLD)
            open();
        else
            close();
    }
}

// The flag changes at once, so isOpen() tells where the menu is heading, not whether it has
// arrived.
void PuzzleMenuSlider::open() {
    _isOpen = true;
    slideTo(OPEN_X, SLIDE_SECONDS);
    turnArrow(true);
}

void PuzzleMenuSlider::close() {
    _isOpen = false;
    slideTo(CLOSED_X, SLIDE_SECONDS);
    turnArrow(false);
}

void PuzzleMenuSlider::openMax() {
    slideTo(HELP_X, SLIDE_SECONDS);
    // This second tween moves nothing and serves as a timer as long as the slide. It has to be
    // created after slideTo(), which kills the tweens of this same target.
    Juggler::main().tween(std::static_pointer_cast<PuzzleMenuSlider>(shared_from_this()), SLIDE_SECONDS)
        .onComplete([this] { showHelpPanel(); });
}

// A number outside 1 to 4 matches no button and so leaves none glowing. The preview flag counts
// for hint 1 alone.
void PuzzleMenuSlider::showActiveHint(int number, bool previewShowing) {
    for (int i = 1; i <= int(_hintButtons.size()); ++i)
        setHintGlow(i, i == number && (number != 1 || previewShowing));
}

void PuzzleMenuSlider::deactivateHintButtons() {
    for (int i = 1; i <= int(_hintButtons.size()); ++i) setHintGlow(i, false);
}

// Reads the state from the filter's type, so it relies on pressGlow() giving a GlowFilter and
// softShadow() giving something else. Before build() the slots are null and the answer is false.
bool PuzzleMenuSlider::isHintGlowing(int number) const {
    if (number < 1 || number > int(_hintButtons.size()) || !_hintButtons[number - 1]) return false;
    return dynamic_cast<const platform::display::GlowFilter*>(_hintButtons[number - 1]->filter().get()) != nullptr;
}

// The number is used as an index unchecked; the callers here loop from 1 to the array's size.
void PuzzleMenuSlider::setHintGlow(int number, bool on) {
    // A filter set again is drawn again: only changes are made.
    if (!_hintButtons[number - 1] || isHintGlowing(number) == on) return;
    _hintButtons[number - 1]->setFilter(on ? MenuButton::pressGlow() : MenuButton::softShadow());
}

// On the slider at its help position of 902, the panel's -950 comes out at -48 in the parent's
// coordinates.
void PuzzleMenuSlider::showHelpPanel() {
    if (isDisposed()) return;
    if (_help) {
        _help->removeFromParent();
        _help->dispose();
    }
    _help = std::make_shared<PuzzleHelp>(_textObject);
    _help->setX(HELP_PANEL_X);
    addChild(_help);
}

// Starts from wherever the slider is now, so a menu caught halfway carries on without a jump.
void PuzzleMenuSlider::slideTo(float target, double seconds) {
    // One slide at a time: a new one (or the finger) stops the last, and a pending help
    // panel with it.
    Juggler::main().killTweensOf(this);
    Juggler::main()
        .tween(std::static_pointer_cast<PuzzleMenuSlider>(shared_from_this()), seconds)
        .to([this] { return x(); }, [this](double v) { setX(float(v)); }, target);
}

// The arrow is a tween target of its own: stopping the slide does not stop the turn, and turning
// back starts from the current angle.
void PuzzleMenuSlider::turnArrow(bool toOpen) {
    if (!_arrow) return;
    auto* arrow = _arrow.get();
    Juggler::main().killTweensOf(arrow);
    Juggler::main()
        .tween(_arrow, ARROW_SECONDS)
        .to([arrow] { return arrow->rotation(); }, [arrow](double v) { arrow->setRotation(float(v)); },
            toOpen ? std::numbers::pi : 0.0)
        .to([arrow] { return arrow->x(); }, [arrow](double v) { arrow->setX(float(v)); },
            toOpen ? kArrowOpenX : kArrowClosedX);
}

void PuzzleMenuSlider::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    // The tween callbacks hold plain pointers to the slider and the arrow, so both targets are
    // cleared before the parts are freed.
    Juggler::main().killTweensOf(this);
    if (_arrow) Juggler::main().killTweensOf(_arrow.get());
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
