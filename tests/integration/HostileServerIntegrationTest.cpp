#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>

#include "integration/IntegrationFixture.h"
#include "platform/runtime/Files.h"
#include "platform/services/RecordingNativeAlert.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/services/CacheableBitmapLoader.h"
#include "tarvo/puzzle/model/services/ImageCache.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"

namespace integration {
namespace {

using platform::runtime::Files;
using Clock = std::chrono::steady_clock;

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The sample server plays one hostile reply; the app's frames (a pump of the transport and
// a drain of the main queue) must keep coming, each short, while memory stays bounded, and
// the failure path must follow: the no-internet alert for the catalogue, the error signal
// and nothing cached for a picture.
class HostileServerIntegrationTest : public IntegrationFixture {
protected:
    void play(const std::string& hostile) {
        sample_server::SampleSwitches switches;
        switches.hostile = hostile;
        server->setSwitches(switches);
    }

    // Runs frames until `done`, at most 20 seconds; false on the deadline.
    bool framesUntil(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (Clock::now() > deadline) return false;
            const auto start = Clock::now();
            http->pump();
            queue.drain();
            longestFrame = std::max(longestFrame, Clock::now() - start);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void expectResponsiveAndBounded(long peakBefore) {
        EXPECT_GT(frames, 0);
        // Generous: a loaded or sanitized run must not trip it; the faults it guards against stalled
        // a frame for tens of seconds.
        EXPECT_LT(longestFrame, std::chrono::seconds(5)) << "a frame stalled";
        EXPECT_LT(peakKilobytes() - peakBefore, 200 * 1024) << "memory grew by the reply's size";
    }

    Clock::duration longestFrame{};
    int frames = 0;
};

TEST_F(HostileServerIntegrationTest, AHostileCatalogueEndsInTheNoInternetAlert) {
    const std::pair<const char*, const char*> cases[] = {
        {"deepJson", "the reply is not a JSON object"},
        {"oversized", "the reply is larger than"},
        {"gzipBomb", "the reply is larger than"},
    };
    for (const auto& [hostile, reason] : cases) {
        SCOPED_TRACE(hostile);
        play(hostile);
        const long peakBefore = peakKilobytes();
        frames = 0;
        longestFrame = {};
        auto alert = std::make_shared<platform::services::RecordingNativeAlert>();
        tarvo::puzzle::PuzzlePackService service(http, alert);
        bool delivered = false;
        platform::wiring::ConnectionSet connections;
        connections += service.signalComplete.add([&](auto) { delivered = true; });
        const Traces traces;
        service.loadAndParse();
        ASSERT_TRUE(framesUntil([&] { return alert->openCount() == 1; }));
        EXPECT_EQ(alert->shown()[0].title, "You are not connected to the internet");
        EXPECT_TRUE(traces.contain(reason));
        EXPECT_FALSE(delivered);
        EXPECT_FALSE(Files::exists(storage / "content" / "content.txt"));
        expectResponsiveAndBounded(peakBefore);
    }
}

TEST_F(HostileServerIntegrationTest, APictureBombFailsItsLoadAndIsNotCached) {
    play("pictureBomb");
    const long peakBefore = peakKilobytes();
    const std::string address = server->baseUrl() + "pictures/pm_harbour_thumbnail.jpg";
    tarvo::puzzle::CacheableBitmapLoader loader;
    bool failed = false, loaded = false;
    platform::wiring::ConnectionSet connections;
    connections += loader.signalComplete.add([&](auto) { loaded = true; });
    connections += loader.signalError.add([&] { failed = true; });
    loader.loadBitmap(address);
    ASSERT_TRUE(framesUntil([&] { return failed || loaded; }));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(Files::exists(tarvo::puzzle::ImageCache::pathFor(address)));
    expectResponsiveAndBounded(peakBefore);
}

}  // namespace
}  // namespace integration
