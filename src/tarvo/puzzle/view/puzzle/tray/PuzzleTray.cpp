/*
 * Builds the strip of loose pieces, slides it in and out, and passes pieces between its list and
 * the board. After init has made the children, show slides the tray open and startLayout hooks
 * layout to every frame; layout eases the listed pieces towards slots stacked from their heights.
 * _pieces holds the list order and _container the display children, so a dragged piece leaves the
 * first but stays in the second. Touches run through onPieceTouch to beginDrag and drop, and drop
 * either relists the piece or dispatches PIECE_TO_PUZZLE. addPieceFromPuzzle ends in the same
 * drop.
 */
#include "tarvo/puzzle/view/puzzle/tray/PuzzleTray.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/Button.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/TiledImage.h"
#include "platform/display/TouchEvent.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/utils/VectorUtils.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleTrayEvent.h"
#include "tarvo/puzzle/view/touch/VerticalScrollController.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace tarvo::puzzle {

using platform::display::Button;
using platform::display::DisplayObject;
using platform::display::Event;
using platform::display::Image;
using platform::display::Point;
using platform::display::TiledImage;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::motion::Easing;
using platform::motion::Juggler;

namespace {
constexpr float kItemX = PuzzleTray::_trayWidth / 2;
// Dividing the tray width by this share leaves a margin: 102 / 1.2 makes the measured piece 85
// wide at multiplier 1.
constexpr double kItemWidthShare = 1.2;
// Applied on top of the item scale in shownScale, so the 85 wide piece becomes 63.75 wide.
constexpr double kLargeGameMultiplier = 0.75;
constexpr float kCoverHeight = 165;
// Arrow: angle 0 at x 44 when open, pi at x 34 when closed.
constexpr float kArrowOpenX = 44, kArrowClosedX = 34;

std::shared_ptr<platform::display::Texture> texture(const char* name) { return Assets::getTexture(name); }
}  // namespace

// Only the two resting places are worked out here, 122 apart (102 of tray and 20 of margin); the
// children come with init.
PuzzleTray::PuzzleTray(std::string borderButtonText)
    : _borderButtonText(std::move(borderButtonText)),
      _openX(static_cast<float>(AppConstants::APP_WIDTH) - _trayWidth),
      _closedX(static_cast<float>(AppConstants::APP_WIDTH) + kClosedMargin) {
    setName("PuzzleTray");
}

// The listeners capture this, and the pieces are shared with the model and may outlive the tray,
// so their touch connections are cut here too.
PuzzleTray::~PuzzleTray() {
    _handleConnection.disconnect();
    _frameConnection.disconnect();
    for (auto& [piece, connection] : _trayTouches) connection.disconnect();
}

