/*
 * Runs the game screen from the loading of the picture to the finished board. Joining the stage
 * creates the puzzle, the cutter and the loading bar; the loaded picture then brings the canvas,
 * menu and tray, and starts the cutting and the clock; the finished cut opens the tray. Members
 * therefore fill up in stages, and the methods called from outside check for null because they may
 * come before their part exists. Pieces pass between board and tray as events, while saves,
 * completion and a failed picture are sent on as the view's own events for the mediator.
 */
#include "tarvo/puzzle/view/puzzle/PuzzleView.h"

#include <algorithm>
#include <any>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/AssetNameConstants.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/view/components/ProgressBar.h"
#include "tarvo/puzzle/view/components/Vignettes.h"
#include "tarvo/puzzle/view/puzzle/components/Puzzle.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBackground.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBuilder.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleEvent.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleTrayEvent.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"
#include "tarvo/puzzle/view/puzzle/popup/GatherConfirmationPopup.h"
#include "tarvo/puzzle/view/puzzle/tray/PuzzleTray.h"

namespace tarvo::puzzle {

using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

PuzzleView::PuzzleView() {
    _background = std::make_shared<PuzzleBackground>();
    _background->setBackground(AssetNameConstants::ATF_WOOD_PATTERN);
    addChild(_background);
    GoogleAnalyticsService::TrackPage("Home/Overview/Puzzle");
    // The mediator has filled the fields by then: it registers before this runs.
    _connections += addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { onAddedToStage(); });
}

PuzzleView::~PuzzleView() = default;

void PuzzleView::onAddedToStage() {
    // The view builds itself once, even if it is added to the stage again. Without a model it
    // returns before _started is set, so a later addition can still start it.
    if (_started || isDisposed() || !model) return;
    _started = true;

    _puzzle = std::make_shared<Puzzle>();
    // One sound callback serves both sides: a callback already set on the view goes to the puzzle,
    // otherwise the view takes over the puzzle's own, which PuzzleMediator then uses for the
    // completion sound.
    if (playSound)
        _puzzle->playSound = playSound;
    else
        playSound = _puzzle->playSound;
    _connections += _puzzle->addEventListener(PuzzleEvent::PUZZLE_IMAGE_LOADED, [this](Event&) { onImageLoaded(); });
    _connections += _puzzle->addEventListener(PuzzleEvent::PUZZLE_IMAGE_FAILED, [this](Event&) { onImageFailed(); });
    _connections += _puzzle->addEventListener(PuzzleEvent::SAVE_PUZZLE_STATE, [this](Event& e) { pass(e.type()); });
    // Held apart from _connections so that puzzleFinished can cut this one listener while the
    // others, such as the one for saves, go on.
    _completeConnection =
        _puzzle->addEventListener(PuzzleEvent::PUZZLE_GAME_COMPLETE, [this](Event& e) { pass(e.type()); });
    _puzzle->init(model);

    _builder = std::make_shared<PuzzleBuilder>();
    addChildAt(_builder, 0);
    // These handlers use a loading bar that is created further down. That works because the
    // builder gets its work in onImageLoaded, when the bar exists.
    _connections += _builder->addEventListener(PuzzleEvent::BUILD_INIT, [this](Event& e) {
        _loadingBar->show();
        _loadingBar->label(std::any_cast<std::string>(e.data()));
    });
    _connections += _builder->addEventListener(PuzzleEvent::BUILD_PROGRESS, [this](Event& e) {
        _loadingBar->value(std::any_cast<double>(e.data()));
    });
    _connections += _builder->addEventListener(PuzzleEvent::BUILD_STEP_COMPLETE, [this](Event& e) {
        _loadingBar->label(std::any_cast<std::string>(e.data()));
    });
    _connections += _builder->addEventListener(PuzzleEvent::RESTORE_SAVED_GAME, [this](Event& e) {
        _puzzle->restorePiecesFromSavedGame(std::any_cast<PuzzleBuilder::Pieces>(e.data()));
    });
    _connections += _builder->addEventListener(PuzzleEvent::BUILD_COMPLETE, [this](Event&) { onBuildComplete(); });

    _loadingBar = std::make_shared<ProgressBar>();
    _loadingBar->loadingText = loadingText;
    addChild(_loadingBar);
    _loadingBar->show();
}

