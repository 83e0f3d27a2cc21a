/*
 * Drives the new-game popup with simulated taps, timed frames and a fake HTTP transport, and
 * checks what it shows, what it signals and what it writes into the game record. Each test builds
 * a popup with make() and puts it on the stage with show(), which must come before any tap,
 * because taps are aimed in stage coordinates. Results come back by three routes: the shared
 * record in game, the counts that onLevelEvent carries to the stage, and the popup's own signals.
 * The preview moves only when a test answers or fails its request, so each loading stage can be
 * checked separately.
 */
#include "tarvo/puzzle/view/puzzle/popup/NewPuzzlePopup.h"

#include <any>
#include <cmath>

#include "platform/display/DropShadowFilter.h"
#include "platform/display/TextField.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/puzzle/popup/PopupFixture.h"

using namespace tarvo::puzzle;
using platform::display::Event;

namespace {

class NewPuzzlePopupTest : public popup_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        game->puzzleItemVO = popup_test::item();
        // Listens on the stage and not on a popup, so a count is recorded only if its event
        // travels up that far. The payload must hold exactly a std::string, since any_cast throws
        // for any other type.
        levelListener = stage->addEventListener("onLevelEvent", [this](Event& e) {
            levels.push_back(std::any_cast<std::string>(e.data()));
        });
    }

    // Popups built in one test share the same game record. The texts go in with mixed case, and
    // the switch test expects them back in capitals, such as "START PUZZLE".
    std::shared_ptr<NewPuzzlePopup> make(const std::string& difficulty = "54") {
        auto popup = std::make_shared<NewPuzzlePopup>(game, "Magnetic edges", "Start puzzle", "Rotate pieces",
                                                      "You are not connected to the internet");
        popup->titleString = "PelMor corvel:\nThe windmills";
        popup->conceptExplanationText = "Corvel puzzles are bustling scenes packed with funny details.";
        popup->difficulty = difficulty;
        return popup;
    }
    // Reads the selection from what is drawn, the visible overlays, in button order. Returning a
    // list lets a test notice two highlighted buttons as well as none.
    static std::vector<std::string> selected(const NewPuzzlePopup& popup) {
        std::vector<std::string> names;
        for (const auto& button : popup.difficultyButtons())
            if (button->overlay()->visible()) names.push_back(button->name());
        return names;
    }

    std::shared_ptr<SelectedPuzzleVO> game = std::make_shared<SelectedPuzzleVO>();
    std::vector<std::string> levels;
    // Declared after levels, so it is destroyed before the vector its callback fills.
    platform::wiring::ScopedConnection levelListener;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(NewPuzzlePopupTest, OffersTheEightCountsFourARowWithTheDifficultySelected) {
    struct Case {
        const char* difficulty;
        // A difficulty that matches no button selects nothing, and this includes an empty string
        // set by the owner. Only a popup whose difficulty was left alone falls back to 54, as the
        // end of the test shows.
        Names selected;
    } cases[] = {{"54", {"54"}}, {"150", {"150"}}, {"1000", {"1000"}}, {"15", {}}, {"4", {}}, {"", {}}, {"beginner", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        auto popup = make(c.difficulty);
        show(popup);
        const auto& buttons = popup->difficultyButtons();
        // Stops the test on a wrong size, since the loop below indexes all eight buttons.
        ASSERT_EQ(buttons.size(), 8u);
        const char* counts[] = {"54", "70", "96", "150", "240", "504", "756", "1000"};
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(buttons[i]->name(), counts[i]);
            EXPECT_EQ(buttons[i]->label()->text(), counts[i]);
            // Four columns 86 apart and two rows 70 apart. Button 5, "504", has column 1 and row
            // 1, so it lies at x 186 and y 598.
            EXPECT_EQ(buttons[i]->x(), 100 + (i % 4) * 86);
            EXPECT_EQ(buttons[i]->y(), 528 + (i / 4) * 70);
            EXPECT_EQ(buttons[i]->parent(), popup.get());
        }
        EXPECT_EQ(selected(*popup), c.selected);
        // Takes the popup off the stage before the next case puts its own in the same place.
        popup->removeFromParent(true);
    }
    // Unset by the owner: 54.
    auto popup = std::make_shared<NewPuzzlePopup>(game, "", "", "", "");
    show(popup);
    EXPECT_EQ(selected(*popup), Names{"54"});
}

