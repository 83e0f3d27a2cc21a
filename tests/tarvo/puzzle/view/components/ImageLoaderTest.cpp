/*
 * Checks ImageLoader and CacheableImageLoader against a test HTTP service: what they show while
 * loading, after success, after failure, and once unloaded or disposed. A test starts a load,
 * answers the pending request through http and calls drain(), which lets the result reach the
 * loader. Both kinds run through the same steps where they should agree; they differ in the file
 * cache and the error signal.
 */
#include "tarvo/puzzle/view/components/ImageLoader.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/TraceCapture.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/model/services/ImageFixture.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Files;
using test::completed;
using test::jpegOf;
using test::kServer;
using test::networkError;
using test::pngOf;

class ImageLoaderTest : public test::ImageFixture {
protected:
    // Counts imageLoadedSignal of each loader made here in the one loadedSignals; a test that
    // loops has to reset the count itself.
    template <class Loader>
    std::shared_ptr<Loader> make() {
        auto loader = std::make_shared<Loader>();
        connections += loader->imageLoadedSignal.add([this] { ++loadedSignals; });
        return loader;
    }

    int loadedSignals = 0;
    platform::wiring::ConnectionSet connections;
};

TEST_F(ImageLoaderTest, PictureReplacesTheIndicatorAtTheRequestedWidth) {
    struct Case {
        std::uint32_t width, height;
        int pictureWidth, pictureHeight;
        float indicatorX, indicatorY;
        float shownWidth, shownHeight;
    };
    // The height follows from the width: 401 * 300 / 600 = 200.5, shown as 201. The indicator goes
    // to half the requested size when a width is given, so 300 x 0 puts it at 150, 0; without a
    // width it goes to 24, 24, even if a height is given.
    const std::vector<Case> cases = {
        {300, 0, 600, 401, 150, 0, 300, 201},     // 200.5 rounds up; the height is not applied
        {300, 500, 600, 401, 150, 250, 300, 201},
        {0, 0, 37, 21, 24, 24, 37, 21},           // no size: the picture's own
        {0, 90, 37, 21, 24, 24, 37, 21},
    };
    for (bool cacheable : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(cacheable ? "cacheable " : "plain ") + std::to_string(c.width) + "x" +
                         std::to_string(c.height));
            // Each case and each kind has an address of its own, so no loader finds a picture that
            // an earlier one left in the cache.
            const std::string url = kServer + "pictures/p" + std::to_string(c.width) + "_" + std::to_string(c.height) +
                                    (cacheable ? "c" : "") + ".png";
            loadedSignals = 0;
            std::shared_ptr<ImageLoader> loader =
                cacheable ? std::shared_ptr<ImageLoader>(make<CacheableImageLoader>()) : make<ImageLoader>();
            loader->loadExternalBitmap(url, c.width, c.height);
            // Held here so that its parent and disposal can still be checked after the loader has
            // let go of it.
            const auto indicator = loader->loadIndicator();
            ASSERT_TRUE(indicator);
            EXPECT_EQ(indicator->parent(), loader.get());
            EXPECT_TRUE(indicator->isShowing());
            EXPECT_FLOAT_EQ(indicator->x(), c.indicatorX);
            EXPECT_FLOAT_EQ(indicator->y(), c.indicatorY);
            EXPECT_FALSE(loader->isLoaded());
            EXPECT_EQ(loader->getImageWidth(), 0);

            http->respondToUrl(url, completed(pngOf(c.pictureWidth, c.pictureHeight)));
            drain();
            ASSERT_TRUE(loader->isLoaded());
            EXPECT_EQ(loadedSignals, 1);
            ASSERT_TRUE(loader->image());
            EXPECT_EQ(loader->image()->parent(), loader.get());
            EXPECT_FLOAT_EQ(loader->image()->width(), c.shownWidth);
            EXPECT_FLOAT_EQ(loader->image()->height(), c.shownHeight);
            EXPECT_FLOAT_EQ(loader->getImageWidth(), c.shownWidth);
            EXPECT_EQ(loader->image()->texture()->nativeWidth(), c.pictureWidth) << "one texture pixel a picture pixel";
            EXPECT_FALSE(loader->loadIndicator());
            EXPECT_EQ(indicator->parent(), nullptr);
            EXPECT_TRUE(indicator->isDisposed());
            EXPECT_EQ(loader->numChildren(), 1);
        }
    }
    // Only the cacheable loaders left their pictures in the cache.
    EXPECT_EQ(cacheFileCount(), cases.size());
}

