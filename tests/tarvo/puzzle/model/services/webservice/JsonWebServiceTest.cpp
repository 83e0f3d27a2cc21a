/*
 * Checks a service that posts JSON text over HTTP and reports what became of each request through
 * signals, with a fake transport standing in for the network. The fixture subscribes to the
 * service's signals and turns each event into one string in a shared list, so a single comparison
 * covers kind, request, reply and order. A test sends, picks requests out of the pending list,
 * answers them by id or by URL, and calls drain() before it reads the events. One test reads the
 * trace text as well, to see what is kept out of it.
 */
#include "tarvo/puzzle/model/services/webservice/JsonWebService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/TraceCapture.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::HttpResponse;
using test::completed;
using test::networkError;

const std::string kBase = "http://backend.test/";

std::string header(const platform::runtime::HttpRequest& request, const std::string& name) {
    for (const auto& [key, value] : request.headers)
        if (key == name) return value;
    return "<none>";
}

class JsonWebServiceTest : public test::ModelFixture {
protected:
    // The backend address is set after the base SetUp, so it holds whatever that one puts there.
    // The subscriptions come last because they need the service.
    void SetUp() override {
        ModelFixture::SetUp();
        DeploySettings::current().backendServer = kBase;
        service = std::make_unique<JsonWebService>(http, &queue);
        record(service->jsonWebServiceHttpStatus, "status");
        record(service->jsonWebServiceCompleteSignal, "complete");
        record(service->jsonWebServiceIOErrorSignal, "io");
        record(service->jsonWebServiceSecurityErrorSignal, "security");
    }
    void TearDown() override {
        // The manufacturer belongs to the process, not to the fixture. Left at the Android value
        // that one test sets, it would take Content-Length away from the requests of later tests.
        platform::runtime::DeviceInfo::setManufacturer("");
        ModelFixture::TearDown();
    }

    void record(platform::wiring::Signal<std::shared_ptr<JsonWebserviceURLLoader>>& signal, std::string kind) {
        // The kind is captured by value because the slot outlives this call. An event reads "kind
        // body data", so one without reply data ends in a space, as in "io first ".
        connections += signal.add([this, kind](const auto& loader) {
            events.push_back(kind + " " + loader->currentURLRequest.body + " " + loader->data);
        });
    }

    // Members are destroyed in reverse order: first the connections, then the list their slots
    // write to, then the service.
    std::unique_ptr<JsonWebService> service;
    std::vector<std::string> events;
    platform::wiring::ConnectionSet connections;
};

TEST_F(JsonWebServiceTest, PostsTheTextWithItsTypeAndItsLengthInBytes) {
    // The c with cedilla takes two bytes in UTF-8, which is why a length counted in characters
    // would come out one short.
    const std::string body = "{\"name\":\"Fran\u00e7oise\"}";  // 20 characters, 21 bytes
    service->sendPostReqeust(kBase + "game/update", body);
    // Changed between two sends on the same service, so the header has to be decided for each
    // request and not once when the service is built.
    platform::runtime::DeviceInfo::setManufacturer("Android Foo");
    service->sendPostReqeust(kBase + "game/update", body);

    const auto sent = http->pending();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].second.method, "POST");
    EXPECT_EQ(sent[0].second.url, kBase + "game/update");
    EXPECT_EQ(sent[0].second.body, body);
    EXPECT_EQ(header(sent[0].second, "Content-Type"), "application/json");
    EXPECT_EQ(header(sent[0].second, "Content-Length"), "21");
    EXPECT_EQ(header(sent[1].second, "Content-Length"), "<none>") << "Android's client sets the length itself";
}

TEST_F(JsonWebServiceTest, EveryEventCarriesItsOwnRequestWhateverTheOrderOfReplies) {
    service->sendPostReqeust(kBase + "game/update", "first");
    service->sendPostReqeust(kBase + "game/update", "second");
    service->sendPostReqeust(kBase + "game/update", "third");
    service->sendPostReqeust(kBase + "game/update", "fourth");
    const auto sent = http->pending();
    HttpResponse security;
    security.outcome = HttpResponse::Outcome::SecurityError;
    // The replies arrive in the order 4, 2, 1, 3. A 500 still gives "status" and "complete": an
    // answer with an error status is an answer, not a network failure.
    http->respond(sent[3].first, completed("reply-4", 500));
    http->respond(sent[1].first, completed("reply-2"));
    // A network or security failure gives one event, with no status before it and no reply data.
    http->respond(sent[0].first, networkError());
    http->respond(sent[2].first, security);
    drain();

    EXPECT_EQ(events, (std::vector<std::string>{"status fourth reply-4", "complete fourth reply-4",
                                                "status second reply-2", "complete second reply-2", "io first ",
                                                "security third "}));
}

TEST_F(JsonWebServiceTest, ARequestThatCannotStartFailsOnTheNextTurn) {
    // Without a transport no request can start. This second service shares the queue and writes
    // into the same event list as the fixture's own.
    JsonWebService offline(nullptr, &queue);
    record(offline.jsonWebServiceIOErrorSignal, "io");
    offline.sendPostReqeust(kBase + "challenge/list", "payload");
    EXPECT_TRUE(events.empty()) << "never inside the call";
    drain();
    EXPECT_EQ(events, std::vector<std::string>{"io payload "});
}

TEST_F(JsonWebServiceTest, AServiceThatIsGoneHearsNothingAndLeavesNothingOut) {
    service->sendPostReqeust(kBase + "game/get", "a");
    {
        JsonWebService offline(nullptr, &queue);
        record(offline.jsonWebServiceIOErrorSignal, "io");
        // The block ends with this failure still waiting in the queue, so the drain below meets a
        // notification whose service no longer exists.
        offline.sendPostReqeust(kBase + "game/get", "b");  // its failure is queued
    }
    // The id has to be read before the reset, which empties the pending list.
    const auto id = http->pending().front().first;
    service.reset();
    EXPECT_TRUE(http->pending().empty()) << "the request was cancelled";
    // A reply to a cancelled id must go nowhere. Together with the queued failure above, this
    // covers both ways an event could reach a service that is gone.
    http->respond(id, completed("late"));
    drain();
    EXPECT_TRUE(events.empty());
}

TEST_F(JsonWebServiceTest, TracesNameThePathAndTheOutcomeOnly) {
    test::TraceCapture traces;
    // The request and the reply both hold the word "secret", so one search of the trace at the end
    // covers what was sent and what was received.
    service->sendPostReqeust(kBase + "account/register", R"({"accessToken":"secret-token"})");
    http->respondToUrl(kBase + "account/register", completed(R"({"result":{"accessToken":"secret-session"}})"));
    drain();
    service->sendPostReqeust(kBase + "game/get", R"({"accessToken":"secret-token"})");
    http->respondToUrl(kBase + "game/get", networkError());
    drain();

    const std::string text = traces.text();
    EXPECT_NE(text.find("[JsonWebService] :: account/register :: sent"), std::string::npos) << text;
    EXPECT_NE(text.find("[JsonWebService] :: account/register :: HTTP status 200"), std::string::npos) << text;
    EXPECT_NE(text.find("[JsonWebService] :: account/register :: completed"), std::string::npos) << text;
    EXPECT_NE(text.find("[JsonWebService] :: game/get :: network error"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
}

}  // namespace
}  // namespace tarvo::puzzle
