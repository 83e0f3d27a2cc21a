#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap/Picture.h"
#include "platform/bitmap/VectorSprite.h"
#include "platform/display/Sprite.h"
#include "platform/wiring/ScopedConnection.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/puzzle/PieceCutter.h"
#include "tarvo/puzzle/model/puzzle/PieceWorkers.h"
#include "tarvo/puzzle/view/puzzle/components/PieceTexturePages.h"

namespace tarvo::puzzle {

class PieceImageTexture;
class PuzzlePiece;

// Cuts the picture of a game into its pieces, over frames: it works on the frame events
// it hears while on the display list, at most ITEMS_PER_FRAME items a frame in each of
// three passes (measure the outlines, cut the piece images, make the pieces), a pass that
// ends starting the next in the same frame; then, once every piece image is on the GPU,
// it hands the records to the model, puts back a saved game's placement and reports
// "buildComplete". Its PuzzleEvents, in order:
// "buildInit" (label), "buildProgress" before every item (fraction done, below 1),
// "buildStepComplete" at the start of passes 2 and 3 (label), "restoreSavedGame" (the
// saved game's board pieces, when there are any), "buildComplete". Used for one build.
class PuzzleBuilder : public platform::display::Sprite {
public:
    static constexpr int ITEMS_PER_FRAME = 10;
    // The data of "restoreSavedGame".
    using Pieces = std::vector<std::shared_ptr<PuzzlePiece>>;
    // A fresh mask set of that name; throws std::runtime_error when there is none.
    using MaskSource = std::function<std::shared_ptr<platform::bitmap::VectorSprite>(const std::string& name)>;

    enum class State { Idle, Measuring, Cutting, Creating, Done, Cancelled };

    // The mask set of a piece-count text; any text outside the table gives the 2 x 2 set.
    static std::string maskSetName(const std::string& difficulty);
    // The packaged set: assets/masks/<name>.pvec in the application directory, read once.
    static std::shared_ptr<platform::bitmap::VectorSprite> packagedMaskSet(const std::string& name);

    explicit PuzzleBuilder(MaskSource masks = packagedMaskSet);
    ~PuzzleBuilder() override;

    // `model` carries difficulty, the selected game with its state record and the three
    // progress texts; the picture is shared, never changed, and kept only while the build
    // runs. Starts the work ("buildInit") and returns.
    void build(std::shared_ptr<PuzzleModel> model, std::shared_ptr<const platform::bitmap::Picture> puzzleBmp);
    State state() const { return _state; }
    // The measured set of the running or finished build.
    const PieceLayout& layout() const { return _layout; }

    // Stops a build that has not completed and frees what it made (leaving the game
    // mid-build). Idempotent; dispose() does it.
    void cancel();
    void dispose() override;

private:
    void onFrame();
    void startPass(State pass);
    void measureItem(std::size_t i);
    void cutItem(std::size_t i);
    void createItem(std::size_t i);
    // Writes the bitmaps that are cut, in piece order, for a short while of the frame (at
    // least one) in real time, all of pass 2 so far otherwise; true when every piece of
    // pass 2 so far is on the GPU.
    bool upload();
    void finish();
    void restoreSavedGame();
    void progress(std::size_t i);
    double quarterTurn() const;
    void freeWork();

    MaskSource _masks;
    State _state = State::Idle;
    std::shared_ptr<PuzzleModel> _model;
    std::shared_ptr<platform::bitmap::VectorSprite> _set;
    PieceLayout _layout;
    // From build() on, the workers cut ahead of pass 2, which takes their bitmaps in turn.
    std::unique_ptr<PieceWorkers> _workers;
    std::unique_ptr<PieceTexturePages> _pages;
    // Pass 2 gives each record its texture at once and the pixels follow as they are cut,
    // so that no frame waits for the workers: the build completes once all are written.
    std::vector<std::shared_ptr<PieceImageTexture>> _images;
    std::size_t _uploaded = 0;
    // The image being written, and how many of its rows are in.
    std::optional<PieceBitmap> _writing;
    int _rowsWritten = 0;
    static constexpr std::size_t kStripBytes = 512u << 10;
    PuzzleModel::PieceVOs _records;
    std::size_t _next = 0;
    platform::wiring::ScopedConnection _frame;
    std::chrono::steady_clock::time_point _started;
};

}  // namespace tarvo::puzzle
