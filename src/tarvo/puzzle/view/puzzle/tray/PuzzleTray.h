#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"
#include "platform/motion/Easing.h"
#include "platform/wiring/ScopedConnection.h"
#include "tarvo/puzzle/view/puzzle/tray/GatherConfirmationPopupText.h"

namespace platform::display {
class Button;
class Image;
class TextField;
class TouchEvent;
}  // namespace platform::display

namespace tarvo::puzzle {

class PuzzleModel;
class PuzzlePiece;
class VerticalScrollController;

// The strip at the right edge of the game screen that holds the pieces not yet on the
// board: a shuffled list that scrolls by touch, out of which a piece is pulled sideways
// and dropped on the board; it takes pieces back from the board (dragged to the edge, or
// gathered) and puts them into the list where they were let go. It can show border
// pieces only, slides open and shut by its handle, and carries the border-only and the
// gather buttons, whose "triggered" events its screen handles. Coordinates are its own.
class PuzzleTray : public platform::display::Sprite {
public:
    static constexpr float _trayWidth = 102;
    // Closed, the tray lies this far beyond the right edge.
    static constexpr float kClosedMargin = 20;
    // Sideways finger movement after which a tray piece comes out of the list.
    static constexpr float kDragOutDistance = 50;
    static constexpr float kHomeY = 205;
    // Pieces further than this above or below the screen are hidden.
    static constexpr float kBand = 100;
    // Share of the remaining way a piece moves towards its slot each frame.
    static constexpr double kApproach = 0.1;
    static constexpr double kShowSeconds = 0.4;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kArrowSeconds = 0.4;

    explicit PuzzleTray(std::string borderButtonText);
    ~PuzzleTray() override;

    // Set by the game screen before init; its header labels the gather button.
    GatherConfirmationPopupText gatherConfirmationPopupTextObject;

    // Builds the tray and its list from the model's pieces in the tray; the tray stays closed.
    void init(const PuzzleModel& model);
    // Slides open (0.4 s, quadratic in and out), then starts the per-frame layout.
    void show();
    // 0.5 s slides to the open or closed place, turning the handle's arrow; nothing
    // before init.
    void openTray();
    void closeTray();
    void hide() {}
    void destroy() {}
    void toggleBorderPieces();
    // Takes a piece from the board where the finger holds it (see the .cpp).
    void addPieceFromPuzzle(const std::shared_ptr<PuzzlePiece>& piece);

    // The per-frame layout: each listed piece towards its slot, shown within the band.
    void layout();

    float openX() const { return _openX; }
    float closedX() const { return _closedX; }
    bool isOpen() const { return _open; }
    bool borderOnly() const { return _borderOnly; }
    bool isDragging() const { return _dragging; }
    bool isLayoutRunning() const { return _frameConnection.connected(); }
    // 102 / (1.2 x the first shuffled piece's width); the shown scale is this times the multiplier.
    double itemScale() const { return _itemScale; }
    double multiplier() const { return _multiplier; }
    const std::vector<std::shared_ptr<PuzzlePiece>>& pieces() const { return _pieces; }
    const std::shared_ptr<platform::display::Sprite>& pieceContainer() const { return _container; }
    VerticalScrollController* scroller() const { return _scroller.get(); }
    const std::shared_ptr<platform::display::Button>& handle() const { return _handle; }
    const std::shared_ptr<platform::display::Image>& arrow() const { return _arrow; }

    void dispose() override;

private:
    void onHandleTouch(platform::display::TouchEvent& event);
    void onPieceTouch(PuzzlePiece& piece, platform::display::TouchEvent& event);
    void addTrayTouchHandling(PuzzlePiece& piece);
    void removeTrayTouchHandling(PuzzlePiece& piece);
    void beginDrag(PuzzlePiece& piece);
    void drop(PuzzlePiece& piece, platform::display::Point stagePoint);
    void slideTo(float x, double seconds, platform::motion::Easing::Function easing);
    void turnArrow(bool open);
    void startLayout();
    double shownScale() const { return _itemScale * _multiplier; }

    std::string _borderButtonText;
    float _openX, _closedX;
    double _itemScale = 1, _multiplier = 1;
    bool _open = false, _borderOnly = false;
    std::vector<std::shared_ptr<PuzzlePiece>> _pieces;
    std::shared_ptr<platform::display::Sprite> _container;
    std::unique_ptr<VerticalScrollController> _scroller;
    std::shared_ptr<platform::display::Image> _strip;
    std::shared_ptr<platform::display::Button> _handle;
    std::shared_ptr<platform::display::Image> _arrow;
    std::shared_ptr<platform::display::Button> _borderOn, _borderOff, _gatherButton;

    // The piece being handled (one at a time), where its touch began, and whether it is dragged.
    std::shared_ptr<PuzzlePiece> _handled;
    float _startX = 0;
    bool _dragging = false;
    float _handleStartX = 0, _handleOffset = 0;

    // Slides and arrow turns have their own tween targets, so a new one stops the last.
    std::shared_ptr<int> _slideTween = std::make_shared<int>(0);
    std::shared_ptr<int> _arrowTween = std::make_shared<int>(0);
    bool _showing = false;
    std::map<const PuzzlePiece*, platform::wiring::ScopedConnection> _trayTouches;
    platform::wiring::ScopedConnection _handleConnection, _frameConnection;
};

}  // namespace tarvo::puzzle
