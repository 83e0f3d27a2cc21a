/*
 * Checks how the picture loader turns an address into a decoded picture, an error or a cache file.
 * Each test builds a Load, which subscribes to the loader and starts it at once; the test then
 * plays the server through http and calls drain() so that posted work can run. The cache is judged
 * from outside, by the number of files and the leading bytes of each. Network, cache and packaged
 * pictures share one way of reporting, but cached and packaged ones must never reach the
 * transport.
 */
#include "tarvo/puzzle/model/services/CacheableBitmapLoader.h"

#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <cerrno>
#include <functional>

#include "platform/runtime/Digest.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/TraceCapture.h"
#include "tarvo/puzzle/model/services/ImageFixture.h"

namespace tarvo::puzzle {
namespace {

using platform::bitmap::Picture;
using platform::runtime::Files;
using platform::runtime::HttpResponse;
using test::completed;
using test::Format;
using test::formatOf;
using test::jpegOf;
using test::kServer;
using test::networkError;
using test::pngOf;

// One loader and what it reported.
struct Load {
    std::unique_ptr<CacheableBitmapLoader> loader = std::make_unique<CacheableBitmapLoader>();
    std::vector<std::shared_ptr<Picture>> pictures;
    int errors = 0;
    // Declared last and so destroyed first, while the loader and the counters its listeners write
    // to still exist.
    platform::wiring::ConnectionSet connections;

