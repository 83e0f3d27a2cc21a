// The backend stand-in's own checks, with envelopes written out by hand (not by the
// game's code), so the two sides of the protocol are tested against each other.
#include "BackendStandIn.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BackendEnvelope.h"
#include "SampleServer.h"
#include "platform/runtime/Digest.h"
#include "platform/runtime/Json.h"
#include "tools/sample_server/HttpClient.h"

namespace sample_server::testing {
namespace {

namespace fs = std::filesystem;
using platform::runtime::Digest;
using platform::runtime::Json;

// The server under test is started with this key and salt, and Envelope uses the same two by
// default. An envelope is therefore accepted unless a case changes one of them.
constexpr const char* kKey = "StandInKeyAbcde";
constexpr const char* kSalt = "standinsalt0123456789abcdefghijk";

// The parts of one request, kept as raw JSON text rather than as values. apiVersion carries its
// own quotes and appType has none, so a case can turn a number into text just by adding quotes.
struct Envelope {
    std::string payload = "{}";  // the payload's text as sent
    // Left empty, the accessToken member is not written at all.
    std::string token = "";
    std::string apiVersion = "\"0.2\"";
    std::string appType = "2";
    std::string salt = kSalt;
    std::string digestKey = kKey;
    std::string extra = "";  // more members, written before the payload

    // The device id is the MD5 of "0AA:BB" plus the salt, followed by the salt itself: 32 hex
    // digits, then the 32 characters of kSalt. The digest is taken over the payload text joined to
    // the key, and that same text is pasted in unchanged, so the two agree to the byte. extra has
    // to end with its own comma.
    std::string text() const {
        const std::string deviceId = Digest::md5Hex("0AA:BB" + salt) + salt;
        return "{" + (token.empty() ? "" : "\"accessToken\":\"" + token + "\",") + "\"apiVersion\":" + apiVersion +
               ",\"deviceId\":\"" + deviceId + "\",\"appType\":" + appType + ",\"messageDigest\":\"" +
               Digest::md5Hex(payload + digestKey) + "\"," + extra + "\"payload\":" + payload + "}";
    }
};

// The values are pasted in without escaping, so they must not hold quotes or backslashes. The
// spaces around the names are part of the text that gets digested.
std::string registration(const std::string& facebookId, const std::string& token) {
    return R"({ "type" : "facebook", "facebookId" : ")" + facebookId + R"(", "accessToken" : ")" + token + "\" }";
}

class BackendStandInTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so restart() can already read folder and
    // storeFile.
    BackendStandInTest() { restart(); }
    // The server is stopped before its folder is deleted.
    ~BackendStandInTest() override {
        server.reset();
        fs::remove_all(folder);
    }
    // The old server is gone before the new one starts, so two servers are not open on one store
    // file. post() asks for the base address on every call and so follows a restart.
    void restart() {
        server.reset();
        server = std::make_unique<SampleServer>(
            SampleServer::Options{folder, 0, {}, {}, BackendStandIn::Options{kKey, kSalt, storeFile, {}}});
    }

    // A reply that does not parse comes back as a JSON string beginning "not JSON: ", which lets a
    // test recognise it with is_string() and still print it.
    Json::Value post(const std::string& path, const std::string& body, int* httpStatus = nullptr) {
        const auto r = client.post(server->baseUrl() + path, body, {{"Content-Type", "application/json"}});
        if (httpStatus) *httpStatus = r.status;
        return Json::parse(r.body).value_or(Json::Value("not JSON: " + r.body));
    }
    // A new player's session token and id.
    std::pair<std::string, int> signIn(const std::string& facebookId) {
        Envelope e;
        e.payload = registration(facebookId, BackendStandIn::fixtureToken(facebookId));
        const Json::Value reply = post("account/register", e.text());
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(reply["response_code"], 200) << reply;
        return {reply["result"].value("accessToken", ""), reply["result"].value("userId", 0)};
    }

    fs::path folder = fs::temp_directory_path() / ("backend-stand-in-" + std::to_string(::getpid()));
    fs::path storeFile;
    std::unique_ptr<SampleServer> server;
    HttpClient client;
};

TEST_F(BackendStandInTest, ChecksTheEnvelopeAsARealBackendWould) {
    const auto [token, id] = signIn("100011");
    ASSERT_EQ(token.size(), 32u);
    const std::string good = registration("100011", BackendStandIn::fixtureToken("100011"));
    // Most rows spoil one thing in a good envelope. The other salt swaps its first two characters
    // for "xx" and keeps the length, and the device id is worked out from that same salt, so only
    // a comparison with the server's own salt can refuse it. A faulty envelope gives 400, a
    // refused token or session 401.
    const struct {
        const char* name;
        Envelope envelope;
        const char* path;
        int code;
    } cases[] = {
        {"a good register", {.payload = good}, "account/register", 200},
        {"another protocol version", {.payload = good, .apiVersion = "\"0.1\""}, "account/register", 400},
        {"the app type as text", {.payload = good, .appType = "\"2\""}, "account/register", 400},
        {"another salt", {.payload = good, .salt = "xx" + std::string(kSalt).substr(2)}, "account/register", 400},
        {"a digest with another key", {.payload = good, .digestKey = "OtherKeyAbcdefg"}, "account/register", 400},
        {"two payloads", {.payload = good, .extra = "\"payload\":{},"}, "account/register", 400},
        {"a refused Facebook token", {.payload = registration("100011", "stolen")}, "account/register", 401},
        {"no session", {.payload = "{}"}, "challenge/list", 401},
        {"a made-up session", {.payload = "{}", .token = "feedfacefeedfacefeedfacefeedface"}, "challenge/list", 401},
        {"a session", {.payload = "{}", .token = token}, "challenge/list", 200},
        {"an anonymous device token", {.payload = R"({"deviceToken":"abc","type":"iOS","lang":"en"})"},
         "account/setdevicetoken", 200},
    };
    for (const auto& c : cases) {
        int status = 0;
        const Json::Value reply = post(c.path, c.envelope.text(), &status);
        // The code must appear both in the body and as the HTTP status, and a reply has either a
        // result or an error, not both.
        EXPECT_EQ(reply["response_code"], c.code) << c.name << ": " << reply;
        EXPECT_EQ(status, c.code) << c.name;
        EXPECT_EQ(reply.contains("result"), c.code == 200) << c.name;
        EXPECT_EQ(reply.contains("error"), c.code != 200) << c.name;
    }
    EXPECT_EQ(post("game/get", "not json")["response_code"], 400);
}