TEST_F(ImageLoaderTest, FailureKeepsTheIndicatorTurningOnlyTheCacheableLoaderSignalsIt) {
    const std::string url = kServer + "pictures/missing.jpg";
    auto plain = make<ImageLoader>();
    auto cacheable = make<CacheableImageLoader>();
    int errors = 0;
    connections += cacheable->signalError.add([&] { ++errors; });
    test::TraceCapture traces;
    plain->loadExternalBitmap(url);
    cacheable->loadExternalBitmap(url);
    // Two loaders wait for the same address, and the two answers cover two ways to fail: no
    // connection, and an answer with status 404.
    http->respondToUrl(url, networkError());
    http->respondToUrl(url, completed("gone", 404));
    drain();
    EXPECT_NE(traces.text().find("unreachable"), std::string::npos);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(loadedSignals, 0);
    for (const auto& loader : {std::shared_ptr<ImageLoader>(plain), std::shared_ptr<ImageLoader>(cacheable)}) {
        EXPECT_FALSE(loader->isLoaded());
        EXPECT_FALSE(loader->image());
        // The indicator is not taken away on failure, so an owner that wants it gone has to see to
        // that itself.
        ASSERT_TRUE(loader->loadIndicator());
        EXPECT_TRUE(loader->loadIndicator()->isShowing());
    }
    EXPECT_TRUE(cacheable->bitmapLoader()) << "the failed bitmap loader stays with the view";
}

TEST_F(ImageLoaderTest, PositionPreloaderMovesYOnlyWhenGivenAndNotZero) {
    struct Case {
        float x, y;
        float expectedY;
    };
    // NAN means a y that is not given. Both NAN and 0 leave y at 24, while x is taken as it is; -8
    // shows that a negative y counts as given.
    for (const auto& c : {Case{300, NAN, 24}, Case{300, 0, 24}, Case{300, 40, 40}, Case{-5, -8, -8}}) {
        SCOPED_TRACE(c.y);
        auto loader = make<CacheableImageLoader>();
        loader->loadExternalBitmap(kServer + "a.jpg");
        loader->positionPreloader(c.x, c.y);
        EXPECT_FLOAT_EQ(loader->loadIndicator()->x(), c.x);
        EXPECT_FLOAT_EQ(loader->loadIndicator()->y(), c.expectedY);
    }
    auto idle = make<CacheableImageLoader>();
    idle->positionPreloader(1, 2);  // no indicator yet: nothing to move
}

