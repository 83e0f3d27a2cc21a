/*
 * Drives a real popup through the fixture: builds a game record from JSON, shows the popup, taps
 * its buttons, moves time forward, then compares what stands on screen. The popup has two states,
 * game info and delete question, and the same two button objects serve both under changing names.
 * Most checks therefore compare a snapshot of names, labels and positions with an expected one.
 * Signals from the popup land in two lists, which tell whether a tap played the game or asked for
 * its deletion. Time passes only when a test advances it, so fades can be inspected halfway.
 */
#include "tarvo/puzzle/view/puzzle/popup/SavedPuzzlePopup.h"

#include <cmath>

#include "platform/display/DropShadowFilter.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/motion/Juggler.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/puzzle/popup/PopupFixture.h"

using namespace tarvo::puzzle;
using platform::display::Event;
using platform::runtime::Json;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A saved game as the library hands it over: read from its file's JSON.
std::shared_ptr<SelectedPuzzleVO> savedGame(const Json::Value& state) {
    auto game = std::make_shared<SelectedPuzzleVO>();
    // The id is checked again in the delete test, where the reported record must return it from
    // storedId().
    game->parseStateVOonlyForSavedGame({{"id", "1700000000000"}, {"stateVO", state}});
    game->puzzleItemVO = popup_test::item();
    return game;
}

// The popup's piece label shows the length of this list, so pieces(54) has to read "54". Each
// piece gets its own id and cluster.
Json::Value pieces(int count) {
    Json::Value list = Json::Value::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"x", i}, {"y", 0}, {"rotation", 0}, {"inTray", false}, {"id", i}, {"clusterId", i}});
    return list;
}

class SavedPuzzlePopupTest : public popup_test::PopupTest {
protected:
    // Keeps the record in `game` before building the popup, so a test can check that a signal
    // carries that very object and not an equal one. Calling it again replaces `game`, while
    // `played` and `deleted` go on collecting. The popup is not on the stage yet; the caller shows
    // it.
    std::shared_ptr<SavedPuzzlePopup> make(std::shared_ptr<SelectedPuzzleVO> vo) {
        game = std::move(vo);
        auto popup = std::make_shared<SavedPuzzlePopup>(game);
        popup->titleString = "PelMor corvel:\nThe windmills";
        popup->tagline = "Full of funny details to discover";
        popup->continueText = "Continue";
        popup->deleteText = "Delete";
        popup->deleteConfirmText = "Are you sure you want to delete this puzzle? Your progress will be lost.";
        popup->yesText = "Yes";
        popup->noText = "No";
        popup->playButtonClicked.add([this](std::shared_ptr<SelectedPuzzleVO> vo) { played.push_back(vo); }).release();
        popup->deletePuzzle.add([this](std::shared_ptr<SelectedPuzzleVO> vo) { deleted.push_back(vo); }).release();
        return popup;
    }
    // Percentage is a fraction: 0.5 shows as 50%, and 1 makes the game finished, which hides the
    // continue button.
    std::shared_ptr<SavedPuzzlePopup> showGame(double percentage, const std::string& time = "120") {
        auto popup = make(savedGame({{"time", time}, {"difficulty", "54"}, {"pieces", pieces(54)},
                                     {"percentageComplete", percentage}}));
        show(popup);
        return popup;
    }

