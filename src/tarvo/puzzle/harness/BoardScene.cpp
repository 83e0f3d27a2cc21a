/*
 * Builds a playable puzzle board on its own, outside the game's screens. The public create gets a
 * picture, from a file or painted, then either cuts it into rectangles on one texture page or
 * leaves the cutting to PuzzleBuilder. Both ways end in assemble, which needs a model that already
 * holds its piece records. assemble stacks the layers, starts the puzzle and the tray, and
 * connects the listeners that pass pieces between them.
 */
#include "tarvo/puzzle/harness/BoardScene.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/bitmap/PictureCodec.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Files.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/view/components/Vignettes.h"
#include "tarvo/puzzle/view/puzzle/components/PieceImageTexture.h"
#include "tarvo/puzzle/view/puzzle/components/Puzzle.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBackground.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBuilder.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleDragLayer.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleTrayEvent.h"
#include "tarvo/puzzle/view/puzzle/tray/PuzzleTray.h"

namespace tarvo::puzzle::harness {

using platform::bitmap::Picture;
using platform::display::Event;
using platform::display::Texture;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr int kMaxPage = 4096;
constexpr int kGutter = 2;

// Warm diagonal bands with a few discs, so that pieces can be told apart.
Picture paintedPicture() {
    Picture p;
    p.width = 1024;
    p.height = 768;
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // band swings between 0 and 1 along x + y; disc is 1 within 70 pixels of the centre of
            // each 256-pixel tile. The channels stay within a byte at both ends: red 120 to 230,
            // green 70 to 210, blue 50 or 170.
            const double band = std::sin((x + y) / 60.0) * 0.5 + 0.5;
            const double disc = std::hypot(std::fmod(x, 256.0) - 128, std::fmod(y, 256.0) - 128) < 70 ? 1 : 0;
            auto* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
            px[0] = static_cast<std::uint8_t>(120 + 110 * band);
            px[1] = static_cast<std::uint8_t>(70 + 80 * (1 - band) + 60 * disc);
            px[2] = static_cast<std::uint8_t>(50 + 120 * disc);
            px[3] = 255;
        }
    return p;
}

}  // namespace