TEST_F(ImageLoaderTest, UnloadAbandonsAPendingLoadAndFreesALoadedTexture) {
    const std::string url = kServer + "pictures/a.jpg";
    for (bool cacheable : {false, true}) {
        SCOPED_TRACE(cacheable);
        loadedSignals = 0;
        std::shared_ptr<ImageLoader> pending =
            cacheable ? std::shared_ptr<ImageLoader>(make<CacheableImageLoader>()) : make<ImageLoader>();
        pending->loadExternalBitmap(url);
        // Taken before unloadImage(), which removes the request from the pending list; the late
        // answer sent with it must change nothing.
        const auto id = http->pending().at(0).first;
        pending->unloadImage();
        EXPECT_TRUE(http->pending().empty());
        http->respond(id, completed(jpegOf(8, 8)));
        drain();
        EXPECT_EQ(loadedSignals, 0);
        EXPECT_FALSE(pending->isLoaded());

        std::shared_ptr<ImageLoader> shown =
            cacheable ? std::shared_ptr<ImageLoader>(make<CacheableImageLoader>()) : make<ImageLoader>();
        shown->loadExternalBitmap(url);
        // Gives a load that starts on a later turn the chance to ask; the answer is sent only if a
        // request is waiting.
        drain();
        if (!http->pending().empty()) http->respondToUrl(url, completed(jpegOf(8, 8)));
        drain();
        ASSERT_TRUE(shown->isLoaded());
        // Keeps the texture alive past the unload, to show that unloadImage() disposes it and does
        // not merely drop it.
        const auto texture = shown->image()->texture();
        shown->unloadImage();
        EXPECT_FALSE(shown->image());
        EXPECT_EQ(shown->numChildren(), 0);
        EXPECT_TRUE(texture->isDisposed());
        shown->dispose();
        // A second dispose() must find nothing left to do.
        shown->dispose();
    }
}

TEST_F(ImageLoaderTest, OwnerMayDisposeAndDropTheLoaderFromItsSignals) {
    // The tiles drop their loader as soon as it reports; nothing of it may be touched after.
    const std::string url = kServer + "pictures/b.jpg";
    // Not made with make(), so loadedSignals does not count it. The handler drops the test's only
    // pointer while the signal is still being sent, which is the moment under test.
    auto loaded = std::make_shared<CacheableImageLoader>();
    connections += loaded->imageLoadedSignal.add([&] {
        loaded->dispose();
        loaded.reset();
    });
    loaded->loadExternalBitmap(url);
    auto failed = std::make_shared<CacheableImageLoader>();
    connections += failed->signalError.add([&] {
        failed->dispose();
        failed.reset();
    });
    failed->loadExternalBitmap(kServer + "pictures/c.jpg");
    http->respondToUrl(url, completed(jpegOf(8, 8)));
    http->respondToUrl(kServer + "pictures/c.jpg", networkError());
    drain();
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(failed);

    auto disposedWhileLoading = make<ImageLoader>();
    disposedWhileLoading->loadExternalBitmap(url);
    disposedWhileLoading->dispose();
    disposedWhileLoading.reset();
    drain();
    EXPECT_EQ(loadedSignals, 0);
}

TEST_F(ImageLoaderTest, PackagedPictureLoadsFromTheApplicationDirectoryOnALaterTurn) {
    ASSERT_TRUE(Files::writeText(appDir / "assets" / "help" / "1x" / "help_image.png", pngOf(20, 10)));
    auto loader = make<ImageLoader>();
    // A picture of 20 x 10 at a width of 40 gets a height of 20; the 30 asked for is not applied.
    loader->loadExternalBitmap((appDir / "assets/help/1x/help_image.png").string(), 40, 30);
    // Even a local file is not loaded within the call, so an owner can still connect to the signal
    // afterwards.
    EXPECT_FALSE(loader->isLoaded());
    drain();
    ASSERT_TRUE(loader->isLoaded());
    EXPECT_FLOAT_EQ(loader->image()->height(), 20);
    EXPECT_TRUE(http->pending().empty());
    EXPECT_EQ(cacheFileCount(), 0u);
}

TEST_F(ImageLoaderTest, SecondLoadOnOneInstanceIsIgnored) {
    auto loader = make<ImageLoader>();
    loader->loadExternalBitmap(kServer + "one.jpg");
    // Neither a second request nor a second indicator may appear; the first address stays the one
    // being loaded.
    loader->loadExternalBitmap(kServer + "two.jpg");
    ASSERT_EQ(http->pending().size(), 1u);
    EXPECT_EQ(http->pending()[0].second.url, kServer + "one.jpg");
    EXPECT_EQ(loader->numChildren(), 1);
}

}  // namespace
}  // namespace tarvo::puzzle
