/*
 * Follows the home screen's cross-sell content from the server's reply to the player's taps. A
 * visit asks for the banners of the current language, a reply starts picture requests that go out
 * one at a time, and the carrousel shows a banner once they are all answered. Closing the settings
 * starts this round again with a new carrousel, which the table tests use to feed in one case
 * after another on the same home screen. The last test covers the page of more apps, opened from
 * the logo, and the links that may leave it.
 */
#include <string>
#include <vector>

#include "platform/bitmap/PictureCodec.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchProcessor.h"
#include "tarvo/puzzle/enum/SettingEventNames.h"
#include "tarvo/puzzle/model/services/CrosssellService.h"
#include "tarvo/puzzle/view/home/HomeCarrousselView.h"
#include "tarvo/puzzle/view/home/HomeFixture.h"
#include "tarvo/puzzle/view/home/MenuView.h"
#include "tarvo/puzzle/view/home/MoreTarvoWebview.h"
#include "tarvo/puzzle/view/settings/SettingsView.h"
#include "tarvo/puzzle/view/components/LabelButton.h"

namespace tarvo::puzzle::test {
namespace {

using platform::runtime::HttpRequest;

Json::Value banner(int i, const Json::Value& extra = Json::Value::object()) {
    Json::Value o = {{"title", "App " + std::to_string(i)},
                     {"image", "127.0.0.1:8765/cs/b" + std::to_string(i) + "@2x.png"},
                     {"image_lores", "127.0.0.1:8765/cs/b" + std::to_string(i) + ".png"},
                     {"url", "https://store.test/app" + std::to_string(i)},
                     {"internal", false}};
    // Entries in extra replace the defaults, so {"url", nullptr} leaves the key in place with a
    // null value.
    for (const auto& [key, value] : extra.items()) o[key] = value;
    return o;
}

std::string reply(std::vector<Json::Value> banners, std::vector<Json::Value> notifications = {}) {
    // Started as arrays, so that an empty list still goes out as a list.
    Json::Value b = Json::Value::array(), n = Json::Value::array();
    for (auto& v : banners) b.push_back(v);
    for (auto& v : notifications) n.push_back(v);
    return Json::write({{"result", {{"banners", b}, {"notifications", n}}}});
}

std::string png() {
    platform::bitmap::Picture picture{632, 200, std::vector<std::uint8_t>(632 * 200 * 4, 180)};
    const auto bytes = platform::bitmap::PictureCodec::encodePng(picture);
    return {bytes.begin(), bytes.end()};
}

class HomeCrossSellTest : public HomeFixture {
protected:
    // The urls of the pending requests other than the catalogue's.
    std::vector<std::string> pendingUrls() const {
        std::vector<std::string> urls;
        // The catalogue request belongs to the home screen too, but has no part in what these
        // tests count.
        for (const auto& [id, request] : http->pending())
            if (request.url != PuzzlePackService::catalogueUrl()) urls.push_back(request.url);
        return urls;
    }
    // Answers every picture request (one at a time, as the queue asks) until none is left.
    void answerPictures(const std::vector<std::string>& missing = {}) {
        // An answer and the drain after it let the next picture request out, so each round looks
        // at the pending list afresh. A round that finds no "/cs/" address ends the loop, and 50
        // rounds are the limit.
        for (int i = 0; i < 50; ++i) {
            bool answered = false;
            for (const auto& [id, request] : http->pending()) {
                if (request.url.find("/cs/") == std::string::npos) continue;
                const bool absent = std::find(missing.begin(), missing.end(), request.url) != missing.end();
                http->respond(id, absent ? completed("", 404) : completed(png()));
                answered = true;
            }
            drain();
            if (!answered) return;
        }
    }
    std::vector<std::string> shown(const std::shared_ptr<HomeView>& home) const {
        std::vector<std::string> names;
        for (const auto& b : home->carroussel()->shownButtons()) names.push_back(b->name());
        return names;
    }
    // Taps the first banner shown.
    void tapBanner(const std::shared_ptr<HomeView>& home) {
        // at() throws when no banner is shown, so a missing banner fails the test instead of
        // reading past the end.
        home->carroussel()->shownButtons().at(0)->dispatchEventWith(platform::display::Event::TRIGGERED, true);
    }
};

TEST_F(HomeCrossSellTest, BannersOfTheReplyShowOnceTheirPicturesLoaded) {
    auto home = firstVisit();
    ASSERT_EQ(pendingUrls(), std::vector<std::string>{CrosssellService::bannersUrl("en")});
    http->respondToUrl(CrosssellService::bannersUrl("en"), completed(reply({banner(0), banner(1)}, {banner(7)})));
    drain();
    // One picture at a time, banners first, then notifications, each its low-resolution one.
    std::vector<std::string> asked;
    // The check for an empty carrousel comes before each answer. In the third round both banner
    // pictures have arrived, and still nothing shows until the notification's picture b7 is
    // answered.
    for (int i = 0; i < 3; ++i) {
        const auto urls = pendingUrls();
        ASSERT_EQ(urls.size(), 1u);
        asked.push_back(urls[0]);
        EXPECT_TRUE(shown(home).empty());
        http->respondToUrl(urls[0], completed(png()));
        drain();
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"http://127.0.0.1:8765/cs/b0.png", "http://127.0.0.1:8765/cs/b1.png",
                                               "http://127.0.0.1:8765/cs/b7.png"}));
    // Two banners came, but the carrousel shows one at a time and begins with the first.
    EXPECT_EQ(shown(home), std::vector<std::string>{"carroussel_0"});
    EXPECT_EQ(home->carroussel()->crossSellVO->crossSellArrayNotifications.size(), 1u);
}

