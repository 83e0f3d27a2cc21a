#include "tarvo/puzzle/model/puzzle/PieceCluster.h"

#include <algorithm>

#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/puzzle/BoardPiece.h"
#include "tarvo/puzzle/model/vo/PieceVO.h"

namespace tarvo::puzzle {

namespace {
int s_nextId = 0;
}

PieceCluster::PieceCluster() : _id(s_nextId++) {}

PieceCluster::~PieceCluster() = default;

int PieceCluster::nextId() { return s_nextId; }

bool PieceCluster::contains(const BoardPiece* piece) const {
    if (!piece) return false;
    auto it = _byId.find(piece->id());
    return it != _byId.end() && it->second == piece;
}

bool PieceCluster::addPiece(BoardPiece* piece) {
    if (!piece || piece->inTray() || _byId.contains(piece->id())) return false;
    piece->setCluster(shared_from_this());
    _pieces.push_back(piece);
    _byId.emplace(piece->id(), piece);
    return true;
}

bool PieceCluster::absorb(PieceCluster& other) {
    if (&other == this) return false;
    // The other group may lose its last owner while its pieces move here.
    const auto keep = other.shared_from_this();
    const auto pieces = std::move(other._pieces);
    other._pieces.clear();
    other._byId.clear();
    bool result = false;
    for (BoardPiece* piece : pieces) {
        // A piece that cannot join leaves the emptied group all the same.
        if (piece->cluster().get() == &other) piece->setCluster(nullptr);
        result = addPiece(piece);
    }
    return result;
}

void PieceCluster::moveUpdate(double deltaX, double deltaY) {
    for (BoardPiece* piece : _pieces) piece->moveBy(deltaX, deltaY);
}

void PieceCluster::setSnappedToBorder(bool value) {
    if (value) {
        const auto pieces = _pieces;
        for (BoardPiece* piece : pieces) piece->lockAtFinalPlace();
    }
    _snappedToBorder = value;
}

void PieceCluster::linkNeighbours(const PuzzleModel& model) {
    if (_pieces.empty()) return;
    // Absorbed on the way, this group must still finish its own steps.
    const auto keep = shared_from_this();
    struct Link {
        BoardPiece* piece;
        BoardPiece* neighbour;
        PieceNeighbour* side;
    };
    bool lock = false;
    std::vector<Link> links;
    const auto pieces = _pieces;
    for (BoardPiece* piece : pieces) {
        if (piece->snappedToBorder()) lock = true;
        if (piece->solved()) continue;
        for (PieceNeighbour& side : piece->vo().neighbours()) {
            piece->snapBorder(side);
            auto it = _byId.find(side.neighbourId);
            if (it != _byId.end()) {
                side.occupied = true;
            } else if (!side.occupied) {
                BoardPiece* neighbour = model.getPieceById(side.neighbourId);
                if (neighbour && !neighbour->inTray()) links.push_back({piece, neighbour, &side});
            }
        }
    }
    // Pieces act through their current group: groups absorbed on the way passed them on.
    for (const Link& link : links) {
        link.piece->snapTarget(link.neighbour, *link.side);
        link.piece->snapBorder(*link.side);
    }
    if (!lock) return;
    // This group may have been absorbed meanwhile: the lock goes to whichever group holds
    // its pieces now, so that no group keeps locked pieces and moves.
    if (!_pieces.empty()) {
        setSnappedToBorder(true);
    } else if (const auto& now = pieces.front()->cluster()) {
        now->setSnappedToBorder(true);
    }
}

void PieceCluster::toFront() {
    const auto pieces = _pieces;
    for (BoardPiece* piece : pieces) piece->moveToLayerTop();
}

void PieceCluster::destroy() {
    _pieces.clear();
    _byId.clear();
}

void PieceCluster::forget(const BoardPiece* piece) {
    if (!contains(piece)) return;
    _byId.erase(piece->id());
    std::erase(_pieces, piece);
}

}  // namespace tarvo::puzzle
