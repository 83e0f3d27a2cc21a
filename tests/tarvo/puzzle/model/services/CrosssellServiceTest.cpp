/*
 * Checks the request for cross-sell banners and the reading of the reply into records. The service
 * tests start a request with loadAndParse, answer it through the fake transport and watch
 * signalComplete, which hands on the raw JSON. The record tests need no service: they feed JSON
 * straight to CrossSellVO and BannerVO. The split matters, because the service only asks for a
 * JSON object, while judging what is inside it is left to the records.
 */
#include "tarvo/puzzle/model/services/CrosssellService.h"

#include <optional>

#include "platform/runtime/DeviceInfo.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/vo/crosssell/CrossSellVO.h"

namespace tarvo::puzzle::test {
namespace {

class CrosssellServiceTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // The manufacturer is static state shared by the whole process. It decides the platform in
        // the query, so it is set for each test and cleared again in TearDown.
        platform::runtime::DeviceInfo::setManufacturer("Apple");
        connection = service.signalComplete.add([this](const Json::Value& reply) {
            ++replies;
            last = reply;
        });
    }
    void TearDown() override {
        platform::runtime::DeviceInfo::setManufacturer("");
        ModelFixture::TearDown();
    }

    // The reply to the one pending request.
    void answer(platform::runtime::HttpResponse response) {
        // A copy of the list, so the entry read below stays valid while respond() changes the
        // transport's own one.
        auto pending = http->pending();
        // A fatal assertion in a helper leaves only the helper; the calling test goes on to its
        // own checks.
        ASSERT_EQ(pending.size(), 1u);
        http->respond(pending[0].first, std::move(response));
        drain();
    }

    // Declared before the connection, so the connection is destroyed first, while the signal it
    // belongs to still exists.
    CrosssellService service{http};
    platform::wiring::ScopedConnection connection;
    int replies = 0;
    // Empty until a reply arrives, which keeps "no reply" apart from a reply that is JSON null.
    std::optional<Json::Value> last;
};