// Meant to run once, since a second call would add every child again. The order of the addChild
// calls is the drawing order: strip, handle, pieces, then the cover with the buttons on top.
void PuzzleTray::init(const PuzzleModel& model) {
    const float screenHeight = static_cast<float>(AppConstants::APP_HEIGHT);
    // Compared as exact texts; a "504" game still shows its pieces at multiplier 1.
    _multiplier = model.difficulty == "1000" || model.difficulty == "756" ? kLargeGameMultiplier : 1;

    auto stripTexture = texture(AssetNameConstants::ATLAS_SIDE_MENU_BG_TILE_TRAY);
    const float stripWidth = stripTexture ? stripTexture->width() : _trayWidth;
    _strip = std::make_shared<TiledImage>(stripTexture, stripWidth, screenHeight);
    addChild(_strip);

    _handle = std::make_shared<Button>(texture(AssetNameConstants::ATLAS_PUZZLE_TRAY_SIDE_MENU_BTN));
    _handle->setName("btn_toggle");
    _handle->setPressEffect(Button::PressEffect::None);
    // The handle sticks out to the left of the strip. With the tray closed, 20 beyond the screen
    // edge, its left end lies 73 - 20 = 53 inside the screen, so it can still be touched.
    _handle->setPosition(-73, (screenHeight - _handle->height()) / 2 + 4);
    _arrow = std::make_shared<Image>(texture(AssetNameConstants::ATLAS_SLIDER_MENU_ARROW));
    // The pivot in the middle lets turnArrow rotate the arrow on the spot instead of around its
    // corner.
    _arrow->setPivotX(_arrow->width() / 2);
    _arrow->setPivotY(_arrow->height() / 2);
    _arrow->setPosition(30, 54);
    _arrow->setRotation(std::numbers::pi_v<float>);
    _handle->addChild(_arrow);
    _handleConnection =
        _handle->addEventListener(TouchEvent::TOUCH, [this](Event& e) { onHandleTouch(static_cast<TouchEvent&>(e)); });
    addChild(_handle);

    _container = std::make_shared<platform::display::Sprite>();
    // This is a copy, so the shuffle leaves the model's own order alone.
    auto shuffled = model.pieceVOs();
    VectorUtils::shufflePieces(shuffled);
    // The first shuffled piece sets the size of all, at the width it shows now (turned a
    // quarter, its height; in a restored game it may lie on the board).
    if (!shuffled.empty() && shuffled.front()->piece) {
        const float width = PuzzlePiece::of(shuffled.front()->piece.get())->width();
        // A width of zero would divide by zero, so the scale then stays at 1. A width of 170 gives
        // 102 / 204 = 0.5.
        if (width > 0) _itemScale = _trayWidth / (kItemWidthShare * width);
    }
    float total = 0;
    for (std::size_t i = 0; i < shuffled.size(); ++i) {
        auto* piece = PuzzlePiece::of(shuffled[i]->piece.get());
        // Pieces of a restored game that already lie on the board are left out of the list.
        if (!piece || !piece->inTray()) continue;
        // Below the screen: the layout slides the pieces up when the tray opens.
        piece->setY(total + screenHeight);
        addTrayTouchHandling(*piece);
        piece->setScale(static_cast<float>(shownScale()));
        piece->setX(kItemX);
        // The index counts skipped pieces too, so it can have gaps until the first layout numbers
        // the list afresh.
        piece->trayIndex = static_cast<int>(i);
        piece->setVisible(false);
        // Added after setScale, so the heights count at tray size: after pieces 60 and 70 high,
        // the third starts 130 below the first.
        total += piece->height();
        _container->addChild(piece->sharedPiece());
        _pieces.push_back(piece->sharedPiece());
    }
    addChild(_container);
    setX(_closedX);
    // The home place of 205 lies below the cover, which ends at 165.
    _scroller = std::make_unique<VerticalScrollController>(_container, kHomeY, screenHeight);

    // Added after the container, this second piece of strip covers the pieces that scroll up
    // behind the buttons.
    addChild(std::make_shared<TiledImage>(stripTexture, stripWidth, kCoverHeight));

    // The two border buttons share one place and one name, and one of them shows at a time. This
    // one starts hidden because _borderOnly starts false; toggleBorderPieces swaps them.
    _borderOn = std::make_shared<Button>(texture(AssetNameConstants::ATLAS_BORDER_ON));
    _borderOn->setName("btn_toggle_border");
    _borderOn->setPosition(36, 15);
    _borderOn->setFilter(std::make_shared<platform::display::GlowFilter>(0xFFFFFF, 1, 5, 0.5f));
    _borderOn->setVisible(false);
    addChild(_borderOn);
    _borderOff = std::make_shared<Button>(texture(AssetNameConstants::ATLAS_BORDER_OFF));
    _borderOff->setName("btn_toggle_border");
    _borderOff->setPosition(36, 15);
    _borderOff->setFilter(
        std::make_shared<platform::display::DropShadowFilter>(1, 0.785f, 0x000000, 0.5f, 0.5f, 0.5f));
    addChild(_borderOff);

    auto borderLabel = TitleUtil::createMenuLabel(_borderButtonText, 0xFFFFFF, 12);
    borderLabel->setPosition(_borderOff->x() + (_borderOff->width() - borderLabel->width()) / 2 - 5, 55);
    // A label that takes no touches cannot catch a tap meant for what lies beneath it.
    borderLabel->setTouchable(false);
    addChild(borderLabel);

    _gatherButton = std::make_shared<Button>(texture(AssetNameConstants::ATLAS_CLEANUP_ICON));
    _gatherButton->setName("btn_gather_pieces");
    _gatherButton->setPosition(24, 84);
    auto gatherLabel = TitleUtil::createMenuLabel(gatherConfirmationPopupTextObject.header, 0xFFFFFF, 12);
    gatherLabel->setPosition(_gatherButton->x() + (_gatherButton->width() - gatherLabel->width()) / 2, 134);
    addChild(gatherLabel);
    addChild(_gatherButton);

    auto shadow = std::make_shared<Image>(texture(AssetNameConstants::ATLAS_TRAY_SHADOW));
    shadow->setPosition(11, 161);
    addChild(shadow);
}

