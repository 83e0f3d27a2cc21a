/*
 * Plays a finished puzzle through the game screen's menu and checks the completion panel that
 * appears over it. The usual path is a call to feedback() on the menu, which puts a panel in the
 * overlay, lets the panel's mediator fill in the language's texts and the running challenge, and
 * records an analytics event; the tests then read the result back through panel(). Locale and
 * current challenge have to be set before feedback(), because a panel takes them as it is shown.
 * The table of challenge lines works differently: it builds bare views with hand-set texts and
 * needs no stage.
 */
#include "tarvo/puzzle/view/puzzle/feedback/PuzzleFeedbackView.h"

#include <cstdlib>
#include <filesystem>

#include "platform/display/TextField.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/SocialRecords.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/signals/SavePuzzleSignal.h"
#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/home/HomeCarrousselView.h"
#include "tarvo/puzzle/view/home/HomeFixture.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePreviewComponent.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuSlider.h"
#include "tarvo/puzzle/view/puzzle/menu/PuzzleMenuView.h"

namespace tarvo::puzzle::test {
namespace {

// The game screen's menu under the app's real context, where the completion panel gets
// its mediator as it joins the stage.
class PuzzleFeedbackTest : public HomeFixture {
protected:
    // The base fixture goes first because config, root and context are used straight after it. The
    // locales are built before any panel can ask for its texts.
    void SetUp() override {
        HomeFixture::SetUp();
        config->buildLocales();
        menu = std::make_shared<PuzzleMenuView>(nullptr, 0.5);
        root->addChild(menu);
        // Counts save requests, so that a test can show that leaving the panel asks for none.
        connections += context->injector().getInstance<SavePuzzleSignal>()->add(
            [this](const std::shared_ptr<SelectedPuzzleVO>&) { ++saves; });
    }
    // Lets go of the menu while the stage and context of the base fixture still stand.
    void TearDown() override {
        menu.reset();
        HomeFixture::TearDown();
    }
    // Runs whole frames of 1/60 s: seconds(0.5) gives 30. The 1e-9 absorbs the rounding error of
    // the repeated addition, which could otherwise add one frame too many.
    void seconds(double total) {
        for (double t = 0; t < total - 1e-9; t += 1.0 / 60) frame();
    }
    // Asks the menu afresh at each call, so after another feedback() it yields the current panel.
    // Call it only while a panel is open: after closeFeedback() the pointer behind it is null.
    PuzzleFeedbackView& panel() { return *menu->feedbackView(); }