TEST_F(HomeCrossSellTest, RepliesThatHoldNothingToShowShowNothingAndNoAlert) {
    struct Case {
        const char* name;
        platform::runtime::HttpResponse response;
        // How many picture requests the reply must lead to. Notifications load theirs, 2 in that
        // case, though they put nothing in the carrousel.
        int pictures;
    } cases[] = {
        {"no result", completed(R"({"banners": []})"), 0},
        {"not JSON", completed("<html>"), 0},
        {"HTTP 500", completed(reply({banner(0)}), 500), 0},
        {"no banners at all", completed(reply({})), 0},
        {"notifications only", completed(reply({}, {banner(3), banner(4)})), 2},
        {"network error", networkError(), 0},
    };
    auto home = firstVisit();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening and closing the settings makes home ask for the banners again, which gives each
        // case a request of its own to answer.
        tap(*home->menu()->settingsButton());
        tap(*home->menu()->backButton());
        http->respondToUrl(CrosssellService::bannersUrl("en"), c.response);
        drain();
        int pictures = 0;
        // Answers the first pending picture until none is left; the limit of 10 stops the count if
        // requests keep coming.
        for (int i = 0; i < 10 && !pendingUrls().empty(); ++i) {
            ++pictures;
            http->respondToUrl(pendingUrls()[0], completed(png()));
            drain();
        }
        EXPECT_EQ(pictures, c.pictures);
        EXPECT_TRUE(shown(home).empty());
        EXPECT_EQ(home->carroussel()->numChildren(), 0);
    }
    EXPECT_TRUE(alert->shown().empty());
}

