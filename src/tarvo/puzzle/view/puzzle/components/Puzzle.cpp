/*
 * Runs a puzzle from loading to teardown over the piece records of the shared PuzzleModel. init()
 * loads the picture, then the preview, and reports success or failure as an event. Pieces that are
 * dropped or restored go through snappingPass(), which joins sides and checks for completion; a
 * drop on the board also restacks the layer. A listener may call destroy() in the middle of a
 * pass, so code that goes on afterwards holds a reference and tests _destroyed again. The
 * container must be set before pieces are added, and the clock is started separately.
 */
#include "tarvo/puzzle/view/puzzle/components/Puzzle.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "platform/runtime/FrameLoop.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/enum/AudioNames.h"
#include "tarvo/puzzle/SoundManager.h"
#include "tarvo/puzzle/model/puzzle/PieceCluster.h"
#include "tarvo/puzzle/model/services/CacheableBitmapLoader.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleEvent.h"

namespace tarvo::puzzle {

using platform::bitmap::Picture;

Puzzle::Puzzle(platform::runtime::Scheduler* scheduler)
    : playSound([](const std::string& name) {
          // snappingPass() plays its sound before it asks for the save, so an exception for an
          // unknown key would cost the player that save.
          try {
              SoundManager::playSound(name);
          } catch (const std::invalid_argument&) {
              trace("Puzzle :: playSound :: no sound " + name);
          }
      }),
      _scheduler(scheduler) {}

// The loader callbacks hold a raw this and must not fire once the object is gone.
Puzzle::~Puzzle() { _loaderConnections.disconnectAll(); }

void Puzzle::init(std::shared_ptr<PuzzleModel> model) {
    _model = std::move(model);
    const auto& game = _model->selectedPuzzleVO;
    const auto item = game ? game->puzzleItemVO : nullptr;
    // A game without a saved state snaps to the border.
    _borderSnapping = game && game->stateVO ? game->stateVO->borderSnapping : true;
    _model->setPassedTime();
    std::string address;
    if (item) address = Assets::getInstance().contentScaleFactor() < 1.5 ? item->puzzle_lores : item->puzzle_hires;
    _pictureLoader = std::make_unique<CacheableBitmapLoader>();
    _loaderConnections += _pictureLoader->signalComplete.addOnce(
        [this](std::shared_ptr<Picture> picture) { onPictureLoaded(std::move(picture)); });
    _loaderConnections += _pictureLoader->signalError.addOnce([this] { onLoadFailed("picture"); });
    // Answers come on a later turn of the main queue, never inside this call.
    _pictureLoader->loadBitmap(address);
}

void Puzzle::onPictureLoaded(std::shared_ptr<Picture> picture) {
    if (_destroyed) return;
    bitmap = std::move(picture);
    trueWidth = bitmap->width;
    trueHeight = bitmap->height;
    // The smaller ratio wins so that both sides fit: 0.9 across and 0.7 down give 0.7.
    niceScale = std::min((AppConstants::APP_WIDTH - 100.0) / trueWidth, (AppConstants::APP_HEIGHT - 100.0) / trueHeight);
    const auto& game = _model->selectedPuzzleVO;
    const std::string address = game && game->puzzleItemVO ? game->puzzleItemVO->preview_hint_hires : "";
    // Requested only once the picture is in, so the arrival of the preview means that both are
    // there and no counter is needed. It has a loader of its own because this runs inside the
    // first loader's signal.
    _previewLoader = std::make_unique<CacheableBitmapLoader>();
    _loaderConnections += _previewLoader->signalComplete.addOnce(
        [this](std::shared_ptr<Picture> preview) { onPreviewLoaded(std::move(preview)); });
    _loaderConnections += _previewLoader->signalError.addOnce([this] { onLoadFailed("preview picture"); });
    _previewLoader->loadBitmap(address);
}

void Puzzle::onPreviewLoaded(std::shared_ptr<Picture> picture) {
    if (_destroyed) return;
    previewBuitmap = std::move(picture);
    PuzzleEvent loaded(PuzzleEvent::PUZZLE_IMAGE_LOADED, bitmap);
    dispatchEvent(loaded);
}

void Puzzle::onLoadFailed(const std::string& what) {
    if (_destroyed) return;
    trace("Puzzle :: init :: the " + what + " could not be loaded");
    // Without this the game screen would wait behind its loading bar for ever.
    PuzzleEvent failed(PuzzleEvent::PUZZLE_IMAGE_FAILED, what);
    dispatchEvent(failed);
}

void Puzzle::connectDropHandler(PuzzlePiece& piece) {
    // The lookup creates an empty entry for a new piece; a piece that is already connected leaves
    // at the next line, so one drop never runs the handler twice.
    auto& connection = _dropConnections[&piece];
    if (connection.connected()) return;
    connection = piece.droppedSignal.add([this](PuzzlePiece& dropped) { onPieceDropped(dropped); });
}

void Puzzle::disconnectDropHandler(const PuzzlePiece& piece) {
    auto it = _dropConnections.find(&piece);
    if (it == _dropConnections.end()) return;
    it->second.disconnect();
    _dropConnections.erase(it);
}

void Puzzle::addPieceFromTray(const std::shared_ptr<PuzzlePiece>& piece) {
    if (_destroyed || !piece || !container) return;
    piece->setScale(1);
    // The stage position is converted before the piece joins the layer, because from then on its x
    // and y are read in the layer's coordinates.
    const auto onLayer = container->globalToLocal({piece->x(), piece->y()});
    piece->setPosition(onLayer.x, onLayer.y);
    container->addChild(piece);
    piece->setInTray(false);
    connectDropHandler(*piece);
    // A listener of the pass may drop the last outside reference to this game.
    auto keep = shared_from_this();
    snappingPass(*piece, false);
}

void Puzzle::onPieceDropped(PuzzlePiece& piece) {
    if (_destroyed) return;
    // A listener of the events below may end the game: both must outlive this call.
    auto keep = shared_from_this();
    auto keepPiece = piece.sharedPiece();
    snappingPass(piece, false);
    if (_destroyed || piece.isDestroyed()) return;
    restack(piece);
}

void Puzzle::snappingPass(PuzzlePiece& piece, bool restoring) {
    // Only an upright piece can snap. A rotated one skips the whole pass, the completion check
    // included.
    if (piece.rotation() != 0 || !_model) return;
    bool snapped = false;
    for (PieceNeighbour& side : piece.vo().neighbours()) {
        BoardPiece* neighbour = _model->getPieceById(side.neighbourId);
        if (neighbour) {
            // The snap call stands left of the "or" so that every side is tried; the other way
            // round, the first success would skip the remaining sides. Neighbours still in the
            // tray or rotated are passed over.
            if (!neighbour->inTray() && neighbour->rotation() == 0) snapped = piece.snapTarget(neighbour, side) || snapped;
        } else if (side.isBorder() && _borderSnapping) {
            snapped = piece.snapBorder(side) || snapped;
        }
    }
    if (!restoring) piece.consolidateNeighbours(*_model);
    // Also runs for a restore, since a saved game may come back whole. Its event can end the game,
    // hence the test of _destroyed before the sound and the save.
    checkComplete();
    if (_destroyed || !snapped || restoring) return;
    playSound(AudioNames::PUZZLE_PIECE_SNAP);
    PuzzleEvent save(PuzzleEvent::SAVE_PUZZLE_STATE);
    dispatchEvent(save);
}

void Puzzle::checkComplete() {
    const auto& records = _model->pieceVOs();
    if (records.empty() || !records.front()->piece) return;
    const auto& group = records.front()->piece->cluster();
    // One record is enough to look at: the puzzle is whole when the first piece's group has as
    // many members as there are records, such as 48 of 48. A first piece without a group means it
    // is not.
    if (!group || group->length() != static_cast<int>(records.size())) return;
    // Stopped before the event so that listeners read a final time.
    stopPuzzleTimer();
    PuzzleEvent complete(PuzzleEvent::PUZZLE_GAME_COMPLETE);
    dispatchEvent(complete);
}

void Puzzle::restack(PuzzlePiece& piece) {
    if (!container || piece.parent() != container.get()) return;
    // From the bottom: pass every piece until a loose one or one of a smaller group that is
    // not locked; the dropped piece or group, in group order, goes to that boundary (right
    // below the piece that stopped the scan), or to the top when none did.
    const int length = piece.length();
    const auto& children = container->children();
    // Take a layer of placeholder, A A A (a group of 3), D, B (loose), E, with the group D E
    // dropped. The scan stops at B, the first shorter one, and the order becomes placeholder, A A
    // A, D, E, B. A dropped piece of length 1 finds nothing shorter and lands on top.
    int stop = -1;
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        auto* other = dynamic_cast<PuzzlePiece*>(children[i].get());
        if (other && !other->snappedToBorder() && other->length() < length) {
            stop = i;
            break;
        }
    }
    std::vector<const platform::display::DisplayObject*> moving;
    if (const auto& group = piece.cluster()) {
        for (BoardPiece* member : group->pieces())
            if (auto* p = PuzzlePiece::of(member); p && p->parent() == container.get()) moving.push_back(p);
    } else {
        moving.push_back(&piece);
    }
    std::unordered_set<const platform::display::DisplayObject*> isMoving(moving.begin(), moving.end());
    std::vector<const platform::display::DisplayObject*> order;
    order.reserve(children.size());
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        // The piece at the stop is shorter than the dropped one and so never among the moving
        // ones; it is added right after them.
        if (i == stop) order.insert(order.end(), moving.begin(), moving.end());
        if (!isMoving.contains(children[i].get())) order.push_back(children[i].get());
    }
    if (stop < 0) order.insert(order.end(), moving.begin(), moving.end());
    container->setChildOrder(order);
}

