/*
 * Checks what an analytics client sends by reading the requests a fake transport holds back.
 * Tracking calls leave requests pending until a test answers them, so their method, address,
 * headers and JSON body can be inspected first. Replies travel through the main queue, which lets
 * the second test deliver one after the client has been destroyed.
 */
#include "platform/services/HttpAnalyticsClient.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/runtime/FakeHttpTransport.h"

using platform::runtime::FakeHttpTransport;
using platform::runtime::HttpResponse;
using platform::runtime::MainQueue;
using platform::services::HttpAnalyticsClient;

namespace {

class HttpAnalyticsClientTest : public ::testing::Test {
protected:
    // Parses the body of the i-th pending request without answering it; at() throws when there are
    // not that many.
    nlohmann::json body(std::size_t i) const { return nlohmann::json::parse(transport.pending().at(i).second.body); }

    // The queue comes before the transport, which is constructed with it.
    MainQueue queue;
    FakeHttpTransport transport{queue};
};

}  // namespace

TEST_F(HttpAnalyticsClientTest, PostsEachHitAsJsonToTheCollectionAddress) {
    HttpAnalyticsClient client(transport, "http://127.0.0.1:9/collect", "UA-1", "device-7");
    client.trackScreen("Home/Overview/");
    client.trackEvent("Home", "Authentication failed", std::nullopt);
    client.trackEvent("Overview", "Tap", std::string(" "));

    const auto sent = transport.pending();
    ASSERT_EQ(sent.size(), 3u);
    for (const auto& [id, request] : sent) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, "http://127.0.0.1:9/collect");
        ASSERT_EQ(request.headers.size(), 1u);
        EXPECT_EQ(request.headers[0].second, "application/json");
    }
    EXPECT_EQ(body(0), nlohmann::json::parse(
                           R"({"property":"UA-1","client":"device-7","type":"screen","screen":"Home/Overview/"})"));
    // The nullopt label leaves the key out altogether, whereas the single space of the third hit
    // is sent unchanged.
    EXPECT_EQ(body(1), nlohmann::json::parse(R"({"property":"UA-1","client":"device-7","type":"event",
                                                 "category":"Home","action":"Authentication failed"})"));
    EXPECT_EQ(body(2)["label"], " ");
}

TEST_F(HttpAnalyticsClientTest, NoClientKeyWithoutAnIdAndAnswersAfterTheClientIsGone) {
    {
        HttpAnalyticsClient client(transport, "http://127.0.0.1:9/collect", "UA-1");
        client.trackScreen("Home");
        EXPECT_FALSE(body(0).contains("client"));
    }
    HttpResponse refused;
    refused.outcome = HttpResponse::Outcome::Completed;
    refused.status = 503;
    transport.respondToUrl("http://127.0.0.1:9/collect", refused);
    // A count of 1 proves that the reply's callback did run; it must not touch the destroyed
    // client.
    EXPECT_EQ(queue.drain(), 1u);  // the answer is only traced; the client no longer exists
}
