// The social-network stand-in over real HTTP: logins and their tokens, the graph, the
// dialogs' posts, the profile pictures, and the backend's register checking its tokens.
#include "SocialStandIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SampleServer.h"
#include "platform/runtime/Digest.h"
#include "platform/runtime/Json.h"
#include "tools/sample_server/HttpClient.h"

namespace sample_server::testing {
namespace {

using platform::runtime::Json;

// The fixture passes this key and the salt to the server's options and also uses them to build its
// own requests, so both ends work from one value and cannot drift apart.
constexpr const char* kKey = "StandInKeyAbcde";
constexpr const char* kSalt = "standinsalt0123456789abcdefghijk";

// Each test gets its own fixture, and so its own running server and client. What one test posts is
// therefore not seen by the next, which the exact post count in the dialogs test relies on. The
// helpers talk to the server over HTTP only.
class SocialStandInTest : public ::testing::Test {
protected:
    Json::Value json(const platform::runtime::HttpResponse& r) {
        // A body that does not parse becomes a JSON string holding the raw text, so an assertion
        // that streams the value shows what the server really sent.
        return Json::parse(r.body).value_or(Json::Value("not JSON: " + r.body));
    }
    // {"access_token", "user_id"} of a login as `user`.
    Json::Value login(const std::string& user, int* status = nullptr) {
        const auto r = client.post(server.baseUrl() + "graph/oauth/login",
                                   Json::write({{"user", user}, {"scope", "public_profile,email,user_friends"}}),
                                   {{"Content-Type", "application/json"}});
        // The status is stored before the body is parsed, so a refused login can be checked by its
        // code alone.
        if (status) *status = r.status;
        return json(r);
    }
    platform::runtime::HttpResponse graph(const std::string& path, const std::string& token) {
        return client.get(server.baseUrl() + "graph/" + path, {{"Authorization", "Bearer " + token}});
    }
    // account/register at the backend stand-in with a Facebook token.
    int registerAt(const std::string& facebookId, const std::string& token) {
        // The payload is serialised once, and this same string is both hashed and pasted into the
        // envelope. Serialising it again could change spacing or key order and break the digest.
        const std::string payload = Json::write({{"type", "facebook"}, {"facebookId", facebookId}, {"accessToken", token}});
        // The device id is the hash of a fixed address plus the salt, with the salt itself
        // appended in clear.
        const std::string deviceId = platform::runtime::Digest::md5Hex(std::string("0AA:BB") + kSalt) + kSalt;
        const std::string envelope = R"({"apiVersion":"0.2","deviceId":")" + deviceId + R"(","appType":2,"messageDigest":")" +
                                     platform::runtime::Digest::md5Hex(payload + kKey) + R"(","payload":)" + payload + "}";
        return client.post(server.baseUrl() + "account/register", envelope, {{"Content-Type", "application/json"}}).status;
    }

    // Must stay declared before the server, whose initialiser reads it.
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "pelmor-social-standin";
    SampleServer server{SampleServer::Options{folder, 0, {}, {}, BackendStandIn::Options{kKey, kSalt, {}, {}}}};
    // Declared last, so it is destroyed before the server it talks to.
    HttpClient client;
};

TEST_F(SocialStandInTest, ALoginHandsOutATokenForTheGraph) {
    const Json::Value bob = login("100022");
    ASSERT_EQ(bob.value("user_id", ""), "100022") << bob;
    const std::string token = bob.value("access_token", "");
    ASSERT_FALSE(token.empty());

    const Json::Value me = json(graph("me", token));
    EXPECT_EQ(me.value("id", ""), "100022");
    EXPECT_EQ(me.value("name", ""), "Bob Janssens");
    for (const char* key : {"first_name", "last_name", "email", "locale", "gender", "link", "username"})
        EXPECT_TRUE(me.contains(key)) << key;

    // In the network's order; only friends who use the app say so.
    const Json::Value friends = json(graph("me/friends", token));
    // Stops the test on a wrong count, because the next lines index entries 0 and 2.
    ASSERT_EQ(friends["data"].size(), 3u) << friends;
    EXPECT_EQ(friends["data"][0], Json::Value({{"id", "100011"}, {"name", "Alice Martens"}, {"installed", true}}));
    // Whole objects are compared, so an "installed": false here would fail too: the key has to be
    // absent.
    EXPECT_EQ(friends["data"][2], Json::Value({{"id", "100066"}, {"name", "Femke Wouters"}}));

    // An empty user is the first fixture user; an unknown one is refused.
    EXPECT_EQ(login("").value("user_id", ""), "100011");
    int status = 0;
    login("999", &status);
    EXPECT_EQ(status, 400);
}

