// The social-network, push and rating clients of the platform, over a fake transport, a
// recording alert and real files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/UrlOpener.h"
#include "platform/services/HttpSocialNetworkClient.h"
#include "platform/services/LocalPushClient.h"
#include "platform/services/LocalRatingClient.h"
#include "platform/services/RecordingNativeAlert.h"

namespace platform::services {
namespace {

using Json = nlohmann::ordered_json;
using Type = SocialNetworkEvent::Type;
// Ends in a slash because paths such as me/friends are appended directly.
const std::string kGraph = "http://graph.test/graph/";

runtime::HttpResponse completed(int status, std::string body) {
    runtime::HttpResponse r;
    r.outcome = runtime::HttpResponse::Outcome::Completed;
    r.status = status;
    r.body = std::move(body);
    return r;
}

// Leaves the outcome at its default and sets only the error text. The clients are expected to
// report this as NO_CONNECTION, unlike a completed reply with an error status.
runtime::HttpResponse unreachable() {
    runtime::HttpResponse r;
    r.error = "unreachable";
    return r;
}

class SocialClientsTest : public ::testing::Test {
protected:
    // Makes a client on the shared session file, so a second call stands for the next start of the
    // app. The events of all clients made here land in the same list, and the handler is connected
    // before init so that nothing raised there is missed.
    std::unique_ptr<HttpSocialNetworkClient> makeClient(const std::string& identity = "100022") {
        auto c = std::make_unique<HttpSocialNetworkClient>(
            http, queue, alert, HttpSocialNetworkClient::Options{kGraph, sessionFile, identity});
        connections.push_back(c->events.add([this](const SocialNetworkEvent& e) { events.push_back(e); }));
        c->init("app-id");
        return c;
    }
    void drain() {
        // A task may post another, so draining repeats until the queue is empty. The limit of ten
        // rounds keeps tasks that post forever from hanging the test.
        for (int i = 0; i < 10 && !queue.empty(); ++i) queue.drain();
    }
    // Answers the oldest request out.
    void answer(runtime::HttpResponse response) {
        // A failed assertion leaves only this helper, so the calling test goes on after it.
        ASSERT_FALSE(http->pending().empty());
        // Responds by request id, then drains, so the client's events have been recorded when this
        // returns.
        http->respond(http->pending().front().first, std::move(response));
        drain();
    }
    // Copies the oldest pending request. There must be one, since front() on an empty list is
    // undefined.
    runtime::HttpRequest request() const { return http->pending().front().second; }

