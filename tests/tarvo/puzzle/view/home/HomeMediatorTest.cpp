/*
 * Puts a home view on the shared fixture's stage and checks what it shows after each step. A first
 * visit stays on its splash until the catalogue request is answered, which completes the load
 * chain and builds menu, banner and carrousel. After that, locale changes, button events and
 * direct calls drive the view. Results are read from its getters and from the fixture's records of
 * web pages, analytics events and screen requests. Those records add up within a test, so the
 * place where a step clears them matters.
 */
#include "tarvo/puzzle/view/home/HomeMediator.h"

#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"
#include "tarvo/puzzle/view/home/HomeCarrousselView.h"
#include "tarvo/puzzle/view/home/HomeFixture.h"
#include "tarvo/puzzle/view/home/MenuView.h"
#include "tarvo/puzzle/view/settings/SettingsView.h"

namespace tarvo::puzzle::test {
namespace {

class HomeMediatorTest : public HomeFixture {
protected:
    // While the settings panel shows it may lie over the menu: the button's own event
    // stands for the tap.
    static void press(platform::display::DisplayObject& button) {
        button.dispatchEventWith(platform::display::Event::TRIGGERED, true);
    }
};

// visitHome() leaves the catalogue request unanswered, so the splash state can be inspected at
// leisure; answerCatalogue() then runs the whole build.
TEST_F(HomeMediatorTest, FirstVisitShowsTheSplashUntilTheLoadChainCompletesThenBuildsWithItsTexts) {
    auto home = visitHome();
    EXPECT_EQ(pagesNamed("Home"), 1);
    // The chain waits for the catalogue: only the splash and its turning spinner show.
    ASSERT_EQ(http->pending().size(), 1u);
    EXPECT_FALSE(home->isBuilt());
    ASSERT_TRUE(home->splash());
    EXPECT_EQ(home->splash()->width(), 1024);
    EXPECT_EQ(home->splash()->height(), 768);
    ASSERT_TRUE(home->splashIndicator());
    EXPECT_TRUE(home->splashIndicator()->isShowing());
    EXPECT_EQ(home->splashIndicator()->x(), 500);
    EXPECT_EQ(home->splashIndicator()->y(), 450);
    // The exact count also rules out content that was added early and lies hidden under the
    // splash.
    EXPECT_EQ(home->numChildren(), 2);

    // At the end of the build everything is in place and the texts came first.
    int built = 0;
    // Connected before the catalogue is answered, because the signal fires during that answer. The
    // checks run inside the listener so that they see the view at the moment of the signal; a
    // failing ASSERT there leaves only the lambda, and the count has already been raised.
    home->signalBuildingUIelementsDone.add([&] {
        ++built;
        ASSERT_TRUE(home->menu() && home->menu()->startButton());
        EXPECT_EQ(home->menu()->startButton()->label()->text(), "START");
        ASSERT_TRUE(home->bannerTitle());
        EXPECT_EQ(home->bannerTitle()->text(), "PelMor Puzzle Club");
        EXPECT_EQ(home->signUpButton()->label()->text(), "SIGN UP");
        EXPECT_EQ(home->locale, "en");
        EXPECT_TRUE(home->carroussel() && home->carroussel()->parent() == home->contentPanel().get());
    }).release();
    answerCatalogue();
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(home->isBuilt());
    EXPECT_FALSE(home->splash());
    EXPECT_FALSE(home->splashIndicator());
    // No user is signed in to the social login: the panel's spinner does not turn.
    EXPECT_FALSE(home->panelIndicator() && home->panelIndicator()->isShowing());

    // A catalogue reloaded later completes the chain again; home is built once.
    const int children = home->numChildren();
    // The child count is taken before the reload: a second build would add to the same view and
    // raise it, even if the signal stayed silent.
    config->buildPuzzleSettings();
    answerCatalogue(2);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(home->numChildren(), children);
    // ... and its buttons are listened to once.
    tap(*home->signUpButton());
    // Two listeners on the button would have opened two pages for the one tap.
    EXPECT_EQ(webPages().size(), 1u);
}

TEST_F(HomeMediatorTest, LaterVisitIsBuiltWhileItJoinsTheStageWithoutLoadingAgain) {
    leave(firstVisit());
    // Counted after the first visit has loaded everything, so an equal count further down means
    // that the second visit sent no request.
    const auto requests = http->pending().size();

    // The view is made by hand, since the build happens inside addChild() and a listener connected
    // after that call would miss the signal.
    auto home = std::make_shared<HomeView>();
    int built = 0;
    home->signalBuildingUIelementsDone.add([&] { ++built; }).release();
    root->addChild(home);
    // Config answered within its init(), so the content is there before any frame.
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(home->isBuilt());
    EXPECT_FALSE(home->splash());
    EXPECT_EQ(http->pending().size(), requests);
    EXPECT_EQ(pagesNamed("Home"), 2);
    // The menu of this visit got its own mediator and labels.
    ASSERT_TRUE(home->menu()->startButton());
    EXPECT_EQ(home->menu()->startButton()->label()->text(), "START");
    EXPECT_TRUE(context->mediatorMap().hasMediatorFor(home->menu().get()));
}

TEST_F(HomeMediatorTest, TextsFollowTheLanguageUntilHomeIsLeft) {
    // The order of the rows matters: "en" is last, so the texts are English when home is left, and
    // the "nl" set afterwards would show up if something were still listening.
    struct Case {
        const char* locale;
        const char* start;
        const char* settings;
        const char* website;
        const char* back;
        const char* club;
        const char* signUp;
    } cases[] = {
        {"nl", "START", "INSTELLINGEN", "WEBSITE", "TERUG", "PelMor Puzzelclub", "AANMELDEN"},
        {"de", "START", "EINSTELLUNGEN", "WEBSITE", "ZURÜCK", "PelMor Puzzle-Club", "ANMELDEN"},
        {"fr", "JOUER", "RÉGLAGES", "SITE WEB", "RETOUR", "Le Club PelMor", "S'INSCRIRE"},
        {"en", "START", "SETTINGS", "WEBSITE", "BACK", "PelMor Puzzle Club", "SIGN UP"},
    };
    auto home = firstVisit();
    auto menu = home->menu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        config->setLocale(c.locale);
        EXPECT_EQ(home->locale, c.locale);
        EXPECT_EQ(menu->locale, c.locale);
        EXPECT_EQ(menu->startButton()->label()->text(), c.start);
        EXPECT_EQ(menu->settingsButton()->label()->text(), c.settings);
        EXPECT_EQ(menu->websiteButton()->label()->text(), c.website);
        EXPECT_EQ(menu->backButton()->label()->text(), c.back);
        EXPECT_EQ(home->bannerTitle()->text(), c.club);
        EXPECT_EQ(home->signUpButton()->label()->text(), c.signUp);
    }

