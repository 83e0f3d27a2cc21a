#include "tarvo/puzzle/model/services/PuzzlePackService.h"

#include <gtest/gtest.h>

#include "tarvo/puzzle/model/ModelFixture.h"
#include "platform/runtime/Cipher.h"
#include "platform/wiring/ConnectionSet.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::HttpResponse;
using platform::runtime::Json;
using test::completed;
using test::kCatalogueUrl;
using test::kServer;
using test::networkError;
using test::pack;
using test::serverItem;
using test::serverReply;

// Keeps the list order, so comparing the result checks the order of the puzzles as well as which
// ones are there.
std::vector<std::string> ids(const PuzzleConfigVO::Items& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i->storeKitProductID);
    return out;
}

// The cache as the client writes it: the JSON of the parsed catalogue.
Json::Value cachedCatalogue(double version, const std::vector<Json::Value>& items) {
    Json::Value list = Json::Value::array();
    for (const auto& i : items) list.push_back(i);
    PuzzleConfigVO record;
    // The cached list lies under "puzzles", while the server's replies carry theirs under
    // "puzzles_and_packs"; this is why the generators below take the key as an argument.
    record.parseJSON({{"puzzles", list}, {"version", version}});
    return record.toJSON();
}

// A catalogue text of `count` small items in a list under `key`, each naming the server in
// its picture; with `packed`, the last item is a pack and that many of them are its puzzles.
std::string manyItems(const std::string& key, std::size_t count, std::size_t packed = 0) {
    const auto item = [](const std::string& id) {
        return R"({"storeKitProductID":")" + id + R"(","language":{"en":"T"},"puzzle_lores":")" + kServer + R"(p.jpg"})";
    };
    std::string list;
    // The pack counts as an item too: with count 5 and packed 2, i + 2 + 1 < 5 gives two single
    // items, then the pack and its two puzzles make five. Adding on the left, instead of
    // subtracting from count, keeps the unsigned arithmetic from wrapping round when packed is
    // large.
    for (std::size_t i = 0; i + packed + (packed ? 1 : 0) < count; ++i) list += item("p" + std::to_string(i)) + ",";
    if (packed) {
        std::string puzzles;
        for (std::size_t i = 0; i < packed; ++i) puzzles += item("q" + std::to_string(i)) + ",";
        // Drops the comma after the last puzzle, which JSON does not allow.
        puzzles.pop_back();
        list += R"({"storeKitProductID":"pack","language":{"en":"P"},"pack_puzzles":[)" + puzzles + "]},";
    }
    // Drops the last comma of the outer list; count must be at least 1, because pop_back on an
    // empty string is undefined.
    list.pop_back();
    return "{\"" + key + "\":[" + list + "],\"version\":9}";
}

// Every bracket that is opened is also closed, so the text is well-formed JSON and only its depth
// can be a reason to refuse it.
std::string deeplyNested(const std::string& key) {
    return "{\"" + key + "\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
}

HttpResponse securityError() {
    HttpResponse r;
    r.outcome = HttpResponse::Outcome::SecurityError;
    r.error = "certificate";
    return r;
}

class PuzzlePackServiceTest : public test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        service = std::make_unique<PuzzlePackService>(http, alert);
        // The handlers only record. They capture the fixture and not the service, so a test may
        // destroy the service early and still look at what arrived.
        connections += service->signalComplete.add([this](const auto& record) { delivered.push_back(record); });
        connections += service->signalIsNewVersion.add([this](bool newer) { answers.push_back(newer); });
    }

    // Needs a request for the catalogue to be waiting already. When several wait, the oldest gets
    // the reply; a test that needs another order calls respond with the request's own number.
    void answer(const HttpResponse& response) {
        http->respondToUrl(kCatalogueUrl, response);
        drain();
    }
    // Written indented, so any rewrite by the client (always compact) shows.
    void writeCache(const Json::Value& catalogue) { writeStorage("content/content.txt", Json::write(catalogue, 2)); }
    // A missing file reads as an empty text, so comparing before and after also shows that no
    // cache was created where there was none.
    std::string cacheText() const { return platform::runtime::Files::readText(cacheFile()).value_or(""); }

    std::unique_ptr<PuzzlePackService> service;
    std::vector<std::shared_ptr<PuzzleConfigVO>> delivered;
    std::vector<bool> answers;
    // Declared last and so destroyed first, while the service and the lists the handlers write to
    // still exist.
    platform::wiring::ConnectionSet connections;
};

