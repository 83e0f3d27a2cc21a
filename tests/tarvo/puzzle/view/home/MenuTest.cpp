/*
 * Checks the home screen's menu: where its buttons lie, what a tap on them asks for, and what
 * remains after a kill. The layout test builds a MenuView by itself on a plain stage, while the
 * others reach the menu through firstVisit() and the home screen it returns. Taps are judged by
 * what they leave in the recorders: screen requests, opened web pages and analytics events.
 */
#include "tarvo/puzzle/view/home/MenuMediator.h"

#include "tarvo/puzzle/view/components/LabelButton.h"
#include "tarvo/puzzle/view/home/HomeFixture.h"
#include "tarvo/puzzle/view/home/MenuView.h"

namespace tarvo::puzzle::test {
namespace {

class MenuTest : public HomeFixture {};

// Each expected y below the start button builds on the one above. At 1024 x 768 start lies at 172,
// settings at 172 + 166 = 338 and website at 338 + 70 - 2 = 406.
TEST_F(MenuTest, ButtonsStackOnTheMeasuredHeightsOfTheButtonsAbove) {
    struct Case {
        int width, height;
        float x, startY;
    } cases[] = {{1024, 768, 55, 172}, {1280, 800, 69, 179}, {1024, 640, 55, 143}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        AppConstants::APP_WIDTH = c.width;
        AppConstants::APP_HEIGHT = c.height;
        auto bare = std::make_shared<platform::display::Stage>(c.width, c.height);
        auto menu = std::make_shared<MenuView>();
        // The labels have to be set before the view joins the stage, because joining is what
        // builds the buttons and measures them.
        menu->btnTextStart = "Start";
        menu->btnTextSettings = "Settings";
        menu->btnTextTarvo = "Website";
        menu->btnTextBack = "Back";
        EXPECT_FALSE(menu->startButton());
        bare->addChild(menu);

        auto& start = *menu->startButton();
        auto& settings = *menu->settingsButton();
        auto& website = *menu->websiteButton();
        EXPECT_EQ(start.x(), c.x);
        EXPECT_EQ(start.y(), c.startY);
        // The start label's box (y 116, 50 high) reaches below its 150-high picture, and
        // the settings label's (y 20) below its 64-high one: the real heights are 166 and 70.
        EXPECT_EQ(start.height(), 166);
        EXPECT_EQ(settings.x(), c.x);
        EXPECT_EQ(settings.y(), c.startY + 166);
        EXPECT_EQ(website.x(), c.x);
        EXPECT_EQ(website.y(), settings.y() + 70 - 2);
        EXPECT_EQ(menu->backButton()->x(), c.x);
        EXPECT_EQ(menu->backButton()->y(), 0);
        EXPECT_FALSE(menu->backButton()->visible());
        EXPECT_EQ(menu->backButton()->scaleWhenDown(), 1);

        // Built once: the stage again changes nothing.
        menu->removeFromParent();
        bare->addChild(menu);
        EXPECT_EQ(menu->startButton().get(), &start);
        EXPECT_EQ(menu->numChildren(), 4);
    }
}

TEST_F(MenuTest, StartAsksForTheLibrary) {
    auto home = firstVisit();
    tap(*home->menu()->startButton());
    EXPECT_EQ(screenRequests, std::vector<std::string>{"categorie"});
    EXPECT_EQ(events(), (std::vector<Hit>{{Hit::Kind::Event, "Home/Button pressed", "Start", std::nullopt}}));
    EXPECT_TRUE(webPages().empty());
}

TEST_F(MenuTest, WebsiteButtonOpensTheBrandSiteOfTheLanguage) {
    struct Case {
        const char* locale;
        const char* site;
    } cases[] = {
        {"nl", "http://127.0.0.1:8765/site/nl/"},
        {"de", "http://127.0.0.1:8765/site/de/"},
        {"en", "http://127.0.0.1:8765/site/int/"},
        {"fr", "http://127.0.0.1:8765/site/int/"},
    };
    auto home = firstVisit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        config->setLocale(c.locale);
        // One home screen serves all four languages, so both records are emptied before each tap.
        // Otherwise the exact one-entry lists below would also hold the taps of the languages
        // before.
        platform::runtime::UrlOpener::clearRecorded();
        analytics->clear();
        tap(*home->menu()->websiteButton());
        EXPECT_EQ(webPages(), std::vector<std::string>{c.site});
        EXPECT_EQ(events(),
                  (std::vector<Hit>{{Hit::Kind::Event, "Home/Button pressed", "Tarvo website", std::nullopt}}));
    }
    EXPECT_TRUE(screenRequests.empty());
}

TEST_F(MenuTest, KillDropsTheSettingsListenersAndTheButtons) {
    auto home = firstVisit();
    auto menu = home->menu();
    int opened = 0;
    menu->showSettingsSignal.add([&] { ++opened; }).release();
    // This copy of the pointer keeps the button alive past kill(), so that it can still be asked
    // whether it was disposed.
    auto settings = menu->settingsButton();
    menu->kill();
    EXPECT_EQ(menu->numChildren(), 0);
    EXPECT_TRUE(settings->isDisposed());
    menu->showSettingsSignal.dispatch();
    EXPECT_EQ(opened, 0);
    // Relabelling a killed menu is harmless.
    config->setLocale("de");
    EXPECT_FALSE(menu->startButton());
}

}  // namespace
}  // namespace tarvo::puzzle::test
