/*
 * Checks the disk image cache from the server to the stored file, using pictures the tests draw
 * themselves. SetUp writes a PNG and a JPEG and restarts the server on their folder; url builds
 * their addresses, and load turns a loader's two signals into a returned picture or null. Stopping
 * the server or damaging a cache file between two loads tells a disk hit from a download. The last
 * test runs several tiles through SequentialImageLoader, where each finished picture starts the
 * next tile.
 */
#include <gtest/gtest.h>

#include "integration/IntegrationFixture.h"
#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Digest.h"
#include "platform/runtime/Files.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/services/CacheableBitmapLoader.h"
#include "tarvo/puzzle/view/components/CacheableImageLoader.h"
#include "tarvo/puzzle/model/services/ImageCache.h"
#include "tarvo/puzzle/model/services/SequentialImageLoader.h"

namespace integration {
namespace {

using platform::bitmap::Picture;
using platform::bitmap::PictureCodec;
using platform::runtime::Files;
using tarvo::puzzle::CacheableBitmapLoader;
using tarvo::puzzle::CacheableImageLoader;
using tarvo::puzzle::ImageCache;
using tarvo::puzzle::SequentialImageLoader;

// A repeatable opaque picture: every fourth byte, the alpha, is 255 and the others are i * 31 / 7
// cut to a byte. Byte 1 is 4, byte 4 is 17, and byte 100 is 442 - 256 = 186. The same size gives
// the same bytes, so a test can call this again to get the expected pixels.
Picture pattern(int width, int height) {
    Picture p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (std::size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = i % 4 == 3 ? 255 : std::uint8_t(i * 31 / 7);
    return p;
}

enum class Format { Png, Jpeg, Other };
// Judges by the leading bytes, not by the name, as cache files carry no extension. rfind with
// position 0 matches only at the start. A missing file reads as empty text and counts as Other.
Format formatOf(const std::filesystem::path& file) {
    const auto bytes = Files::readText(file).value_or("");
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0) return Format::Png;
    if (bytes.rfind("\xff\xd8\xff", 0) == 0) return Format::Jpeg;
    return Format::Other;
}

// The server serves pictures of the test's own: a PNG, a JPEG and their sizes are known.
class ImageCacheIntegrationTest : public IntegrationFixture {
protected:
    void SetUp() override {
        IntegrationFixture::SetUp();
        const auto content = root / "content";
        // Both files are written before the restart, so the server has them from its first
        // request.
        ASSERT_TRUE(Files::writeBytes(content / "pictures" / "tile.png", PictureCodec::encodePng(pattern(64, 48))));
        ASSERT_TRUE(Files::writeBytes(content / "pictures" / "photo.jpg", PictureCodec::encodeJpeg(pattern(80, 60))));
        stopServer();
        port = 0;
        startServer(content);
    }

    // By the port, which outlives a stopped server.
    std::string url(const std::string& name) const {
        // The cache names a file after the whole address, so a test that loads twice must get the
        // same string before and after stopServer.
        return "http://127.0.0.1:" + std::to_string(port) + "/pictures/" + name;
    }