TEST_F(PuzzlePackServiceTest, MergeTakesTheServersItemsAndKeepsWhatTheCacheKnowsBetter) {
    const std::string bonus = DeploySettings::current().facebookBonusPuzzleId;
    // The positions matter below: 0 is the bonus, 1 "kept", 2 "replaced" and 3 "dropped". The
    // server lists them in another order, which the merged list has to follow.
    Json::Value cached = cachedCatalogue(1, {serverItem(bonus, {{"isLocked", true}}), serverItem("kept"),
                                             serverItem("replaced"), serverItem("dropped")});
    cached["puzzles"][0]["isLocked"] = false;  // the player unlocked the bonus puzzle
    cached["puzzles"][1]["note"] = "only the cache has this";
    cached["puzzles"][2]["note"] = "lost with the cached item";

    const Json::Value server = Json::parse(serverReply(2, {
        serverItem("new"),
        serverItem("replaced", {{"isLocked", true}, {"sent_now", 1}}),  // a key the cached item lacks
        serverItem("kept", {{"puzzle_hires", kServer + "new.jpg"}}),
        serverItem(bonus, {{"isLocked", true}}),
    })).value();
    // The client reads its cache with the fast reader.
    simdjson::dom::parser parser;
    // A simdjson document lives in its parser and lasts until that parser reads again. The parser
    // must therefore outlive cachedDom, and a second read makes the first document unusable.
    auto read = [&parser](const Json::Value& tree) { return platform::runtime::JsonDom::parse(parser, Json::write(tree)).value(); };
    auto cachedDom = read(cached);
    const Json::Value merged = PuzzlePackService::merge(server, &cachedDom);

    EXPECT_EQ(merged["version"], 2);
    const Json::Value& list = merged["puzzles"];
    ASSERT_EQ(list.size(), 4u);  // server order; "dropped" is gone
    EXPECT_EQ(list[0]["storeKitProductID"], "new");
    EXPECT_EQ(list[1]["storeKitProductID"], "replaced");
    EXPECT_EQ(list[1]["sent_now"], 1);
    EXPECT_FALSE(list[1].contains("note"));    // the server's item replaced the cached one...
    EXPECT_EQ(list[1]["isLocked"], false);     // ...but the cached lock state wins over "locked"
    EXPECT_EQ(list[2]["puzzle_hires"], kServer + "new.jpg");
    EXPECT_EQ(list[2]["note"], "only the cache has this");
    EXPECT_TRUE(list[2].contains("image"));    // the cached item, the server's keys copied onto it
    EXPECT_EQ(list[3]["isLocked"], false);     // unlocked stays unlocked

    PuzzleConfigVO record;
    record.parseJSON(merged);
    // The unlocked state must also survive the parse into a record, since the record is what the
    // client delivers.
    EXPECT_FALSE(record.puzzles()[3]->isLocked);

    // An id the server lists twice gets the cached item both times.
    const Json::Value twice = Json::parse(serverReply(4, {serverItem("kept"), serverItem("kept")})).value();
    const Json::Value both = PuzzlePackService::merge(twice, &cachedDom)["puzzles"];
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1]["note"], "only the cache has this");
    EXPECT_EQ(both[0], both[1]);

    // A server that unlocks wins over a cache that says locked.
    cached["puzzles"][0]["isLocked"] = true;
    const Json::Value unlocking = Json::parse(serverReply(3, {serverItem(bonus, {{"isLocked", false}})})).value();
    // The document read earlier does not follow changes to the tree, so the cache has to be read
    // again after the edit.
    cachedDom = read(cached);
    // With the checks above this gives the rule for locks: an item is unlocked as soon as either
    // the server or the cache says so.
    EXPECT_EQ(PuzzlePackService::merge(unlocking, &cachedDom)["puzzles"][0]["isLocked"], false);
}

