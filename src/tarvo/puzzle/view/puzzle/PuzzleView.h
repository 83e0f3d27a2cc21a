#pragma once

#include <functional>
#include <memory>
#include <string>

#include "dorn/display/ScreenView.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/ScopedConnection.h"
#include "tarvo/puzzle/view/puzzle/menu/SliderMenuText.h"
#include "tarvo/puzzle/view/puzzle/tray/GatherConfirmationPopupText.h"

namespace platform::display {
class Event;
class TouchEvent;
}  // namespace platform::display

namespace tarvo::puzzle {

class GatherConfirmationPopup;
class ProgressBar;
class Puzzle;
class PuzzleBackground;
class PuzzleBuilder;
class PuzzleDragLayer;
class PuzzleMenuView;
class PuzzleModel;
class PuzzleTray;
class SelectedPuzzleVO;
class Vignettes;

// The game screen: the board (game object, cutter, canvas, pieces, tray) and the in-game
// menu. It shows a loading bar, whose backdrop takes every touch, while the picture loads
// and the pieces are cut, starts the game as soon as the picture is in and passes the
// board's "savePuzzle" and "puzzleGameComplete" (and "puzzleImageFailed") on to its
// mediator, with "startPuzzle" when play starts. Its buttons act only by their names.
class PuzzleView : public dorn::display::ScreenView {
public:
    // The fractions of the fit scale the board zooms to: when the game starts (and on
    // centring), and when the pieces are built.
    static constexpr double START_ZOOM = 0.8;
    static constexpr double BUILT_ZOOM = 0.5;

    PuzzleView();
    ~PuzzleView() override;

    // Set by the mediator before the view reaches the stage; the model last.
    std::shared_ptr<PuzzleModel> model;
    std::string loadingText;
    SliderMenuText sliderMenuTextObject;
    GatherConfirmationPopupText gatherConfirmationPopupTextObject;
    // Plays a game sound by its key; the mixer's by default. The board plays through it too.
    std::function<void(const std::string&)> playSound;

    // Puts the board's snapshot into the selected game and returns that same game.
    std::shared_ptr<SelectedPuzzleVO> state() const;
    // Null until the picture has loaded.
    const std::shared_ptr<PuzzleMenuView>& puzzleMenuView() const { return _menu; }

    void stopPuzzle();
    void centerPuzzle();
    void closeTray();
    void toggleBorderPiecesInTray();
    // Unless one is shown.
    void showGatherConfirmationPopup();
    void gatherLoosePieces();
    void puzzleFinished();
    // Hides the loading bar (a game that cannot start).
    void hideLoadingBar();

    // From "buildComplete" on: the pieces are built and the game can be played.
    bool buildComplete() const { return _buildComplete; }

    // Null until made (tests).
    const std::shared_ptr<Puzzle>& puzzle() const { return _puzzle; }
    const std::shared_ptr<PuzzleBuilder>& builder() const { return _builder; }
    const std::shared_ptr<PuzzleDragLayer>& canvas() const { return _canvas; }
    const std::shared_ptr<PuzzleBackground>& background() const { return _background; }
    const std::shared_ptr<Vignettes>& vignettes() const { return _vignettes; }
    const std::shared_ptr<platform::display::Sprite>& pieceLayer() const { return _container; }
    const std::shared_ptr<PuzzleTray>& tray() const { return _tray; }
    const std::shared_ptr<ProgressBar>& loadingBar() const { return _loadingBar; }
    const std::shared_ptr<GatherConfirmationPopup>& gatherPopup() const { return _gatherPopup; }
    bool piecesTakeTouches() const { return !_guarded; }

    void destroy() override;
    void dispose() override;

private:
    void onAddedToStage();
    void onImageLoaded();
    void onImageFailed();
    void startPuzzle();
    void onBuildComplete();
    void onCanvasTouch(platform::display::TouchEvent& event);
    void onStageTouch(platform::display::TouchEvent& event);
    void closeGatherConfirmationPopup();
    void pass(const std::string& type);

    bool _started = false;
    bool _buildComplete = false;
    bool _guarded = false;
    std::shared_ptr<Puzzle> _puzzle;
    std::shared_ptr<PuzzleBuilder> _builder;
    std::shared_ptr<PuzzleBackground> _background;
    std::shared_ptr<PuzzleDragLayer> _canvas;
    std::shared_ptr<Vignettes> _vignettes;
    std::shared_ptr<platform::display::Sprite> _container;
    std::shared_ptr<PuzzleMenuView> _menu;
    std::shared_ptr<PuzzleTray> _tray;
    std::shared_ptr<ProgressBar> _loadingBar;
    std::shared_ptr<GatherConfirmationPopup> _gatherPopup;
    platform::wiring::ConnectionSet _connections;
    platform::wiring::ScopedConnection _completeConnection, _stageTouchConnection;
};

}  // namespace tarvo::puzzle
