// A look at the shared widgets as a player sees them, drawn on the GPU and saved as one
// sheet of four scenes in build/media-preview/widgets.png.
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/display/Engine.h"
#include "platform/runtime/MainQueue.h"
#include "platform/sdl/SdlNativeStage.h"
#include "platform/sdl/StageNativeAlert.h"
#include "tarvo/puzzle/view/PreviewSheet.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/components/PopupBase.h"
#include "tarvo/puzzle/view/components/PopupOverlayView.h"
#include "tarvo/puzzle/view/components/ProgressBar.h"
#include "tarvo/puzzle/view/components/RadioButton.h"
#include "tarvo/puzzle/view/components/RepeatingImage.h"
#include "tarvo/puzzle/view/components/Tab.h"
#include "tarvo/puzzle/view/components/Vignettes.h"
#include "tarvo/puzzle/view/util/GraphicUtils.h"
#include "tarvo/puzzle/view/util/TextUtil.h"
#include "tarvo/puzzle/view/util/TitleUtil.h"

namespace fs = std::filesystem;
using namespace tarvo::puzzle;
namespace display = platform::display;

namespace {

// Laid out as the game's new-game popup lays itself out.
class PreviewPopup : public PopupBase {
protected:
    // Picture and explanation share a middle line at x = 400. The two option rows are worked out
    // from the Start button, so it has to be placed before them.
    void init() override {
        const float previewW = PREVIEW_WIDTH * 0.8f, previewH = PREVIEW_HEIGHT * 0.8f;
        auto picture = display::Texture::fromFile(PELMOR_BINARY_DIR "/sample/pictures/pm_windmills_preview_hires.jpg");
        // Without the picture file the popup is drawn without picture and frame; the text below
        // keeps its place, as it is worked out from previewH and not from the image.
        if (picture) {
            auto image = std::make_shared<display::Image>(picture);
            // The smaller ratio keeps the whole picture inside the box: one twice as wide and four
            // times as high as the box is scaled by 0.25.
            image->setScale(std::min(previewW / image->width(), previewH / image->height()));
            image->setPosition(std::round(400 - image->width() / 2), 70 + std::round((previewH - image->height()) / 2));
            // Ten larger and set 5 up and left, which leaves a white border of 5 on each side;
            // added before the picture so that it lies behind it.
            auto frame = std::make_shared<display::Quad>(image->width() + 10, image->height() + 10, 0xFFFFFF);
            frame->setPosition(image->x() - 5, image->y() - 5);
            addChild(frame);
            addChild(image);
        }
        auto explanation = TextUtil::createTextField("Drag the pieces from the tray onto the board. Joined pieces move as one.",
                                                 50, 70 + previewH + 14, 700, 40, "UbuntuRegular", 18, 0x333333);
        explanation->setHAlign(display::HAlign::Center);
        addChild(explanation);

        const char* counts[] = {"54", "70", "96", "150", "240", "504", "756", "1000"};
        for (int i = 0; i < 8; ++i) {
            auto button = std::make_shared<DifficultyButton>();
            button->setName(counts[i]);
            button->setLabel(counts[i]);
            // Four columns by two rows: i = 5 gives column 1 and row 1, so x = 186 and y = 598.
            button->setPosition(100 + float(i % 4) * 86, 528 + float(i / 4) * 70);
            if (i == 3) button->select();
            addChild(button);
        }

        auto start = std::make_shared<LabelButton>(Assets::getTexture("button_buy"));
        start->setScale(0.8f);
        start->setLabel("Start", 18, 16, true, 20, 186, 36);
        start->autoScaleLabel();
        // Scale and label come first because the button is placed by its right and lower edges,
        // which need its final width and height.
        start->setPosition(float(POPUP_WIDTH) - start->width() - 115, float(POPUP_HEIGHT) - start->height() - 34);
        addChild(start);
        // y is the lower edge of a row: 50 above the Start button for the first and, after adding
        // 40, 10 above it for the second.
        float y = start->y() - 50;
        for (const char* text : {"Border snapping", "Rotate pieces"}) {
            auto on = std::make_shared<LabelButton>(Assets::getTexture("setting_button_on"));
            on->setScale(0.6f);
            on->setPressEffect(display::Button::PressEffect::None);
            on->setPosition(start->x() + 2, y - on->height());
            addChild(on);
            auto label = TitleUtil::createCustomFontLabel(text, on->x() + 110, on->y() + 6, true, 13, 200);
            // The factory makes white text, so the dark colour is set afterwards.
            label->setColor(0x2F2F2F);
            addChild(label);
            y += 40;
        }
    }
};

class WidgetsPreviewTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        std::string error;
        native = platform::sdl::SdlNativeStage::create({1024, 768, true, "widgets"}, error);
        // A machine without a GPU stage skips the test instead of failing it, and the test body,
        // which needs native, does not run.
        if (!native) GTEST_SKIP() << "no GPU stage: " << error;
        // shoot() reads the picture back with lastFrame(), so frames have to be kept.
        native->setRetainFrames(true);
    }

    // Draws `scene` for a second of frames and returns a copy of the last frame.
    platform::bitmap::Picture shoot(const std::function<void(display::Engine&, platform::runtime::MainQueue&)>& scene) {
        // Each scene gets its own engine on the one native stage, with an empty sprite as root;
        // the scene adds its widgets to the stage itself.
        display::Engine engine(*native, [] { return std::make_shared<display::Sprite>(); }, {0, 0, 1024, 768});
        engine.start();
        platform::runtime::MainQueue queue;
        engine.advanceTime(0);
        scene(engine, queue);
        // Queued work runs first, then the tweens, then the engine, so each step takes in the
        // effects of both.
        for (int i = 0; i < 60; ++i) {
            queue.drain();
            platform::motion::Juggler::main().advanceTime(1.0 / 60);
            engine.advanceTime(1.0 / 60);
        }
        engine.render();
        // Copied here, because the next scene draws on the same native stage; with no frame the
        // result is an empty picture.
        platform::bitmap::Picture frame = native->lastFrame() ? *native->lastFrame() : platform::bitmap::Picture{};
        engine.stage().removeChildren(0, -1, true);
        return frame;
    }

    // Called first in a scene, as later children are drawn over it.
    static void board(display::Stage& stage) {
        stage.addChild(std::make_shared<RepeatingImage>(Assets::getTexture("BgWoodPattern"),
                                                        display::Rect{0, 0, 1024, 768}));
    }

    std::unique_ptr<platform::sdl::SdlNativeStage> native;
};

}  // namespace

