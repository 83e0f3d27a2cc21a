/*
 * Holds the snapping geometry of one piece and the steps that turn a near fit into an exact one. A
 * side test compares snap points, marks the side occupied, then shifts the piece or its whole
 * group by the remaining offset and merges the groups. A border test does the same against the
 * solved position and locks what it moved. Both work on unturned pieces only, and both read cell
 * sizes and grid place from the record, which must still be attached.
 */
#include "tarvo/puzzle/model/puzzle/BoardPiece.h"

#include <cassert>
#include <cmath>
#include <numbers>

#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/puzzle/PieceCluster.h"
#include "tarvo/puzzle/model/vo/PieceVO.h"

namespace tarvo::puzzle {

namespace {

// The image size: the texture's, or cell plus padding for a record without one.
double imageWidth(const PieceVO& vo) {
    return vo.texture ? vo.texture->width() : vo.pieceWidth + 2.0 * vo.padding;
}
double imageHeight(const PieceVO& vo) {
    return vo.texture ? vo.texture->height() : vo.pieceHeight + 2.0 * vo.padding;
}

}  // namespace

// The snap sizes are computed once here. A cell 80 wide with padding 10 and no texture gives an
// image width of 100, so the snap points lie 30 from the centre and the window is 20.
BoardPiece::BoardPiece(PieceVO& vo)
    : _vo(&vo),
      _id(vo.id()),
      _snapX(kSnapDistance * imageWidth(vo)),
      _snapY(kSnapDistance * imageHeight(vo)),
      _windowX(kSnapWindow * imageWidth(vo)),
      _windowY(kSnapWindow * imageHeight(vo)),
      _rotation(vo.rotation) {}

BoardPiece::~BoardPiece() { leaveCluster(); }

PieceVO& BoardPiece::vo() const {
    assert(_vo && "the piece's record was disposed");
    return *_vo;
}

// Once detached, solved and isBorder answer false and setRotation updates only the piece and its
// display.
void BoardPiece::detachRecord(const PieceVO* vo) {
    if (_vo == vo) _vo = nullptr;
}

int BoardPiece::length() const { return _cluster ? _cluster->length() : 1; }

void BoardPiece::setInTray(bool value) {
    _inTray = value;
    setBoardTouchHandling(!value);
}

// fmod keeps the sign and stays within one turn, so a single correction is enough: 3 pi/2 becomes
// -pi/2. Infinite or NaN angles give 0.
double BoardPiece::rotationRule(double angle, bool canRotate) {
    constexpr double pi = std::numbers::pi;
    if (!canRotate || !std::isfinite(angle)) return 0;
    double r = std::fmod(angle, 2 * pi);
    if (r == 0) return 0;
    if (r > pi) r -= 2 * pi;
    else if (r < -pi) r += 2 * pi;
    return r;
}

// While canRotate is false this writes 0 into the record too, so set canRotate before passing a
// real angle.
void BoardPiece::setRotation(double angle) {
    _rotation = rotationRule(angle, canRotate);
    if (_vo) _vo->rotation = _rotation;
    showRotation(_rotation);
}

bool BoardPiece::solved() const {
    if (!_vo) return false;
    for (const auto& side : _vo->neighbours())
        if (!side.occupied) return false;
    return true;
}

bool BoardPiece::isBorder() const {
    if (!_vo) return false;
    for (const auto& side : _vo->neighbours())
        if (side.isBorder()) return true;
    return false;
}

// With a puzzle 400 wide and cells 100 wide, gridX 0 gives x -150 and gridX 300 gives 150.
BoardPoint BoardPiece::finalPlace() const {
    const PieceVO& r = vo();
    return {r.gridX() - (r.puzzleWidth - r.pieceWidth) / 2, r.gridY() - (r.puzzleHeight - r.pieceHeight) / 2};
}

// Facing points are compared, so with images 100 wide a left side fits while the centres are 40 to
// 80 apart.
bool BoardPiece::snapTarget(BoardPiece* target, PieceNeighbour& neighbour) {
    if (!target || _rotation != 0 || target->rotation() != 0 || neighbour.occupied) return false;
    BoardPoint theirs, mine;
    switch (neighbour.type) {
        case PieceNeighbour::NEIGHBOUR_LEFT: theirs = target->rightPoint(), mine = leftPoint(); break;
        case PieceNeighbour::NEIGHBOUR_TOP: theirs = target->bottomPoint(), mine = topPoint(); break;
        case PieceNeighbour::NEIGHBOUR_RIGHT: theirs = target->leftPoint(), mine = rightPoint(); break;
        case PieceNeighbour::NEIGHBOUR_BOTTOM: theirs = target->topPoint(), mine = bottomPoint(); break;
        default: return false;
    }
    // A distance equal to the window still fits.
    if (std::abs(theirs.x - mine.x) > _windowX || std::abs(theirs.y - mine.y) > _windowY) return false;
    // The mark stays whatever the join answers.
    neighbour.occupied = true;
    return snapToTarget(target, neighbour.type);
}

bool BoardPiece::snapToTarget(BoardPiece* target, int neighbourType) {
    if (!target || _rotation != 0) return false;
    const PieceVO& r = vo();
    // For a left neighbour at x 100, own x 190 and cell width 80, dx is -90 + 80 = -10, which puts
    // this piece at 180.
    double dx = target->boardX() - boardX();
    double dy = target->boardY() - boardY();
    if (neighbourType == PieceNeighbour::NEIGHBOUR_LEFT) dx += r.pieceWidth;
    if (neighbourType == PieceNeighbour::NEIGHBOUR_RIGHT) dx -= r.pieceWidth;
    if (neighbourType == PieceNeighbour::NEIGHBOUR_TOP) dy += r.pieceHeight;
    if (neighbourType == PieceNeighbour::NEIGHBOUR_BOTTOM) dy -= r.pieceHeight;

    bool joined;
    // Held here: an absorbed group loses its last owners while it is being emptied.
    const std::shared_ptr<PieceCluster> mine = _cluster;
    const std::shared_ptr<PieceCluster> theirs = target->cluster();
    if (mine) {
        // A group locked to the border stays put; only a free one is shifted.
        if (!mine->snappedToBorder()) mine->moveUpdate(dx, dy);
        if (theirs && theirs != mine) {
            // The bigger group absorbs the other; on a tie the target's group stays.
            joined = mine->length() > theirs->length() ? mine->absorb(*theirs) : theirs->absorb(*mine);
        } else {
            // Also reached when both pieces already share one group.
            joined = mine->addPiece(target);
        }
    } else {
        moveBy(dx, dy);
        if (theirs) {
            joined = theirs->addPiece(this);
        } else {
            auto group = std::make_shared<PieceCluster>();
            // Two separate calls, so the target is added even if the first answers false.
            const bool first = group->addPiece(this);
            const bool second = group->addPiece(target);
            joined = first && second;
        }
    }
    moveToLayerIndex(0);
    return joined;
}

bool BoardPiece::snapBorder(PieceNeighbour& neighbour) {
    if (_rotation != 0 || !canSnapBorder || !neighbour.isBorder()) return false;
    const BoardPoint place = finalPlace();
    const double dx = place.x - boardX(), dy = place.y - boardY();
    if (std::abs(dx) > _windowX || std::abs(dy) > _windowY) return false;
    neighbour.occupied = true;
    if (const std::shared_ptr<PieceCluster> group = _cluster) {
        // A locked group that has placed this piece already lies where the lock puts it.
        if (!group->snappedToBorder() || !_snappedToBorder) {
            group->moveUpdate(dx, dy);
            group->setSnappedToBorder(true);
        }
    } else {
        setBoardPosition(place.x, place.y);
    }
    // Set after the group branch, whose test needs the earlier value.
    _snappedToBorder = true;
    setBoardTouchHandling(false);
    setTakesTouches(false);
    moveToLayerIndex(0);
    return true;
}

void BoardPiece::lockAtFinalPlace() {
    setTakesTouches(false);
    const BoardPoint place = finalPlace();
    setBoardPosition(place.x, place.y);
    _snappedToBorder = true;
}

void BoardPiece::consolidateNeighbours(const PuzzleModel& model) {
    if (const std::shared_ptr<PieceCluster> group = _cluster) group->linkNeighbours(model);
}

void BoardPiece::setIndex(int index) {
    if (const std::shared_ptr<PieceCluster> group = _cluster) {
        // Each takes the index in turn, pushing the ones placed before it up.
        const auto pieces = group->pieces();
        for (BoardPiece* p : pieces) p->moveToLayerIndex(index);
    } else {
        moveToLayerIndex(index);
    }
}

// Moving the pointer out clears _cluster before forget runs and keeps the group alive until it
// returns; a repeated call does nothing.
void BoardPiece::leaveCluster() {
    if (auto group = std::move(_cluster)) group->forget(this);
}

}  // namespace tarvo::puzzle