// _showing has to be set before slideTo, which reads it to decide whether the end of this slide
// starts the layout. Until the layout runs, the pieces stay hidden below the screen.
void PuzzleTray::show() {
    _open = true;
    _showing = true;
    slideTo(_openX, kShowSeconds, Easing::easeInOut);
    turnArrow(true);
}

void PuzzleTray::openTray() {
    // A tray not built yet (a restored game that completes while its pieces are put
    // back) stays where it is: it slides in once built.
    if (!_strip) return;
    _open = true;
    slideTo(_openX, kSlideSeconds, Easing::easeOut);
    turnArrow(true);
}

// Closing does not stop a running layout; the list keeps settling while the tray is out of sight.
void PuzzleTray::closeTray() {
    if (!_strip) return;
    _open = false;
    slideTo(_closedX, kSlideSeconds, Easing::easeOut);
    turnArrow(false);
}

void PuzzleTray::slideTo(float x, double seconds, Easing::Function easing) {
    auto& juggler = Juggler::main();
    // A new slide stops the running one, so two tweens never fight over the tray's place;
    // a slide-in cut short still starts the layout.
    juggler.killTweensOf(_slideTween.get());
    // If show is cut short by closeTray, the layout starts at once. If openTray cuts it short, the
    // target is still _openX, so _showing stays set and the new slide takes over the start.
    if (_showing && x != _openX) startLayout();
    auto& tween = juggler.tween(_slideTween, seconds);
    tween.to([this] { return static_cast<double>(this->x()); }, [this](double v) { setX(static_cast<float>(v)); }, x)
        .ease(std::move(easing));
    // Here _showing can only be set for a slide to _openX, as startLayout above cleared it for any
    // other target.
    if (_showing) tween.onComplete([this] { startLayout(); });
}

// Does nothing while there is no arrow. Otherwise the running turn is dropped and one tween moves
// angle and x, so both arrive together: after 0.4 s, as long as the slide of show but 0.1 s sooner
// than a slide of openTray or closeTray.
void PuzzleTray::turnArrow(bool open) {
    if (!_arrow) return;
    auto& juggler = Juggler::main();
    juggler.killTweensOf(_arrowTween.get());
    Image* arrow = _arrow.get();
    // Held through the tray's own token: the tween ends with the tray.
    juggler.tween(_arrowTween, kArrowSeconds)
        .to([arrow] { return static_cast<double>(arrow->rotation()); },
            [arrow](double v) { arrow->setRotation(static_cast<float>(v)); }, open ? 0.0 : std::numbers::pi)
        .to([arrow] { return static_cast<double>(arrow->x()); }, [arrow](double v) { arrow->setX(static_cast<float>(v)); },
            open ? kArrowOpenX : kArrowClosedX);
}

// Clears _showing even when the layout already runs, so a later slide does not ask for it again.
// Once connected, the frame listener stays until dispose or the destructor.
void PuzzleTray::startLayout() {
    _showing = false;
    if (_frameConnection.connected()) return;
    _frameConnection = addEventListener(Event::ENTER_FRAME, [this](Event&) { layout(); });
}

// A slot is the sum of the heights of the shown pieces before it, so removing or inserting a piece
// makes the others glide without further calls. Each frame covers a tenth of the remaining way: a
// piece at 1000 bound for slot 0 goes to 900, 810, 729. Everything is in container coordinates;
// scrolling moves the container, not the slots.
void PuzzleTray::layout() {
    const float containerY = _container ? _container->y() : 0;
    const float bottom = static_cast<float>(AppConstants::APP_HEIGHT) + kBand;
    double slot = 0;
    for (std::size_t i = 0; i < _pieces.size(); ++i) {
        PuzzlePiece& piece = *_pieces[i];
        piece.trayIndex = static_cast<int>(i);
        // A filtered piece takes up no slot and keeps its y, from which it glides back when the
        // filter is lifted. It still gets its trayIndex.
        if (_borderOnly && !piece.isBorder()) {
            piece.setVisible(false);
            continue;
        }
        const float y = piece.y();
        const float onScreen = y + containerY;
        // Judged by the place before this frame's step. A piece outside the band is only hidden;
        // it still moves and still takes up its slot.
        piece.setVisible(onScreen >= -kBand && onScreen <= bottom);
        piece.setPosition(piece.x() + (kItemX - piece.x()) * static_cast<float>(kApproach),
                          static_cast<float>(y + (slot - y) * kApproach));
        slot += piece.height();
    }
}