    // These pointers keep the two labels readable after the visit; the menu itself no longer gives
    // out its start button by then.
    auto title = home->bannerTitle();
    auto start = menu->startButton();
    leave(home);
    EXPECT_FALSE(menu->startButton());
    config->setLocale("nl");
    EXPECT_EQ(title->text(), "PelMor Puzzle Club");
    EXPECT_EQ(start->label()->text(), "START");
}

TEST_F(HomeMediatorTest, NewsletterButtonOpensTheSignUpPageOfTheLanguagesSite) {
    // The site's folder is not simply the locale: "en" leads to uk and "fr" to be. "it" has no
    // site of its own and gets the front page of nl, without register-login.
    struct Case {
        const char* locale;
        const char* page;
    } cases[] = {
        {"en", "http://127.0.0.1:8765/site/uk/register-login"},
        {"nl", "http://127.0.0.1:8765/site/nl/register-login"},
        {"de", "http://127.0.0.1:8765/site/de/register-login"},
        {"fr", "http://127.0.0.1:8765/site/be/register-login"},
        {"it", "http://127.0.0.1:8765/site/nl/"},
    };
    auto home = firstVisit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        config->setLocale(c.locale);
        // Both records are emptied in each round, as the checks compare whole lists; otherwise the
        // second round would find two pages and two events.
        platform::runtime::UrlOpener::clearRecorded();
        analytics->clear();
        tap(*home->signUpButton());
        EXPECT_EQ(webPages(), std::vector<std::string>{c.page});
        EXPECT_EQ(events(), (std::vector<Hit>{{Hit::Kind::Event, "Home", "Newsletter", c.page}}));
    }
    EXPECT_TRUE(screenRequests.empty());
}