std::shared_ptr<BoardScene> BoardScene::create(const Options& options, std::string& error) {
    Picture picture;
    if (options.picturePath.empty()) {
        picture = paintedPicture();
    } else {
        const auto bytes = platform::runtime::Files::readBytes(options.picturePath);
        // Decoding is tried only on bytes that were read. The general message below fills in when
        // error is still empty, as after a failed read.
        auto decoded = bytes ? platform::bitmap::PictureCodec::decode(*bytes, &error) : std::nullopt;
        if (!decoded) {
            if (error.empty()) error = "cannot read " + options.picturePath;
            return nullptr;
        }
        picture = std::move(*decoded);
    }
    if (!options.cut.empty()) return create(options, std::move(picture));
    const int columns = std::max(1, options.columns), rows = std::max(1, options.rows);
    const double cellW = static_cast<double>(picture.width) / columns;
    const double cellH = static_cast<double>(picture.height) / rows;
    // For 1024 x 768 in 9 x 6, cells are 113.78 x 128, padding is ceil(22.76) = 23 and each image
    // is 160 x 174. Padding is the same on all sides, so the cell sits centred in its image.
    const int padding = static_cast<int>(std::ceil(std::min(cellW, cellH) * 0.2));
    const int imageW = static_cast<int>(std::ceil(cellW)) + 2 * padding;
    const int imageH = static_cast<int>(std::ceil(cellH)) + 2 * padding;
    const int count = columns * rows;
    // Images fill the page row by row. At 160 x 174, 4096 / 162 gives 25 in a row, and 54 pieces
    // take (54 + 24) / 25 = 3 rows, a page of 4050 x 528.
    const int perRow = std::max(1, kMaxPage / (imageW + kGutter));
    const int pageW = std::min(count, perRow) * (imageW + kGutter);
    const int pageH = (count + perRow - 1) / perRow * (imageH + kGutter);
    if (pageH > kMaxPage) {
        error = "too many pieces for one texture";
        return nullptr;
    }

    // Every piece image on one page: the cell's own pixels, a darker rim, clear padding.
    std::vector<std::uint8_t> page(static_cast<std::size_t>(pageW) * pageH * 4, 0);
    // Maps an image pixel to the picture through the cell's centre and tells whether it falls in
    // the cell. Neighbours round their common edge alike, so there is no gap or overlap: column 0
    // of 9 covers pixels 0 to 113, column 1 starts at 114. floor matters left of and above the
    // picture, where a bare cast would turn -0.5 into 0. Painting and the alpha mask both ask this
    // function, so the two agree.
    auto covered = [&](int column, int row, int ix, int iy, bool* rim) {
        const double centreX = (column + 0.5) * cellW, centreY = (row + 0.5) * cellH;
        const int px = static_cast<int>(std::floor(centreX - imageW / 2.0 + ix));
        const int py = static_cast<int>(std::floor(centreY - imageH / 2.0 + iy));
        const int x0 = static_cast<int>(std::lround(column * cellW)), x1 = static_cast<int>(std::lround((column + 1) * cellW));
        const int y0 = static_cast<int>(std::lround(row * cellH)), y1 = static_cast<int>(std::lround((row + 1) * cellH));
        if (rim) *rim = px == x0 || px == x1 - 1 || py == y0 || py == y1 - 1;
        return px >= x0 && px < x1 && py >= y0 && py < y1 && px < picture.width && py < picture.height;
    };
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        const int ox = i % perRow * (imageW + kGutter), oy = i / perRow * (imageH + kGutter);
        for (int iy = 0; iy < imageH; ++iy)
            for (int ix = 0; ix < imageW; ++ix) {
                bool rim = false;
                // Skipped pixels keep the page's zeros and stay transparent. The test also bounds
                // the read below, since a covered pixel lies inside the picture.
                if (!covered(column, row, ix, iy, &rim)) continue;
                const int px = static_cast<int>(std::floor((column + 0.5) * cellW - imageW / 2.0 + ix));
                const int py = static_cast<int>(std::floor((row + 0.5) * cellH - imageH / 2.0 + iy));
                const auto* from = &picture.rgba[(static_cast<std::size_t>(py) * picture.width + px) * 4];
                auto* to = &page[(static_cast<std::size_t>(oy + iy) * pageW + ox + ix) * 4];
                for (int k = 0; k < 3; ++k) to[k] = static_cast<std::uint8_t>(rim ? from[k] * 0.55 : from[k]);
                to[3] = 255;
            }
    }
    const auto pageTexture = Texture::fromPixels(page.data(), pageW, pageH);

    auto model = boardModel(std::to_string(count));
    PuzzleModel::PieceVOs records;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns, row = i / columns;
        auto vo = std::make_shared<PieceVO>();
        vo->rowId = row;
        vo->columnId = column;
        // The last index, not a count: 6 rows give 5.
        vo->totalRow = rows - 1;
        vo->totalColumn = columns - 1;
        vo->pieceWidth = cellW;
        vo->pieceHeight = cellH;
        vo->puzzleWidth = picture.width;
        vo->puzzleHeight = picture.height;
        vo->padding = padding;
        // Must repeat the placement used for painting. With 25 images in a row, piece 30 is the
        // sixth of the second row and starts at (810, 176).
        const platform::display::Rect region{static_cast<float>(i % perRow * (imageW + kGutter)),
                                             static_cast<float>(i / perRow * (imageH + kGutter)),
                                             static_cast<float>(imageW), static_cast<float>(imageH)};
        vo->texture = std::make_shared<PieceImageTexture>(
            Texture::fromTexture(pageTexture, region),
            PieceAlphaMask::fromCoverage(imageW, imageH,
                                         [&](int x, int y) { return covered(column, row, x, y, nullptr); }));
        // Made once the record is filled, because the piece is constructed from it. The record
        // then holds the piece, which is where assemble finds it.
        auto piece = std::make_shared<PuzzlePiece>(*vo);
        piece->canSnapBorder = true;
        piece->canRotate = true;
        vo->piece = piece;
        records.push_back(vo);
    }
    model->setPieceVOs(std::move(records));
    return assemble(options, std::move(picture), std::move(model));
}

// The model both create paths start from: a game with snapping and rotation on, and no piece
// records set yet. difficulty is text, "54" for a 9 x 6 grid or the cut option as given.
std::shared_ptr<PuzzleModel> BoardScene::boardModel(const std::string& difficulty) {
    auto model = std::make_shared<PuzzleModel>();
    auto game = std::make_shared<SelectedPuzzleVO>();
    game->stateVO = std::make_shared<PuzzleStateVO>();
    game->stateVO->borderSnapping = true;
    game->stateVO->isRotation = true;
    model->selectedPuzzleVO = game;
    model->difficulty = difficulty;
    return model;
}

// The picture is needed twice: the builder gets a copy, and assemble takes over the original.
std::shared_ptr<BoardScene> BoardScene::create(const Options& options, Picture picture) {
    auto model = boardModel(options.cut);
    auto builder = std::make_shared<PuzzleBuilder>();
    builder->build(model, std::make_shared<const Picture>(picture));
    // All the builder's frames at once: the scene is for looking at the result.
    while (builder->state() != PuzzleBuilder::State::Done) {
        // No frame loop drives the builder here, so each pass sends it an enter-frame event of a
        // sixtieth of a second. assemble has to wait for Done, as it counts and places the
        // finished pieces.
        Event frame(Event::ENTER_FRAME, false, 1 / 60.0);
        builder->dispatchEvent(frame);
    }
    return assemble(options, std::move(picture), std::move(model));
}