TEST_F(SocialStandInTest, TheGraphWantsAValidToken) {
    // A token that was never issued, an empty one, and one of the right form for a user that does
    // not exist.
    for (const std::string& token : {std::string("made-up"), std::string(""), std::string("fixture-token-999")}) {
        const auto r = graph("me", token);
        EXPECT_EQ(r.status, 401) << token;
        EXPECT_EQ(json(r)["error"].value("code", 0), 190);
    }
    // No login comes first: a known user's fixture token is valid from the start.
    EXPECT_EQ(json(graph("me", "fixture-token-100033")).value("id", ""), "100033");
}

TEST_F(SocialStandInTest, TheBackendRegistersOnlyWithATokenTheNetworkHandedToThatUser) {
    const std::string alices = login("100011").value("access_token", "");
    EXPECT_EQ(registerAt("100011", alices), 200);
    // The token is valid but belongs to 100011. The last line registers 100022 with its own token,
    // which shows that the pairing was refused here and not the user.
    EXPECT_EQ(registerAt("100022", alices), 401) << "another user's token";
    EXPECT_EQ(registerAt("100011", "made-up"), 401);
    EXPECT_EQ(registerAt("100099", "fixture-token-100099"), 401) << "no such user";
    EXPECT_EQ(registerAt("100022", "fixture-token-100022"), 200);
}

TEST_F(SocialStandInTest, DialogsArePostedWithTheirParameters) {
    const std::string token = login("100033").value("access_token", "");
    const auto r = client.post(server.baseUrl() + "graph/me/feed", Json::write({{"name", "Headline"}, {"caption", "c"}}),
                               {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}});
    EXPECT_EQ(r.status, 200);
    EXPECT_TRUE(json(r).contains("id"));
    // Dumped and parsed again to get a Json::Value that can be indexed like the HTTP answers.
    const Json::Value posts = Json::parse(server.social().posts().dump()).value();
    ASSERT_EQ(posts.size(), 1u);
    // The path says only "me", so the sender has to come from the token.
    EXPECT_EQ(posts[0]["from"], "100033");
    EXPECT_EQ(posts[0]["type"], "feed");
    EXPECT_EQ(posts[0]["parameters"]["name"], "Headline");
    EXPECT_EQ(client.post(server.baseUrl() + "graph/me/apprequests", "{}", {{"Authorization", "Bearer x"}}).status, 401);
}

TEST_F(SocialStandInTest, EveryUserHasAProfilePicture) {
    // Width and height from the PNG's header.
    const auto size = [](const std::string& png) {
        // The 24 bytes cover the PNG signature, the first chunk's length and type, and both
        // dimensions. The -1 matches no expected size.
        if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return -1;
        // The width is big-endian in bytes 16 to 19 and the low two are enough here: 0x00 0x96
        // gives 150. Without the casts, 0x96 would turn negative where char is signed.
        return (static_cast<unsigned char>(png[18]) << 8) | static_cast<unsigned char>(png[19]);
    };
    const auto small = client.get(server.baseUrl() + "graph/100011/picture");
    EXPECT_EQ(small.status, 200);
    // 50 is the width when the query names none.
    EXPECT_EQ(size(small.body), 50);
    EXPECT_EQ(size(client.get(server.baseUrl() + "graph/100011/picture?width=150").body), 150);
    EXPECT_NE(small.body, client.get(server.baseUrl() + "graph/100022/picture").body) << "each user looks different";
    EXPECT_EQ(client.get(server.baseUrl() + "graph/123/picture").status, 404);
    // Decoded, the id reads "../etc"; it has to end as an unknown user, not as a path.
    EXPECT_EQ(client.get(server.baseUrl() + "graph/..%2Fetc/picture").status, 404);
}

}  // namespace
}  // namespace sample_server::testing