    testutil::TempFolder folder{"pelmor-services"};
    // Built from the folder above, so it has to stay below it. The parent folder social is not
    // created here.
    const std::filesystem::path sessionFile = folder.path() / "social" / "session.json";
    runtime::MainQueue queue;
    std::shared_ptr<runtime::FakeHttpTransport> http = std::make_shared<runtime::FakeHttpTransport>(queue);
    std::shared_ptr<RecordingNativeAlert> alert = std::make_shared<RecordingNativeAlert>();
    std::vector<SocialNetworkEvent> events;
    // Members are destroyed in reverse order, so the connections go before the list their handlers
    // write to.
    std::vector<wiring::ScopedConnection> connections;
};

TEST_F(SocialClientsTest, ALoginIsKeptForTheNextStart) {
    auto client = makeClient();
    EXPECT_FALSE(client->isLoggedIn());
    client->login("public_profile,email,user_friends");
    EXPECT_EQ(request().url, kGraph + "oauth/login");
    const Json body = Json::parse(request().body);
    EXPECT_EQ(body["user"], "100022");
    EXPECT_EQ(body["scope"], "public_profile,email,user_friends");
    answer(completed(200, R"({"access_token": "tok-1", "user_id": "100022"})"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::LoggedIn);
    EXPECT_EQ(events[0].errorCode, 0);
    EXPECT_EQ(client->accessToken(), "tok-1");

    // The second client makes no login request; its token can only come from the session file the
    // first one saved.
    auto again = makeClient();
    EXPECT_TRUE(again->isLoggedIn());
    EXPECT_EQ(again->accessToken(), "tok-1");
}

// Nested past the JSON bound, the deep value before the keys read, as a hostile file or
// reply would have it.
std::string deeplyNestedBefore(const std::string& rest) {
    // The argument is a list of keys and values without braces. The result is well-formed JSON
    // with 100,000 nested arrays ahead of those keys, so depth is the only reason to refuse it.
    return R"({"deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "," + rest + "}";
}

TEST_F(SocialClientsTest, ASessionFileOrLoginReplyNestedTooDeepIsNoSession) {
    ASSERT_TRUE(runtime::Files::writeText(sessionFile, deeplyNestedBefore(R"("userId": "100022", "accessToken": "tok-1")")));
    auto client = makeClient();
    EXPECT_FALSE(client->isLoggedIn());
    client->login("public_profile");
    // The reply has status 200 and holds both expected keys, yet the login must fail because the
    // body cannot be accepted as a whole.
    answer(completed(200, deeplyNestedBefore(R"("access_token": "tok-1", "user_id": "100022")")));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::LoginFailed);
}

// Covers three ways to fail: no reply at all, an error status with a JSON message, and a
// successful status whose body is not JSON. Only the first counts as a missing connection.
TEST_F(SocialClientsTest, LoginFailuresCarryTheirErrorCode) {
    auto client = makeClient();
    client->login("public_profile");
    answer(unreachable());
    client->login("public_profile");
    answer(completed(400, R"({"error": {"message": "no such user", "code": 100}})"));
    client->login("public_profile");
    answer(completed(200, "not json"));
    ASSERT_EQ(events.size(), 3u);
    for (const auto& e : events) EXPECT_EQ(e.type, Type::LoginFailed);
    EXPECT_EQ(events[0].errorCode, SocialNetworkEvent::NO_CONNECTION);
    EXPECT_EQ(events[1].errorCode, SocialNetworkEvent::FAILED);
    // The text is taken from error.message in the reply body.
    EXPECT_EQ(events[1].message, "no such user");
    EXPECT_EQ(events[2].errorCode, SocialNetworkEvent::FAILED);
    EXPECT_FALSE(client->isLoggedIn());
}

TEST_F(SocialClientsTest, GraphRequestsCarryTheTokenInAHeaderAndARefusedTokenEndsTheSession) {
    ASSERT_TRUE(runtime::Files::writeText(sessionFile, R"({"userId": "100022", "accessToken": "tok-1"})"));
    auto client = makeClient();
    ASSERT_TRUE(client->isLoggedIn());
    client->requestGraph("me/friends");
    EXPECT_EQ(request().url, kGraph + "me/friends");
    // The token must stay out of the address and travel only in the Authorization header.
    EXPECT_EQ(request().url.find("tok-1"), std::string::npos);
    EXPECT_EQ(request().headers, (std::vector<std::pair<std::string, std::string>>{{"Authorization", "Bearer tok-1"}}));
    answer(completed(200, R"({"data": []})"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Response);
    EXPECT_EQ(events[0].path, "me/friends");
    // The body is handed on as the text received, not parsed and written anew.
    EXPECT_EQ(events[0].data, R"({"data": []})");

    client->requestGraph("me");
    answer(unreachable());
    EXPECT_EQ(events[1].type, Type::RequestFailed);
    EXPECT_EQ(events[1].errorCode, SocialNetworkEvent::NO_CONNECTION);
    EXPECT_TRUE(client->isLoggedIn()) << "no connection is no refusal";

    client->requestGraph("me");
    // A refusal differs from a lost connection: the client logs out and deletes the session file,
    // so the next start does not pick up the dead token.
    answer(completed(401, R"({"error": {"message": "Invalid OAuth access token", "code": 190}})"));
    EXPECT_EQ(events[2].errorCode, SocialNetworkEvent::TOKEN_REFUSED);
    EXPECT_FALSE(client->isLoggedIn());
    EXPECT_FALSE(runtime::Files::exists(sessionFile));

    client->requestGraph("me");
    // Without a session nothing is sent. The failure is posted to the queue instead, so the fourth
    // event exists only after the drain.
    EXPECT_TRUE(http->pending().empty());
    drain();
    EXPECT_EQ(events[3].type, Type::RequestFailed) << "not logged in: answered on a later turn";
}

TEST_F(SocialClientsTest, GraphPathsAreEncodedSegmentBySegment) {
    EXPECT_EQ(HttpSocialNetworkClient::graphAddress(kGraph, "me/friends"), kGraph + "me/friends");
    // Slashes separate segments and stay. The segment .. becomes %2E%2E, so it cannot be resolved
    // as a step up, and x?y=1 becomes x%3Fy%3D1, so it cannot start a query.
    EXPECT_EQ(HttpSocialNetworkClient::graphAddress(kGraph, "../x?y=1/picture"), kGraph + "%2E%2E/x%3Fy%3D1/picture");
    EXPECT_EQ(HttpSocialNetworkClient::graphAddress(kGraph, "a b/c#d"), kGraph + "a%20b/c%23d");
}

TEST_F(SocialClientsTest, ADialogIsAPanelWhoseSendPostsIt) {
    ASSERT_TRUE(runtime::Files::writeText(sessionFile, R"({"userId": "100022", "accessToken": "tok-1"})"));
    auto client = makeClient();
    const SocialNetworkClient::DialogParameters feed = {
        {"name", "Headline"}, {"caption", "Caption"}, {"message", ""}, {"description", "Description"}};
    // The name becomes the title, and the non-empty texts are joined with a blank line between
    // them. The empty message leaves no gap between caption and description.
    client->dialog("feed", feed);
    ASSERT_EQ(alert->shown().size(), 1u);
    EXPECT_EQ(alert->shown()[0].title, "Headline");
    EXPECT_EQ(alert->shown()[0].message, "Caption\n\nDescription");
    EXPECT_EQ(alert->shown()[0].cancelLabel, "Cancel");
    EXPECT_EQ(alert->shown()[0].otherLabels, (std::vector<std::string>{"Send"}));
    // Button 0 is Cancel and button 1 is Send. Cancelling reports the event during the press and
    // sends no request.
    alert->press(0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::DialogCancelled);
    EXPECT_EQ(events[0].dialogType, "feed");
    EXPECT_TRUE(http->pending().empty());

    client->dialog("feed", feed);
    // Send posts the parameters to me/feed, and the dialog counts as finished only once the server
    // has answered.
    alert->press(1);
    EXPECT_EQ(request().url, kGraph + "me/feed");
    EXPECT_EQ(Json::parse(request().body)["description"], "Description");
    answer(completed(200, R"({"id": "100022_1"})"));
    EXPECT_EQ(events[1].type, Type::DialogFinished);

    // Another dialog type takes the same route; here the connection fails after Send, which gives
    // DialogFailed and not DialogCancelled.
    client->dialog("apprequests", {{"message", "Play!"}, {"title", "Join"}, {"to", "100011"}});
    alert->press(1);
    answer(unreachable());
    EXPECT_EQ(events[2].type, Type::DialogFailed);
    EXPECT_EQ(events[2].errorCode, SocialNetworkEvent::NO_CONNECTION);
}

TEST_F(SocialClientsTest, ThePushTokenIsMadeOnceAndKept) {
    const auto tokenFile = folder.path() / "push" / "token";
    std::string first;
    {
        LocalPushClient push(queue, tokenFile);
        int registered = 0;
        auto c = push.registered.add([&] { ++registered; });
        push.registerForPush("sender");
        EXPECT_EQ(registered, 0) << "answered on a later turn";
        // Both the signal and the token wait for the drain, so a caller may still connect its
        // handlers right after registering.
        EXPECT_TRUE(push.deviceToken().empty());
        drain();
        EXPECT_EQ(registered, 1);
        first = push.deviceToken();
        EXPECT_EQ(first.size(), 64u);
        int unregistered = 0;
        auto u = push.unregistered.add([&] { ++unregistered; });
        push.unregisterForPush();
        drain();
        EXPECT_EQ(unregistered, 1);
        // Unregistering clears the token the client reports, but the stored one survives, as the
        // equal token further down shows.
        EXPECT_TRUE(push.deviceToken().empty());
    }
    LocalPushClient again(queue, tokenFile);
    again.registerForPush("sender");
    drain();
    EXPECT_EQ(again.deviceToken(), first);

    // Both clients write to this list. The single entry expected at the end is the failed
    // registration without a sender, so the other client has added none.
    std::vector<std::string> errors;
    auto e = again.error.add([&](const std::string& text) { errors.push_back(text); });
    LocalPushClient noSender(queue, {});
    auto e2 = noSender.error.add([&](const std::string& text) { errors.push_back(text); });
    noSender.registerForPush("");
    drain();
    EXPECT_EQ(errors.size(), 1u);
}

// Adds a rating client to the shared fixture. The URL opener's state is static and outlives a
// test, so its record is cleared before and after each one.
class RatingTest : public SocialClientsTest {
protected:
    void SetUp() override {
        // In recording mode the addresses are collected for the test to read.
        runtime::UrlOpener::setMode(runtime::UrlOpener::Mode::Recording);
        runtime::UrlOpener::clearRecorded();
    }
    void TearDown() override { runtime::UrlOpener::clearRecorded(); }
    // Each call makes a new client on the same counter file, which stands for a new run of the
    // app. Every signal is connected, so the outcomes appear in the order they were raised.
    std::unique_ptr<LocalRatingClient> makeRater() {
        auto r = std::make_unique<LocalRatingClient>(
            queue, alert, LocalRatingClient::Options{counterFile, "http://store.test/app/", "iOS"});
        r->setMessages("Rate us", "Enjoying it?", "Rate", "No thanks", "Later");
        r->setAutoPrompt(true);
        r->setLaunchesUntilPrompt(5);
        // The space in the id is there to show that it gets encoded in the store address.
        r->setStoreId("iOS", "123 456");
        // One handler serves all five signals and finds its name by comparing the signal's address
        // with the client's members.
        for (auto* s : {&r->shown, &r->cancelled, &r->rate, &r->later, &r->decline})
            connections.push_back(s->add([this, s, raw = r.get()] {
                outcomes.push_back(s == &raw->shown ? "shown" : s == &raw->cancelled ? "cancelled"
                                   : s == &raw->rate ? "rate" : s == &raw->later ? "later" : "decline");
            }));
        return r;
    }
    const std::filesystem::path counterFile = folder.path() / "rating" / "launches.json";
    std::vector<std::string> outcomes;
};

TEST_F(RatingTest, ThePromptShowsAtTheFifthLaunchCountedAcrossRuns) {
    // Each client lives for one statement, so the counts 1 to 4 pass from run to run through the
    // file alone.
    for (int run = 0; run < 4; ++run) makeRater()->applicationLaunched();
    EXPECT_TRUE(alert->shown().empty());
    auto rater = makeRater();
    rater->applicationLaunched();
    EXPECT_EQ(rater->launches(), 5);
    ASSERT_EQ(alert->shown().size(), 1u);
    EXPECT_EQ(alert->shown()[0].title, "Rate us");
    EXPECT_EQ(alert->shown()[0].message, "Enjoying it?");
    // The panel's order differs from that of setMessages: Rate is button 0, Later 1 and No thanks
    // 2. The presses in these tests rely on it.
    EXPECT_EQ(alert->shown()[0].cancelLabel, "Rate");
    EXPECT_EQ(alert->shown()[0].otherLabels, (std::vector<std::string>{"Later", "No thanks"}));
    // The shown signal comes through the queue, whereas the outcome of a press is raised within
    // the press itself.
    drain();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"shown"}));