    // Where continue and delete stand and what they are called and show.
    struct Buttons {
        // Names matter as much as labels: a tap is answered by the name the button has at that
        // moment, so a wrong name under a right label would do the wrong thing.
        std::string continueName, continueLabel;
        bool continueVisible;
        std::string deleteName, deleteLabel;
        float deleteX;
        // Lets a single EXPECT_EQ compare the six fields. The x positions are compared exactly, so
        // the helpers below have to use the same arithmetic as the popup.
        bool operator==(const Buttons&) const = default;
    };
    static Buttons buttons(const SavedPuzzlePopup& popup) {
        const auto& c = *popup.continueButton();
        const auto& d = *popup.deleteButton();
        return {c.name(), c.label()->text(), c.visible(), d.name(), d.label()->text(), d.x()};
    }
    // The place at the right, 95 short of the 800 wide popup's edge: a button 200 wide would stand
    // at 505. Continue stands there by the same formula; delete does so only when continue is
    // hidden.
    static float rightX(const SavedPuzzlePopup& popup) { return 800 - popup.deleteButton()->width() - 95; }
    static float besideX(const SavedPuzzlePopup& popup) {
        return popup.continueButton()->x() - 10 - popup.deleteButton()->width();
    }
    // Labels are the texts from make() in capitals. A finished game has nothing to continue, so
    // that button is hidden, though it keeps its name and label, and delete moves into its place.
    static Buttons info(const SavedPuzzlePopup& popup, bool finished) {
        return {"playButtonPressed", "CONTINUE", !finished, "deleteButtonPressed", "DELETE",
                finished ? rightX(popup) : besideX(popup)};
    }
    // Takes no `finished` flag: continue turns into "yes" and has to be visible even for a
    // finished game, which pushes "no" back to its left.
    static Buttons question(const SavedPuzzlePopup& popup) {
        return {"yes", "YES", true, "no", "NO", besideX(popup)};
    }
    // Checks both parents, so that a state with the two contents attached together, or with
    // neither, fails here and in showsInfo().
    static bool showsQuestion(const SavedPuzzlePopup& popup) {
        return popup.confirmText()->parent() == popup.infoBlock().get() &&
               popup.gameInfo()->parent() == nullptr;
    }
    static bool showsInfo(const SavedPuzzlePopup& popup) {
        return popup.gameInfo()->parent() == popup.infoBlock().get() &&
               popup.confirmText()->parent() == nullptr;
    }
    static std::vector<float> alphas(const SavedPuzzlePopup& popup) {
        return {popup.infoBlock()->alpha(), popup.continueButton()->alpha(), popup.deleteButton()->alpha()};
    }

    // The record last passed to make(), compared by pointer with what the signals deliver.
    std::shared_ptr<SelectedPuzzleVO> game;
    std::vector<std::shared_ptr<SelectedPuzzleVO>> played, deleted;
};

using Alphas = std::vector<float>;

}  // namespace