TEST_F(PuzzlePackServiceTest, StartWithNetworkAndNoCacheDeliversTheServersCatalogueAndCachesIt) {
    service->loadAndParse();
    ASSERT_EQ(http->pending().size(), 1u);
    EXPECT_EQ(http->pending()[0].second.method, "GET");
    EXPECT_TRUE(delivered.empty());

    // "a" stands both inside the pack and beside it. The expected order p, a, b puts the top-level
    // items first, then the puzzles found only in a pack, with "a" listed once.
    answer(completed(serverReply(7, {pack("p", {serverItem("b"), serverItem("a")}), serverItem("a")})));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->version(), 7u);
    EXPECT_EQ(ids(delivered[0]->puzzles()), (std::vector<std::string>{"p", "a", "b"}));
    // Compared as parsed trees, so layout does not matter. The cache holds the delivered record's
    // JSON, not the server's reply as it came.
    EXPECT_EQ(Json::parse(cacheText()), delivered[0]->toJSON());
    EXPECT_EQ(alert->shown().size(), 0u);
}

TEST_F(PuzzlePackServiceTest, AFailedLoadFallsBackToTheCacheWithoutRewritingIt) {
    // The 500 reply has a body that is valid JSON, so only its status can make it fail. In the
    // last row, limit + 1 items with 2 in a pack leave limit - 2 single items and the pack, which
    // is limit - 1 at the top level; it is refused only if the puzzles inside packs are counted as
    // well.
    const std::pair<const char*, HttpResponse> failures[] = {
        {"network error", networkError()},
        {"security error", securityError()},
        {"server error", completed("{}", 500)},
        {"reply not JSON", completed("<html>busy</html>")},
        {"reply not an object", completed("[1, 2]")},
        {"reply nested too deep", completed(deeplyNested("puzzles_and_packs"))},
        {"reply with too many items", completed(manyItems("puzzles_and_packs", PuzzlePackService::kMaxCatalogueItems + 1))},
        {"reply whose packs make too many items",
         completed(manyItems("puzzles_and_packs", PuzzlePackService::kMaxCatalogueItems + 1, 2))},
    };
    writeCache(cachedCatalogue(3, {serverItem("a"), serverItem("b")}));
    const std::string before = cacheText();
    for (const auto& [name, failure] : failures) {
        SCOPED_TRACE(name);
        delivered.clear();
        // One service goes through all the failures in turn, so this also shows that a failed load
        // does not block the next one.
        service->loadAndParse();
        answer(failure);
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(ids(delivered[0]->puzzles()), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(cacheText(), before);
    }
    // The alert is for a start with no catalogue at all; with a cache to fall back on, the player
    // is not disturbed.
    EXPECT_EQ(alert->shown().size(), 0u);
}

TEST_F(PuzzlePackServiceTest, WithoutNetworkOrCacheEveryClosedAlertRetriesUntilTheServerAnswers) {
    service->loadAndParse();
    answer(networkError());
    ASSERT_EQ(alert->shown().size(), 1u);
    EXPECT_EQ(alert->shown()[0].title, "You are not connected to the internet");
    EXPECT_EQ(alert->shown()[0].message, "");
    EXPECT_EQ(alert->shown()[0].cancelLabel, "OK");
    EXPECT_TRUE(alert->shown()[0].otherLabels.empty());
    EXPECT_TRUE(http->pending().empty());  // nothing until the alert is closed

    // Closing the alert is what sends the next request, and a failure of that request shows a new
    // alert, so the loop ends only with a usable reply.
    alert->press(0);
    ASSERT_EQ(http->pending().size(), 1u);
    answer(completed("not json"));  // a broken reply is a failure like any other
    ASSERT_EQ(alert->shown().size(), 2u);

    alert->dismiss();  // gone without its button: still a retry, or the start would wait for ever
    ASSERT_EQ(http->pending().size(), 1u);
    answer(completed(serverReply(1, {serverItem("a")})));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(ids(delivered[0]->puzzles()), (std::vector<std::string>{"a"}));
    EXPECT_EQ(alert->openCount(), 0u);
    EXPECT_TRUE(http->pending().empty());
}

TEST_F(PuzzlePackServiceTest, NoInternetTitleFollowsTheDeviceLanguage) {
    // "it" stands for a language without a title of its own, which gets the English one.
    const std::pair<const char*, const char*> cases[] = {
        {"nl", "Je hebt geen connectie met het internet"},
        {"de", "Du bist nicht mit dem Internet verbunden"},
        {"fr", "Vous n'êtes pas connecté à Internet"},
        {"en", "You are not connected to the internet"},
        {"it", "You are not connected to the internet"},
    };
    for (const auto& [code, title] : cases) {
        SCOPED_TRACE(code);
        // The language changes while the same service lives on, so the title must be chosen when
        // the alert is shown, not when the service is built.
        platform::runtime::DeviceInfo::setLanguageCode(code);
        service->loadAndParse();
        answer(networkError());
        EXPECT_EQ(alert->shown().back().title, title);
        alert->press(0);  // its retry is the oldest request the next round answers
    }
}

TEST_F(PuzzlePackServiceTest, VersionTestComparesTheServerWithTheCache) {
    struct Case {
        std::optional<double> cached;
        double server;
        std::vector<bool> answers;
    };
    // Only a strictly higher server version counts as new: 3 against 2 is true, 3 against 3 and 3
    // against 4 are false. Without a cache there is nothing to compare, and no answer is sent at
    // all, not even false.
    const Case cases[] = {{3, 3, {false}}, {2, 3, {true}}, {4, 3, {false}}, {std::nullopt, 3, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cached ? std::to_string(*c.cached) : "no cache");
        // The cases share one storage folder, so the cache of the case before has to go; removing
        // a file that does not exist is no error here.
        std::filesystem::remove(cacheFile());
        if (c.cached) writeCache(cachedCatalogue(*c.cached, {serverItem("a")}));
        const std::string before = cacheText();
        answers.clear();
        service->checkNewVersion();
        // The reply has an item the cache lacks, so a version check that stored or delivered the
        // catalogue by mistake would be noticed below.
        answer(completed(serverReply(c.server, {serverItem("a"), serverItem("b")})));
        EXPECT_EQ(answers, c.answers);
        EXPECT_TRUE(delivered.empty());
        EXPECT_EQ(cacheText(), before);
    }
}

TEST_F(PuzzlePackServiceTest, EachRequestKeepsItsOwnKind) {
    writeCache(cachedCatalogue(1, {serverItem("a")}));
    service->checkNewVersion();
    service->loadAndParse();  // started while the test runs: still a full load
    // A copy, because answering takes requests off the service's list. Entry 0 is the version
    // check and entry 1 the full load.
    const auto pending = http->pending();
    ASSERT_EQ(pending.size(), 2u);
    // The later request is answered first. A kind remembered once for the whole service, and not
    // with each request, would mix the two up.
    http->respond(pending[1].first, completed(serverReply(2, {serverItem("a")})));
    http->respond(pending[0].first, completed(serverReply(2, {serverItem("a")})));
    drain();
    EXPECT_EQ(delivered.size(), 1u);
    // The cached version is read when the reply is handled: 2 against 2 gives false, where the
    // version 1 stored when the check was sent would have given true.
    EXPECT_EQ(answers, (std::vector<bool>{false}));  // the cache was rewritten with version 2 first
}

TEST_F(PuzzlePackServiceTest, ACatalogueOfAsManyItemsAsTheLimitIsTaken) {
    service->loadAndParse();
    // With 10 packed, limit - 11 single items, the pack and its 10 puzzles make exactly the limit,
    // so the limit itself is still allowed.
    answer(completed(manyItems("puzzles_and_packs", PuzzlePackService::kMaxCatalogueItems, 10)));
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->puzzles().size(), PuzzlePackService::kMaxCatalogueItems);
    simdjson::dom::parser parser;
    // The cache lists the pack's puzzles too, so reading must accept the same number as loading,
    // or the client would delete what it had just written.
    EXPECT_TRUE(PuzzlePackService::readCache(parser)) << "its own cache reads back";
}