    // One load through the cache; the picture, or null after an error.
    std::shared_ptr<Picture> load(const std::string& address) {
        CacheableBitmapLoader loader;
        std::shared_ptr<Picture> picture;
        bool answered = false;
        // Declared after the loader and the captured locals, so it is destroyed before them.
        platform::wiring::ConnectionSet connections;
        connections += loader.signalComplete.add([&](std::shared_ptr<Picture> p) {
            picture = std::move(p);
            answered = true;
        });
        connections += loader.signalError.add([&] { answered = true; });
        loader.loadBitmap(address);
        // EXPECT, because a function that returns a value cannot use ASSERT. A timeout also
        // returns null, but unlike an error signal it is recorded as a failure.
        EXPECT_TRUE(pumpUntil([&] { return answered; })) << address;
        return picture;
    }
};

TEST_F(ImageCacheIntegrationTest, FilesAreNamedByTheAddressAndEncodedByItsExtension) {
    struct Case {
        std::string name;
        Format format;
        int width;
    };
    // The end of the whole address decides, query included: photo.jpg?as=png is the same 80 pixel
    // wide JPEG on the server, yet it is stored as a PNG, while ?v=2 leaves it a JPEG.
    for (const auto& c : {Case{"tile.png", Format::Png, 64}, Case{"photo.jpg", Format::Jpeg, 80},
                          Case{"photo.jpg?v=2", Format::Jpeg, 80}, Case{"photo.jpg?as=png", Format::Png, 80}}) {
        SCOPED_TRACE(c.name);
        const auto picture = load(url(c.name));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, c.width);
        // The path is spelled out instead of taken from ImageCache::pathFor, so the naming rule
        // itself is tested.
        const auto file = storage / "cache" / platform::runtime::Digest::md5Hex(url(c.name));
        EXPECT_EQ(formatOf(file), c.format);
    }
    EXPECT_EQ(Files::listDirectory(storage / "cache").size(), 4u) << "a query makes a file of its own";
}

TEST_F(ImageCacheIntegrationTest, SecondLoadComesFromDiskWithTheServerStopped) {
    const auto first = load(url("tile.png"));
    ASSERT_TRUE(first);
    const auto stored = Files::readText(ImageCache::pathFor(url("tile.png")));
    stopServer();

    const auto second = load(url("tile.png"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rgba, pattern(64, 48).rgba) << "PNG keeps every pixel";
    EXPECT_EQ(Files::readText(ImageCache::pathFor(url("tile.png"))), stored) << "a cached load writes nothing";

    // Also proves that the server is really down, and so that the second tile came from disk.
    EXPECT_FALSE(load(url("photo.jpg"))) << "an address never loaded needs the server";
}

TEST_F(ImageCacheIntegrationTest, CorruptCacheFileIsFetchedAgainOnce) {
    ASSERT_TRUE(load(url("tile.png")));
    const auto file = ImageCache::pathFor(url("tile.png"));
    // The signature is right but no picture follows, so the damage shows only when the file is
    // decoded.
    ASSERT_TRUE(Files::writeText(file, "\x89PNG\r\n\x1a\n and then nothing"));
    const auto refetched = load(url("tile.png"));
    ASSERT_TRUE(refetched);
    EXPECT_EQ(refetched->width, 64);
    EXPECT_EQ(formatOf(file), Format::Png);

    // Without the server the damaged file goes and the load fails, once.
    ASSERT_TRUE(Files::writeText(file, "garbage"));
    stopServer();
    EXPECT_FALSE(load(url("tile.png")));
    // The damaged file is removed even though no replacement could be fetched.
    EXPECT_FALSE(Files::exists(file));
}

// A library tile reduced to what the sequential loader sees.
struct Tile {
    Tile(std::string url, std::vector<std::string>& started) : url(std::move(url)), started(started) {}
    // Only success is passed on through imageLoadedSignal. A failure sets the flag and leaves that
    // signal silent, which is what halts the sequence. The listeners are removed after the
    // dispatch, so they serve one load.
    void loadImage() {
        started.push_back(url);
        loader->loadExternalBitmap(url, 227);
        connections += loader->imageLoadedSignal.add([this] {
            imageLoadedSignal.dispatch();
            imageLoadedSignal.removeAll();
        });
        connections += loader->signalError.add([this] { failed = true; });
    }

    std::string url;
    // One list shared by all tiles, owned by the test; it records the order in which loads begin.
    std::vector<std::string>& started;
    std::shared_ptr<CacheableImageLoader> loader = std::make_shared<CacheableImageLoader>();
    bool failed = false;
    platform::wiring::Signal<> imageLoadedSignal;
    platform::wiring::ConnectionSet connections;
};

TEST_F(ImageCacheIntegrationTest, SequentialLoaderStopsAtTheTileWhosePictureFails) {
    std::vector<std::string> started;
    std::vector<std::shared_ptr<Tile>> tiles;
    // The third address has no file behind it. The fourth would load if it were reached, so its
    // absence from started shows that the sequence stopped.
    for (const char* name : {"tile.png", "photo.jpg", "missing.jpg", "tile.png?again"})
        tiles.push_back(std::make_shared<Tile>(url(name), started));
    SequentialImageLoader::loadSequentialItems(tiles);
    ASSERT_TRUE(pumpUntil([&] { return tiles[2]->failed; }));
    EXPECT_EQ(started, (std::vector<std::string>{url("tile.png"), url("photo.jpg"), url("missing.jpg")}));
    EXPECT_TRUE(tiles[0]->loader->isLoaded());
    EXPECT_FLOAT_EQ(tiles[1]->loader->image()->height(), 170);  // 60 * 227 / 80 = 170.25
    EXPECT_FALSE(tiles[2]->loader->isLoaded());
    EXPECT_EQ(SequentialImageLoader::loadedCount(), 2u);
    // The loader's progress is static, as loadedCount() shows, so an empty run is started before
    // this test's tiles and the started list go out of scope.
    SequentialImageLoader::loadSequentialItems(std::vector<std::shared_ptr<Tile>>{});
}

}  // namespace
}  // namespace integration