// The label rounds but the finished flag does not: 0.996 gives 99.6, shown as "100%", yet the game
// still counts as unfinished, keeps its continue button and loads the hint picture. 0.994 gives
// 99.4 and shows "99%".
TEST_F(SavedPuzzlePopupTest, ProgressDecidesFinishedPictureAndButtons) {
    struct Case {
        Json::Value percentage;
        const char* progress;
        bool finished;
        const char* picture;
    } cases[] = {
        {1, "100%", true, "pm_windmills_hires.jpg"},
        {0.996, "100%", false, "pm_windmills_preview_hint.jpg"},
        {0.994, "99%", false, "pm_windmills_preview_hint.jpg"},
        {0.5, "50%", false, "pm_windmills_preview_hint.jpg"},
        {0, "0%", false, "pm_windmills_preview_hint.jpg"},
        // Not a number: written as null, or anything else in a damaged file.
        {nullptr, "0%", false, "pm_windmills_preview_hint.jpg"},
        {"most", "0%", false, "pm_windmills_preview_hint.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage.dump());
        auto popup = make(savedGame({{"time", "120"}, {"pieces", pieces(54)}, {"percentageComplete", c.percentage}}));
        show(popup);
        EXPECT_EQ(popup->progressLabel()->text(), c.progress);
        EXPECT_EQ(popup->isFinished(), c.finished);
        EXPECT_EQ(requested().back(), popup_test::kPictures + c.picture);
        EXPECT_EQ(buttons(*popup), info(*popup, c.finished));
        EXPECT_EQ(popup->continueButton()->x(), 800 - popup->continueButton()->width() - 95);
        EXPECT_EQ(popup->continueButton()->y(), 700 - popup->continueButton()->height() - 54);
        EXPECT_EQ(popup->deleteButton()->y(), popup->continueButton()->y());
        // Takes the popup off the stage and disposes it, so the next case starts without it.
        popup->removeFromParent(true);
    }
    // A state without the key at all.
    auto popup = make(savedGame(Json::Value::object()));
    show(popup);
    EXPECT_EQ(popup->progressLabel()->text(), "0%");
    EXPECT_FALSE(popup->isFinished());
    EXPECT_EQ(popup->piecesLabel()->text(), "0");
    EXPECT_EQ(popup->timeLabel()->text(), "00:00:00");
}

TEST_F(SavedPuzzlePopupTest, PiecesTimeAndProgressReadFromTheState) {
    struct Case {
        Json::Value state;
        const char* pieces;
        const char* time;
    } cases[] = {
        {{{"time", "59"}, {"pieces", pieces(54)}}, "54", "00:00:59"},
        {{{"time", "3725"}, {"pieces", pieces(150)}}, "150", "01:02:05"},
        {{{"time", "360000"}, {"pieces", pieces(4)}}, "4", "100:00:00"},
        {{{"time", "0"}, {"pieces", Json::Value::array()}}, "0", "00:00:00"},
        // What a damaged file may hold: no number, no list.
        {{{"time", "an hour"}, {"pieces", "many"}}, "0", "00:00:00"},
        {{{"time", ""}}, "0", "00:00:00"},
        {{{"time", "-30"}}, "0", "00:00:00"},
        {{{"time", "61.9"}}, "0", "00:01:01"},
        // Texts a number reader takes that are no count of seconds.
        {{{"time", "inf"}}, "0", "00:00:00"},
        {{{"time", "nan"}}, "0", "00:00:00"},
        {{{"time", "1e400"}}, "0", "00:00:00"},
        {{{"time", nullptr}, {"pieces", nullptr}}, "0", "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.dump());
        auto popup = make(savedGame(c.state));
        show(popup);
        EXPECT_EQ(popup->piecesLabel()->text(), c.pieces);
        EXPECT_EQ(popup->timeLabel()->text(), c.time);
        popup->removeFromParent(true);
    }
    // A record without any state.
    auto bare = std::make_shared<SelectedPuzzleVO>();
    // Built without make(), so the test sets neither texts nor a puzzle item; showing such a popup
    // still has to work.
    auto popup = std::make_shared<SavedPuzzlePopup>(bare);
    show(popup);
    EXPECT_EQ(popup->piecesLabel()->text(), "0");
    EXPECT_EQ(popup->timeLabel()->text(), "00:00:00");
    EXPECT_EQ(popup->progressLabel()->text(), "0%");
}

TEST_F(SavedPuzzlePopupTest, GameInfoBlockAndQuestionText) {
    auto popup = showGame(0.42, "3725");
    const auto& block = *popup->infoBlock();
    EXPECT_EQ(block.x(), 100);
    EXPECT_EQ(block.y(), 548);
    ASSERT_TRUE(showsInfo(*popup));
    const char* icons[] = {"save_game_info_icon_piece", "save_game_info_icon_time", "save_game_info_icon_progress"};
    const float iconY[] = {0, 50, 110};
    for (int i = 0; i < 3; ++i) {
        // Relies on the order of children: the three icons have to be the first ones in the block,
        // in the order of `icons`.
        auto icon = std::dynamic_pointer_cast<platform::display::Image>(popup->gameInfo()->getChildAt(i));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->texture(), texture(icons[i]));
        EXPECT_EQ(icon->x(), 0);
        EXPECT_EQ(icon->y(), iconY[i]);
    }
    const float labelY[] = {0, 53, 105};
    int i = 0;
    // The order of this list has to match `labelY`, which is read by a running index.
    for (const auto& label : {popup->piecesLabel(), popup->timeLabel(), popup->progressLabel()}) {
        EXPECT_EQ(label->parent(), popup->gameInfo().get());
        EXPECT_EQ(label->x(), 44);
        EXPECT_EQ(label->y(), labelY[i++]);
        EXPECT_EQ(label->fontName(), "UbuntuBold");
        EXPECT_EQ(label->fontSize(), 16);
        EXPECT_EQ(label->color(), 0x2F2F2Fu);
        EXPECT_FALSE(label->filter());
    }
    EXPECT_EQ(popup->progressLabel()->text(), "42%");

    // The question has its text and layout from the start, even while it is detached from the info
    // block, so it can be checked without a tap.
    const auto& question = *popup->confirmText();
    EXPECT_EQ(question.text(), "Are you sure you want to delete this puzzle? Your progress will be lost.");
    EXPECT_EQ(question.x(), 0);
    EXPECT_EQ(question.y(), 40);
    EXPECT_EQ(question.width(), 160);
    // Down to the popup's bottom border, and no further: long questions shrink.
    EXPECT_FLOAT_EQ(question.height(), 700 - 548 - 40 - 12);
    EXPECT_TRUE(question.autoScale());
    EXPECT_EQ(question.fontName(), "UbuntuRegular");
    EXPECT_EQ(question.fontSize(), 16);
    EXPECT_EQ(question.color(), 0x2F2F2Fu);
    EXPECT_EQ(question.hAlign(), platform::display::HAlign::Left);

    for (const auto& button : {popup->continueButton(), popup->deleteButton()}) {
        // Label positions and sizes are in the button's own unscaled coordinates: 240 wide here
        // shows as 192 in the popup.
        EXPECT_FLOAT_EQ(button->scaleX(), 0.8f);
        EXPECT_EQ(button->label()->x(), 18);
        EXPECT_EQ(button->label()->y(), 16);
        EXPECT_EQ(button->label()->width(), 240);
        EXPECT_EQ(button->label()->fontSize(), 20);
    }
    EXPECT_EQ(popup->continueButton()->upState(), texture("button_buy"));
    EXPECT_EQ(popup->deleteButton()->upState(), texture("button_delete"));
}

TEST_F(SavedPuzzlePopupTest, PreviewFadesInWithTheTaglineBelowIt) {
    auto popup = showGame(0.3);
    const auto& preview = popup->preview();
    EXPECT_EQ(preview->y(), 70);
    ASSERT_TRUE(preview->loadIndicator());
    EXPECT_EQ(preview->loadIndicator()->x(), 300);
    EXPECT_EQ(preview->loadIndicator()->y(), 209);
    EXPECT_EQ(popup->taglineField()->parent(), nullptr);

    // The 300 x 209 picture is doubled to 600 x 418 and centred: (800 - 600) / 2 = 100. The
    // tagline joins the popup only now, 20 below the picture.
    answer(requested()[0], 300, 209);
    EXPECT_EQ(preview->getImageWidth(), 600);
    EXPECT_EQ(preview->x(), 100);
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::display::DropShadowFilter>(preview->filter()));
    EXPECT_FLOAT_EQ(preview->alpha(), 0);
    const auto& tagline = *popup->taglineField();
    EXPECT_EQ(tagline.parent(), popup.get());
    EXPECT_EQ(tagline.width(), 400);
    EXPECT_EQ(tagline.height(), 50);
    EXPECT_EQ(tagline.x(), 200);
    EXPECT_EQ(tagline.y(), 70 + 418 + 20);
    EXPECT_EQ(tagline.fontSize(), 20);
    EXPECT_EQ(tagline.color(), 0x333333u);
    EXPECT_EQ(tagline.hAlign(), platform::display::HAlign::Center);
    EXPECT_TRUE(tagline.autoScale());
    seconds(1.25);
    EXPECT_FLOAT_EQ(preview->alpha(), 1);

    // A failed one keeps its spinner and no tagline; the buttons still work.
    auto vo = savedGame({{"percentageComplete", 0.3}});
    // A different item asks for a different picture, so the request count below does not depend on
    // whether the windmills picture, already answered, would be requested again.
    vo->puzzleItemVO = popup_test::item("pm_market");
    auto broken = make(vo);
    show(broken);
    ASSERT_EQ(requested().size(), 1u);
    fail(requested()[0]);
    EXPECT_TRUE(broken->preview()->loadIndicator());
    EXPECT_EQ(broken->taglineField()->parent(), nullptr);
    tapOn(*broken->continueButton());
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(SavedPuzzlePopupTest, FinishedGameShowsTheWholePictureWithinThePreviewsArea) {
    for (auto [factor, picture] : {std::pair{1.0, "pm_windmills_hires.jpg"}, std::pair{2.0, "pm_windmills_lores.jpg"}}) {
        SCOPED_TRACE(factor);
        Assets::getInstance().setContentScaleFactor(factor);
        auto popup = showGame(1);
        EXPECT_EQ(requested().back(), popup_test::kPictures + picture);
        popup->removeFromParent(true);
    }
    // A 4:3 picture at 600 wide would push the tagline into the game info.
    Assets::getInstance().setContentScaleFactor(1);
    auto popup = showGame(1);
    // At 600 wide this picture would be 450 high, more than the 418 allowed. Height decides
    // instead: 418 x 800 / 600 is about 557 wide.
    answer(popup_test::kPictures + "pm_windmills_hires.jpg", 800, 600);
    const auto& image = *popup->preview()->image();
    EXPECT_FLOAT_EQ(image.width(), 557);
    EXPECT_FLOAT_EQ(image.height(), 418);
    EXPECT_EQ(popup->preview()->x(), 122);  // centred: round(400 - 557 / 2)
    EXPECT_EQ(popup->taglineField()->y(), 70 + 418 + 20);
}

TEST_F(SavedPuzzlePopupTest, DeleteAsksInPlaceAndNoGoesBack) {
    for (bool finished : {false, true}) {
        SCOPED_TRACE(finished);
        // Only `played` needs clearing, as its size is checked per round; `deleted` has to stay
        // empty throughout.
        played.clear();
        auto popup = showGame(finished ? 1 : 0.5);
        // Taken before the tap, while the buttons still stand in the info state; the same snapshot
        // serves again after "no".
        const auto& infoState = info(*popup, finished);

        tapOn(*popup->deleteButton());
        // The fade runs under the old names.
        seconds(0.3);
        EXPECT_EQ(buttons(*popup), infoState);
        EXPECT_TRUE(showsInfo(*popup));
        for (float a : alphas(*popup)) {
            EXPECT_GT(a, 0.05f);
            EXPECT_LT(a, 0.95f);
        }
        // Completes the 0.6 second fade-out. Contents, names and positions change at this point,
        // when the parts are nearly invisible; the next 0.6 seconds fade them in.
        seconds(0.3);
        EXPECT_TRUE(popup->isConfirming());
        EXPECT_EQ(buttons(*popup), question(*popup));
        EXPECT_TRUE(showsQuestion(*popup));
        for (float a : alphas(*popup)) EXPECT_LT(a, 0.1f);
        seconds(0.6);
        EXPECT_EQ(alphas(*popup), (Alphas{1, 1, 1}));

        tapOn(*popup->deleteButton());  // "no"
        seconds(0.6);
        EXPECT_FALSE(popup->isConfirming());
        EXPECT_EQ(buttons(*popup), infoState);
        EXPECT_TRUE(showsInfo(*popup));
        seconds(0.6);
        EXPECT_EQ(alphas(*popup), (Alphas{1, 1, 1}));

        // A finished game has no visible continue button to tap. For the others, the tap shows
        // that the button dropped its "yes" role together with its label.
        if (!finished) {
            // Continue after a cancelled delete plays the game; it deletes nothing.
            tapOn(*popup->continueButton());
            ASSERT_EQ(played.size(), 1u);
            EXPECT_EQ(played[0], game);
        }
        EXPECT_TRUE(deleted.empty());
        popup->removeFromParent(true);
    }
}

TEST_F(SavedPuzzlePopupTest, DeleteThenYesReportsTheRecordAndStaysInTheQuestion) {
    auto popup = showGame(0.5);
    tapOn(*popup->deleteButton());
    // Long enough for both halves, 0.6 out and 0.6 in.
    seconds(1.2);
    tapOn(*popup->continueButton());  // "yes"
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0], game);
    EXPECT_EQ(deleted[0]->storedId(), "1700000000000");
    EXPECT_TRUE(played.empty());
    // Time for a whole change of state, to show that "yes" starts none: the popup only reports the
    // record, and removing it is left to the owner.
    seconds(1.2);
    EXPECT_EQ(buttons(*popup), question(*popup));
    EXPECT_TRUE(showsQuestion(*popup));

    // Asked again after a "no", the question still works.
    tapOn(*popup->deleteButton());
    seconds(1.2);
    tapOn(*popup->deleteButton());
    seconds(1.2);
    tapOn(*popup->continueButton());
    EXPECT_EQ(deleted.size(), 2u);
}