// A manufacturer containing "android" in any case gives platform=android, and "Apple" gives ios.
// The locale is matched against a fixed set rather than escaped: "nl&code=other" would otherwise
// add a second code parameter, and it falls back to "en" like "it" and the empty locale do.
TEST_F(CrosssellServiceTest, AsksForTheBrandPlatformAndLanguageWithEveryValueEncoded) {
    struct Case {
        const char* manufacturer;
        const char* locale;
        const char* query;
    } cases[] = {
        {"Apple", "nl", "?code=pelmor&platform=ios&device_type=tablet&language=nl"},
        {"Apple", "fr", "?code=pelmor&platform=ios&device_type=tablet&language=fr"},
        {"samsung Android", "de", "?code=pelmor&platform=android&device_type=tablet&language=de"},
        {"ANDROID", "en", "?code=pelmor&platform=android&device_type=tablet&language=en"},
        // A locale that is none of the four codes never reaches the query as it is.
        {"Apple", "it", "?code=pelmor&platform=ios&device_type=tablet&language=en"},
        {"Apple", "nl&code=other", "?code=pelmor&platform=ios&device_type=tablet&language=en"},
        {"Apple", "", "?code=pelmor&platform=ios&device_type=tablet&language=en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        platform::runtime::DeviceInfo::setManufacturer(c.manufacturer);
        EXPECT_EQ(CrosssellService::query(c.locale), c.query);
        // Both addresses share the query and differ only in their path.
        EXPECT_EQ(CrosssellService::bannersUrl(c.locale), std::string("http://127.0.0.1:8765/json/api/1/app") + c.query);
        EXPECT_EQ(CrosssellService::moreAppsUrl(c.locale), std::string("http://127.0.0.1:8765/linked_apps/") + c.query);
    }
    // The server's address may end in a slash.
    DeploySettings::current().crossSellServer = "https://cross.example/";
    // The slash at the end of the server's address is not doubled in front of "json". The platform
    // is ios because the last case of the loop left the manufacturer at "Apple".
    EXPECT_EQ(CrosssellService::bannersUrl("de"),
              "https://cross.example/json/api/1/app?code=pelmor&platform=ios&device_type=tablet&language=de");

    service.loadAndParse("no internet", "fr");
    ASSERT_EQ(http->pending().size(), 1u);
    EXPECT_EQ(http->pending()[0].second.method, "GET");
    EXPECT_EQ(http->pending()[0].second.url, CrosssellService::bannersUrl("fr"));
    // The service remembers the language it asked for, so it can be read back while the request is
    // still open.
    EXPECT_EQ(service.locale(), "fr");
}

// Delivery needs both a success status and an object at the top level. A valid object sent with
// status 500 is dropped, and so is a valid list. An object without "result" is delivered all the
// same, since CrossSellVO is the one to turn it down.
TEST_F(CrosssellServiceTest, OnlyAJsonObjectWithASuccessStatusIsAReply) {
    struct Case {
        const char* name;
        platform::runtime::HttpResponse response;
        bool delivered;
    } cases[] = {
        {"object", completed(R"({"result": {"banners": []}})"), true},
        {"object without result", completed(R"({"error": "none"})"), true},
        {"not JSON", completed("<html>down</html>"), false},
        {"a JSON list", completed("[1, 2]"), false},
        {"HTTP 500", completed(R"({"result": {}})", 500), false},
        {"HTTP 404", completed("", 404), false},
        {"network error", networkError(), false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One service runs through all the cases, so the count starts again for each.
        replies = 0;
        service.loadAndParse("no internet", "en");
        // Every case answers its request, successful or not, so the next loadAndParse starts with
        // nothing in flight and answer() finds exactly one.
        answer(c.response);
        EXPECT_EQ(replies, c.delivered ? 1 : 0);
    }
    // No alert for any of them.
    EXPECT_TRUE(alert->shown().empty());
}

TEST_F(CrosssellServiceTest, ANewRequestCancelsTheOneInFlight) {
    service.loadAndParse("no internet", "nl");
    // Remembered now, because the entry leaves the pending list as soon as the second request
    // starts.
    const auto first = http->pending().at(0).first;
    service.loadAndParse("kein Internet", "de");
    // Only the German request is still waited for.
    ASSERT_EQ(http->pending().size(), 1u);
    EXPECT_EQ(http->pending()[0].second.url, CrosssellService::bannersUrl("de"));
    // Even a transport that answers the cancelled request is not listened to.
    http->respond(first, completed(R"({"result": {"banners": [], "language": "nl"}})"));
    drain();
    // Had the Dutch reply been heard, a caller that had already switched to German would be shown
    // Dutch banners.
    EXPECT_EQ(replies, 0);
    // The cancelled request must not have disturbed the new one, which still delivers.
    answer(completed(R"({"result": {"language": "de"}})"));
    ASSERT_EQ(replies, 1);
    EXPECT_EQ((*last)["result"]["language"], "de");
}

TEST_F(CrosssellServiceTest, AReplyAfterTheServiceIsGoneIsDropped) {
    // A service of its own, so that it can be destroyed while its request is open; the fixture's
    // one lives until the test ends.
    auto gone = std::make_unique<CrosssellService>(http);
    int heard = 0;
    auto c = gone->signalComplete.add([&](const Json::Value&) { ++heard; });
    gone->loadAndParse("", "en");
    gone.reset();
    // Its request went with it.
    EXPECT_TRUE(http->pending().empty());
    EXPECT_EQ(heard, 0);
}

// The reply's records.
Json::Value banner(const Json::Value& extra = Json::Value::object()) {
    // A complete banner that passes every check, so a case fails only through the field it
    // changes.
    Json::Value o = {{"title", "Junior"},
                     {"image", "cdn.example/junior@2x.png"},
                     {"image_lores", "cdn.example/junior.png"},
                     {"url", "https://store.example/junior"},
                     {"internal", false}};
    // Fields in extra replace those of the same name. Passing null keeps the key but takes away
    // its text, which is how the cases below make a picture address unusable.
    for (const auto& [key, value] : extra.items()) o[key] = value;
    return o;
}

// Entries are appended one by one so that the result is always an array. A plain braced list is
// read as an object when its elements are pairs, as in banner() above.
Json::Value list(std::initializer_list<Json::Value> entries) {
    Json::Value out = Json::Value::array();
    for (const auto& e : entries) out.push_back(e);
    return out;
}

// Only a missing or wrongly typed "result" refuses the whole reply. Below that level faults stay
// local: a list of the wrong type counts as empty, and an unusable entry is left out while its
// neighbours stay. Of three banners, one with a null image_lores and one with an empty image, a
// single one remains, so both picture addresses are required.
TEST(CrossSellVOTest, ReadsBannersAndNotificationsLeavingOutWhatCannotBeShown) {
    struct Case {
        const char* name;
        Json::Value reply;
        bool accepted;
        std::size_t banners, notifications;
    } cases[] = {
        {"three banners, one notification",
         {{"result", {{"banners", list({banner(), banner(), banner()})}, {"notifications", list({banner()})}}}}, true, 3, 1},
        {"no notifications", {{"result", {{"banners", list({banner()})}}}}, true, 1, 0},
        {"notifications only", {{"result", {{"notifications", list({banner(), banner()})}}}}, true, 0, 2},
        {"empty result", {{"result", Json::Value::object()}}, true, 0, 0},
        {"lists of the wrong type", {{"result", {{"banners", "none"}, {"notifications", Json::Value{{"a", 1}}}}}}, true, 0, 0},
        {"entries that are no banners", {{"result", {{"banners", list({1, "x", nullptr, banner()})}}}}, true, 1, 0},
        {"banner without picture",
         {{"result", {{"banners", list({banner({{"image_lores", nullptr}}), banner({{"image", ""}}), banner()})}}}}, true, 1, 0},
        {"picture address of another scheme",
         {{"result", {{"banners", list({banner({{"image_lores", "file:///etc/passwd"}}), banner({{"image", "javascript:x"}}), banner()})}}}},
         true, 1, 0},
        {"no result", {{"banners", list({banner()})}}, false, 0, 0},
        {"result of the wrong type", {{"result", list({banner()})}}, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrossSellVO record;
        EXPECT_EQ(record.parseJSON(c.reply), c.accepted);
        // Checked for refused replies too, where the lists have to stay empty.
        EXPECT_EQ(record.crossSellArrayBanners.size(), c.banners);
        EXPECT_EQ(record.crossSellArrayNotifications.size(), c.notifications);
    }
}

TEST(CrossSellVOTest, BannerFieldsAndTheSchemePutInFrontOnlyWhenMissing) {
    BannerVO record;
    ASSERT_TRUE(record.parseJSON(banner({{"internal", true}})));
    EXPECT_EQ(record.title, "Junior");
    EXPECT_EQ(record.image, "http://cdn.example/junior@2x.png");
    EXPECT_EQ(record.image_lores, "http://cdn.example/junior.png");
    EXPECT_EQ(record.url, "https://store.example/junior");
    EXPECT_TRUE(record.internal_link);
    // Wrong types read as missing.
    ASSERT_TRUE(record.parseJSON(banner({{"title", 5}, {"url", false}, {"internal", "true"}})));
    // The same record is parsed a second time, so the empty title also shows that "Junior" from
    // the first pass was cleared and not left standing.
    EXPECT_EQ(record.title, "");
    EXPECT_EQ(record.url, "");
    // The text "true" is not the boolean, and it does not count as one.
    EXPECT_FALSE(record.internal_link);

    struct Case {
        const char* address;
        const char* stored;
    } cases[] = {
        {"cdn.example/a.png", "http://cdn.example/a.png"},
        {"127.0.0.1:8765/crosssell/a.png", "http://127.0.0.1:8765/crosssell/a.png"},
        {"localhost:8765/a.png", "http://localhost:8765/a.png"},
        {"localhost:8765", "http://localhost:8765"},
        {"javascript:alert(1)", "javascript:alert(1)"},
        {"mailto:a@b.test", "mailto:a@b.test"},
        {"http://cdn.example/a.png", "http://cdn.example/a.png"},
        {"HTTPS://cdn.example/a.png", "HTTPS://cdn.example/a.png"},
        {"file:///etc/passwd", "file:///etc/passwd"},
        {"cdn.example/a.png?next=http://b", "http://cdn.example/a.png?next=http://b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // withScheme does not judge the scheme it finds. Turning down "file:" and "javascript:"
        // pictures happens when the banner is parsed, as the test above shows.
        EXPECT_EQ(BannerVO::withScheme(c.address), c.stored);
    }
}

}  // namespace
}  // namespace tarvo::puzzle::test
