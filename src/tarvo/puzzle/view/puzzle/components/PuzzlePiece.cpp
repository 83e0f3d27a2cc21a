/*
 * Ties one record to what the player sees and touches. The constructor takes the size from the
 * texture or the record and puts the pivot in the middle, so x and y mean the piece's centre
 * everywhere below. handleTouch() carries the piece, or its whole cluster when it has one, along
 * with the finger's movement measured in the layer, and a release becomes either a quarter turn or
 * a drop. After destroy() the piece can no longer be hit, nor its touch handling turned on again.
 */
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/model/puzzle/PieceCluster.h"
#include "tarvo/puzzle/model/vo/PieceVO.h"
#include "tarvo/puzzle/view/puzzle/components/PieceImageTexture.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleTrayEvent.h"

namespace tarvo::puzzle {

using platform::display::DisplayObject;
using platform::display::Point;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
std::shared_ptr<platform::display::Texture> drawable(const PieceVO& vo) {
    // No texture, or one of another kind, gives null: the piece then has a size but no image to
    // draw.
    auto* image = dynamic_cast<PieceImageTexture*>(vo.texture.get());
    return image ? image->texture() : nullptr;
}
}  // namespace

PuzzlePiece::PuzzlePiece(PieceVO& vo) : Image(drawable(vo)), BoardPiece(vo), _texture(vo.texture) {
    // The model's size wins over a texture's: records without a drawable still have one.
    const float w = _texture ? _texture->width() : static_cast<float>(vo.pieceWidth + 2.0 * vo.padding);
    const float h = _texture ? _texture->height() : static_cast<float>(vo.pieceHeight + 2.0 * vo.padding);
    setSize(w, h);
    // Without a texture, a cell 100 wide with padding 20 gives a width of 140 and a pivot at 70.
    setPivotX(w / 2);
    setPivotY(h / 2);
    setName(std::to_string(id()));
}

PuzzlePiece::~PuzzlePiece() { _touchConnection.disconnect(); }

void PuzzlePiece::setBoardPosition(double x, double y) { setPosition(static_cast<float>(x), static_cast<float>(y)); }

void PuzzlePiece::moveToLayerIndex(int index) {
    // Out-of-range indexes are pinned: among 8 children, 20 becomes 7 and -1 becomes 0. Without a
    // parent nothing happens.
    if (auto* layer = parent()) layer->setChildIndex(this, std::clamp(index, 0, layer->numChildren() - 1));
}

void PuzzlePiece::moveToLayerTop() {
    if (auto* layer = parent()) layer->setChildIndex(this, layer->numChildren() - 1);
}

// The qualifier matters: a plain setRotation here is BoardPiece's, through the using declaration,
// and would not reach the display object's own.
void PuzzlePiece::showRotation(double angle) { Image::setRotation(static_cast<float>(angle)); }

void PuzzlePiece::setBoardTouchHandling(bool on) {
    if (!on) {
        _touchConnection.disconnect();
    } else if (!_touchConnection.connected() && !_destroyed) {
        _touchConnection =
            addEventListener(TouchEvent::TOUCH, [this](platform::display::Event& e) { handleTouch(static_cast<TouchEvent&>(e)); });
    }
}

DisplayObject* PuzzlePiece::hitTest(Point local) {
    if (!visible() || !touchable() || !_texture || _destroyed) return nullptr;
    if (!localBounds().contains(local)) return nullptr;
    // Null over the uncovered margin lets a touch there reach a piece that lies underneath.
    return _texture->covers(local.x, local.y) ? this : nullptr;
}

void PuzzlePiece::handleTouch(TouchEvent& event) {
    // A second finger means a pinch of the board: the piece lets go until the game screen
    // makes it touchable again.
    if (event.touches().size() > 1) {
        setTouchable(false);
        return;
    }
    auto* layer = parent();
    if (!layer) return;
    if (auto* touch = event.getTouch(this, TouchPhase::BEGAN)) {
        // Timestamps are in seconds and TAP_MS in milliseconds.
        _touchStartMs = touch->timestamp() * 1000;
        const Point onPiece = touch->getLocation(this);
        localTouchOffset = {onPiece.x - pivotX(), onPiece.y - pivotY()};
        if (snappedToBorder()) return;
        const Point step = touch->getMovement(layer);
        if (const auto group = cluster()) {
            group->moveUpdate(step.x, step.y);
            group->toFront();
        } else {
            moveToLayerTop();
            moveBy(step.x, step.y);
        }
    } else if (auto* touch = event.getTouch(this, TouchPhase::MOVED)) {
        if (snappedToBorder()) return;
        const Point step = touch->getMovement(layer);
        if (const auto group = cluster()) {
            group->moveUpdate(step.x, step.y);
            // A cluster leaves before the tray check, so only a piece on its own is offered.
            return;
        }
        moveBy(step.x, step.y);
        // Every move past the line offers the piece again; the tray takes it at the first.
        if (layer->localToGlobal({x(), y()}).x > AppConstants::APP_WIDTH - TRAY_EDGE) {
            PuzzleTrayEvent toTray(PuzzleTrayEvent::PIECE_TO_TRAY, sharedPiece(), true);
            dispatchEvent(toTray);
        }
    } else if (auto* touch = event.getTouch(this, TouchPhase::ENDED)) {
        // A first tap released after 120 ms turns a lone piece, and at 150 ms it counts as a drop.
        // Clusters and the second release of a double tap are drops as well.
        if (!cluster() && touch->tapCount() == 1 && touch->timestamp() * 1000 - _touchStartMs < TAP_MS) {
            setRotation(rotation() + std::numbers::pi / 2);
            return;
        }
        droppedSignal.dispatch(*this);
    }
}

void PuzzlePiece::destroy() {
    if (_destroyed) return;
    // Set before the cluster is taken apart, so that a call coming back into destroy() from there
    // returns at once.
    _destroyed = true;
    if (const auto group = cluster()) group->destroy();
    setBoardTouchHandling(false);
    droppedSignal.removeAll();
    removeFromParent();
    dispose();
}

}  // namespace tarvo::puzzle