void Puzzle::restorePiecesFromSavedGame(const std::vector<std::shared_ptr<PuzzlePiece>>& pieces) {
    if (_destroyed || !container) return;
    auto keep = shared_from_this();
    for (const auto& piece : pieces) {
        if (!piece) continue;
        container->addChild(piece);
        connectDropHandler(*piece);
        snappingPass(*piece, true);
        // The pass may have reported a complete puzzle, and a listener may have ended the game.
        if (_destroyed) return;
    }
    // Larger groups lower, single pieces on top.
    std::vector<std::vector<PuzzlePiece*>> groups;
    // A group is met once through each of its members; this list lets it be stacked only once.
    // Grouping waits until all passes are done because they change the group sizes.
    std::vector<const PieceCluster*> seen;
    for (const auto& piece : pieces) {
        if (!piece) continue;
        const auto& group = piece->cluster();
        if (!group) {
            groups.push_back({piece.get()});
        } else if (std::find(seen.begin(), seen.end(), group.get()) == seen.end()) {
            seen.push_back(group.get());
            std::vector<PuzzlePiece*> members;
            for (BoardPiece* member : group->pieces())
                if (auto* p = PuzzlePiece::of(member)) members.push_back(p);
            groups.push_back(std::move(members));
        }
    }
    // Each piece is then moved to the top in turn, so later ones end up higher: sizes 1, 5, 1, 3
    // become 5, 3, 1, 1 from the bottom. The stable sort keeps equal sizes in piece order.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const auto& group : groups)
        for (PuzzlePiece* piece : group) piece->moveToLayerTop();
}