TEST_F(SavedPuzzlePopupTest, TapsDuringAFadeGoByTheNamesOfThatMoment) {
    auto popup = showGame(0.5);
    tapOn(*popup->deleteButton());
    seconds(0.3);
    tapOn(*popup->deleteButton());  // still "delete": starts the fade over from where it stands
    // 0.8 seconds after the first tap the original fade would have ended. Still not confirming
    // means the second tap restarted the 0.6 seconds, which end with the next 0.1.
    seconds(0.5);
    EXPECT_FALSE(popup->isConfirming());
    seconds(0.1);
    EXPECT_TRUE(popup->isConfirming());
    // In the fade-in, "no" already answers.
    tapOn(*popup->deleteButton());
    seconds(0.7);
    EXPECT_FALSE(popup->isConfirming());
    EXPECT_EQ(buttons(*popup), info(*popup, false));
    seconds(0.6);
    EXPECT_EQ(alphas(*popup), (Alphas{1, 1, 1}));
    // Continue in the middle of the fade towards the question still continues.
    tapOn(*popup->deleteButton());
    seconds(0.2);
    // The button is still called "playButtonPressed" here; only the swap at the end of the
    // fade-out makes it "yes".
    tapOn(*popup->continueButton());
    EXPECT_EQ(played.size(), 1u);
    EXPECT_TRUE(deleted.empty());
}