TEST_F(NewPuzzlePopupTest, EveryTapOfACountSendsItUpAndMovesTheSelection) {
    auto popup = make("15");  // a speed-puzzle count: nothing selected
    show(popup);
    ASSERT_EQ(selected(*popup), Names{});
    const auto& buttons = popup->difficultyButtons();

    tapOn(*buttons[4]);
    EXPECT_EQ(levels, Names{"240"});
    EXPECT_EQ(selected(*popup), Names{"240"});
    tapOn(*buttons[4]);  // the selected one again still tells the owner
    tapOn(*buttons[1]);
    // The list grows over the whole test, so the first "240" is still in it.
    EXPECT_EQ(levels, (Names{"240", "240", "70"}));
    EXPECT_EQ(selected(*popup), Names{"70"});
    EXPECT_FLOAT_EQ(buttons[4]->label()->alpha(), 0.6f);
    EXPECT_FLOAT_EQ(buttons[1]->label()->alpha(), 1);
    // The count goes to the owner, not into the record.
    EXPECT_EQ(game->stateVO->difficulty, "");
}

TEST_F(NewPuzzlePopupTest, SwitchesStartOnAndFlipTheRecordsFlags) {
    game->stateVO = std::make_shared<PuzzleStateVO>();
    // Both flags start false, so the true values checked after show() must come from the popup.
    game->stateVO->borderSnapping = false;
    game->stateVO->isRotation = false;
    auto popup = make();
    show(popup);
    // Taken after make(), so it refers to the state the popup works on.
    const auto& state = *game->stateVO;
    EXPECT_TRUE(state.borderSnapping);
    EXPECT_TRUE(state.isRotation);

    const auto& play = *popup->playButton();
    EXPECT_EQ(play.name(), "playButton");
    EXPECT_FLOAT_EQ(play.scaleX(), 0.8f);
    // Measured from the far edges: the button ends 115 short of x 800 and 34 short of y 700,
    // whatever its size.
    EXPECT_EQ(play.x(), 800 - play.width() - 115);
    EXPECT_EQ(play.y(), 700 - play.height() - 34);
    EXPECT_EQ(play.label()->text(), "START PUZZLE");
    EXPECT_TRUE(play.label()->autoScale());

    struct Case {
        const NewPuzzlePopup::Switch& control;
        // A reference, so each check reads the live record; a copied bool would keep its value
        // from before the tap.
        const bool& flag;
        const char* name;
        float gap;
        const char* label;
    } cases[] = {{popup->borderSwitch(), state.borderSnapping, "borderSnapButton", 50, "MAGNETIC EDGES"},
                 {popup->rotationSwitch(), state.isRotation, "rotationSnapButton", 10, "ROTATE PIECES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& image : {c.control.on, c.control.off}) {
            EXPECT_EQ(image->name(), c.name);
            EXPECT_FLOAT_EQ(image->scaleX(), 0.6f);
            EXPECT_EQ(image->pressEffect(), platform::display::Button::PressEffect::None);
            EXPECT_EQ(image->x(), play.x() + 2);
            EXPECT_EQ(image->y(), play.y() - image->height() - c.gap);
        }
        EXPECT_EQ(c.control.on->upState(), texture("setting_button_on"));
        EXPECT_EQ(c.control.off->upState(), texture("setting_button_off"));
        EXPECT_EQ(c.control.label->text(), c.label);
        EXPECT_EQ(c.control.label->x(), c.control.on->x() + 110);
        EXPECT_EQ(c.control.label->y(), c.control.on->y() + 6);
        EXPECT_EQ(c.control.label->color(), 0x2F2F2Fu);

        for (bool expected : {false, true}) {
            // The on and off images share one spot and only one is visible, so the flag picks the
            // one to tap. Both flags begin true, hence the first tap is expected to give false and
            // the second true.
            tapOn(c.flag ? *c.control.on : *c.control.off);
            EXPECT_EQ(c.flag, expected);
            EXPECT_EQ(c.control.on->visible(), expected);
            EXPECT_EQ(c.control.off->visible(), !expected);
        }
    }
    // One switch leaves the other alone.
    tapOn(*popup->borderSwitch().on);
    EXPECT_FALSE(state.borderSnapping);
    EXPECT_TRUE(state.isRotation);
}