std::vector<std::shared_ptr<PuzzlePiece>> Puzzle::gatherLoosePieces() {
    std::vector<std::shared_ptr<PuzzlePiece>> loose;
    if (!_model) return loose;
    for (const auto& record : _model->pieceVOs()) {
        auto* piece = PuzzlePiece::of(record->piece.get());
        // Grouped, solved and border-locked pieces stay on the board, and pieces already in the
        // tray are not returned a second time.
        if (!piece || piece->cluster() || piece->solved() || piece->inTray() || piece->snappedToBorder()) continue;
        // In the tray a release must not run the board's drop handler; addPieceFromTray() connects
        // it again.
        disconnectDropHandler(*piece);
        piece->setX(static_cast<float>(AppConstants::APP_WIDTH));
        piece->setInTray(true);
        loose.push_back(piece->sharedPiece());
    }
    return loose;
}

void Puzzle::togglePuzzlePieces(bool toggle) {
    if (!_model) return;
    const auto& records = _model->pieceVOs();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        BoardPiece* piece = (*it)->piece.get();
        // Pieces locked to the border keep the touch setting they have, whichever way the rest are
        // switched.
        if (piece && !piece->snappedToBorder()) piece->setTakesTouches(toggle);
    }
}

double Puzzle::percentageComplete() const {
    if (!_model || _model->pieceVOs().empty()) return 0;
    int occupied = 0;
    for (const auto& record : _model->pieceVOs())
        for (const PieceNeighbour& side : record->neighbours()) occupied += side.occupied ? 1 : 0;
    // A fraction from 0 to 1, not a percentage: 12 occupied sides on 6 pieces give 12 / 24 = 0.5.
    // The early return above keeps an empty model from dividing by zero.
    return static_cast<double>(occupied) / (4.0 * _model->pieceVOs().size());
}