TEST_F(BackendStandInTest, TheDigestCoversThePayloadTextExactlyAsSent) {
    // The same payload written three ways: each digest must be over its own bytes.
    for (const std::string& payload : {std::string(R"({"facebookId":"100011"})"), std::string(R"({ "facebookId" : "100011" })"),
                                      std::string(R"({"facebookId":"\u0031\u0030\u0030\u0030\u0031\u0031"})")}) {
        const auto [token, id] = signIn("100011");
        Envelope e{.payload = payload, .token = token};
        EXPECT_EQ(post("account/getuseridbyfacebookid", e.text())["result"]["userId"], id) << payload;
    }
    // The "payload" inside the array and the braces inside strings must not be taken for the outer
    // member, whose text comes back with its inner spaces kept.
    const auto raw = BackendEnvelope::rawMembers(R"( {"a":[1,{"payload":"}"}], "payload" : { "x" : "{\"" } } )", "payload");
    ASSERT_TRUE(raw);
    ASSERT_EQ(raw->size(), 1u);
    EXPECT_EQ(raw->front(), R"({ "x" : "{\"" })");
}

TEST_F(BackendStandInTest, SwitchesSpoilTheRepliesUntilTurnedOff) {
    const auto [token, id] = signIn("100011");
    // Built once and sent again for each switch, since nothing in an envelope changes from one
    // request to the next.
    const std::string list = Envelope{.payload = "{}", .token = token}.text();
    const auto control = [&](const std::string& body) {
        return client.post(server->baseUrl() + "_control/backend", body).status;
    };
    EXPECT_EQ(control(R"({"errorCode": 500})"), 200);
    const Json::Value error = post("challenge/list", list);
    EXPECT_EQ(error["response_code"], 500);
    EXPECT_TRUE(error["result"].is_array()) << "an error code with a result";
    EXPECT_EQ(control(R"({"noResult": true})"), 200);
    EXPECT_FALSE(post("challenge/list", list).contains("result"));
    EXPECT_EQ(control(R"({"notJson": true})"), 200);
    EXPECT_TRUE(post("challenge/list", list).is_string());
    EXPECT_EQ(control(R"({"drop": true})"), 200);
    // Sent through the client directly, because post() returns just the body and would hide the
    // outcome.
    EXPECT_EQ(client.post(server->baseUrl() + "challenge/list", list).outcome,
              platform::runtime::HttpResponse::Outcome::NetworkError);

    // A bad request changes nothing.
    for (const char* bad : {R"({"delayMs": 99999999999})", R"({"delayMs": -1})", R"({"reorder": 1})", R"({"other": true})", "[]"})
        EXPECT_EQ(control(bad), 400) << bad;
    EXPECT_TRUE(server->backend().switches().drop);
    // A control request replaces the whole set, so an empty object puts every switch back to its
    // default.
    EXPECT_EQ(control("{}"), 200);
    EXPECT_EQ(post("challenge/list", list)["response_code"], 200);
    EXPECT_EQ(Json::parse(client.get(server->baseUrl() + "_control/backend").body).value(), BackendSwitches{}.toJson());
}

TEST_F(BackendStandInTest, AReorderedReplyWaitsForTheNextOne) {
    const auto [token, id] = signIn("100011");
    server->backend().setSwitches({.reorder = true});
    std::vector<std::string> answers;
    // Returns at once, unlike post(), which would sit waiting for a reply the server is holding
    // back.
    const auto send = [&](const std::string& name) {
        const std::string body = Envelope{.payload = "{}", .token = token}.text();
        client.http.send({"POST", server->baseUrl() + "challenge/list", {}, body, 10},
                         [&answers, name](const platform::runtime::HttpResponse&) { answers.push_back(name); });
    };
    const auto pumpUntil = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            client.http.pump();
            client.queue.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    send("first");
    // The second request goes out once the first is known to be held. Sent together, they could
    // reach the server in either order.
    ASSERT_TRUE(pumpUntil([&] { return server->backend().holdingAReply(); }));
    send("second");
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"second", "first"}));
}

TEST_F(BackendStandInTest, AStoreFileKeepsPlayersAndSessionsAcrossStarts) {
    fs::create_directories(folder);
    storeFile = folder / "backend.json";
    // The constructor started a server before storeFile was set, so a new one is needed to use it.
    restart();
    const auto [token, id] = signIn("100011");
    restart();
    const Json::Value reply =
        post("account/getuseridbyfacebookid", Envelope{.payload = R"({"facebookId":"100011"})", .token = token}.text());
    EXPECT_EQ(reply["result"]["userId"], id) << reply;
    EXPECT_EQ(signIn("100022").second, id + 1) << "ids go on where they stopped";

    server.reset();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the next start. An array under "users" must make that start throw.
    std::ofstream(storeFile) << "{\"users\": []}";
    EXPECT_THROW(restart(), std::runtime_error);
}

}  // namespace
}  // namespace sample_server::testing