TEST_F(NewPuzzlePopupTest, StartHandsOverTheRecordWithTheSwitches) {
    auto popup = make();
    show(popup);
    std::vector<std::shared_ptr<SelectedPuzzleVO>> played;
    popup->playButtonClicked.add([&](std::shared_ptr<SelectedPuzzleVO> vo) { played.push_back(vo); }).release();
    tapOn(*popup->rotationSwitch().on);
    tapOn(*popup->playButton());
    ASSERT_EQ(played.size(), 1u);
    // Compares pointers: the listener gets the very record the popup was built with, not a copy.
    EXPECT_EQ(played[0], game);
    EXPECT_TRUE(played[0]->stateVO->borderSnapping);
    EXPECT_FALSE(played[0]->stateVO->isRotation);
    EXPECT_EQ(played[0]->storedId(), "");  // the game screen makes the id
    // The preselected 54 is not announced; only a tap on a count sends the event.
    EXPECT_TRUE(levels.empty());

    // A record without a state gets one.
    auto bare = std::make_shared<SelectedPuzzleVO>();
    // Never shown, so the state must already be made by the constructor.
    NewPuzzlePopup other(bare, "", "", "", "");
    EXPECT_TRUE(bare->stateVO);
}

TEST_F(NewPuzzlePopupTest, PreviewFadesInAndBringsTheConceptText) {
    auto popup = make();
    show(popup);
    const auto& preview = popup->preview();
    // Only the hint picture is requested, although the item also has two full puzzle addresses.
    ASSERT_EQ(requested(), Names{popup_test::kPictures + "pm_windmills_preview_hint.jpg"});
    EXPECT_FLOAT_EQ(preview->scaleX(), 0.8f);
    EXPECT_EQ(preview->y(), 70);
    ASSERT_TRUE(preview->loadIndicator());
    EXPECT_EQ(preview->loadIndicator()->x(), 500);
    EXPECT_EQ(preview->loadIndicator()->y(), 209);
    EXPECT_EQ(popup->conceptText()->parent(), nullptr);

    answer(requested()[0], 1200, 836);
    EXPECT_EQ(preview->getImageWidth(), 600);
    // Centred in a width of 800: 600 * 0.8 = 480, and (800 - 480) / 2 = 160.
    EXPECT_EQ(preview->x(), 160);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::DropShadowFilter>(preview->filter()));
    EXPECT_FLOAT_EQ(preview->alpha(), 0);
    const auto& text = *popup->conceptText();
    EXPECT_EQ(text.parent(), popup.get());
    EXPECT_EQ(text.width(), 700);
    EXPECT_FLOAT_EQ(text.height(), 100);
    EXPECT_EQ(text.x(), 50);
    // The text starts 20 below the scaled picture: 836 / 2 = 418, and 70 + 334.4 + 20 = 424.4.
    EXPECT_FLOAT_EQ(text.y(), 70 + 418 * 0.8f + 20);
    EXPECT_EQ(text.fontName(), "UbuntuRegular");
    EXPECT_EQ(text.fontSize(), 18);
    EXPECT_EQ(text.color(), 0x333333u);
    EXPECT_EQ(text.hAlign(), platform::display::HAlign::Center);
    EXPECT_EQ(text.vAlign(), platform::display::VAlign::Top);
    EXPECT_TRUE(text.autoScale());
    // At 0.6 seconds the fade must be under way but not over; at 1.3 seconds in all it must have
    // ended.
    seconds(0.6);
    EXPECT_GT(preview->alpha(), 0.2f);
    EXPECT_LT(preview->alpha(), 0.8f);
    seconds(0.7);
    EXPECT_FLOAT_EQ(preview->alpha(), 1);
}