    std::shared_ptr<PuzzleMenuView> menu;
    int saves = 0;
};

TEST_F(PuzzleFeedbackTest, ThePanelAndTheTabShowTheFinishingTime) {
    // 3725 is 1 x 3600 + 2 x 60 + 5, hence 01:02:05. 360000 is exactly 100 hours: the hours widen
    // to three digits and do not wrap. Zero still prints all six digits.
    struct Case {
        int seconds;
        const char* time;
    } cases[] = {{59, "00:00:59"}, {3725, "01:02:05"}, {0, "00:00:00"}, {360000, "100:00:00"}};
    // Starting the timer sends the tab out of view, and the half second lets that slide end, so
    // the first feedback() really has to bring it back.
    menu->startTimer();
    seconds(0.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        analytics->clear();
        menu->feedback(c.seconds);
        EXPECT_EQ(panel().type(), "win");
        EXPECT_EQ(panel().timeField()->text(), c.time);
        EXPECT_EQ(menu->secondCounter, c.seconds);
        EXPECT_EQ(menu->timerLabel()->text(), c.time);
        // The event carries the plain seconds, such as "time 3725", not the formatted clock.
        // Comparing the whole list also proves that one completion records a single event.
        EXPECT_EQ(events(), (std::vector<Hit>{{Hit::Kind::Event, "Puzzle/Action", "Puzzle done",
                                               "time " + std::to_string(c.seconds)}}));
        seconds(0.5);
        EXPECT_EQ(menu->timerTab()->y(), 0) << "slid back into view";
    }
    EXPECT_EQ(menu->overlay()->numChildren(), 1) << "one panel at a time";
}

TEST_F(PuzzleFeedbackTest, TheMediatorGivesTheTextsOfTheLanguage) {
    struct Case {
        const char* locale;
        const char* title;
        const char* button;
    } cases[] = {{"en", "Congratulations!", "NEW PUZZLE"}, {"nl", "Gefeliciteerd!", "NIEUWE PUZZEL"},
                 {"de", "Glückwunsch!", "NEUES PUZZLE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale changes before the panel is made, since the mediator hands over the texts as
        // the panel joins the stage.
        config->setLocale(c.locale);
        menu->feedback(100);
        // The title is checked against the lookup and then, in the field itself, against a
        // literal, so a lookup that gives the wrong language cannot agree with itself unnoticed.
        EXPECT_EQ(panel().congratsTitleTxt, config->getTextById("feedback_title_congrats"));
        EXPECT_EQ(panel().titleField()->text(), c.title);
        EXPECT_EQ(panel().bodyField()->text(), config->getTextById("feedback_body_congrats"));
        EXPECT_EQ(panel().newGameButton()->label()->text(), c.button);
        EXPECT_EQ(panel().bannerText()->text(), config->getTextById("feedback_body_banner"));
    }
}

TEST_F(PuzzleFeedbackTest, LayoutCentredAndRaisedWithTheBannerBlockBelow) {
    menu->feedback(59);
    const auto& container = *panel().container();
    const auto& block = *panel().block();
    EXPECT_EQ(block.texture(), Assets::getTexture("puzzel_block_bg"));
    // Measured on the block, the texts and the button alone.
    const float height = std::max(block.height(), panel().newGameButton()->y() + panel().newGameButton()->height());
    EXPECT_EQ(container.x(), std::round((1024 - block.width()) / 2));
    // The 70 is taken off before rounding. With a height of 401, for instance, (768 - 401) / 2 -
    // 70 is 113.5, which rounds to 114.
    EXPECT_EQ(container.y(), std::round((768 - height) / 2 - 70));
    // Positions are relative to the container, which must also be the direct parent. The last
    // three hang from the block's height: the lower block starts 10 under it, and the banner place
    // and its text another 20 further down.
    struct Place {
        const char* what;
        const platform::display::DisplayObject* object;
        float x, y;
    } places[] = {
        {"title", panel().titleField().get(), 139, 34},       {"body", panel().bodyField().get(), 139, 70},
        {"time", panel().timeField().get(), 129, 108},        {"new game", panel().newGameButton().get(), 129, 211},
        {"picture", panel().picture().get(), 5, 40},          {"close", panel().closeButton().get(), 464, 18},
        {"lower block", panel().lowerBlock().get(), 0, block.height() + 10},
        {"banner place", panel().carroussel().get(), 260, block.height() + 30},
        {"banner text", panel().bannerText().get(), 20, block.height() + 30},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(p.object->parent(), &container);
        EXPECT_EQ(p.object->x(), p.x);
        EXPECT_EQ(p.object->y(), p.y);
    }
    EXPECT_EQ(panel().newGameButton()->name(), "newgame");
    EXPECT_EQ(panel().closeButton()->name(), "btn_close_feedback");
    EXPECT_EQ(panel().lowerBlock()->width(), 524);
    EXPECT_EQ(panel().lowerBlock()->height(), 240);
    // Later children are drawn over earlier ones, so the picture needs the higher index or the
    // block would cover it.
    EXPECT_GT(container.getChildIndex(panel().picture().get()), container.getChildIndex(&block));
    // The banner place stays empty: no banners, no rotation.
    EXPECT_EQ(panel().carroussel()->buttonCount(), 0u);
    EXPECT_FALSE(panel().carroussel()->isRotating());
    EXPECT_EQ(panel().bannerText()->width(), 200);
    EXPECT_EQ(panel().bannerText()->height(), 200);
}

TEST_F(PuzzleFeedbackTest, TheChallengeLineOnlyInAChallengeGame) {
    menu->feedback(59);
    EXPECT_EQ(panel().socialChallenge, nullptr);
    EXPECT_EQ(panel().challengeField(), nullptr);

    auto social = context->injector().getInstance<SocialModel>();
    social->currentChallenge = std::make_shared<SocialChallengeVO>();
    // The model changed after the first panel was shown, so it takes a new completion to pick the
    // challenge up. An empty challenge is enough for the field to exist: its presence depends on
    // the challenge, not on the text.
    menu->feedback(59);
    EXPECT_EQ(panel().socialChallenge, social->currentChallenge);
    ASSERT_TRUE(panel().challengeField());
    EXPECT_EQ(panel().challengeField()->x(), 139);
    EXPECT_EQ(panel().challengeField()->y(), 150);
}

TEST_F(PuzzleFeedbackTest, TheChallengeLineIsTheFirstRowThatFitsWithOnlyTheFirstNameFilledIn) {
    constexpr std::int32_t kAlice = 11, kBob = 22;
    // Rows are tried from the top. Alice, the initiator, gets the "challenged" text even with a
    // winner known. Bob needs the status COMPLETED, and then the winner decides: 0 is a tie, his
    // own id a win, Alice's a loss. Other statuses give an empty line. Each template names #name#
    // twice to show that the second one is left standing.
    struct Case {
        const char* what;
        std::int32_t player;  // 0: no challenge
        const char* status;
        std::int32_t winner;
        const char* line;
    } cases[] = {
        {"no challenge", 0, "COMPLETED", 0, ""},
        {"the initiator, whatever the status", kAlice, "COMPLETED", kBob, "challenged Bob, #name#?"},
        {"the initiator, playing", kAlice, "INITIATORPLAYING", 0, "challenged Bob, #name#?"},
        {"a tie", kBob, "COMPLETED", 0, "tie with Alice, #name#?"},
        {"won", kBob, "COMPLETED", kBob, "won from Alice, #name#?"},
        {"lost", kBob, "COMPLETED", kAlice, "lost to Alice, #name#?"},
        {"still playing", kBob, "OPPONENTISPLAYING", 0, ""},
        {"seen", kBob, "COMPLETEDSEEN", kBob, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A view off the stage has no mediator to overwrite these templates, so the result rests
        // on challengeLine() alone.
        PuzzleFeedbackView view("win", "00:00:01");
        view.txtWinscreenChallenged = "challenged #name#, #name#?";
        view.txtWinscreenEqualized = "tie with #name#, #name#?";
        view.txtWinscreenWonFrom = "won from #name#, #name#?";
        view.txtWinscreenLostFrom = "lost to #name#, #name#?";
        if (c.player) view.socialChallenge = aliceChallengesBob(c.player, c.status, c.winner);
        EXPECT_EQ(view.challengeLine(), c.line);
    }
}

TEST_F(PuzzleFeedbackTest, TheChallengeLineInTheLanguageInItsPlace) {
    auto social = context->injector().getInstance<SocialModel>();
    // Player and winner are both 22, Bob's id in the table above, which selects the "won from"
    // text with Alice's name in it.
    social->currentChallenge = aliceChallengesBob(22, "COMPLETED", 22);
    struct Case {
        const char* locale;
        const char* line;
    } cases[] = {{"en", "You beat Alice!"}, {"nl", "Je hebt van Alice gewonnen!"}, {"de", "Du hast gegen Alice gewonnen!"},
                 {"fr", "Vous avez gagné contre Alice\u00a0!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        config->setLocale(c.locale);
        menu->feedback(59);
        const auto& field = panel().challengeField();
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), c.line);
        EXPECT_EQ(field->x(), 139);
        EXPECT_EQ(field->y(), 150);
        EXPECT_EQ(field->width(), 240);
        EXPECT_EQ(field->height(), 50);
        EXPECT_EQ(field->color(), 0xFFFFFFu);
        EXPECT_EQ(field->fontSize(), 14);
        EXPECT_EQ(field->fontName(), "UbuntuRegular");
        EXPECT_EQ(field->hAlign(), platform::display::HAlign::Center);
    }
}

TEST_F(PuzzleFeedbackTest, NewGameOpensTheLibraryAndWritesNothing) {
    menu->feedback(59);
    tap(*panel().newGameButton());
    EXPECT_EQ(screenRequests, std::vector<std::string>{"categorie"});
    EXPECT_EQ(saves, 0);
    // Looks at the disk as well as the counter, which would miss a write made without the signal.
    EXPECT_FALSE(std::filesystem::exists(storage / "save"));

    // The close button is the game screen's: this mediator leaves it alone.
    screenRequests.clear();
    std::vector<std::string> heard;
    // The buttons' events bubble up to the menu, so one listener there hears them, and target()
    // still names the button that was tapped.
    connections += menu->addEventListener(platform::display::Event::TRIGGERED, [&](platform::display::Event& e) {
        heard.push_back(static_cast<platform::display::DisplayObject*>(e.target())->name());
    });
    tap(*panel().closeButton());
    EXPECT_TRUE(screenRequests.empty());
    EXPECT_EQ(heard, std::vector<std::string>{"btn_close_feedback"});
}

TEST_F(PuzzleFeedbackTest, ClosingRemovesOnlyThePanel) {
    menu->feedback(59);
    seconds(0.5);
    // These copies keep the panel and its banner place alive past closeFeedback(), so their state
    // can still be read.
    const auto shown = menu->feedbackView();
    const auto carroussel = panel().carroussel();
    const int children = menu->numChildren();
    // Drops the completion event, leaving the closing one to be compared alone.
    analytics->clear();
    menu->closeFeedback();
    EXPECT_EQ(events(), (std::vector<Hit>{{Hit::Kind::Event, "Puzzle/Action", "close puzzle feedback", std::nullopt}}));
    EXPECT_EQ(menu->feedbackView(), nullptr);
    EXPECT_TRUE(shown->isDisposed());
    EXPECT_TRUE(carroussel->isKilled());
    EXPECT_EQ(shown->parent(), nullptr);
    EXPECT_EQ(menu->overlay()->numChildren(), 0);
    EXPECT_EQ(menu->numChildren(), children);
    EXPECT_FALSE(menu->isDisposed());
    EXPECT_EQ(menu->timerTab()->y(), 0);
    EXPECT_EQ(menu->timerLabel()->text(), "00:00:59");
    EXPECT_FALSE(menu->slider()->isDisposed());
    // Its mediator is gone with it: "newgame" can no longer reach the library.
    EXPECT_FALSE(context->mediatorMap().hasMediatorFor(shown.get()));
}

TEST_F(PuzzleFeedbackTest, KeyboardPositionersOnlyBehindTheDeveloperSettingAndGoneOnDispose) {
    // The variable belongs to the whole process and may be set in the surrounding shell, so the
    // first half clears it explicitly.
    unsetenv("PELMOR_POSITIONER");
    menu->feedback(59);
    EXPECT_FALSE(panel().hasPositioners());

    setenv("PELMOR_POSITIONER", "1", 1);
    menu->feedback(59);
    // Cleared at once so it does not leak into later tests. The panel keeps its positioners, which
    // shows that the setting counts when the panel is made, not afterwards.
    unsetenv("PELMOR_POSITIONER");
    const auto shown = menu->feedbackView();
    EXPECT_TRUE(shown->hasPositioners());
    menu->closeFeedback();
    EXPECT_FALSE(shown->hasPositioners());
}

}  // namespace
}  // namespace tarvo::puzzle::test
