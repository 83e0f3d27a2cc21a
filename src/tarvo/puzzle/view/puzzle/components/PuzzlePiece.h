#pragma once

#include <limits>
#include <memory>

#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "platform/wiring/ScopedConnection.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/puzzle/BoardPiece.h"
#include "tarvo/puzzle/model/vo/BoardPoint.h"

namespace tarvo::puzzle {

class PieceTexture;

// One piece image on the display list, made from its record (the record then takes it:
// `vo.piece = piece`). Its pivot is the centre of its image, its name its id. On the board
// it follows the finger, turns a quarter on a quick tap, offers itself to the tray past the
// right edge and reports every other release on droppedSignal; the geometry of snapping
// is its model's (BoardPiece). The finger picks it only where its own shape is (the
// texture's coverage), not anywhere in its padded rectangle.
class PuzzlePiece : public platform::display::Image, public BoardPiece {
public:
    // A release quicker than this is a tap.
    static constexpr double TAP_MS = 150;
    // A piece alone whose centre lies right of APP_WIDTH less this offers itself to the tray.
    static constexpr float TRAY_EDGE = 100;

    explicit PuzzlePiece(PieceVO& vo);
    ~PuzzlePiece() override;

    // The record's rotation and the rotation rule (not the display list's own setter).
    using BoardPiece::rotation;
    using BoardPiece::setRotation;

    // A release on the board that is not a tap turn.
    platform::wiring::Signal<PuzzlePiece&> droppedSignal;
    // Where the last touch on the board began, from the centre, in the piece's own units.
    BoardPoint localTouchOffset;

    // Empties the group, turns touch handling off, leaves the parent and is disposed. Idempotent.
    void destroy();
    bool isDestroyed() const { return _destroyed; }
    bool hasBoardTouchHandling() const { return _touchConnection.connected(); }

    // The display piece of a record's model piece (every board piece of the game is one).
    static PuzzlePiece* of(BoardPiece* piece) { return dynamic_cast<PuzzlePiece*>(piece); }
    std::shared_ptr<PuzzlePiece> sharedPiece() {
        return std::static_pointer_cast<PuzzlePiece>(shared_from_this());
    }

    double boardX() const override { return x(); }
    double boardY() const override { return y(); }
    void setBoardPosition(double x, double y) override;
    void moveToLayerIndex(int index) override;
    void moveToLayerTop() override;
    void setTakesTouches(bool value) override { setTouchable(value); }

    platform::display::DisplayObject* hitTest(platform::display::Point local) override;

protected:
    void showRotation(double angle) override;
    void setBoardTouchHandling(bool on) override;

private:
    void handleTouch(platform::display::TouchEvent& event);

    std::shared_ptr<PieceTexture> _texture;
    platform::wiring::ScopedConnection _touchConnection;
    double _touchStartMs = -std::numeric_limits<double>::infinity();
    bool _destroyed = false;
};

}  // namespace tarvo::puzzle
