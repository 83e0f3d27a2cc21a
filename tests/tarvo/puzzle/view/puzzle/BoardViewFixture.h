#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "../../model/puzzle/BoardFixture.h"
#include "../../model/services/ImageFixture.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/Scheduler.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/Assets.h"
#include "tarvo/puzzle/view/puzzle/components/Puzzle.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/events/PuzzleEvent.h"

namespace tarvo::puzzle::test {

// A board on a 1024 x 768 stage: the piece layer centred on the screen at scale 1 (board
// point 0, 0 at stage 512, 384) with its placeholder, a game object that has loaded its
// pictures through the fake transport, and records of real pieces in a grid of 100 x 80
// cells with a padding of 20 (images 140 x 120, the cell's own part covered). Records may be
// shuffled, as a mask set's child order may be. Every event, sound and drop is logged in order.
class BoardViewTest : public ImageFixture {
protected:
    static constexpr float kCentreX = 512, kCentreY = 384;
    static constexpr double kCellW = BoardFixture::kCellW, kCellH = BoardFixture::kCellH;

    void SetUp() override {
        ImageFixture::SetUp();
        AppConstants::APP_WIDTH = 1024;
        AppConstants::APP_HEIGHT = 768;
        Assets::getInstance().setContentScaleFactor(1);
        layer->setPosition(kCentreX, kCentreY);
        layer->addChild(placeHolder);
        stage->addChild(layer);
    }
    void TearDown() override {
        if (puzzle) puzzle->destroy();
        ImageFixture::TearDown();
    }

    struct Options {
        int columns = 3, rows = 3;
        unsigned shuffleSeed = 0;
        bool borderSnapping = true;
        bool rotation = true;
        int pictureWidth = 0;  // 0: columns x the cell width
        int pictureHeight = 0;
    };

    void start(Options o) {
        options = o;
        log.clear();
        std::filesystem::remove_all(storage / "cache");  // the pictures come over the fake transport
        const int w = o.pictureWidth ? o.pictureWidth : static_cast<int>(kCellW * o.columns);
        const int h = o.pictureHeight ? o.pictureHeight : static_cast<int>(kCellH * o.rows);
        model = std::make_shared<PuzzleModel>();
        auto game = std::make_shared<SelectedPuzzleVO>();
        game->puzzleItemVO = std::make_shared<PuzzleItemVO>();
        game->puzzleItemVO->puzzle_lores = kPicture;
        game->puzzleItemVO->puzzle_hires = kPictureHires;
        game->puzzleItemVO->preview_hint_hires = kPreview;
        game->stateVO = std::make_shared<PuzzleStateVO>();
        game->stateVO->time = "125";
        game->stateVO->borderSnapping = o.borderSnapping;
        game->stateVO->isRotation = o.rotation;
        model->selectedPuzzleVO = game;
        model->difficulty = std::to_string(o.columns * o.rows);

        puzzle = std::make_shared<Puzzle>(&scheduler);
        puzzle->container = layer;
        puzzle->placeHolder = placeHolder;
        puzzle->playSound = [this](const std::string& name) { log.push_back("sound " + name); };
        for (const auto* type : {&PuzzleEvent::PUZZLE_IMAGE_LOADED, &PuzzleEvent::PUZZLE_IMAGE_FAILED,
                                 &PuzzleEvent::SAVE_PUZZLE_STATE, &PuzzleEvent::PUZZLE_GAME_COMPLETE})
            puzzle->addEventListener(*type, [this](platform::display::Event& e) {
                log.push_back(e.type());
                if (onEvent) onEvent(e);
            }).release();
        puzzle->init(model);
        http->respondToUrl(kPicture, completed(pngOf(w, h)));
        drain();
        http->respondToUrl(kPreview, completed(pngOf(20, 10)));
        drain();
        ASSERT_EQ(log, std::vector<std::string>{PuzzleEvent::PUZZLE_IMAGE_LOADED});
        log.clear();
        makePieces();
    }

