/*
 * Runs a sample server and asks it over HTTP for the cross-selling banners, their pictures and the
 * page of further apps. A test first picks a canned reply through the control address, then
 * fetches the banner list and follows the picture addresses in it. The chosen reply stays in force
 * on that server until the next control request. Each test has a server and client of its own, so
 * no choice carries over to another test.
 */
#include "CrossSellStandIn.h"

#include <gtest/gtest.h>

#include <string>

#include "SampleServer.h"
#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Json.h"
#include "tools/sample_server/HttpClient.h"

namespace sample_server::testing {
namespace {

using platform::runtime::Json;

// The build's own sample folder, whose banner pictures the interface generator drew.
class CrossSellStandInTest : public ::testing::Test {
protected:
    std::string url(const std::string& path) const { return server.baseUrl() + path; }
    // Expects status 200 and turns a body that is not JSON into a null value. Tests of failing or
    // unreadable replies therefore call the client themselves.
    Json::Value banners(const std::string& language) {
        const auto r = client.get(url("json/api/1/app?code=pelmor&platform=ios&device_type=tablet&language=" + language));
        EXPECT_EQ(r.status, 200);
        return Json::parse(r.body).value_or(Json::Value());
    }
    // A failed ASSERT here leaves this helper, not the test that called it.
    void setReply(const std::string& reply) {
        ASSERT_EQ(client.post(url("_control/crosssell"), R"({"reply": ")" + reply + R"("})").status, 200);
    }

    SampleServer server;
    // Declared after the server, so it is destroyed first.
    HttpClient client;
};

TEST_F(CrossSellStandInTest, EachReplyHasItsBannersWithPicturesInTheLanguageAsked) {
    struct Case {
        const char* reply;
        std::size_t banners, notifications;
    } cases[] = {{"three", 3, 1}, {"none", 0, 0}, {"one", 1, 0}, {"internal", 2, 0}, {"notifications", 0, 1},
                 {"missingPicture", 3, 1}};
    for (const auto& c : cases) {
        // Adds the reply's name to any failure reported inside this round of the loop.
        SCOPED_TRACE(c.reply);
        setReply(c.reply);
        const auto reply = banners("de");
        ASSERT_TRUE(reply.contains("result"));
        EXPECT_EQ(reply["result"]["banners"].size(), c.banners);
        EXPECT_EQ(reply["result"]["notifications"].size(), c.notifications);
        for (const auto* list : {&reply["result"]["banners"], &reply["result"]["notifications"]}) {
            for (const auto& b : *list) {
                const std::string picture = b["image_lores"];
                // Without a scheme, as the real server sends it.
                EXPECT_EQ(picture.rfind("127.0.0.1:", 0), 0u) << picture;
                const auto r = client.get("http://" + picture);
                // In the "missingPicture" reply the entry titled "words" is still listed, which
                // keeps the count at three, but its picture must give 404. The other entries'
                // pictures must still arrive.
                const bool absent = std::string(c.reply) == "missingPicture" && b["title"] == "words";
                EXPECT_EQ(r.status, absent ? 404 : 200) << picture;
                if (!absent) {
                    EXPECT_NE(picture.find("_de.png"), std::string::npos);
                    const auto decoded = platform::bitmap::PictureCodec::decode(r.body);
                    ASSERT_TRUE(decoded);
                    EXPECT_EQ(decoded->width, 632);
                    EXPECT_EQ(client.get("http://" + std::string(b["image"])).status, 200);
                }
            }
        }
    }
    setReply("internal");
    EXPECT_EQ(banners("nl")["result"]["banners"][0]["internal"], true);
    // A language it does not know is English.
    setReply("one");
    EXPECT_NE(std::string(banners("it")["result"]["banners"][0]["image_lores"]).find("_en.png"), std::string::npos);
}

TEST_F(CrossSellStandInTest, FaultyRepliesAndTheSwitchesTheyComeFrom) {
    setReply("noResult");
    EXPECT_FALSE(banners("en").contains("result"));
    setReply("notJson");
    // Fetched directly, because banners() would turn the unreadable page into a null value.
    const auto page = client.get(url("json/api/1/app?language=en"));
    EXPECT_FALSE(Json::parse(page.body));
    setReply("fail");
    EXPECT_EQ(client.get(url("json/api/1/app?language=en")).status, 500);

    // An unknown name, numbers out of range, a wrong type, an unknown member, an array and plain
    // text. 3000000000 is above 2147483647, the largest signed 32-bit number.
    for (const char* bad : {R"({"reply": "some"})", R"({"delayMs": -1})", R"({"delayMs": 3000000000})",
                            R"({"reply": 3})", R"({"other": 1})", "[]", "not json"})
        EXPECT_EQ(client.post(url("_control/crosssell"), bad).status, 400) << bad;
    ASSERT_EQ(client.post(url("_control/crosssell"), R"({"delayMs": 300})").status, 200);
    // The reply was "fail" a moment ago and is "three" again: a control request that leaves a
    // member out puts it back to its default.
    EXPECT_EQ(server.crossSell().switches(), (CrossSellSwitches{"three", 300}));
    const auto started = std::chrono::steady_clock::now();
    banners("en");
    // Only a lower bound is checked, so a slow machine can't make this fail.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
    // Picture names with a path are not served.
    EXPECT_EQ(client.get(url("crosssell/pictures/..%2F..%2Fapp%2Fdeploy.json")).status, 404);
    EXPECT_EQ(client.get(url("crosssell/pictures/absent_en.png")).status, 404);
}

TEST_F(CrossSellStandInTest, MoreAppsPageLinksToEveryKindOfAddress) {
    const auto r = client.get(url("linked_apps/?code=pelmor&platform=ios&device_type=tablet&language=fr"));
    ASSERT_EQ(r.status, 200);
    EXPECT_NE(r.body.find("Plus d'apps de Tarvo"), std::string::npos);
    EXPECT_NE(r.body.find("href=\"" + server.baseUrl() + "apps/junior\""), std::string::npos);
    // Only the start is compared, since the port is not known here.
    EXPECT_NE(r.body.find("href=\"https://127.0.0.1:"), std::string::npos);
    EXPECT_NE(r.body.find("href=\"javascript:"), std::string::npos);
    EXPECT_NE(r.body.find("href=\"file:///"), std::string::npos);
}

}  // namespace
}  // namespace sample_server::testing
