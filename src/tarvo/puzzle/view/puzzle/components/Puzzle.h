#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap/Picture.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Timer.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/vo/PuzzleStateVO.h"

namespace tarvo::puzzle {

class CacheableBitmapLoader;
class PuzzlePiece;

// The game object behind the board: loads the picture and its preview, takes pieces onto
// the piece layer (from the tray or a restored game), runs the snapping pass after every
// release, stacks the pieces, tells when the puzzle is complete, keeps the game clock,
// gathers loose pieces for the tray and makes the state snapshot that is saved after
// every snap. Not a display object: the game screen gives it the layer and hears its
// PuzzleEvents. Always held by std::shared_ptr.
class Puzzle : public platform::display::EventDispatcher, public std::enable_shared_from_this<Puzzle> {
public:
    // Without a scheduler the clock ticks on the current frame loop's.
    explicit Puzzle(platform::runtime::Scheduler* scheduler = nullptr);
    ~Puzzle() override;

    // The picture's size in pixels and the scale at which it fits the screen with 50
    // logical pixels to spare on each side.
    int trueWidth = 0;
    int trueHeight = 0;
    double niceScale = 1;
    std::shared_ptr<platform::bitmap::Picture> bitmap;
    std::shared_ptr<platform::bitmap::Picture> previewBuitmap;
    // The board's piece layer, set by the game screen; its first child, the placeholder,
    // is no piece, and no scan counts it.
    std::shared_ptr<platform::display::DisplayObjectContainer> container;
    std::shared_ptr<platform::display::DisplayObject> placeHolder;
    // Plays a game sound by its key; the mixer's by default.
    std::function<void(const std::string&)> playSound;

    // Stores the model, reads the game's border snapping, sets the model's time from the
    // saved state and starts loading the picture, then the preview: "puzzleImageLoaded"
    // when both are in, "puzzleImageFailed" when either cannot be loaded.
    void init(std::shared_ptr<PuzzleModel> model);
    bool borderSnapping() const { return _borderSnapping; }

    // A piece dropped from the tray: its x and y are stage coordinates.
    void addPieceFromTray(const std::shared_ptr<PuzzlePiece>& piece);
    // The board pieces of a restored game, in piece order.
    void restorePiecesFromSavedGame(const std::vector<std::shared_ptr<PuzzlePiece>>& pieces);
    // Takes the loose single pieces off the board for the tray, in piece order.
    std::vector<std::shared_ptr<PuzzlePiece>> gatherLoosePieces();
    // Every piece that is not locked takes touches, or not.
    void togglePuzzlePieces(bool toggle);
    // A new snapshot of the board.
    std::shared_ptr<PuzzleStateVO> currentStateVO() const;
    // The share of occupied sides over all pieces: what the snapshot saves.
    double percentageComplete() const;

    // A repeating one-second clock adding to PuzzleModel.time; starting stops a running one.
    void startPuzzleTimer();
    void stopPuzzleTimer();
    bool timerRunning() const { return _timer != nullptr; }

    // Stops the clock, frees the picture, destroys every piece and disposes every record,
    // last to first, emptying the model's list and lookup. Idempotent.
    void destroy();
    bool isDestroyed() const { return _destroyed; }

    // The drop handler of a piece: the snapping pass and the restack.
    void onPieceDropped(PuzzlePiece& piece);
    // Connects it to the piece's droppedSignal: one connection a piece, however often the
    // piece comes back from the tray.
    void connectDropHandler(PuzzlePiece& piece);

protected:
    std::shared_ptr<void> keepAlive() override { return weak_from_this().lock(); }

private:
    void disconnectDropHandler(const PuzzlePiece& piece);
    // The snapping pass on one piece; a restore makes no consolidation, sound or save.
    void snappingPass(PuzzlePiece& piece, bool restoring);
    void checkComplete();
    void restack(PuzzlePiece& piece);
    void onPictureLoaded(std::shared_ptr<platform::bitmap::Picture> picture);
    void onPreviewLoaded(std::shared_ptr<platform::bitmap::Picture> picture);
    void onLoadFailed(const std::string& what);

    platform::runtime::Scheduler* _scheduler;
    std::shared_ptr<PuzzleModel> _model;
    bool _borderSnapping = true;
    bool _destroyed = false;
    std::unique_ptr<CacheableBitmapLoader> _pictureLoader;
    std::unique_ptr<CacheableBitmapLoader> _previewLoader;
    platform::wiring::ConnectionSet _loaderConnections;
    std::map<const PuzzlePiece*, platform::wiring::ScopedConnection> _dropConnections;
    std::unique_ptr<platform::runtime::Timer> _timer;
};

}  // namespace tarvo::puzzle