TEST_F(WidgetsPreviewTest, SavesTheWidgetsAsAPlayerSeesThem) {
    // Kept outside the scene's function: shoot() runs its frames after that function returns, and
    // a local alert would be gone before the picture is drawn.
    std::unique_ptr<platform::sdl::StageNativeAlert> alert;
    std::vector<platform::bitmap::Picture> scenes;
    // A new-game popup in its overlay, under a native alert.
    scenes.push_back(shoot([&](display::Engine& engine, platform::runtime::MainQueue& queue) {
        auto& stage = engine.stage();
        board(stage);
        auto overlay = std::make_shared<PopupOverlayView>();
        stage.addChild(overlay);
        auto popup = std::make_shared<PreviewPopup>();
        popup->titleString = "PelMor corvel:\nDe molens";
        // Puts the popup's middle line at 112 + 400 = 512, the middle of the stage.
        popup->setPosition(112, 44);
        overlay->addChild(popup);
        alert = std::make_unique<platform::sdl::StageNativeAlert>(
            engine.stagePtr(), queue,
            platform::sdl::StageNativeAlert::Style{"UbuntuBold", "UbuntuRegular", "UbuntuBold"});
        alert->show("Log in with Facebook?", "Challenge your friends to a speed puzzle.", "OK", {"Cancel"}, {});
    }));
    alert.reset();
    // The loading bar over the shaded board while the pieces are cut.
    scenes.push_back(shoot([](display::Engine& engine, platform::runtime::MainQueue&) {
        auto& stage = engine.stage();
        board(stage);
        stage.addChild(std::make_shared<Vignettes>());
        auto bar = std::make_shared<ProgressBar>();
        bar->loadingText = "Cutting the pieces...";
        stage.addChild(bar);
        bar->show();
        // A given value also stops the bar from filling by itself, so the sheet shows 62 percent
        // however long the scene runs.
        bar->value(0.62);
    }));
    // The settings panel: a patterned panel with its tab, piece counts and languages.
    scenes.push_back(shoot([](display::Engine& engine, platform::runtime::MainQueue&) {
        auto& stage = engine.stage();
        board(stage);
        auto panel = std::make_shared<display::Sprite>();
        // Centres the 632 wide panel: 196 + 316 = 512.
        panel->setPosition(196, 157);
        stage.addChild(panel);
        auto pattern = GraphicUtils::createWhiteDiamondPatternedBackground(632, 414);
        pattern->setY(14);
        panel->addChild(pattern);
        auto tab = std::make_shared<display::Image>(Assets::getTexture("tabje_text"));
        tab->setPosition(171, 5);
        panel->addChild(tab);
        panel->addChild(TitleUtil::createTitleLabel("General", 199, 15));
        const char* counts[] = {"54", "70", "96", "150", "240", "504", "756", "1000"};
        for (int i = 0; i < 8; ++i) {
            auto button = std::make_shared<DifficultyButton>();
            button->setLabel(counts[i]);
            // Two columns by four rows here: i = 5 gives x = 116 and y = 240.
            button->setPosition(30 + float(i % 2) * 86, 100 + float(i / 2) * 70);
            if (i == 2) button->select();
            panel->addChild(button);
        }
        const char* languages[] = {"Nederlands", "English", "Deutsch", "Français"};
        for (int i = 0; i < 4; ++i) {
            auto radio = std::make_shared<RadioButton>();
            radio->setLabel(languages[i]);
            radio->setPosition(300, 100 + float(i) * 50);
            if (i == 1) radio->select();
            panel->addChild(radio);
        }
    }));
    // The current challenges waiting for their list: a large panel, its tab and the spinner.
    scenes.push_back(shoot([](display::Engine& engine, platform::runtime::MainQueue&) {
        auto& stage = engine.stage();
        board(stage);
        stage.addChild(std::make_shared<Vignettes>());
        auto pattern = GraphicUtils::createWhiteDiamondPatternedBackground(930, 570);
        pattern->setPosition(47, 100);
        stage.addChild(pattern);
        auto tab = std::make_shared<Tab>("Current challenges", 1, 4);
        // The left edge is derived from the width of the finished tab; rounding keeps it on a
        // whole pixel.
        tab->setPosition(std::round(512 - tab->width() / 2), 93);
        stage.addChild(tab);
        auto spinner = std::make_shared<LoadIndicator>();
        spinner->setPosition(512, 384);
        stage.addChild(spinner);
        spinner->show();
    }));
    // Nothing in this test compares pixels; the sheet is for a person to look at.
    widget_test::savePreview(PELMOR_BINARY_DIR "/media-preview/widgets.png", widget_test::previewSheet(scenes));
}