TEST_F(NewPuzzlePopupTest, AFailedPreviewKeepsItsSpinnerAndThePopupWorks) {
    auto popup = make();
    show(popup);
    fail(requested()[0]);
    seconds(1);
    EXPECT_TRUE(popup->preview()->loadIndicator());
    // The concept text is added only when a picture arrives, so after a 404 it stays without a
    // parent.
    EXPECT_EQ(popup->conceptText()->parent(), nullptr);
    int plays = 0;
    popup->playButtonClicked.add([&](auto) { ++plays; }).release();
    tapOn(*popup->difficultyButtons()[7]);
    tapOn(*popup->borderSwitch().on);
    tapOn(*popup->playButton());
    EXPECT_EQ(levels, Names{"1000"});
    EXPECT_FALSE(game->stateVO->borderSnapping);
    EXPECT_EQ(plays, 1);
}

TEST_F(NewPuzzlePopupTest, DisposeDropsEveryListenerAndThePreview) {
    auto popup = make();
    show(popup);
    answer(requested()[0], 600, 418);  // fading in
    int calls = 0;
    popup->playButtonClicked.add([&](auto) { ++calls; }).release();
    popup->closeSignal.add([&] { ++calls; }).release();
    // These copies keep the children alive after the popup is disposed, so they can still be
    // examined and made to dispatch.
    auto preview = popup->preview();
    auto play = popup->playButton();
    auto count = popup->difficultyButtons()[0];

    popup->dispose();
    // A second dispose must change nothing and must not fail.
    popup->dispose();
    EXPECT_EQ(popup->playButtonClicked.numListeners(), 0u);
    EXPECT_EQ(popup->closeSignal.numListeners(), 0u);
    EXPECT_FALSE(popup->hasEventListener(Event::TRIGGERED));
    EXPECT_TRUE(preview->isDisposed());
    EXPECT_EQ(preview->parent(), nullptr);
    EXPECT_FALSE(preview->image());
    // No frame has run since the picture came, so the fade was still pending and dispose has to
    // take it out of the juggler.
    EXPECT_FALSE(platform::motion::Juggler::main().containsTweens(preview.get()));
    // A button's "triggered" reaching the popup changes nothing any more.
    play->dispatchEventWith(Event::TRIGGERED, true);
    count->dispatchEventWith(Event::TRIGGERED, true);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(levels.empty());
}

TEST_F(NewPuzzlePopupTest, TheOwnerMayCloseThePopupFromItsSignals) {
    std::weak_ptr<NewPuzzlePopup> watch;
    {
        auto popup = make();
        watch = popup;
        show(popup);
        // Captures the weak pointer, because a shared one stored in the popup's own signal would
        // keep the popup alive for ever.
        popup->playButtonClicked.add([&](auto) { watch.lock()->removeFromParent(true); }).release();
    }
    // The temporary from lock() holds the popup until this statement ends. The next line then
    // proves that nothing else does.
    tapOn(*watch.lock()->playButton());
    EXPECT_TRUE(watch.expired());

    // A piece count whose listener closes the popup.
    auto popup = make();
    show(popup);
    watch = popup;
    popup.reset();
    // The listener from SetUp is on the stage too, so "96" is still recorded although this one
    // closes the popup.
    auto closing = stage->addEventListener("onLevelEvent", [&](Event&) { watch.lock()->removeFromParent(true); });
    tapOn(*watch.lock()->difficultyButtons()[2]);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(levels, Names{"96"});
    closing.disconnect();
}

TEST_F(NewPuzzlePopupTest, DisposedBeforeThePreviewArrives) {
    auto popup = make();
    show(popup);
    ASSERT_EQ(requested().size(), 1u);
    popup->removeFromParent(true);
    EXPECT_TRUE(requested().empty());  // the load is abandoned
    // Gives any leftover callback or tween time to run, to show that none of them adds the text to
    // the disposed popup.
    drain();
    seconds(1.5);
    EXPECT_EQ(popup->conceptText()->parent(), nullptr);
}