    alert->press(0);
    EXPECT_EQ(outcomes.back(), "rate");
    EXPECT_EQ(runtime::UrlOpener::recorded(), (std::vector<std::string>{"http://store.test/app/123%20456"}));
    // Rated: never asked again.
    for (int run = 0; run < 6; ++run) makeRater()->applicationLaunched();
    EXPECT_EQ(alert->shown().size(), 1u);
}

TEST_F(RatingTest, ACounterFileNestedTooDeepCountsAsNone) {
    // If the stored 4 were read, this launch would be the fifth. A count of 1 shows that the file
    // was dropped as a whole.
    ASSERT_TRUE(runtime::Files::writeText(counterFile, deeplyNestedBefore(R"("launches": 4, "answered": false)")));
    auto rater = makeRater();
    rater->applicationLaunched();
    EXPECT_EQ(rater->launches(), 1);
}

TEST_F(RatingTest, LaterAsksAgainAfterFiveMoreAndDeclineNever) {
    auto rater = makeRater();
    // One client can also count several launches, so the fifth call shows the prompt without a
    // restart.
    for (int i = 0; i < 5; ++i) rater->applicationLaunched();
    alert->press(1);
    EXPECT_EQ(outcomes.back(), "later");
    // Later starts a new wait of five launches: four more stay quiet and the fifth brings the
    // second prompt.
    for (int i = 0; i < 4; ++i) rater->applicationLaunched();
    EXPECT_EQ(alert->shown().size(), 1u);
    rater->applicationLaunched();
    ASSERT_EQ(alert->shown().size(), 2u);
    // Closing the prompt without a choice starts no new wait, so the very next launch asks again.
    alert->dismiss();
    EXPECT_EQ(outcomes.back(), "cancelled");
    rater->applicationLaunched();
    ASSERT_EQ(alert->shown().size(), 3u);
    alert->press(2);
    EXPECT_EQ(outcomes.back(), "decline");
    // The refusal is kept in the file, so ten new clients stay quiet, well past another five
    // launches.
    for (int i = 0; i < 10; ++i) makeRater()->applicationLaunched();
    EXPECT_EQ(alert->shown().size(), 3u);
    EXPECT_TRUE(runtime::UrlOpener::recorded().empty());
}

}  // namespace
}  // namespace platform::services
