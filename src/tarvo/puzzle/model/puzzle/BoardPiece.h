#pragma once

#include <memory>

#include "tarvo/puzzle/model/vo/BoardPoint.h"
#include "tarvo/puzzle/model/vo/PieceNeighbour.h"

namespace tarvo::puzzle {

class PieceCluster;
class PieceVO;
class PuzzleModel;

// The board's model of one piece: where its centre lies in board coordinates, how it is
// turned, its group, and the geometry of snapping (snap points and windows, the side test
// against a neighbour, the test against its final place, the exact moves that join and
// lock). The display piece (PuzzlePiece) derives from it and supplies the position, the
// stacking and the touches; everything here runs without a display.
class BoardPiece {
public:
    // The snap points lie 0.3 of the image's size from the centre; two points within 0.2
    // of it on each axis fit.
    static constexpr double kSnapDistance = 0.3;
    static constexpr double kSnapWindow = 0.2;

    // Snap distances and windows come from the record's image size (at scale 1, upright).
    explicit BoardPiece(PieceVO& vo);
    virtual ~BoardPiece();
    BoardPiece(const BoardPiece&) = delete;
    BoardPiece& operator=(const BoardPiece&) = delete;

    // The record; only valid while it lives (the board disposes pieces before records).
    PieceVO& vo() const;
    bool hasRecord() const { return _vo != nullptr; }
    int id() const { return _id; }

    const std::shared_ptr<PieceCluster>& cluster() const { return _cluster; }
    // 1 without a group, else the group's size.
    int length() const;

    bool canSnapBorder = false;
    bool canRotate = false;
    // Kept by the tray: the piece's index in its list.
    int trayIndex = 0;

    // Locked at its final place.
    bool snappedToBorder() const { return _snappedToBorder; }
    bool inTray() const { return _inTray; }
    // false turns the board touch handling on (once), true turns it off.
    void setInTray(bool value);
    // The same for a restored game's pieces.
    void setInTraySavedGame(bool value) { setInTray(value); }

    // The record's rotation, which the piece shows.
    double rotation() const { return _rotation; }
    // A multiple of 2 pi, or any angle while rotation is off, becomes 0; any other angle is
    // brought into -pi..pi (pi stays pi). The record and the display follow.
    void setRotation(double angle);
    static double rotationRule(double angle, bool canRotate);

    // All four sides occupied.
    bool solved() const;
    bool checkSolved() const { return solved(); }
    // At least one border side.
    bool isBorder() const;

    // Board position of the centre.
    virtual double boardX() const = 0;
    virtual double boardY() const = 0;
    virtual void setBoardPosition(double x, double y) = 0;
    void moveBy(double dx, double dy) { setBoardPosition(boardX() + dx, boardY() + dy); }

    // The solved position: the centre of the piece's cell, the picture centred on the origin.
    BoardPoint finalPlace() const;
    // Snap points, relative to the board: centre -+ 0.3 of the image width or height.
    BoardPoint leftPoint() const { return {boardX() - _snapX, boardY()}; }
    BoardPoint topPoint() const { return {boardX(), boardY() - _snapY}; }
    BoardPoint rightPoint() const { return {boardX() + _snapX, boardY()}; }
    BoardPoint bottomPoint() const { return {boardX(), boardY() + _snapY}; }
    double windowX() const { return _windowX; }
    double windowY() const { return _windowY; }

    // Tests one side against the piece on that side and joins them. Refused when either is
    // turned, the side is occupied or there is no target, or the points lie outside the
    // window; otherwise the side is marked and the result is that of snapToTarget.
    bool snapTarget(BoardPiece* target, PieceNeighbour& neighbour);
    // Tests a border side against the final place and locks the piece (with its group).
    bool snapBorder(PieceNeighbour& neighbour);
    // Moves this piece (or its group) to the exact fit beside the target and merges groups;
    // true when a piece joined a group.
    bool snapToTarget(BoardPiece* target, int neighbourType);
    // Has the group, if any, snap further neighbours and lock.
    void consolidateNeighbours(const PuzzleModel& model);

    // Stacking position in the layer: the piece, or each piece of its group in turn.
    void setIndex(int index);

    // What a locking group does to each piece: no more touches, exactly at its final
    // place, marked locked.
    void lockAtFinalPlace();

    // Stacking and touches, supplied by the display piece.
    virtual void moveToLayerIndex(int index) = 0;
    virtual void moveToLayerTop() = 0;
    virtual void setTakesTouches(bool value) = 0;

protected:
    // The display shows the angle the rule gave.
    virtual void showRotation(double angle) = 0;
    virtual void setBoardTouchHandling(bool on) = 0;
    // Leaves the group (the piece is going away) without the group's own rules.
    void leaveCluster();

private:
    friend class PieceCluster;
    friend class PieceVO;

    void setCluster(std::shared_ptr<PieceCluster> cluster) { _cluster = std::move(cluster); }
    void detachRecord(const PieceVO* vo);

    PieceVO* _vo;
    int _id;
    double _snapX, _snapY, _windowX, _windowY;
    std::shared_ptr<PieceCluster> _cluster;
    bool _snappedToBorder = false;
    double _rotation = 0;
    bool _inTray = true;
};

}  // namespace tarvo::puzzle
