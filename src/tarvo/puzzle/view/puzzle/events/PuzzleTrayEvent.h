#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/display/Event.h"

namespace tarvo::puzzle {

class PuzzlePiece;

// A piece handed between the board and the tray.
class PuzzleTrayEvent : public platform::display::Event {
public:
    // Sent by the tray, not bubbling: a piece was dropped left of the tray.
    inline static const std::string PIECE_TO_PUZZLE = "pieceToPuzzle";
    // Sent by a board piece, bubbling, while it is dragged past the right edge.
    inline static const std::string PIECE_TO_TRAY = "pieceToTray";

    PuzzleTrayEvent(std::string type, std::shared_ptr<PuzzlePiece> piece, bool bubbles = false, std::any data = {})
        : Event(std::move(type), bubbles, std::move(data)), _piece(std::move(piece)) {}

    const std::shared_ptr<PuzzlePiece>& piece() const { return _piece; }

private:
    std::shared_ptr<PuzzlePiece> _piece;
};

}  // namespace tarvo::puzzle