TEST_F(HomeMediatorTest, SettingsPanelTakesThePlaceOfTheContentUntilTheBackButton) {
    auto home = firstVisit();
    auto& menu = *home->menu();
    EXPECT_FALSE(menu.backButton()->visible());

    tap(*menu.settingsButton());
    auto panel = home->settingsView();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), home.get());
    // The last child is drawn on top, so the panel covers its siblings.
    EXPECT_EQ(home->getChildIndex(panel.get()), home->numChildren() - 1);
    EXPECT_FALSE(home->contentPanel()->visible());
    EXPECT_TRUE(menu.backButton()->visible());
    // Pressed again while open: still the one panel.
    press(*menu.settingsButton());
    EXPECT_EQ(home->settingsView(), panel);
    EXPECT_TRUE(menu.backButton()->visible());
    // The second press opens nothing new but is still reported, hence two equal events.
    EXPECT_EQ(events(), (std::vector<Hit>{{Hit::Kind::Event, "Home/Button pressed", "Settings", std::nullopt},
                                          {Hit::Kind::Event, "Home/Button pressed", "Settings", std::nullopt}}));

    // Closing brings the content back with a new, empty carrousel.
    auto carroussel = home->carroussel();
    // The sprite marks the old carrousel: a count of 0 after closing can then only come from a
    // fresh one.
    carroussel->addChild(std::make_shared<platform::display::Sprite>());
    press(*menu.backButton());
    // The panel is hidden and kept, which is why opening it again gives the same object.
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(home->contentPanel()->visible());
    EXPECT_FALSE(menu.backButton()->visible());
    ASSERT_TRUE(home->carroussel());
    // The local pointer keeps the old carrousel alive, so the new one cannot sit at the same
    // address and compare equal by chance.
    EXPECT_NE(home->carroussel(), carroussel);
    EXPECT_TRUE(carroussel->isDisposed());
    EXPECT_EQ(home->carroussel()->numChildren(), 0);
    EXPECT_EQ(home->carroussel()->parent(), home->contentPanel().get());
    EXPECT_EQ(home->carroussel()->y(), carroussel->y());

    // Opened again: the same panel, made visible.
    tap(*menu.settingsButton());
    EXPECT_EQ(home->settingsView(), panel);
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(screenRequests.empty());
}

TEST_F(HomeMediatorTest, PanelSpinnerIsShownOnceAtATimeAndRenewedAfterHiding) {
    auto home = firstVisit();
    home->showLoaderIndicator();
    auto first = home->panelIndicator();
    ASSERT_TRUE(first && first->isShowing());
    home->showLoaderIndicator();
    EXPECT_EQ(home->panelIndicator(), first);

    // The view lets go of its spinner at once, while the disposal is given sixty frames to happen.
    // Holding the first spinner allows its end to be checked and its position to be compared with
    // the next one's.
    home->hideLoaderIndicator();
    EXPECT_FALSE(home->panelIndicator());
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_TRUE(first->isDisposed());

    home->showLoaderIndicator();
    auto second = home->panelIndicator();
    ASSERT_TRUE(second && second->isShowing());
    EXPECT_NE(second, first);
    EXPECT_EQ(second->parent(), home->contentPanel().get());
    EXPECT_EQ(second->x(), first->x());
    EXPECT_EQ(second->y(), first->y());
}

}  // namespace
}  // namespace tarvo::puzzle::test