// Only the flag and the buttons change here; the pieces follow at the next layout. The scroller is
// reset because the filter changes the length of the list.
void PuzzleTray::toggleBorderPieces() {
    _borderOnly = !_borderOnly;
    if (_borderOn) _borderOn->setVisible(_borderOnly);
    if (_borderOff) _borderOff->setVisible(!_borderOnly);
    if (_scroller) _scroller->handleReset();
}

// The tray follows the finger during a drag, and the release decides between open and closed.
void PuzzleTray::onHandleTouch(TouchEvent& event) {
    auto* touch = event.getTouch(_handle.get());
    if (!touch) return;
    const float stageX = touch->globalLocation().x;
    switch (touch->phase()) {
        case TouchPhase::BEGAN:
            _handleStartX = stageX;
            // Keeps the grabbed point under the finger: with the tray at 1000 and the finger at
            // 950 the offset is 50, so a finger at 900 puts the tray at 950.
            _handleOffset = x() - stageX;
            break;
        case TouchPhase::MOVED: {
            // The limit uses the real strip width, so the strip's right end is never pulled inside
            // the screen edge.
            const float leftmost = static_cast<float>(AppConstants::APP_WIDTH) - (_strip ? _strip->width() : _trayWidth);
            setX(std::max(stageX + _handleOffset, leftmost));
            break;
        }
        case TouchPhase::ENDED:
            // A release at exactly the starting x counts as a tap and toggles, whatever the finger
            // did vertically. Otherwise the tray opens if at least half its width, 51, is on the
            // screen, and closes if less.
            if (stageX == _handleStartX) {
                _open ? closeTray() : openTray();
            } else if (x() <= static_cast<float>(AppConstants::APP_WIDTH) - _trayWidth / 2) {
                openTray();
            } else {
                closeTray();
            }
            break;
        default:
            break;
    }
}

// The connected check keeps a piece that returns from getting a second listener, which would apply
// each move twice. The lambda holds a plain pointer, because a shared one would let the piece keep
// itself alive through its own listener.
void PuzzleTray::addTrayTouchHandling(PuzzlePiece& piece) {
    auto& connection = _trayTouches[&piece];
    if (connection.connected()) return;
    PuzzlePiece* p = &piece;
    connection = piece.addEventListener(TouchEvent::TOUCH, [this, p](Event& e) { onPieceTouch(*p, static_cast<TouchEvent&>(e)); });
}

// Erasing the entry also keeps the map free of addresses of pieces that have left; a piece without
// an entry is ignored.
void PuzzleTray::removeTrayTouchHandling(PuzzlePiece& piece) {
    auto it = _trayTouches.find(&piece);
    if (it == _trayTouches.end()) return;
    it->second.disconnect();
    _trayTouches.erase(it);
}

void PuzzleTray::onPieceTouch(PuzzlePiece& piece, TouchEvent& event) {
    auto* touch = event.getTouch(&piece);
    if (!touch) return;
    // One piece at a time: the first one touched, until its touch ends.
    if (!_handled) _handled = piece.sharedPiece();
    if (_handled.get() != &piece) return;
    const Point stage = touch->globalLocation();
    switch (touch->phase()) {
        case TouchPhase::BEGAN:
            _startX = stage.x;
            break;
        case TouchPhase::MOVED: {
            // Only sideways distance counts: from x 300, a finger at 350 still scrolls and one at
            // 351 starts the drag.
            if (!_dragging && std::abs(stage.x - _startX) <= kDragOutDistance) break;  // the list scrolls
            if (!_dragging) beginDrag(piece);
            // Measured in the container's coordinates, the same ones the piece's x and y use.
            const Point step = touch->getMovement(_container.get());
            piece.setPosition(piece.x() + step.x, piece.y() + step.y);
            // Off the tray a piece shows at board size.
            piece.setScale(static_cast<float>(piece.x() < 0 ? PuzzleDragLayer::currentScale : shownScale()));
            // Moves of a dragged piece do not bubble to its parents; the shorter moves that broke
            // off above do.
            event.stopPropagation();
            break;
        }
        case TouchPhase::ENDED: {
            // The local pointer keeps the piece alive through drop, while _handled is already free
            // for the next touch.
            auto held = std::move(_handled);  // forgotten in every case
            if (_dragging) drop(piece, stage);
            break;
        }
        default:
            break;
    }
}