    // Both listeners are attached before loadBitmap starts, so nothing it reports can be missed.
    // They capture this, so a Load has to stay at the address where it was built; a test that ends
    // one early holds it by unique_ptr.
    explicit Load(const std::string& url, std::function<void()> onComplete = {}) {
        connections += loader->signalComplete.add([this, onComplete](std::shared_ptr<Picture> p) {
            pictures.push_back(std::move(p));
            // Runs inside the delivery itself, which lets a test look at the disk at the very
            // moment the caller gets the picture.
            if (onComplete) onComplete();
        });
        connections += loader->signalError.add([this] { ++errors; });
        loader->loadBitmap(url);
    }
    // Zero means the loader has not answered yet, neither with a picture nor with an error.
    int reports() const { return int(pictures.size()) + errors; }
};

class CacheableBitmapLoaderTest : public test::ImageFixture {};

TEST_F(CacheableBitmapLoaderTest, FirstLoadFetchesAndStoresBeforeDeliveringSecondLoadReadsTheFile) {
    const std::string url = kServer + "pictures/castle.jpg";
    bool storedFirst = false;
    // The file is read during delivery. Looking only after drain() would find it on disk whichever
    // came first, the write or the report.
    Load first(url, [&] { storedFirst = formatOf(cached(url)) == Format::Jpeg; });
    EXPECT_FALSE(first.loader->isFromCache());
    ASSERT_EQ(http->pending().size(), 1u);
    EXPECT_EQ(http->pending()[0].second.url, url);
    http->respondToUrl(url, completed(jpegOf(40, 30)));
    drain();
    ASSERT_EQ(first.pictures.size(), 1u);
    EXPECT_TRUE(storedFirst) << "the picture must be on disk before the caller gets it";
    EXPECT_EQ(first.pictures[0]->width, 40);
    EXPECT_EQ(first.pictures[0]->height, 30);

    char flag[8];
    // getxattr returns the attribute's size, or -1 with errno set. ENOTSUP means the file system
    // keeps no extended attributes, so the check is skipped there; any other failure, such as a
    // missing attribute, leaves n at -1 and fails the test.
    const ssize_t n = ::getxattr(ImageCache::pathFor(url).c_str(), Files::kNoBackupAttribute, flag, sizeof flag);
    if (!(n < 0 && errno == ENOTSUP)) {
        EXPECT_GT(n, 0) << "cache files are excluded from backups";
    }

    // Taken before the second load, so the comparison at the end shows that reading from the cache
    // did not rewrite the file.
    const std::string onDisk = cached(url);
    Load second(url);
    EXPECT_TRUE(second.loader->isFromCache());
    EXPECT_EQ(second.reports(), 0) << "a cached load still answers on a later turn";
    drain();
    EXPECT_TRUE(http->pending().empty()) << "a cached address is never fetched again";
    ASSERT_EQ(second.pictures.size(), 1u);
    EXPECT_EQ(second.pictures[0]->width, 40);
    EXPECT_EQ(cached(url), onDisk);
    EXPECT_EQ(cacheFileCount(), 1u);
}

// The stored format follows the text of the extension, not the bytes received: a lower-case "png"
// anywhere in it, even in the query, gives a PNG file, and the other addresses here give a JPEG
// one. So "a.jpg?as=png" is stored as PNG and "a.PNG" as JPEG.
TEST_F(CacheableBitmapLoaderTest, CacheFileNameAndFormatFollowTheAddressText) {
    struct Case {
        std::string url;
        std::string extension;
        Format stored;
    };
    const std::vector<Case> cases = {
        {kServer + "p/a.png", ".png", Format::Png},
        {kServer + "p/a.jpg", ".jpg", Format::Jpeg},
        {kServer + "p/a.PNG", ".PNG", Format::Jpeg},  // the test is case-sensitive
        {kServer + "p/a.png?v=2", ".png?v=2", Format::Png},
        {kServer + "p/a.jpg?as=png", ".jpg?as=png", Format::Png},
        {"http://localhost/pngs", "http://localhost/pngs", Format::Png},  // no ".": the whole address
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        Load load(c.url);
        EXPECT_EQ(load.loader->extension(), c.extension);
        EXPECT_EQ(load.loader->cacheName(), platform::runtime::Digest::md5Hex(c.url));
        // PNG bytes are sent in every case, so a JPEG file in the cache proves that the picture
        // was encoded again before it was stored.
        http->respondToUrl(c.url, completed(pngOf(8, 6)));
        drain();
        ASSERT_EQ(load.pictures.size(), 1u);
        EXPECT_EQ(formatOf(cached(c.url)), c.stored);
    }
    // A query makes another file: every address above has one of its own.
    EXPECT_EQ(cacheFileCount(), cases.size());
    // The loop takes its expected names from the same Digest the cache may use. A literal digest
    // also catches a change in the hashing itself, which would leave files stored under the old
    // names unfound.
    EXPECT_EQ(ImageCache::cacheName("http://127.0.0.1:8765/pictures/pm_castle_lores.jpg"),
              "ec4ca7a0cf5f24224890de1b0993370e");
    // The file name is the bare digest, with no extension added.
    EXPECT_EQ(ImageCache::pathFor("x"), storage / "cache" / ImageCache::cacheName("x"));
}

TEST_F(CacheableBitmapLoaderTest, FailedFetchesReportAnErrorAndWriteNothing) {
    HttpResponse security;
    security.outcome = HttpResponse::Outcome::SecurityError;
    security.error = "certificate expired";
    struct Case {
        const char* name;
        HttpResponse response;
        // Text that the trace must contain, so that each kind of failure can be told from the
        // others in a log.
        const char* traced;
    };
    // The maintenance page is a completed reply with a body that does not decode. It has to fail
    // like the rest, or the page would be stored as the picture.
    const std::vector<Case> cases = {
        {"network", networkError(), "unreachable"},
        {"security", security, "certificate expired"},
        {"missing", completed("no such picture", 404), "404"},
        {"maintenance", completed("<html>maintenance</html>"), "not a picture"},
    };
    for (const auto& [name, response, traced] : cases) {
        SCOPED_TRACE(name);
        const std::string url = kServer + "pictures/" + name + ".jpg";
        // A new capture for each case, so text traced by an earlier one cannot satisfy this check.
        test::TraceCapture traces;
        Load load(url);
        http->respondToUrl(url, response);
        drain();
        EXPECT_EQ(load.errors, 1);
        EXPECT_TRUE(load.pictures.empty());
        EXPECT_NE(traces.text().find(traced), std::string::npos) << traces.text();
    }
    EXPECT_EQ(cacheFileCount(), 0u);
}

TEST_F(CacheableBitmapLoaderTest, DamagedCacheFileIsDeletedAndFetchedAgainOnce) {
    const std::string url = kServer + "pictures/damaged.jpg";
    // The bytes start like a JPEG file, so formatOf would accept them; only decoding shows the
    // damage.
    ASSERT_TRUE(Files::writeText(ImageCache::pathFor(url), "\xff\xd8\xff truncated"));
    {
        Load load(url);
        // True although the file is useless: the answer depends on the file being there, and its
        // content is read on a later turn.
        EXPECT_TRUE(load.loader->isFromCache());
        drain();
        ASSERT_EQ(http->pending().size(), 1u) << "the damaged file sends the load to the network";
        // The file is gone before the server answers, so a failed fetch cannot leave the damaged
        // one behind.
        EXPECT_FALSE(Files::exists(ImageCache::pathFor(url)));
        http->respondToUrl(url, completed(jpegOf(16, 16)));
        drain();
        ASSERT_EQ(load.pictures.size(), 1u);
        EXPECT_EQ(formatOf(cached(url)), Format::Jpeg);
    }

    // Damaged again and the server unreachable: one fetch, one error, no loop.
    ASSERT_TRUE(Files::writeText(ImageCache::pathFor(url), "not a picture"));
    Load load(url);
    drain();
    ASSERT_EQ(http->pending().size(), 1u);
    http->respondToUrl(url, networkError());
    drain();
    EXPECT_EQ(load.errors, 1);
    // The failed fetch is not followed by another. Going back to the network happens once per
    // load, when the cached file turns out to be damaged.
    EXPECT_TRUE(http->pending().empty());
    EXPECT_FALSE(Files::exists(ImageCache::pathFor(url)));
}

TEST_F(CacheableBitmapLoaderTest, PackagedFilesLoadFromDiskOtherAddressesAreRefused) {
    ASSERT_TRUE(Files::writeText(appDir / "assets" / "help.png", pngOf(12, 9)));
    // A valid picture, so refusing it below can only be due to where it lies.
    ASSERT_TRUE(Files::writeText(storage / "outside.png", pngOf(12, 9)));
    for (const std::string& url : {(appDir / "assets/help.png").string(), "file://" + (appDir / "assets/help.png").string(),
                                  std::string("assets/help.png")}) {
        SCOPED_TRACE(url);
        Load load(url);
        drain();
        ASSERT_EQ(load.pictures.size(), 1u);
        EXPECT_EQ(load.pictures[0]->width, 12);
    }
    EXPECT_EQ(cacheFileCount(), 0u) << "packaged pictures are not copied into the cache";

    // The path through ".." begins with the application directory's own text yet leads to
    // storage/outside.png, which exists. Comparing prefixes without resolving the path would let
    // it through.
    for (const std::string& url : {std::string("ftp://host/a.png"), std::string("data:image/png;base64,AAAA"),
                                  (storage / "outside.png").string(), (appDir / "../outside.png").string(),
                                  std::string("")}) {
        SCOPED_TRACE(url);
        test::TraceCapture traces;
        Load load(url);
        drain();
        EXPECT_EQ(load.errors, 1);
        EXPECT_NE(traces.text().find("refused"), std::string::npos);
    }
    // Refused addresses are not handed to the transport either, not even the ftp one.
    EXPECT_TRUE(http->pending().empty());
}

TEST_F(CacheableBitmapLoaderTest, DestroyingTheLoaderAbandonsItsLoad) {
    const std::string url = kServer + "pictures/slow.jpg";
    auto load = std::make_unique<Load>(url);
    // The id is kept because the pending entry disappears with the loader, and the late answer
    // below still needs it.
    const auto id = http->pending().at(0).first;
    load.reset();
    EXPECT_TRUE(http->pending().empty()) << "the request is cancelled";
    http->respond(id, completed(jpegOf(4, 4)));
    drain();
    // The late answer is neither delivered nor stored.
    EXPECT_EQ(cacheFileCount(), 0u);

    // A file load too: its posted read finds the loader gone.
    ASSERT_TRUE(Files::writeText(ImageCache::pathFor(url), jpegOf(4, 4)));
    // With the file in place this load takes the disk route. It is destroyed before drain(), so
    // the posted work runs without its loader; the test passes if that work does not touch the
    // destroyed object.
    auto cachedLoad = std::make_unique<Load>(url);
    cachedLoad.reset();
    drain();
}

}  // namespace
}  // namespace tarvo::puzzle
