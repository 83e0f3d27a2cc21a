// The cut pieces of a sample picture as a player sees them, drawn on the GPU and saved as one
// sheet in build/media-preview/cutting.png: the 54 and the 1000 pieces laid out apart on the
// wood, the 1000 put together at their places, and a corner of that at twice the size (and,
// in cutting-close.png, the corners of the two laid out apart, close up). The
// pieces put together let nothing of what lies below show through, whatever its colour.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/bitmap/PictureCodec.h"
#include "platform/display/Engine.h"
#include "platform/runtime/Files.h"
#include "platform/sdl/SdlNativeStage.h"
#include "tarvo/puzzle/utils/RandomSource.h"
#include "tarvo/puzzle/view/PreviewSheet.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzleBuilder.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"

using namespace tarvo::puzzle;
namespace display = platform::display;

namespace {

constexpr std::uint32_t kMagenta = 0xFF00FF, kGreen = 0x00FF00;

class CuttingPreviewTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        std::string error;
        native = platform::sdl::SdlNativeStage::create({1024, 768, true, "cutting"}, error);
        if (!native) GTEST_SKIP() << "no GPU stage: " << error;
        native->setRetainFrames(true);
        const auto bytes = platform::runtime::Files::readBytes(PELMOR_BINARY_DIR "/sample/pictures/pm_harbour_hires.jpg");
        ASSERT_TRUE(bytes);
        auto decoded = platform::bitmap::PictureCodec::decode(*bytes);
        ASSERT_TRUE(decoded);
        picture = std::make_shared<platform::bitmap::Picture>(std::move(*decoded));
    }

    // The pieces of a build laid out by `place` on a layer at `scale`, centred, over the wood
    // or over magenta.
    using Place = std::function<void(PuzzlePiece&)>;
    platform::bitmap::Picture shoot(const std::string& pieces, float scale, const Place& place, bool wood,
                                    display::Point centre = {512, 384}, std::uint32_t below = kMagenta) {
        display::Engine engine(*native, [] { return std::make_shared<display::Sprite>(); }, {0, 0, 1024, 768});
        engine.start();
        engine.advanceTime(0);
        engine.stage().setColor(below);
        if (wood)
            engine.stage().addChild(
                std::make_shared<RepeatingImage>(Assets::getTexture("BgWoodPattern"), display::Rect{0, 0, 1024, 768}));
        auto model = std::make_shared<PuzzleModel>();
        model->difficulty = pieces;
        model->selectedPuzzleVO = std::make_shared<SelectedPuzzleVO>();
        model->selectedPuzzleVO->stateVO = std::make_shared<PuzzleStateVO>();
        auto builder = std::make_shared<PuzzleBuilder>();
        engine.stage().addChild(builder);
        builder->build(model, picture);
        while (builder->state() != PuzzleBuilder::State::Done) engine.advanceTime(1.0 / 60);
        builder->removeFromParent(true);
        auto layer = std::make_shared<display::Sprite>();
        layer->setPosition(centre.x, centre.y);
        layer->setScale(scale);
        engine.stage().addChild(layer);
        for (const auto& record : model->pieceVOs()) {
            auto* piece = PuzzlePiece::of(record->piece.get());
            layer->addChild(piece->sharedPiece());
            place(*piece);
        }
        engine.advanceTime(1.0 / 60);
        engine.render();
        platform::bitmap::Picture frame = native->lastFrame() ? *native->lastFrame() : platform::bitmap::Picture{};
        for (const auto& record : model->pieceVOs()) {
            if (auto* piece = PuzzlePiece::of(record->piece.get())) piece->destroy();
            record->dispose();
        }
        engine.stage().removeChildren(0, -1, true);
        return frame;
    }

    // Pixels inside `area` that change with what lies below the pieces.
    static int showingThrough(const platform::bitmap::Picture& a, const platform::bitmap::Picture& b, display::Rect area) {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
                for (int c = 0; c < 3; ++c)
                    if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > 8) {
                        ++count;
                        break;
                    }
            }
        return count;
    }

    std::unique_ptr<platform::sdl::SdlNativeStage> native;
    std::shared_ptr<const platform::bitmap::Picture> picture;
};

TEST_F(CuttingPreviewTest, SavesTheCutPiecesAndThePicturePutTogether) {
    const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
    const float fit = std::min(924 / w, 668 / h);
    // Apart: every piece at its place with the spaces between the cells opened up.
    auto apart = [](float spread) {
        return [spread](PuzzlePiece& piece) {
            const BoardPoint at = piece.finalPlace();
            piece.setBoardPosition(at.x * spread, at.y * spread);
        };
    };
    auto together = [](PuzzlePiece& piece) {
        const BoardPoint at = piece.finalPlace();
        piece.setBoardPosition(at.x, at.y);
    };
    std::vector<platform::bitmap::Picture> scenes;
    scenes.push_back(shoot("54", fit / 1.35f, apart(1.3f), true));
    scenes.push_back(shoot("1000", fit / 1.3f, apart(1.25f), true));
    const auto assembled = shoot("1000", fit, together, false);
    scenes.push_back(assembled);
    // The top-left corner at twice the picture's size: the picture's corner at the screen's.
    const auto corner = shoot("1000", 2, together, false, {w + 20, h + 20});
    scenes.push_back(corner);
    widget_test::savePreview(PELMOR_BINARY_DIR "/media-preview/cutting.png", widget_test::previewSheet(scenes));
    // Close up, as when the board is zoomed in: the top-left pieces of each apart, at full
    // size and at twice it.
    const float spread54 = 1.15f, spread1000 = 1.3f;
    widget_test::savePreview(PELMOR_BINARY_DIR "/media-preview/cutting-close.png",
                             widget_test::previewSheet({shoot("54", 1, apart(spread54), true, {w * spread54 / 2 + 10, h * spread54 / 2 + 10}),
                                                        shoot("1000", 2, apart(spread1000), true,
                                                              {w * spread1000 + 20, h * spread1000 + 20})}));

    // Four pieces of a picture this size go to the GPU in strips of rows: all of each.
    const auto four = shoot("4", fit, together, false), fourOnGreen = shoot("4", fit, together, false, {512, 384}, kGreen);
    const auto assembledOnGreen = shoot("1000", fit, together, false, {512, 384}, kGreen);
    const auto cornerOnGreen = shoot("1000", 2, together, false, {w + 20, h + 20}, kGreen);
    ASSERT_TRUE(assembled.valid() && assembledOnGreen.valid() && corner.valid() && cornerOnGreen.valid());
    const display::Rect inside{512 - w * fit / 2 + 2, 384 - h * fit / 2 + 2, w * fit - 4, h * fit - 4};
    EXPECT_EQ(showingThrough(assembled, assembledOnGreen, inside), 0) << "no gaps between the pieces put together";
    EXPECT_EQ(showingThrough(corner, cornerOnGreen, {24, 24, 1000, 744}), 0) << "none at twice the size either";
    ASSERT_TRUE(four.valid() && fourOnGreen.valid());
    EXPECT_EQ(showingThrough(four, fourOnGreen, inside), 0) << "large images whole";
}

}  // namespace