TEST_F(SavedPuzzlePopupTest, DisposeDropsEveryListenerAndStopsTheFades) {
    auto popup = showGame(0.5);
    // Starts the preview's fade-in, so that dispose has a running tween to stop there too, besides
    // those of the delete tap.
    answer(requested()[0], 600, 418);
    tapOn(*popup->deleteButton());
    seconds(0.3);
    // Holding these pointers keeps the objects alive after dispose, so their tweens and state can
    // still be examined.
    auto del = popup->deleteButton();
    auto cont = popup->continueButton();
    auto question = popup->confirmText();
    popup->dispose();
    // A second call has to do no harm.
    popup->dispose();
    EXPECT_EQ(popup->playButtonClicked.numListeners(), 0u);
    EXPECT_EQ(popup->deletePuzzle.numListeners(), 0u);
    EXPECT_EQ(popup->closeSignal.numListeners(), 0u);
    EXPECT_FALSE(popup->hasEventListener(Event::TRIGGERED));
    auto& juggler = platform::motion::Juggler::main();
    EXPECT_FALSE(juggler.containsTweens(del.get()));
    EXPECT_FALSE(juggler.containsTweens(cont.get()));
    EXPECT_FALSE(juggler.containsTweens(popup->infoBlock().get()));
    EXPECT_FALSE(juggler.containsTweens(popup->preview().get()));
    EXPECT_TRUE(question->isDisposed());
    // Past the moment at which the interrupted fade would have switched to the question; a tween
    // left behind would show here.
    seconds(1);
    EXPECT_FALSE(popup->isConfirming());
    cont->dispatchEventWith(Event::TRIGGERED, true);
    EXPECT_TRUE(played.empty());
}