TEST_F(HomeCrossSellTest, ClosingTheSettingsAsksAgainInTheNewLanguageAndForgetsTheOldReply) {
    auto home = firstVisit();
    http->respondToUrl(CrosssellService::bannersUrl("en"), completed(reply({banner(0), banner(1)})));
    drain();
    // The English pictures are still loading when the player changes the language.
    ASSERT_EQ(pendingUrls().size(), 1u);
    auto english = home->carroussel();
    tap(*home->menu()->settingsButton());
    // Stands in for the choice of a language in the settings view, with the new locale as the
    // event's data. The banners are asked for again when the settings close.
    home->settingsView()->dispatchEventWith(SettingEventNames::LOCALES, false, std::string("de"));
    tap(*home->menu()->backButton());
    // Holding the old carrousel in english keeps it alive, so it can be compared with the new one
    // and asked whether it was killed.
    EXPECT_NE(home->carroussel(), english);
    EXPECT_TRUE(english->isKilled());
    // The English picture is no longer waited for; the banners are asked for in German.
    EXPECT_EQ(pendingUrls(), std::vector<std::string>{CrosssellService::bannersUrl("de")});

    // Settings opened and closed again before the German reply: only the newest request counts.
    tap(*home->menu()->settingsButton());
    tap(*home->menu()->backButton());
    // A single entry, although German was asked for twice: the second request takes the place of
    // the first.
    ASSERT_EQ(pendingUrls(), std::vector<std::string>{CrosssellService::bannersUrl("de")});
    http->respondToUrl(CrosssellService::bannersUrl("de"), completed(reply({banner(5)})));
    drain();
    answerPictures();
    // The name counts the position in the reply, not the number in the title, so App 5 is
    // carroussel_0 and only its url shows which banner it is.
    EXPECT_EQ(shown(home), std::vector<std::string>{"carroussel_0"});
    EXPECT_EQ(home->carroussel()->crossSellVO->crossSellArrayBanners[0]->url, "https://store.test/app5");
}

TEST_F(HomeCrossSellTest, LeavingHomeStopsThePicturesAndLateAnswersChangeNothing) {
    auto home = firstVisit();
    http->respondToUrl(CrosssellService::bannersUrl("en"), completed(reply({banner(0)})));
    drain();
    ASSERT_EQ(pendingUrls().size(), 1u);
    // Kept so that the carrousel can still be asked about after home is destroyed.
    auto carroussel = home->carroussel();
    leave(home);
    EXPECT_TRUE(pendingUrls().empty());
    EXPECT_TRUE(carroussel->isKilled());

    // A visit whose reply comes after it was left.
    auto next = visitHome();
    leave(next);
    // The late reply names a picture, so acting on it would leave a picture request in
    // pendingUrls().
    http->respondToUrl(CrosssellService::bannersUrl("en"), completed(reply({banner(0)})));
    drain();
    EXPECT_TRUE(pendingUrls().empty());
}

TEST_F(HomeCrossSellTest, BannerTapsOpenOnlyWebAddressesAndInternalBannersOpenTheLibrary) {
    struct Case {
        const char* name;
        Json::Value banner;
        // A tap leads to a browser page, to a screen request or to neither. An internal banner
        // asks for the "categorie" screen and leaves its url unopened; the others open their url
        // only if it is a web address with a host and no stray text.
        std::vector<std::string> pages;
        std::vector<std::string> screens;
    } cases[] = {
        {"store page", banner(0), {"https://store.test/app0"}, {}},
        {"plain http", banner(0, {{"url", "http://store.test/x?a=1"}}), {"http://store.test/x?a=1"}, {}},
        {"internal", banner(0, {{"internal", true}, {"url", "https://store.test/never"}}), {}, {"categorie"}},
        {"script", banner(0, {{"url", "javascript:alert(1)"}}), {}, {}},
        {"file", banner(0, {{"url", "file:///etc/passwd"}}), {}, {}},
        {"no host", banner(0, {{"url", "https://"}}), {}, {}},
        {"shell text", banner(0, {{"url", "https://a.test/ ; rm -rf ~"}}), {}, {}},
        {"no address", banner(0, {{"url", nullptr}}), {}, {}},
    };
    auto home = firstVisit();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        tap(*home->menu()->settingsButton());
        tap(*home->menu()->backButton());
        http->respondToUrl(CrosssellService::bannersUrl("en"), completed(reply({c.banner})));
        drain();
        answerPictures();
        // Cleared after the pictures have loaded and right before the tap, so the three
        // comparisons below see this tap alone.
        platform::runtime::UrlOpener::clearRecorded();
        screenRequests.clear();
        analytics->clear();
        tapBanner(home);
        EXPECT_EQ(webPages(), c.pages);
        EXPECT_EQ(screenRequests, c.screens);
        // A null url is reported as empty text, which makes the label "button click on " with
        // nothing after it.
        const std::string url = c.banner["url"].is_string() ? c.banner["url"].get<std::string>() : "";
        // The tap is recorded once in every case, also when its address is refused.
        EXPECT_EQ(events(), (std::vector<Hit>{{Hit::Kind::Event, "cross sell", "button click on " + url, std::nullopt}}));
    }
}