TEST_F(PuzzlePackServiceTest, ACacheThatDoesNotReadAsJsonIsDeleted) {
    struct Case {
        const char* name;
        std::string text;
    };
    // A text that names the configured server is taken as plain, any other as the enciphered form.
    // That is why the nested text gets an extra "s" entry with the server's address right after
    // its opening brace: it must be refused for its depth and not for failing to decipher.
    const Case cases[] = {
        {"broken plain text", "{\"puzzles\": [" + kServer},
        {"neither plain nor hex", "garbage"},
        {"hex that deciphers to nothing readable", "00112233445566778899aabbccddeeff0011"},
        // Written while another server was configured: taken for the older form.
        {"plain from another server",
         R"({"puzzles": [{"storeKitProductID": "a", "language": {"en": "A"},
                          "puzzle_hires": "http://elsewhere/a.jpg"}], "version": 1})"},
        {"nested too deep", deeplyNested("puzzles").insert(1, "\"s\":\"" + kServer + "\",")},
        {"too many items", manyItems("puzzles", PuzzlePackService::kMaxCatalogueItems + 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since the refused read deletes the file.
        writeStorage("content/content.txt", c.text);
        simdjson::dom::parser parser;
        EXPECT_FALSE(PuzzlePackService::readCache(parser));
        EXPECT_FALSE(std::filesystem::exists(cacheFile()));
    }

    // The load goes on as without a cache.
    writeStorage("content/content.txt", "garbage");
    service->loadAndParse();
    answer(networkError());
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(alert->shown().size(), 1u);
}