TEST_F(SavedPuzzlePopupTest, TheOwnerMayCloseThePopupFromItsSignals) {
    // Weak, so the test itself does not keep the popup alive. A shared pointer captured by the
    // listener below would, since the popup owns the signal that holds the listener.
    std::weak_ptr<SavedPuzzlePopup> watch;
    {
        auto popup = showGame(0.5);
        watch = popup;
        popup->deletePuzzle.add([&](auto) { watch.lock()->removeFromParent(true); }).release();
        tapOn(*popup->deleteButton());
        seconds(1.2);
    }
    // The temporary from lock() lives until the end of this statement, so the popup outlasts the
    // tap that removes it. After that nothing may hold it any longer.
    tapOn(*watch.lock()->continueButton());
    EXPECT_EQ(deleted.size(), 1u);
    EXPECT_TRUE(watch.expired());
    // Closed in the middle of its fade.
    {
        auto popup = showGame(0.5);
        watch = popup;
        tapOn(*popup->deleteButton());
    }
    seconds(0.3);
    watch.lock()->removeFromParent(true);
    frame();  // a disposed object goes at the end of the frame
    EXPECT_TRUE(watch.expired());
    // Runs past the end of the cut-off fade: a leftover tween or callback would now reach a popup
    // that is gone.
    seconds(1);
}