void PuzzleView::onImageLoaded() {
    // A picture that arrives after the screen was left builds nothing.
    if (isDisposed() || !stage()) return;
    _container = std::make_shared<platform::display::Sprite>();
    auto placeHolder = std::make_shared<platform::display::Sprite>();
    _container->addChild(placeHolder);
    _puzzle->container = _container;
    _puzzle->placeHolder = placeHolder;

    _canvas = std::make_shared<PuzzleDragLayer>();
    // The background was a child of the view until now; it moves into the canvas, where two-finger
    // touches on the board are watched.
    _canvas->addChild(_background);
    _canvas->init(_container);
    _connections += _canvas->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
        onCanvasTouch(static_cast<TouchEvent&>(e));
    });
    _background->createPuzzleMat(_puzzle->trueWidth, _puzzle->trueHeight);
    _vignettes = std::make_shared<Vignettes>();

    _menu = std::make_shared<PuzzleMenuView>(_puzzle->previewBuitmap, _puzzle->niceScale);
    _menu->sliderMenuTextObject = sliderMenuTextObject;
    _menu->secondCounter = model->time;

    _tray = std::make_shared<PuzzleTray>(sliderMenuTextObject.puzzleMenuBorderToggle);
    _tray->gatherConfirmationPopupTextObject = gatherConfirmationPopupTextObject;
    _connections += _tray->addEventListener(PuzzleTrayEvent::PIECE_TO_PUZZLE, [this](Event& e) {
        _puzzle->addPieceFromTray(static_cast<PuzzleTrayEvent&>(e).piece());
        // The piece has been handed over, so the event goes no further up the display tree. The
        // opposite direction below does the same.
        e.stopPropagation();
    });
    _connections += _container->addEventListener(PuzzleTrayEvent::PIECE_TO_TRAY, [this](Event& e) {
        _tray->addPieceFromPuzzle(static_cast<PuzzleTrayEvent&>(e).piece());
        e.stopPropagation();
    });

    // Bottom to top: the cutter (first already), the canvas, the shading, the pieces, the
    // menu, the tray, and the loading bar back on top.
    for (const auto& layer : std::initializer_list<std::shared_ptr<platform::display::DisplayObject>>{
             _canvas, _vignettes, _container, _menu, _tray, _loadingBar})
        addChild(layer);

    // Called after the layers are in place, because onBuildComplete relies on the tray, the canvas
    // and the loading bar.
    _builder->build(model, _puzzle->bitmap);
    startPuzzle();
}

void PuzzleView::startPuzzle() {
    pass(PuzzleEvent::START_PUZZLE);
    // A listener to the start event may have disposed the view, and with it the canvas and menu
    // used next.
    if (isDisposed()) return;
    _canvas->scaleCanvas(START_ZOOM * _puzzle->niceScale, PuzzleDragLayer::Zoom::Animated);
    _menu->openPuzzleMenu();
    _menu->startTimer();
    // The seconds in which the pieces are cut count as playing time.
    _puzzle->startPuzzleTimer();
    GoogleAnalyticsService::TrackEvent("Puzzle", "start puzzle");
}

void PuzzleView::onBuildComplete() {
    // Taking the builder out of its member means dispose will not remove it a second time, and the
    // local pointer keeps it alive until this handler returns, since the call comes from the
    // builder's own event.
    auto builder = std::move(_builder);
    builder->removeFromParent(true);
    _tray->init(*model);
    _tray->show();
    _canvas->scaleCanvas(BUILT_ZOOM * _puzzle->niceScale, PuzzleDragLayer::Zoom::Animated);
    _loadingBar->hide();
    // Set last: PuzzleMediator neither saves nor uploads until buildComplete is true.
    _buildComplete = true;
}

void PuzzleView::onImageFailed() {
    if (isDisposed()) return;
    pass(PuzzleEvent::PUZZLE_IMAGE_FAILED);
}

// Sends a fresh event from the view itself, where PuzzleMediator listens. It carries the type
// alone; data attached to the puzzle's event does not travel along.
void PuzzleView::pass(const std::string& type) {
    PuzzleEvent event(type);
    dispatchEvent(event);
}

void PuzzleView::onCanvasTouch(TouchEvent& event) {
    const auto& touches = event.touches();
    // Counts the touches that begin in this very event. Two fingers landing together give 2 and
    // set the guard; a second finger joining one that already rests gives 1, and three at once
    // give 3, so neither does.
    const auto began = std::ranges::count_if(touches, [](const auto& t) { return t->phase() == TouchPhase::BEGAN; });
    if (began != 2 || _guarded || !_puzzle) return;
    // Two fingers that land on the board together pick up no piece; the pieces take
    // touches again when the last finger lifts, wherever it lies (a piece, the tray).
    _guarded = true;
    _puzzle->togglePuzzlePieces(false);
    if (auto* s = stage())
        _stageTouchConnection = s->addEventListener(TouchEvent::TOUCH, [this](Event& e) {
            onStageTouch(static_cast<TouchEvent&>(e));
        });
}

