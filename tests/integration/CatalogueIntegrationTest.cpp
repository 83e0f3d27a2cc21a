/*
 * Runs a PuzzlePackService against the fixture's sample server while that server is up, stopped,
 * reporting another version or answering badly. Tests get their service from makeService, which
 * routes its two signals into the vectors delivered and answers; pumpUntil then waits until a
 * vector, the recorded alert or a trace shows the outcome. Where a test needs a cache file,
 * loadOnce performs a full load first. The vectors belong to the fixture and outlive a single
 * service, so they are cleared between phases. Comparing the cache file before and after a call
 * shows which paths write it.
 */
#include <gtest/gtest.h>

#include <set>

#include "SampleCatalogue.h"
#include "integration/IntegrationFixture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/services/RecordingNativeAlert.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"

namespace integration {
namespace {

using platform::runtime::Files;
using platform::runtime::Json;
using tarvo::puzzle::PuzzleConfigVO;
using tarvo::puzzle::PuzzlePackService;

class CatalogueIntegrationTest : public IntegrationFixture {
protected:
    // Both handlers append to fixture members, so the results of several services built in one
    // test land in the same vectors.
    std::unique_ptr<PuzzlePackService> makeService() {
        auto service = std::make_unique<PuzzlePackService>(http, alert);
        connections += service->signalComplete.add([this](auto record) { delivered.push_back(record); });
        connections += service->signalIsNewVersion.add([this](bool newer) { answers.push_back(newer); });
        return service;
    }
    // A full load with the server up, leaving the cache behind.
    void loadOnce() {
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        auto service = makeService();
        service->loadAndParse();
        ASSERT_TRUE(pumpUntil([&] { return !delivered.empty(); }));
        // Without this, a caller's next wait for a non-empty vector would end at once on the old
        // record.
        delivered.clear();
    }
    std::filesystem::path cacheFile() const { return storage / "content" / "content.txt"; }

    // Shared by the services of one test, so shown() counts the alerts of all of them.
    std::shared_ptr<platform::services::RecordingNativeAlert> alert =
        std::make_shared<platform::services::RecordingNativeAlert>();
    std::vector<std::shared_ptr<PuzzleConfigVO>> delivered;
    std::vector<bool> answers;
    // Declared after the vectors, so it is destroyed before them, while the targets of the
    // handlers still exist.
    platform::wiring::ConnectionSet connections;
};

// Keeps the list's order and any duplicates; the tests rely on both to check ordering and
// uniqueness.
std::vector<std::string> ids(const PuzzleConfigVO::Items& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i->storeKitProductID);
    return out;
}

TEST_F(CatalogueIntegrationTest, FirstStartWithoutNetworkOrCacheAlertsAndRetriesOnEachClose) {
    stopServer();
    auto service = makeService();
    service->loadAndParse();
    ASSERT_TRUE(pumpUntil([&] { return alert->openCount() == 1; }));
    EXPECT_EQ(alert->shown()[0].title, "You are not connected to the internet");
    EXPECT_EQ(alert->shown()[0].message, "");
    EXPECT_EQ(alert->shown()[0].cancelLabel, "OK");

    alert->press(0);  // still no server: a new load, a new alert
    // A closed alert stays in shown() but no longer counts as open, so both numbers together mean
    // that the first alert is gone and a second one has appeared.
    ASSERT_TRUE(pumpUntil([&] { return alert->shown().size() == 2 && alert->openCount() == 1; }));
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(Files::exists(cacheFile()));

    startServer();
    alert->press(0);
    ASSERT_TRUE(pumpUntil([&] { return !delivered.empty(); }));
    // Still two: the retry that succeeds raises no third alert.
    EXPECT_EQ(alert->shown().size(), 2u);
    EXPECT_GT(delivered[0]->puzzles().size(), 0u);
    EXPECT_EQ(delivered[0]->version(), unsigned(sample_server::SampleCatalogue::kBaseVersion));
    EXPECT_TRUE(Files::exists(cacheFile()));
}

TEST_F(CatalogueIntegrationTest, StartWithNetworkAppendsPackPuzzlesAndWritesTheCache) {
    // The reply as the server sends it, for comparison.
    std::optional<Json::Value> reply;
    http->send({"GET", server->baseUrl() + "json_app_info/PM", {}, {}, 10},
               [&](const auto& response) { reply = Json::parse(response.body); });
    // The callback writes into the local reply while the transport is pumped. A body that does not
    // parse leaves reply empty, so the wait fails too.
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    ASSERT_TRUE(reply && reply->is_object());

    auto service = makeService();
    service->loadAndParse();
    ASSERT_TRUE(pumpUntil([&] { return !delivered.empty(); }));
    EXPECT_TRUE(alert->shown().empty());
    const auto got = ids(delivered[0]->puzzles());

    // The server's items first, in its order, then the puzzles of the packs (nested packs
    // included) that the server does not list on their own, each id once.
    std::vector<std::string> listed;
    std::set<std::string> inPacks;
    // A std::function because the lambda calls itself. An item without pack_puzzles yields an
    // empty array, which ends the recursion. A pack holding p1 and a pack B that holds p2 adds p1,
    // B and p2: the id of a nested pack counts as well.
    std::function<void(const Json::Value&)> collect = [&](const Json::Value& item) {
        for (const auto& p : item.value("pack_puzzles", Json::Value::array())) {
            inPacks.insert(p.value("storeKitProductID", ""));
            collect(p);
        }
    };
    for (const auto& item : (*reply)["puzzles_and_packs"]) {
        listed.push_back(item.value("storeKitProductID", ""));
        collect(item);
    }
    // Must hold before the next line, whose begin() + listed.size() would otherwise run past the
    // end of got.
    ASSERT_GE(got.size(), listed.size());
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + listed.size()), listed);
    const std::set<std::string> all(got.begin(), got.end());
    EXPECT_EQ(all.size(), got.size()) << "an id appears once";
    // Only the listed part has a fixed order; the appended part is compared as a set. With listed
    // a, P and pack puzzles a, b the expected set is a, b, P, so got has three entries, not four.
    std::set<std::string> expected(listed.begin(), listed.end());
    expected.insert(inPacks.begin(), inPacks.end());
    EXPECT_EQ(all, expected);
    EXPECT_GT(got.size(), listed.size()) << "the sample has pack puzzles that are not listed on their own";

    const auto cache = Files::readText(cacheFile());
    ASSERT_TRUE(cache);
    const auto cached = Json::parse(*cache);
    ASSERT_TRUE(cached);
    // The cache holds the list with the pack puzzles already appended, so its size is that of got
    // and not that of the server's own list.
    EXPECT_EQ((*cached)["puzzles"].size(), got.size());
    EXPECT_NE(cache->find(server->baseUrl()), std::string::npos) << "a plain cache, recognised by the server's address";
}