    void makePieces() {
        std::vector<int> order(options.columns * options.rows);
        std::iota(order.begin(), order.end(), 0);
        if (options.shuffleSeed) std::shuffle(order.begin(), order.end(), std::mt19937(options.shuffleSeed));
        PuzzleModel::PieceVOs records;
        for (int cell : order) {
            auto vo = std::make_shared<PieceVO>();
            vo->rowId = cell / options.columns;
            vo->columnId = cell % options.columns;
            vo->totalRow = options.rows - 1;
            vo->totalColumn = options.columns - 1;
            vo->pieceWidth = kCellW;
            vo->pieceHeight = kCellH;
            vo->puzzleWidth = kCellW * options.columns;
            vo->puzzleHeight = kCellH * options.rows;
            vo->padding = static_cast<int>(BoardFixture::kPadding);
            vo->texture = std::make_shared<FakePieceTexture>(BoardFixture::kImageW, BoardFixture::kImageH,
                                                             BoardFixture::kPadding);
            auto piece = std::make_shared<PuzzlePiece>(*vo);
            piece->canSnapBorder = options.borderSnapping;
            piece->canRotate = options.rotation;
            piece->droppedSignal.add([this](PuzzlePiece& p) { log.push_back("dropped " + p.name()); }).release();
            vo->piece = piece;
            records.push_back(vo);
        }
        model->setPieceVOs(std::move(records));
    }

    PuzzlePiece& piece(int id) { return *PuzzlePiece::of(model->getPieceById(id)); }
    std::shared_ptr<PuzzlePiece> shared(int id) { return piece(id).sharedPiece(); }
    BoardPoint finalPlace(int id) { return piece(id).finalPlace(); }
    // Stage point of a board point.
    platform::display::Point onStage(double x, double y) {
        return layer->localToGlobal({static_cast<float>(x), static_cast<float>(y)});
    }

    // Onto the board as the tray hands a piece over: at a stage point.
    void fromTray(int id, double boardX, double boardY) {
        auto p = shared(id);
        const auto at = onStage(boardX, boardY);
        p->setPosition(at.x, at.y);
        puzzle->addPieceFromTray(p);
    }
    // Straight onto the board at a point, on top, with its drop handler but without a snapping pass.
    void putOnBoard(int id, double boardX, double boardY) {
        auto p = shared(id);
        layer->addChild(p);
        p->setInTray(false);
        p->setPosition(static_cast<float>(boardX), static_cast<float>(boardY));
        puzzle->connectDropHandler(*p);
    }
    // A release of the piece where it lies.
    void release(int id) { piece(id).droppedSignal.dispatch(piece(id)); }
    // Brings every piece from the tray, in piece order, to where it fits: its final place
    // offset by (dx, dy).
    void assembleAll(double dx, double dy) {
        for (const auto& record : model->pieceVOs()) {
            const BoardPoint f = record->piece->finalPlace();
            fromTray(record->id(), f.x + dx, f.y + dy);
        }
    }

    std::vector<int> layerOrder() const {
        std::vector<int> ids;
        for (const auto& child : layer->children())
            if (auto* p = dynamic_cast<PuzzlePiece*>(child.get())) ids.push_back(p->id());
        return ids;
    }

    // Touch input through the touch processor, one frame a call, at stage points.
    void frame(double seconds = 1.0 / 60) {
        touches.advanceTime(seconds);
        clock.advance(seconds * 1000);
        scheduler.advanceFrame();
    }
    // A finger from one stage point to another, a tenth of a second a step: no tap.
    void drag(platform::display::Point from, platform::display::Point to, int steps = 5) {
        const int finger = platform::display::TouchProcessor::MOUSE_ID;
        touches.beginTouch(finger, from.x, from.y);
        frame();
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            touches.moveTouch(finger, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            frame(0.1);
        }
        touches.endTouch(finger, to.x, to.y);
        frame(0.1);
        frame(1.0);  // beyond the next tap's reach
    }
    // A finger that goes down and up on one stage point after `ms` milliseconds.
    void press(platform::display::Point at, double ms) {
        const int finger = platform::display::TouchProcessor::MOUSE_ID;
        touches.beginTouch(finger, at.x, at.y);
        frame(0);
        touches.endTouch(finger, at.x, at.y);
        frame(ms / 1000);
        frame(1.0);  // beyond the next tap's reach
    }

    inline static const std::string kPicture = kServer + "pictures/board.png";
    inline static const std::string kPictureHires = kServer + "pictures/board@2x.png";
    inline static const std::string kPreview = kServer + "pictures/board_hint@2x.png";

    Options options;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768);
    platform::display::TouchProcessor touches{*stage};
    std::shared_ptr<platform::display::Sprite> layer = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<platform::display::Sprite> placeHolder = std::make_shared<platform::display::Sprite>();
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler{clock};
    std::shared_ptr<PuzzleModel> model;
    std::shared_ptr<Puzzle> puzzle;
    std::vector<std::string> log;
    std::function<void(platform::display::Event&)> onEvent;
};

}  // namespace tarvo::puzzle::test