void PuzzleView::onStageTouch(TouchEvent& event) {
    // With one finger ENDED and the other still MOVED this is false and the guard stays; when the
    // remaining finger ends, it is true and the pieces are released.
    const bool lastLifted = std::ranges::all_of(event.touches(), [](const auto& t) { return t->phase() == TouchPhase::ENDED; });
    if (!lastLifted) return;
    _guarded = false;
    _stageTouchConnection.disconnect();
    if (_puzzle) _puzzle->togglePuzzlePieces(true);
}

// Although const, this writes a new snapshot into the model's selected game and returns that same
// object, not a copy. Before the puzzle exists, the game keeps the stateVO it had; without a model
// the result is null.
std::shared_ptr<SelectedPuzzleVO> PuzzleView::state() const {
    auto game = model ? model->selectedPuzzleVO : nullptr;
    if (game && _puzzle) game->stateVO = _puzzle->currentStateVO();
    return game;
}

void PuzzleView::stopPuzzle() {
    if (_puzzle) _puzzle->stopPuzzleTimer();
    GoogleAnalyticsService::TrackEvent("Puzzle", "stop puzzle");
}

void PuzzleView::centerPuzzle() {
    // Returns to the zoom the game opened with in startPuzzle, not to BUILT_ZOOM, which was
    // applied after the cutting.
    if (_canvas) _canvas->scaleCanvas(START_ZOOM * _puzzle->niceScale, PuzzleDragLayer::Zoom::Animated);
}

void PuzzleView::closeTray() {
    if (_tray) _tray->closeTray();
    GoogleAnalyticsService::TrackEvent("Puzzle", "close tray");
}

void PuzzleView::toggleBorderPiecesInTray() {
    if (_tray) _tray->toggleBorderPieces();
}

void PuzzleView::showGatherConfirmationPopup() {
    // A second request while the popup is open is ignored, so there is one popup at a time.
    if (_gatherPopup || isDisposed()) return;
    _gatherPopup = std::make_shared<GatherConfirmationPopup>(gatherConfirmationPopupTextObject);
    _gatherPopup->onAnswer = [this](bool yes) {
        if (yes) gatherLoosePieces();
        closeGatherConfirmationPopup();
    };
    addChild(_gatherPopup);
}

void PuzzleView::closeGatherConfirmationPopup() {
    // The member is emptied before the removal, so a repeated call finds nothing to do and a new
    // popup can be opened later.
    auto popup = std::move(_gatherPopup);
    if (popup) popup->removeFromParent(true);
}

void PuzzleView::gatherLoosePieces() {
    if (!_puzzle || !_tray || !_container) return;
    // Each goes to the tray at the height where it lay; over the tray's list whatever the
    // zoom, so that none is handed straight back to the board.
    const float overTray = _container->globalToLocal({float(AppConstants::APP_WIDTH) - PuzzleTray::_trayWidth / 2, 0}).x;
    // The target x is the middle of the tray's width at the right edge of the stage: with a stage
    // 1000 wide and a tray of 200 it is 900, converted to the container's coordinates because a
    // piece's x is measured there.
    for (const auto& piece : _puzzle->gatherLoosePieces()) {
        piece->setX(overTray);
        // No finger holds these pieces, so an offset left from an earlier drag is cleared before
        // the tray takes them.
        piece->localTouchOffset = {};
        _tray->addPieceFromPuzzle(piece);
    }
}

void PuzzleView::puzzleFinished() {
    centerPuzzle();
    closeTray();
    // The panel comes once.
    _completeConnection.disconnect();
    GoogleAnalyticsService::TrackEvent("Puzzle", "puzzle finished");
}

void PuzzleView::hideLoadingBar() {
    if (_loadingBar) _loadingBar->hide();
}

void PuzzleView::destroy() { dispose(); }

// The listeners go first, so nothing raised during the teardown reaches a handler here. Parts are
// checked for null because the view may leave before the picture has loaded, or before it was ever
// on stage.
void PuzzleView::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    _completeConnection.disconnect();
    _stageTouchConnection.disconnect();
    closeGatherConfirmationPopup();
    // Still set when the view leaves before the cutting is complete; onBuildComplete has otherwise
    // removed it.
    if (_builder) _builder->removeFromParent(true);
    _builder.reset();
    if (_menu) _menu->dispose();
    if (_tray) _tray->dispose();
    // Stops the clock, frees the picture and destroys every piece.
    if (_puzzle) _puzzle->destroy();
    if (_vignettes) _vignettes->destroy();
    if (_loadingBar) _loadingBar->dispose();
    if (_canvas) _canvas->dispose();
    ScreenView::dispose();
}

}  // namespace tarvo::puzzle