std::shared_ptr<PuzzleStateVO> Puzzle::currentStateVO() const {
    auto state = std::make_shared<PuzzleStateVO>();
    if (!_model) return state;
    state->pieces.reserve(_model->pieceVOs().size());
    for (const auto& record : _model->pieceVOs()) {
        PieceStateVO entry;
        entry.id = record->id();
        entry.rotation = record->rotation;
        // Id and rotation come from the record, so a record whose piece is not built still gets an
        // entry, with the default position and tray values.
        if (auto* piece = PuzzlePiece::of(record->piece.get())) {
            entry.x = piece->x();
            entry.y = piece->y();
            entry.inTray = piece->inTray();
            // -1 stands for a piece without a group.
            entry.clusterId = piece->cluster() ? piece->cluster()->id() : -1;
        }
        state->pieces.push_back(entry);
    }
    state->percentageComplete = percentageComplete();
    state->time = std::to_string(_model->time);
    state->difficulty = _model->difficulty;
    state->borderSnapping = _borderSnapping;
    state->facebookFriendVO = _model->facebookFriendVO;
    const auto& game = _model->selectedPuzzleVO;
    // Carried over from the selected game's earlier state, and false when it has none.
    state->isRotation = game && game->stateVO && game->stateVO->isRotation;
    return state;
}

void Puzzle::startPuzzleTimer() {
    stopPuzzleTimer();
    platform::runtime::Scheduler* scheduler = _scheduler;
    if (!scheduler) {
        auto* loop = platform::runtime::FrameLoop::current();
        // Without a given scheduler or a current frame loop no clock runs, and timerRunning()
        // stays false.
        if (!loop) return;
        scheduler = &loop->scheduler();
    }
    _timer = std::make_unique<platform::runtime::Timer>(*scheduler, 1000.0);
    // The callback holds a raw this; the timer belongs to this object and does not outlive it.
    _timer->timer.add([this] {
        if (_model) ++_model->time;
    }).release();
    _timer->start();
}

void Puzzle::stopPuzzleTimer() {
    if (!_timer) return;
    _timer->stop();
    // timerRunning() tests this pointer, so stopping has to clear it as well.
    _timer.reset();
}

void Puzzle::destroy() {
    if (_destroyed) return;
    // Set before anything is torn down, so that handlers reached during the teardown return at
    // once.
    _destroyed = true;
    stopPuzzleTimer();
    _loaderConnections.disconnectAll();
    _pictureLoader.reset();
    _previewLoader.reset();
    bitmap.reset();
    // Cut before the pieces are destroyed, so that no drop reaches a half-cleared board.
    for (auto& [piece, connection] : _dropConnections) connection.disconnect();
    _dropConnections.clear();
    if (!_model) return;
    // A copy, because removePieceVO() changes the model's own list during the loop. It also keeps
    // each record alive until its dispose() call.
    const auto records = _model->pieceVOs();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        const auto& record = *it;
        if (auto* piece = PuzzlePiece::of(record->piece.get())) piece->destroy();
        _model->removePieceVO(record.get());
        record->dispose();
    }
}

}  // namespace tarvo::puzzle