// The steps depend on each other: scale, mat and puzzle read the picture's size before the picture
// is moved into the puzzle, and scattered pieces are marked as out of the tray before the tray is
// initialised from the model.
std::shared_ptr<BoardScene> BoardScene::assemble(const Options& options, Picture picture,
                                                 std::shared_ptr<PuzzleModel> boardModel) {
    const int count = static_cast<int>(boardModel->pieceVOs().size());
    std::shared_ptr<BoardScene> scene(new BoardScene());
    scene->_model = std::move(boardModel);
    auto& model = *scene->_model;
    // Leaves 100 units free across and down; the tighter direction decides.
    scene->_niceScale = std::min((AppConstants::APP_WIDTH - 100.0) / picture.width,
                                 (AppConstants::APP_HEIGHT - 100.0) / picture.height);

    // The game screen's layers, bottom to top.
    scene->_canvas = std::make_shared<PuzzleDragLayer>();
    scene->_background = std::make_shared<PuzzleBackground>();
    scene->_background->setBackground("BgWoodPattern");
    scene->_canvas->addChild(scene->_background);
    scene->addChild(scene->_canvas);
    scene->_vignettes = std::make_shared<Vignettes>();
    scene->addChild(scene->_vignettes);
    scene->_layer = std::make_shared<platform::display::Sprite>();
    auto placeHolder = std::make_shared<platform::display::Sprite>();
    scene->_layer->addChild(placeHolder);
    scene->addChild(scene->_layer);
    scene->_canvas->init(scene->_layer);
    scene->_background->createPuzzleMat(picture.width, picture.height);

    scene->_puzzle = std::make_shared<Puzzle>();
    auto& puzzle = *scene->_puzzle;
    puzzle.container = scene->_layer;
    puzzle.placeHolder = placeHolder;
    puzzle.trueWidth = picture.width;
    puzzle.trueHeight = picture.height;
    puzzle.niceScale = scene->_niceScale;
    puzzle.bitmap = std::make_shared<Picture>(std::move(picture));
    // The game has no catalogue item: the picture is ours, the board's own load just fails.
    puzzle.init(scene->_model);

    // The fixed seed makes one build scatter the pieces alike on every run. The ranges are centred
    // on zero and reach past the picture: 1024 x 768 gives x from -662 to 662 and y from -484 to
    // 484.
    std::mt19937 scatter(2024);
    std::uniform_real_distribution<double> across(-0.5 * puzzle.trueWidth - 150, 0.5 * puzzle.trueWidth + 150);
    std::uniform_real_distribution<double> down(-0.5 * puzzle.trueHeight - 100, 0.5 * puzzle.trueHeight + 100);
    for (int i = 0; i < std::min(options.onBoard, count); ++i) {
        auto* piece = PuzzlePiece::of(model.pieceVOs()[static_cast<std::size_t>(i)]->piece.get());
        scene->_layer->addChild(piece->sharedPiece());
        // These pieces do not arrive through addPieceFromTray, so tray flag, position and drop
        // handler are set here.
        piece->setInTray(false);
        piece->setBoardPosition(across(scatter), down(scatter));
        puzzle.connectDropHandler(*piece);
    }

    scene->_tray = std::make_shared<PuzzleTray>("Edge pieces");
    scene->_tray->gatherConfirmationPopupTextObject = {"Tidy up", "Put all loose pieces back in the tray?", "Yes", "No"};
    scene->_tray->init(model);
    scene->addChild(scene->_tray);

    // A bare pointer, because a shared one held by the scene's own listeners would keep the scene
    // alive for good. It relies on the connections being cut before the scene goes.
    BoardScene* s = scene.get();
    scene->_connections += scene->_layer->addEventListener(PuzzleTrayEvent::PIECE_TO_TRAY, [s](Event& e) {
        s->_tray->addPieceFromPuzzle(static_cast<PuzzleTrayEvent&>(e).piece());
        e.stopPropagation();
    });
    scene->_connections += scene->_tray->addEventListener(PuzzleTrayEvent::PIECE_TO_PUZZLE, [s](Event& e) {
        s->_puzzle->addPieceFromTray(static_cast<PuzzleTrayEvent&>(e).piece());
    });
    // Two fingers that land on the board together take no piece with them.
    scene->_connections += scene->_canvas->addEventListener(TouchEvent::TOUCH, [s](Event& e) {
        const auto& touches = static_cast<TouchEvent&>(e).touches();
        // Counts touches that begin in this very event; a second finger landing in a later one
        // gives 1 and leaves the pieces enabled. The first finger to lift enables them again.
        const auto began = std::ranges::count_if(touches, [](auto& t) { return t->phase() == TouchPhase::BEGAN; });
        if (began == 2) s->_puzzle->togglePuzzlePieces(false);
        if (std::ranges::any_of(touches, [](auto& t) { return t->phase() == TouchPhase::ENDED; }))
            s->_puzzle->togglePuzzlePieces(true);
    });

    scene->_tray->show();
    scene->_canvas->scaleCanvas(0.5 * scene->_niceScale, PuzzleDragLayer::Zoom::Animated);
    return scene;
}

BoardScene::~BoardScene() { _connections.disconnectAll(); }

// A repeated call does nothing. Listeners go first, so that taking the puzzle down can't call back
// into the scene.
void BoardScene::dispose() {
    if (isDisposed()) return;
    _connections.disconnectAll();
    if (_puzzle) _puzzle->destroy();
    Sprite::dispose();
}

}  // namespace tarvo::puzzle::harness