TEST_F(CatalogueIntegrationTest, StartWithoutNetworkDeliversTheCacheUntouched) {
    loadOnce();
    const auto before = Files::readText(cacheFile());
    ASSERT_TRUE(before);
    // The text alone would not reveal a rewrite with the same content; the write time does.
    const auto writtenAt = std::filesystem::last_write_time(cacheFile());
    stopServer();

    auto service = makeService();
    service->loadAndParse();
    ASSERT_TRUE(pumpUntil([&] { return !delivered.empty(); }));
    EXPECT_TRUE(alert->shown().empty());
    EXPECT_GT(delivered[0]->puzzles().size(), 0u);
    EXPECT_EQ(Files::readText(cacheFile()), before);
    EXPECT_EQ(std::filesystem::last_write_time(cacheFile()), writtenAt);
}

TEST_F(CatalogueIntegrationTest, VersionTestComparesTheCacheWithTheServersVersion) {
    auto service = makeService();
    {
        // With no cache neither signal fires, so the wait looks for a trace line instead. The
        // collector is created before the call so that it sees that line.
        Traces traces;
        service->checkNewVersion();
        ASSERT_TRUE(pumpUntil([&] { return traces.contain("no cached catalogue"); }));
    }
    EXPECT_TRUE(answers.empty()) << "no cache, no answer";
    EXPECT_TRUE(delivered.empty());

    loadOnce();
    const auto cache = Files::readText(cacheFile());
    struct Case {
        int versionBump;
        bool newer;
    };
    // The cache was filled before any bump, at version v. The server then reports v, v + 1 and v -
    // 1, and only v + 1 counts as newer: an equal or an older version answers false.
    for (const auto& c : {Case{0, false}, Case{1, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.versionBump);
        // Cleared for each case, or the wait below would end on the previous case's answer.
        answers.clear();
        sample_server::SampleSwitches switches;
        switches.versionBump = c.versionBump;
        server->setSwitches(switches);
        service->checkNewVersion();
        ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<bool>{c.newer});
        EXPECT_EQ(Files::readText(cacheFile()), cache) << "a version test writes nothing";
    }

    // A failing server: the test delivers the cached catalogue instead of an answer.
    answers.clear();
    sample_server::SampleSwitches failing;
    failing.fail = true;
    server->setSwitches(failing);
    service->checkNewVersion();
    ASSERT_TRUE(pumpUntil([&] { return !delivered.empty(); }));
    // The vector was emptied before this call, so the check speaks of the failing server alone.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(alert->shown().empty());
}

TEST_F(CatalogueIntegrationTest, ReplyThatIsNotJsonFallsBackToTheCache) {
    loadOnce();
    // Switched on only after loadOnce, which needs a proper reply to fill the cache.
    sample_server::SampleSwitches notJson;
    notJson.notJson = true;
    server->setSwitches(notJson);
    const auto cache = Files::readText(cacheFile());
    auto service = makeService();
    service->loadAndParse();
    ASSERT_TRUE(pumpUntil([&] { return !delivered.empty(); }));
    EXPECT_GT(delivered[0]->puzzles().size(), 0u);
    // The unreadable reply must not replace the good cache.
    EXPECT_EQ(Files::readText(cacheFile()), cache);
}

}  // namespace
}  // namespace integration
