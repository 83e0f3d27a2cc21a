#pragma once

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/puzzle/BoardPiece.h"
#include "tarvo/puzzle/model/puzzle/PieceCluster.h"
#include "tarvo/puzzle/model/vo/PieceTexture.h"
#include "tarvo/puzzle/model/vo/PieceVO.h"

namespace tarvo::puzzle::test {

// A plain piece image: the cell inside the padding is the piece's own.
class FakePieceTexture : public PieceTexture {
public:
    FakePieceTexture(float width, float height, float padding) : _w(width), _h(height), _padding(padding) {}
    float width() const override { return _w; }
    float height() const override { return _h; }
    bool covers(float x, float y) const override {
        return x >= _padding && y >= _padding && x < _w - _padding && y < _h - _padding;
    }
    void dispose() override { ++disposals; }
    int disposals = 0;

private:
    float _w, _h, _padding;
};

// A board piece without a display: its centre in doubles, its stacking in a shared list.
class FakeBoardPiece : public BoardPiece {
public:
    FakeBoardPiece(PieceVO& vo, std::vector<FakeBoardPiece*>& layer) : BoardPiece(vo), _layer(layer) {}
    ~FakeBoardPiece() override { std::erase(_layer, this); }

    double boardX() const override { return x; }
    double boardY() const override { return y; }
    void setBoardPosition(double nx, double ny) override {
        x = nx;
        y = ny;
    }
    void moveToLayerIndex(int index) override {
        std::erase(_layer, this);
        _layer.insert(_layer.begin() + std::min<std::size_t>(index, _layer.size()), this);
    }
    void moveToLayerTop() override {
        std::erase(_layer, this);
        _layer.push_back(this);
    }
    void setTakesTouches(bool value) override { takesTouches = value; }

    double x = 0, y = 0, shownRotation = 0;
    bool takesTouches = true, boardTouchHandling = false;

protected:
    void showRotation(double angle) override { shownRotation = angle; }
    void setBoardTouchHandling(bool on) override { boardTouchHandling = on; }

private:
    std::vector<FakeBoardPiece*>& _layer;
};

// A grid of records and model pieces built in code: cells of 100 x 80 picture pixels with
// a padding of 20, so every image is 140 x 120. With a seed the records' order (the piece
// order) is shuffled, as a mask set's child order may be: ids and positions in the list differ.
struct BoardFixture {
    static constexpr double kCellW = 100, kCellH = 80, kPadding = 20;
    static constexpr double kImageW = kCellW + 2 * kPadding, kImageH = kCellH + 2 * kPadding;

    BoardFixture(int columns, int rows, unsigned shuffleSeed = 0) : columns(columns), rows(rows) {
        std::vector<int> order(columns * rows);
        std::iota(order.begin(), order.end(), 0);
        if (shuffleSeed) std::shuffle(order.begin(), order.end(), std::mt19937(shuffleSeed));
        PuzzleModel::PieceVOs records;
        for (int cell : order) {
            auto vo = std::make_shared<PieceVO>();
            vo->rowId = cell / columns;
            vo->columnId = cell % columns;
            vo->totalRow = rows - 1;
            vo->totalColumn = columns - 1;
            vo->pieceWidth = kCellW;
            vo->pieceHeight = kCellH;
            vo->puzzleWidth = kCellW * columns;
            vo->puzzleHeight = kCellH * rows;
            vo->padding = static_cast<int>(kPadding);
            vo->texture = std::make_shared<FakePieceTexture>(kImageW, kImageH, kPadding);
            auto piece = std::make_shared<FakeBoardPiece>(*vo, layer);
            piece->canSnapBorder = true;
            piece->canRotate = true;
            vo->piece = piece;
            records.push_back(vo);
        }
        model.setPieceVOs(std::move(records));
    }

    FakeBoardPiece& piece(int id) { return static_cast<FakeBoardPiece&>(*model.getPieceById(id)); }
    PieceNeighbour& side(int id, int type) { return piece(id).vo().neighbours()[type]; }

    // On the board at a point, on top of the layer.
    FakeBoardPiece& place(int id, double x, double y) {
        FakeBoardPiece& p = piece(id);
        p.setInTray(false);
        p.setBoardPosition(x, y);
        p.moveToLayerTop();
        return p;
    }
    // On the board, shifted from its final place.
    FakeBoardPiece& placeNearFinal(int id, double dx = 0, double dy = 0) {
        const BoardPoint f = piece(id).finalPlace();
        return place(id, f.x + dx, f.y + dy);
    }

    int columns, rows;
    std::vector<FakeBoardPiece*> layer;
    PuzzleModel model;
};

}  // namespace tarvo::puzzle::test
