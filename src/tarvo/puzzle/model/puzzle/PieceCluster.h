#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace tarvo::puzzle {

class BoardPiece;
class PuzzleModel;

// A group of joined pieces that moves as one. Always made with std::make_shared: its
// pieces share it, and it lives until it is emptied (absorbed, or the game ends) and its
// pieces let go of it. It knows its pieces by plain pointers; a piece leaves its group
// when it is destroyed.
class PieceCluster : public std::enable_shared_from_this<PieceCluster> {
public:
    // Takes the next id of a counter shared by all groups of the app's life.
    PieceCluster();
    PieceCluster(const PieceCluster&) = delete;
    PieceCluster& operator=(const PieceCluster&) = delete;
    ~PieceCluster();

    int id() const { return _id; }
    // In joining order.
    const std::vector<BoardPiece*>& pieces() const { return _pieces; }
    int length() const { return static_cast<int>(_pieces.size()); }
    bool contains(const BoardPiece* piece) const;

    // Refused for a piece of an id already here and for a piece in the tray.
    bool addPiece(BoardPiece* piece);
    // Adds the other group's pieces in its order, then empties it; the result of the last add.
    bool absorb(PieceCluster& other);
    void moveUpdate(double deltaX, double deltaY);

    bool snappedToBorder() const { return _snappedToBorder; }
    // true: every piece stops taking touches, goes exactly to its final place and is marked
    // locked, then the group is; false changes only the group's mark.
    void setSnappedToBorder(bool value);

    // The consolidation after a snapping pass: marks the sides joined inside the group,
    // snaps the neighbours on the board that fit, locks the group when a piece is locked.
    void linkNeighbours(const PuzzleModel& model);
    // Each piece, in group order, to the top of its layer.
    void toFront();
    // Drops the list and the lookup; the group is empty from then on.
    void destroy();

    // The next id a new group takes (tests).
    static int nextId();

private:
    friend class BoardPiece;
    // A piece going away leaves without the group's rules.
    void forget(const BoardPiece* piece);

    int _id;
    std::vector<BoardPiece*> _pieces;
    std::unordered_map<int, BoardPiece*> _byId;
    bool _snappedToBorder = false;
};

}  // namespace tarvo::puzzle