TEST_F(HomeCrossSellTest, MoreAppsPageOpensOverEverythingAndSendsItsLinksToTheBrowser) {
    auto home = firstVisit();
    // Set before the tap, because the page takes its locale when it opens.
    config->setLocale("de");
    tap(*home->logoButton());
    auto page = home->moreTarvo();
    ASSERT_TRUE(page);
    // The last child is drawn on top, so this index means that nothing on home covers the page.
    EXPECT_EQ(home->getChildIndex(page.get()), home->numChildren() - 1);
    EXPECT_EQ(page->locale(), "de");
    ASSERT_EQ(webViews->views().size(), 1u);
    // A plain pointer, valid only while the page is open: closing the page turns its entry in
    // views() to nullptr. The entry itself stays, so the size of views() counts the pages opened
    // so far.
    auto* view = webViews->views()[0];
    ASSERT_TRUE(view);
    EXPECT_EQ(view->loaded(), std::vector<std::string>{CrosssellService::moreAppsUrl("de")});
    // A square as high as the stage, centred: (1024 - 768) / 2 = 128 on each side. At scale 2 the
    // numbers double, with 256 at the side and 1536 for the square.
    EXPECT_EQ(view->viewPort(), (platform::services::IWebView::ViewPort{128, 0, 768, 768}));
    EXPECT_EQ(MoreTarvoWebview::viewPortFor(2), (platform::services::IWebView::ViewPort{256, 0, 1536, 1536}));
    // The veil takes the touches meant for the home screen below.
    EXPECT_EQ(page->overlay()->width(), 1024);
    EXPECT_EQ(page->overlay()->height(), 768);
    EXPECT_FLOAT_EQ(page->overlay()->alpha(), 0.8f);
    tap(*home->signUpButton());
    EXPECT_TRUE(webPages().empty());
    // A second tap on the logo cannot reach it, and would open no second page.
    home->showMoreTarvo();
    EXPECT_EQ(webViews->views().size(), 1u);

    // Links tapped in the page: web addresses to the browser, anything else nowhere.
    for (const char* link : {"https://shop.test/a", "http://shop.test/b", "javascript:alert(1)", "file:///etc/passwd",
                             "tel:123", "https:///nohost", "http://shop.test/a b"})
        view->navigateFromPage(link);
    EXPECT_EQ(webPages(), (std::vector<std::string>{"https://shop.test/a", "http://shop.test/b"}));
    EXPECT_TRUE(screenRequests.empty());

    // The close image, in the top-right corner outside the page's square.
    auto close = page->closeButton();
    ASSERT_TRUE(close);
    EXPECT_EQ(close->name(), "closeButtonPressed");
    // Leaves 13 to the right edge and 13 to the top. The page's square ends at 128 + 768 = 896,
    // and the image has to lie beyond that.
    EXPECT_EQ(close->x(), 1024 - close->width() - 13);
    EXPECT_EQ(close->y(), 13);
    tap(*close);
    EXPECT_FALSE(home->moreTarvo());
    // The local page reference keeps the object alive, so its state can still be read after home
    // has let go of it.
    EXPECT_TRUE(page->isDisposed());
    EXPECT_EQ(webViews->views()[0], nullptr);
    // Home takes taps again, and a new page can be opened.
    tap(*home->logoButton());
    EXPECT_TRUE(home->moreTarvo());
    EXPECT_EQ(webViews->views().size(), 2u);
    // Leaving home with the page open closes it.
    leave(home);
    EXPECT_EQ(webViews->views()[1], nullptr);
}

}  // namespace
}  // namespace tarvo::puzzle::test
