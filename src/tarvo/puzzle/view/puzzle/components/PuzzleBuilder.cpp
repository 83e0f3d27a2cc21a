/*
 * Turns a picture and a mask set into puzzle pieces, a few per frame, while workers cut the
 * bitmaps ahead of it. build() sets everything up and onFrame() drives the passes, which all index
 * the same cells through _next, so record i, image i and cell i are one piece. upload() follows
 * with a counter of its own, _uploaded, and the build finishes only when both counters have
 * reached the end. Listeners run inside the dispatch and may cancel in mid-frame; _state is how
 * the rest of the frame learns of it.
 */
#include "tarvo/puzzle/view/puzzle/components/PuzzleBuilder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>

#include "platform/display/Event.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/FrameLoop.h"
#include "tarvo/puzzle/model/puzzle/PieceRestoreUtil.h"
#include "tarvo/puzzle/model/vo/PieceAlphaMask.h"
#include "tarvo/puzzle/utils/RandomSource.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/puzzle/components/PieceImageTexture.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleEvent.h"

namespace tarvo::puzzle {

using platform::display::Event;

std::string PuzzleBuilder::maskSetName(const std::string& difficulty) {
    static const std::map<std::string, std::string> kSets = {
        {"4", "NewPuzzleMask02x02"},   {"15", "NewPuzzleMask05x03"},  {"24", "NewPuzzleMask06x04"},
        {"40", "NewPuzzleMask08x05"},  {"54", "NewPuzzleMask09x06"},  {"70", "NewPuzzleMask10x07"},
        {"96", "NewPuzzleMask12x08"},  {"150", "NewPuzzleMask15x10"}, {"240", "NewPuzzleMask20x12"},
        {"504", "NewPuzzleMask28x18"}, {"756", "NewPuzzleMask36x21"}, {"1000", "NewPuzzleMask40x25"},
    };
    const auto it = kSets.find(difficulty);
    return it == kSets.end() ? "NewPuzzleMask02x02" : it->second;
}

std::shared_ptr<platform::bitmap::VectorSprite> PuzzleBuilder::packagedMaskSet(const std::string& name) {
    // Parsed once (on the main thread); every build gets a copy of its own scale that
    // shares the outlines.
    static std::map<std::filesystem::path, platform::bitmap::VectorSprite> parsed;
    const auto file = platform::runtime::Directories::applicationDirectory() / "assets" / "masks" / (name + ".pvec");
    auto it = parsed.find(file);
    // fromFile() runs before the insertion, so a set whose loading throws leaves no entry and is
    // read again on the next call.
    if (it == parsed.end()) it = parsed.emplace(file, platform::bitmap::VectorSprite::fromFile(file)).first;
    return std::make_shared<platform::bitmap::VectorSprite>(it->second);
}

PuzzleBuilder::PuzzleBuilder(MaskSource masks) : _masks(std::move(masks)) {}

PuzzleBuilder::~PuzzleBuilder() { cancel(); }

void PuzzleBuilder::build(std::shared_ptr<PuzzleModel> model, std::shared_ptr<const platform::bitmap::Picture> puzzleBmp) {
    // Any state but Idle is refused silently, Done and Cancelled included, and so is a null model
    // or picture.
    if (_state != State::Idle || !model || !puzzleBmp) return;
    _started = std::chrono::steady_clock::now();
    _model = std::move(model);
    // A fresh set for each build: stretching changes its scale.
    _set = _masks(maskSetName(_model->difficulty));
    // Reads the picture's size before the next line moves the picture away, and yields the layout
    // that the cutter and the pages are built from.
    _layout = PieceLayout::measure(*_set, puzzleBmp->width, puzzleBmp->height);
    _workers = std::make_unique<PieceWorkers>(std::make_shared<PieceCutter>(std::move(puzzleBmp), _set, _layout));
    _pages = std::make_unique<PieceTexturePages>(_layout.imageWidth, _layout.imageHeight, _layout.cells.size());
    // Connected before the first event goes out: a listener that cancels on "buildInit" then has a
    // connection to cut, whereas the reverse order would connect after the cancel.
    _frame = addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
    startPass(State::Measuring);
}

void PuzzleBuilder::startPass(State pass) {
    // State and index are set before the dispatch and not written after it, so a listener that
    // cancels has the last word.
    _state = pass;
    _next = 0;
    if (pass == State::Measuring) {
        PuzzleEvent init(PuzzleEvent::BUILD_INIT, "1/3 " + _model->progressStartText);
        dispatchEvent(init);
    } else {
        PuzzleEvent step(PuzzleEvent::BUILD_STEP_COMPLETE,
                         pass == State::Cutting ? "2/3 " + _model->progressPrepareText : "3/3 " + _model->progressFinishText);
        dispatchEvent(step);
    }
}

void PuzzleBuilder::onFrame() {
    // A listener may end the build (leave the game) from inside any event.
    const auto keep = shared_from_this();
    // Nothing can be touched while the pieces are cut: the next frame need not wait.
    if (auto* loop = platform::runtime::FrameLoop::current()) loop->hurry();
    const std::size_t count = _layout.cells.size();
    // A pass over 24 cells takes three frames, with 10, 10 and 4 items.
    for (int done = 0; done < ITEMS_PER_FRAME && _next < count; ++done) {
        const std::size_t i = _next++;
        progress(i);
        // A cancel from the progress event has emptied _records and _images, so going on to item i
        // would index a cleared vector.
        if (_state == State::Cancelled) return;
        switch (_state) {
            case State::Measuring: measureItem(i); break;
            case State::Cutting: cutItem(i); break;
            case State::Creating: createItem(i); break;
            default: return;
        }
    }
    // Comes before the early return so that pixels keep flowing while a pass still has items.
    // During the first pass there are no images yet and it returns true at once.
    const bool uploaded = upload();
    if (_next < count) return;
    // The next pass starts in this frame; its items wait for the next.
    switch (_state) {
        case State::Measuring: startPass(State::Cutting); break;
        case State::Cutting: startPass(State::Creating); break;
        case State::Creating:
            // If the pixels lag behind, _next stays at the end: later frames skip the item loop
            // and only upload until this holds.
            if (uploaded) finish();
            break;
        default: break;
    }
}

bool PuzzleBuilder::upload() {
    if (!_workers || !_pages) return _uploaded == _images.size();
    // Frames of a fixed-step run stand for time that does not pass: they wait for the
    // pixels, so that such a run completes at the same frame every time.
    const auto* loop = platform::runtime::FrameLoop::current();
    // Having no current frame loop counts as waiting too.
    const bool wait = !loop || loop->mode() != platform::runtime::FrameLoop::Mode::RealTime;
    const auto started = std::chrono::steady_clock::now();
    constexpr auto kBudget = std::chrono::microseconds(1500);
    for (bool first = true; _uploaded < _images.size(); first = false) {
        // The clock is ignored in the first round, so a frame that has a bitmap ready writes at
        // least one strip and the build cannot stall on a slow machine.
        if (!wait && !first && std::chrono::steady_clock::now() - started > kBudget) break;
        if (!_writing) {
            // Bitmaps are taken strictly by index: a later piece that is cut early waits for its
            // turn. An empty result means that this one is not ready, and the next frame asks
            // again.
            _writing = wait ? std::optional(_workers->take(_uploaded)) : _workers->tryTake(_uploaded);
            if (!_writing) break;
            _rowsWritten = 0;
        }
        // A large image goes up in strips, so that no frame takes all of it.
        const int rows = std::max(1, static_cast<int>(kStripBytes / std::max(1, _writing->stride)));
        // With a stride of 2048 bytes a strip is 524288 / 2048 = 256 rows. A stride larger than
        // the strip still gives one row, so each round advances.
        _pages->write(_uploaded, *_writing, _rowsWritten, rows);
        _rowsWritten += rows;
        if (_rowsWritten < _writing->height) continue;
        // On the GPU: the CPU copy goes.
        _images[_uploaded]->setMask(std::move(_writing->mask));
        // An empty _writing makes the next round fetch a new bitmap. While it is set, a
        // half-written image carries over to the next frame together with _rowsWritten.
        _writing.reset();
        ++_uploaded;
    }
    return _uploaded == _images.size();
}

void PuzzleBuilder::progress(std::size_t i) {
    // With 24 cells the values run from 0 to 23 / 24, about 0.958, and start again from 0 in each
    // pass.
    PuzzleEvent event(PuzzleEvent::BUILD_PROGRESS, static_cast<double>(i) / static_cast<double>(_layout.cells.size()));
    dispatchEvent(event);
}

void PuzzleBuilder::measureItem(std::size_t i) {
    const PieceLayout::Cell& cell = _layout.cells[i];
    auto vo = std::make_shared<PieceVO>();
    // An aliasing pointer: it points at child i but shares ownership of the whole set, so the
    // outline stays valid after freeWork() lets go of _set.
    vo->puzzleMask = std::shared_ptr<const platform::bitmap::VectorShape>(_set, &_set->childAt(i));
    vo->newPoint = {cell.scaledX, cell.scaledY};
    _records.push_back(std::move(vo));
}

void PuzzleBuilder::cutItem(std::size_t i) {
    const PieceLayout::Cell& cell = _layout.cells[i];
    PieceVO& vo = *_records[i];
    vo.padding = _layout.padding;
    // The index of the last row, not a count: 4 rows give 3. The column below works the same way.
    vo.totalRow = _layout.rows - 1;
    vo.totalColumn = _layout.columns - 1;
    vo.pieceWidth = _layout.cellWidth;
    vo.pieceHeight = _layout.cellHeight;
    vo.puzzleWidth = _layout.pictureWidth;
    vo.puzzleHeight = _layout.pictureHeight;
    vo.rowId = cell.rowId;
    vo.columnId = cell.columnId;
    // The region is assigned before its pixels exist, and the mask starts empty. Record and
    // _images share this one object, so the mask that upload() sets later also reaches the record.
    auto image = std::make_shared<PieceImageTexture>(_pages->region(i), PieceAlphaMask{});
    vo.texture = image;
    _images.push_back(std::move(image));
}

double PuzzleBuilder::quarterTurn() const { return std::ceil(RandomSource::next() * 4) * std::numbers::pi / 2; }

void PuzzleBuilder::createItem(std::size_t i) {
    PieceVO& vo = *_records[i];
    const auto& state = _model->selectedPuzzleVO ? _model->selectedPuzzleVO->stateVO : nullptr;
    // The constructor reads texture, cell size and padding from the record, so cutItem() must have
    // filled it in the pass before.
    auto piece = std::make_shared<PuzzlePiece>(vo);
    // Without a selected game or its state record, border snapping is on and rotation is off.
    piece->canSnapBorder = state ? state->borderSnapping : true;
    piece->canRotate = state && state->isRotation;
    if (piece->canRotate) piece->setRotation(quarterTurn());
    vo.piece = piece;
}

void PuzzleBuilder::finish() {
    _frame.disconnect();
    // From here on cancel() does nothing, which matters because the records now pass to the model
    // and must not be destroyed by this builder.
    _state = State::Done;
    _model->setPieceVOs(std::move(_records));
    _records.clear();
    freeWork();
    // Reads the records back from the model, so it has to follow setPieceVOs().
    restoreSavedGame();
    // A listener of "restoreSavedGame" may have disposed the builder, in which case
    // "buildComplete" is not sent.
    if (isDisposed()) return;
    // For timing from the outside: since the program started, and the build alone.
    const auto now = std::chrono::steady_clock::now();
    const auto ms = [](auto d) { return std::to_string(std::lround(std::chrono::duration<double, std::milli>(d).count())); };
    trace("PuzzleBuilder :: buildComplete after " + msSinceProgramStart() + " ms (cutting took " + ms(now - _started) +
          " ms)");
    PuzzleEvent complete(PuzzleEvent::BUILD_COMPLETE);
    dispatchEvent(complete);
}

void PuzzleBuilder::restoreSavedGame() {
    const auto& state = _model->selectedPuzzleVO ? _model->selectedPuzzleVO->stateVO : nullptr;
    if (!state || state->pieces.empty()) return;
    const auto& records = _model->pieceVOs();
    const auto entries = PieceRestoreUtil::restorableEntries(state->pieces, records.size());
    Pieces onBoard;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entry i is applied to record i: the match is by position in the two lists.
        const PieceStateVO& entry = entries[i];
        auto* piece = PuzzlePiece::of(records[i]->piece.get());
        if (!piece) continue;
        piece->setBoardPosition(entry.x, entry.y);
        piece->setInTraySavedGame(entry.inTray);
        piece->canRotate = state->isRotation;
        // A tray piece is given a new random quarter turn; only a board piece is given its saved
        // angle.
        piece->setRotation(entry.inTray ? quarterTurn() : entry.rotation);
        if (!entry.inTray) onBoard.push_back(piece->sharedPiece());
    }
    // When every restored piece lies in the tray there is nothing to place, and no event goes out.
    if (onBoard.empty()) return;
    PuzzleEvent restore(PuzzleEvent::RESTORE_SAVED_GAME, onBoard);
    dispatchEvent(restore);
}

void PuzzleBuilder::freeWork() {
    // Drops only the build's own references: textures and outlines live on through the shared
    // pointers in the records.
    _workers.reset();
    _pages.reset();
    _images.clear();
    _writing.reset();
    _set.reset();
}

void PuzzleBuilder::cancel() {
    if (_state == State::Done || _state == State::Cancelled) return;
    const bool started = _state != State::Idle;
    // Set before anything is freed, so that an onFrame() further up the call stack sees it when
    // its dispatch returns.
    _state = State::Cancelled;
    _frame.disconnect();
    freeWork();
    // Records not yet handed to the model are this builder's to free.
    for (const auto& record : _records) {
        // A record that the third pass has not reached has no piece; of() then returns null and
        // only the record is disposed.
        if (auto* piece = PuzzlePiece::of(record->piece.get())) piece->destroy();
        record->dispose();
    }
    _records.clear();
    if (started) trace("PuzzleBuilder :: cancel :: the build stopped before it completed");
}

void PuzzleBuilder::dispose() {
    cancel();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle
