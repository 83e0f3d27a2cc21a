/*
 * Drives the banner carrousel through its fades, rotation, taps and release on simulated time.
 * load() builds the banner record, lets the loader fetch the pictures until nothing is pending,
 * and only then puts the view on the stage and calls init(). After that run() moves time on in
 * frames of a sixtieth of a second, and the tests look at chosen moments around a rotation, which
 * comes every ten seconds. A button that is fading out is missing from shownButtons() but still
 * counted by buttonCount().
 */
#include "tarvo/puzzle/view/home/HomeCarrousselView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "platform/bitmap/PictureCodec.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/LoaderQueue.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/ManualClock.h"
#include "platform/runtime/Scheduler.h"

namespace tarvo::puzzle::test {
namespace {

using platform::display::Button;

// Banner pictures of a given width, each its own colour.
std::string png(int width) {
    // Four bytes a pixel: a picture 300 wide takes 300 * 40 * 4 = 48000 bytes.
    platform::bitmap::Picture picture{width, 40, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 40 * 4, 200)};
    const auto bytes = platform::bitmap::PictureCodec::encodePng(picture);
    return {bytes.begin(), bytes.end()};
}

// A carrousel on a manual clock: the rotation's delayed calls and the fades advance only
// in frame(), and the banners' pictures come from a fake server.
class HomeCarrousselTest : public ::testing::Test {
protected:
    void TearDown() override {
        carroussel.reset();
        pictures.reset();
    }

    // A reply of `count` banners; the banners named in `missing` get no picture.
    void load(int count, std::vector<int> missing = {}) {
        pictures = std::make_unique<platform::runtime::LoaderQueue>("mainQueue", queue, http);
        auto record = std::make_shared<CrossSellVO>();
        for (int i = 0; i < count; ++i) {
            auto banner = std::make_shared<BannerVO>();
            banner->image = "http://cdn.test/banner" + std::to_string(i) + "@2x.png";
            banner->image_lores = "http://cdn.test/banner" + std::to_string(i) + ".png";
            banner->url = "https://store.test/app" + std::to_string(i);
            // Banner 1 alone is internal, so a tap that reports internal_link as false cannot have
            // come from it.
            banner->internal_link = i == 1;
            record->crossSellArrayBanners.push_back(banner);
            // The loader is given both sizes, and the fake server below recognises the
            // low-resolution name.
            pictures->appendWebImage(banner->image_lores, banner->image);
        }
        pictures->start();
        // Each step lets the loader send what it has queued and then answers it. The loop ends
        // once both sides are empty; the limit of 100 keeps a loader that never settles from
        // hanging the test.
        for (int step = 0; step < 100; ++step) {
            queue.drain();
            for (const auto& [id, request] : http->pending()) {
                // Reads the banner's index from the character before ".png": in "banner1.png" the
                // fifth from the end is '1', and '1' - '0' = 1. It takes one digit only, so count
                // must not go above ten.
                const int index = request.url.back() == 'g' ? request.url[request.url.size() - 5] - '0' : -1;
                const bool absent = std::find(missing.begin(), missing.end(), index) != missing.end();
                // The width carries the index, so banner 0 is 300 wide and banner 2 is 302.
                http->respond(id, absent ? reply("", 404) : reply(png(300 + index), 200));
            }
            if (queue.empty() && http->pending().empty()) break;
        }
        carroussel->crossSellVO = record;
        stage->addChild(carroussel);
        // Comes last because init() works from the record and from pictures whose loading has
        // ended, which is how a banner answered with 404 can be left out of the rotation.
        carroussel->init(*pictures);
    }
    static platform::runtime::HttpResponse reply(std::string body, int status) {
        platform::runtime::HttpResponse r;
        // A 404 is a completed exchange as well; only the status tells it from a delivered
        // picture.
        r.outcome = platform::runtime::HttpResponse::Outcome::Completed;
        r.status = status;
        r.body = std::move(body);
        return r;
    }

    void frame(double seconds = 1.0 / 60) {
        touches.advanceTime(seconds);
        // The manual clock counts in milliseconds, the other parts in seconds. It moves before the
        // scheduler, so that calls falling due in this frame are run in this frame.
        clock.advance(seconds * 1000);
        scheduler.advanceFrame();
        platform::motion::Juggler::main().advanceTime(seconds);
        stage->advanceTime(seconds);
    }
    void run(double seconds) {
        // Adding 0.5 before the cut to int rounds to the nearest frame: run(0.25) makes 15 frames
        // and run(9.2) makes 552, even if the product lands just below the whole number.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) frame();
    }
    std::vector<std::string> shownNames() const {
        std::vector<std::string> names;
        for (const auto& b : carroussel->shownButtons()) names.push_back(b->name());
        return names;
    }
    // The banner fully in view: visible and opaque.
    std::string inView() const {
        // Stays empty while no shown button has reached full alpha, as in the middle of a
        // rotation.
        std::string name;
        for (const auto& b : carroussel->shownButtons())
            if (b->visible() && b->alpha() == 1) name = b->name();
        return name;
    }

    // The order of these members matters. The transport is built on queue, the scheduler on clock
    // and the touch processor on stage, and the carrousel keeps to the scheduler. Members are
    // built from the top and destroyed from the bottom, so each one comes after what it refers to
    // and goes before it.
    platform::runtime::MainQueue queue;
    std::shared_ptr<platform::runtime::FakeHttpTransport> http =
        std::make_shared<platform::runtime::FakeHttpTransport>(queue);
    std::unique_ptr<platform::runtime::LoaderQueue> pictures;
    platform::runtime::ManualClock clock;
    platform::runtime::Scheduler scheduler{clock};
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1024, 768);
    platform::display::TouchProcessor touches{*stage};
    std::shared_ptr<HomeCarrousselView> carroussel = std::make_shared<HomeCarrousselView>(1, &scheduler);
};

TEST_F(HomeCarrousselTest, OneBannerFadesInAndNeverRotates) {
    load(1);
    ASSERT_EQ(shownNames(), std::vector<std::string>{"carroussel_0"});
    const auto& button = carroussel->shownButtons()[0];
    EXPECT_FALSE(button->visible());
    EXPECT_EQ(button->alpha(), 0);
    EXPECT_EQ(button->width(), 300);
    EXPECT_FALSE(carroussel->isRotating());
    // Part of the way through the first fade, so alpha must lie strictly between 0 and 1.
    run(0.25);
    EXPECT_TRUE(button->visible());
    EXPECT_GT(button->alpha(), 0);
    EXPECT_LT(button->alpha(), 1);
    run(60);
    EXPECT_EQ(inView(), "carroussel_0");
    EXPECT_EQ(carroussel->buttonCount(), 1u);
}

TEST_F(HomeCarrousselTest, TwoBannersAlternateEveryTenSecondsAndWrap) {
    load(2);
    run(1);
    EXPECT_EQ(inView(), "carroussel_0");
    EXPECT_TRUE(carroussel->isRotating());
    std::vector<std::string> seen;
    // One turn is 8.5 + 0.75 + 0.5 + 0.25 = 10 seconds and starts at second 1. The banner is read
    // at 9.5, 19.5, 29.5 and 39.5, shortly before each rotation, and the two button counts fall at
    // 10.25 and 10.75, during and after the change of buttons.
    for (int turn = 0; turn < 4; ++turn) {
        run(8.5);
        seen.push_back(inView());
        // The rotation: the old banner fades out first, the new one only after it.
        run(0.75);
        ASSERT_EQ(carroussel->buttonCount(), 2u);
        run(0.5);
        EXPECT_EQ(carroussel->buttonCount(), 1u);  // the old one is gone with its texture
        run(0.25);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"carroussel_0", "carroussel_1", "carroussel_0", "carroussel_1"}));
    // Each new button takes the place of the one before.
    EXPECT_EQ(carroussel->shownButtons()[0]->x(), 0);
}

TEST_F(HomeCarrousselTest, ABannerWithoutPictureIsLeftOutAndTapsKeepTheirOwnBanner) {
    load(4, {1});
    std::vector<std::string> order;
    for (int turn = 0; turn < 4; ++turn) {
        // Reads at seconds 1, 11, 21 and 31, each time about a second after a button was brought
        // in.
        run(turn == 0 ? 1 : 10);
        order.push_back(shownNames().back());
    }
    // Banner 1's picture answered 404: the rotation goes 0, 2, 3 and round again.
    EXPECT_EQ(order, (std::vector<std::string>{"carroussel_0", "carroussel_2", "carroussel_3", "carroussel_0"}));

    std::vector<HomeCarrousselView::Tap> taps;
    auto c = carroussel->addEventListener(HomeCarrousselView::TRIGGERED_EVENT, [&](platform::display::Event& e) {
        taps.push_back(std::any_cast<HomeCarrousselView::Tap>(e.data()));
    });
    // Mid-rotation banner 0 fades out while banner 2 waits to come in: each names its own banner.
    run(9.2);
    ASSERT_EQ(shownNames(), std::vector<std::string>{"carroussel_2"});
    ASSERT_EQ(carroussel->buttonCount(), 2u);
    // Child 0 is the outgoing button and child 1 the waiting one, so the taps arrive as app0 and
    // then app2.
    for (int i = 0; i < 2; ++i)
        carroussel->getChildAt(i)->dispatchEventWith(platform::display::Event::TRIGGERED, true);
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_EQ(taps[0].url, "https://store.test/app0");
    EXPECT_FALSE(taps[0].internal_link);
    EXPECT_EQ(taps[1].url, "https://store.test/app2");
}

TEST_F(HomeCarrousselTest, TapOnABannerFadingInReportsThatBanner) {
    load(4);
    std::vector<HomeCarrousselView::Tap> taps;
    auto c = carroussel->addEventListener(HomeCarrousselView::TRIGGERED_EVENT, [&](platform::display::Event& e) {
        taps.push_back(std::any_cast<HomeCarrousselView::Tap>(e.data()));
    });
    run(30.75);  // banners 1, 2 and now 3, mid-way in its fade
    ASSERT_EQ(shownNames(), std::vector<std::string>{"carroussel_3"});
    const auto& button = carroussel->shownButtons()[0];
    ASSERT_GT(button->alpha(), 0);
    ASSERT_LT(button->alpha(), 1);
    touches.beginTouch(platform::display::TouchProcessor::MOUSE_ID, 10, 10);
    // A frame between finger down and finger up lets the press be handled before the release.
    frame();
    touches.endTouch(platform::display::TouchProcessor::MOUSE_ID, 10, 10);
    frame();
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].url, "https://store.test/app3");
}

TEST_F(HomeCarrousselTest, KillMidFadeStopsEverythingAndReleasesEveryButton) {
    load(3);
    run(10.25);  // banner 0 fading out, banner 1 waiting to fade in
    ASSERT_EQ(carroussel->buttonCount(), 2u);
    std::vector<std::weak_ptr<Button>> buttons;
    // The strong references in this braced list end with the loop, so they cannot keep the buttons
    // alive when the weak ones are checked.
    for (const auto& child : {carroussel->getChildAt(0), carroussel->getChildAt(1)})
        buttons.push_back(std::dynamic_pointer_cast<Button>(child));
    carroussel->kill();
    EXPECT_TRUE(carroussel->isKilled());
    EXPECT_FALSE(carroussel->isRotating());
    EXPECT_EQ(carroussel->numChildren(), 0);
    EXPECT_EQ(carroussel->buttonCount(), 0u);
    // A delayed call left in the scheduler could start another rotation after kill().
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    for (const auto& b : buttons) {
        EXPECT_TRUE(b.expired());
    }
    // The fades that were running touch nothing now; no rotation comes back.
    run(30);
    EXPECT_EQ(carroussel->numChildren(), 0);
    // Removed from its parent and dropped mid-fade, it leaves nothing behind either.
    carroussel = std::make_shared<HomeCarrousselView>(1, &scheduler);
    load(2);
    run(10.25);
    carroussel->removeFromParent(true);
    // Drops the fixture's own reference. The frames run afterwards would reach any fade or delayed
    // call that still pointed at the view.
    carroussel.reset();
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    run(5);
}

}  // namespace
}  // namespace tarvo::puzzle::test