TEST_F(PuzzlePackServiceTest, TheOlderEncipheredCacheIsReadWithItsUnlockedBonus) {
    const std::string bonus = DeploySettings::current().facebookBonusPuzzleId;
    Json::Value old = cachedCatalogue(5, {serverItem(bonus, {{"isLocked", true}}), serverItem("a")});
    old["puzzles"][0]["isLocked"] = false;
    const platform::runtime::Cipher cipher(DeploySettings::current().cacheCipherKey);
    writeStorage("content/content.txt", cipher.encipherToHex(Json::write(old)).value());

    service->loadAndParse();
    // The failed request makes the client turn to the cache, which is how the older form gets
    // read.
    answer(networkError());
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->version(), 5u);
    EXPECT_EQ(ids(delivered[0]->unlockedPuzzles()), (std::vector<std::string>{bonus, "a"}));

    // Merged with the server's locked copy, the bonus stays unlocked; the cache is now plain.
    service->loadAndParse();
    answer(completed(serverReply(6, {serverItem(bonus, {{"isLocked", true}}), serverItem("a")})));
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_FALSE(delivered[1]->puzzles()[0]->isLocked);
    // The server's address can be found only in plain text, never in hex digits, so finding it
    // proves the new form.
    EXPECT_NE(cacheText().find(kServer), std::string::npos);

    // Under another key the old form is unreadable, and so deleted.
    writeStorage("content/content.txt", cipher.encipherToHex(Json::write(old)).value());
    // This changes the settings shared by the whole program, so it comes after the steps that need
    // the first key. The file above was enciphered with that first key.
    DeploySettings::current().cacheCipherKey = "another-18-char-ky";
    simdjson::dom::parser parser;
    EXPECT_FALSE(PuzzlePackService::readCache(parser));
}

TEST_F(PuzzlePackServiceTest, AnswersAfterTheClientIsGoneAreDropped) {
    service->loadAndParse();
    // The request is still under way here, so its reply arrives when the object that asked is
    // already destroyed.
    service.reset();
    answer(networkError());  // must neither crash nor show an alert
    EXPECT_TRUE(alert->shown().empty());

    service = std::make_unique<PuzzlePackService>(http, alert);
    service->loadAndParse();
    answer(networkError());
    // Now the alert is open instead: its button must not reach the destroyed service, nor send a
    // retry on its behalf.
    service.reset();
    alert->press(0);  // the alert's service went with the client
    EXPECT_TRUE(http->pending().empty());
}

}  // namespace
}  // namespace tarvo::puzzle