// Out of _pieces, the piece is no longer pulled to a slot by layout while the finger moves it, and
// the others close the gap. The scroller is off until drop, so the same finger does not scroll the
// list.
void PuzzleTray::beginDrag(PuzzlePiece& piece) {
    if (_scroller) _scroller->setActive(false);
    // By identity: trayIndex is only as fresh as the last layout.
    std::erase_if(_pieces, [&](const std::shared_ptr<PuzzlePiece>& p) { return p.get() == &piece; });
    _dragging = true;
}

// Expects a piece that is not in _pieces, as beginDrag leaves it. A point left of the container's
// x 0 is off the tray and sends the piece to the board; any other point puts it back in the list.
void PuzzleTray::drop(PuzzlePiece& piece, Point stagePoint) {
    const auto keep = piece.sharedPiece();
    const Point local = _container->globalToLocal(stagePoint);
    if (local.x < 0) {
        // To the board, centred under the finger; the board converts the stage position.
        piece.setPosition(stagePoint.x, stagePoint.y);
        piece.localTouchOffset = {};
        removeTrayTouchHandling(piece);
        // The drag is over before the event goes out, so a listener that calls back into the tray
        // finds it at rest.
        _dragging = false;
        if (_scroller) _scroller->setActive(true);
        PuzzleTrayEvent toPuzzle(PuzzleTrayEvent::PIECE_TO_PUZZLE, keep);
        dispatchEvent(toPuzzle);
        return;
    }
    // Before the first listed piece that lies as low or lower, else at the end.
    auto at = std::find_if(_pieces.begin(), _pieces.end(),
                           [&](const std::shared_ptr<PuzzlePiece>& p) { return p->y() >= piece.y(); });
    // With pieces at y 0, 80 and 160, one dropped at 100 goes in before the third. Pieces hidden
    // by the border filter are compared too, at the y where they were left.
    _pieces.insert(at, keep);
    piece.setScale(static_cast<float>(shownScale()));
    piece.setInTray(true);
    _dragging = false;
    if (_scroller) _scroller->setActive(true);
}

// Plays a whole drag in one call: it sets the state beginDrag would have set and lets drop finish
// it, so a point left of the tray sends the piece back to the board. The piece must not be listed
// yet, as drop does not look for duplicates.
void PuzzleTray::addPieceFromPuzzle(const std::shared_ptr<PuzzlePiece>& piece) {
    if (!piece || !_container) return;
    // The point where the piece is held, carried from the board to the screen.
    const Point held = piece->localToGlobal({piece->pivotX() + static_cast<float>(piece->localTouchOffset.x),
                                             piece->pivotY() + static_cast<float>(piece->localTouchOffset.y)});
    _container->addChild(piece);
    piece->setScale(static_cast<float>(shownScale()));
    const Point local = _container->globalToLocal(held);
    piece->setPosition(local.x, local.y);
    if (_scroller) _scroller->setActive(false);
    _dragging = true;
    addTrayTouchHandling(*piece);
    piece->setInTray(true);
    drop(*piece, held);
}

// Tweens and listeners go first, as they call into the tray. A second call returns at once.
void PuzzleTray::dispose() {
    if (isDisposed()) return;
    Juggler::main().killTweensOf(_slideTween.get());
    Juggler::main().killTweensOf(_arrowTween.get());
    _handleConnection.disconnect();
    _frameConnection.disconnect();
    for (auto& [piece, connection] : _trayTouches) connection.disconnect();
    _trayTouches.clear();
    _scroller.reset();
    _handled.reset();
    _pieces.clear();
    // The pieces are the records'; the board object disposes them.
    if (_container)
        for (auto& child : std::vector(_container->children()))
            if (dynamic_cast<PuzzlePiece*>(child.get())) _container->removeChild(child);
    // Comes after the loop, so disposing the children no longer reaches the pieces. The loop walks
    // a copy, since removeChild changes the list, and finds a piece in mid-drag as well, which
    // _pieces would not hold.
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
