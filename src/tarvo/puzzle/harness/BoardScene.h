#pragma once

#include <memory>
#include <string>

#include "platform/bitmap/Picture.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ConnectionSet.h"

namespace tarvo::puzzle {
class Puzzle;
class PuzzleBackground;
class PuzzleDragLayer;
class PuzzleModel;
class PuzzleTray;
class Vignettes;
}  // namespace tarvo::puzzle

namespace tarvo::puzzle::harness {

// A built board for play scripts and benchmarks, until the game screen puts one together:
// the layers of the game screen (the canvas with the wood and the mat, the corner shading,
// the piece layer with its placeholder, the tray) over a picture cut into columns x rows
// rectangular pieces, all on one shared texture, wired as the game screen wires them
// (pieces handed between board and tray, the two-finger guard). Made, it plays as when
// the cutting ends: the tray slides in and the board zooms to half its fit scale.
class BoardScene : public platform::display::Sprite {
public:
    struct Options {
        int columns = 9;
        int rows = 6;
        // A JPEG or PNG file; empty paints a picture of 1024 x 768.
        std::string picturePath;
        // This many pieces, in piece order, lie scattered over the board at the start.
        int onBoard = 0;
        // A piece-count text: the pieces are cut by the game's cutter from that mask set
        // (columns and rows are then ignored).
        std::string cut;
    };

    // Null with `error` when the picture can't be read.
    static std::shared_ptr<BoardScene> create(const Options& options, std::string& error);
    ~BoardScene() override;

    const std::shared_ptr<PuzzleModel>& model() const { return _model; }
    const std::shared_ptr<Puzzle>& puzzle() const { return _puzzle; }
    const std::shared_ptr<PuzzleDragLayer>& canvas() const { return _canvas; }
    const std::shared_ptr<PuzzleBackground>& background() const { return _background; }
    const std::shared_ptr<platform::display::Sprite>& pieceLayer() const { return _layer; }
    const std::shared_ptr<PuzzleTray>& tray() const { return _tray; }
    double niceScale() const { return _niceScale; }

    void dispose() override;

private:
    BoardScene() = default;
    static std::shared_ptr<PuzzleModel> boardModel(const std::string& difficulty);
    // Cut by the game's cutter.
    static std::shared_ptr<BoardScene> create(const Options& options, platform::bitmap::Picture picture);
    static std::shared_ptr<BoardScene> assemble(const Options& options, platform::bitmap::Picture picture,
                                                std::shared_ptr<PuzzleModel> model);

    std::shared_ptr<PuzzleModel> _model;
    std::shared_ptr<Puzzle> _puzzle;
    std::shared_ptr<PuzzleDragLayer> _canvas;
    std::shared_ptr<PuzzleBackground> _background;
    std::shared_ptr<Vignettes> _vignettes;
    std::shared_ptr<platform::display::Sprite> _layer;
    std::shared_ptr<PuzzleTray> _tray;
    double _niceScale = 1;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle::harness
