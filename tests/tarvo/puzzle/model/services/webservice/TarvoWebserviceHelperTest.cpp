/*
 * Compares the JSON envelope that is built around a payload with known answers, byte for byte.
 * Each row supplies a token, a list of network addresses and a payload; the expected text is
 * assembled from the row's digest, device hash and compact payload, then set against what the
 * helper returns. The deploy settings are shared by the whole process and supply the key and the
 * salt, so they are reset and filled before the helper is made. A separate test covers joining
 * addresses and forgetting the envelope.
 */
#include "tarvo/puzzle/model/services/webservice/TarvoWebserviceHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/FixedNetworkInterfaces.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/DeploySettings.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::FixedNetworkInterfaces;
using platform::runtime::Json;

constexpr const char* kKey = "TestDigestKeyAb";
constexpr const char* kSalt = "0123456789abcdefghijklmnopqrstuv";

// The expected digests, device ids and lengths were computed with another MD5 (Python's
// hashlib) over the texts written out in each row, not with the code under test.
struct EnvelopeCase {
    const char* name;
    std::string token;
    // No value means that listing the interfaces failed, while an empty vector means there were
    // none. The rows "NoAddresses" and "ListingFails" expect the same device hash for both.
    std::optional<std::vector<std::string>> addresses;
    std::optional<std::string> payload;  // JSON text; none: no payload set
    // The payload as it must stand in the envelope, written compactly: the text { "a" : 1 }
    // becomes {"a":1}.
    std::string payloadText;
    // Does not depend on the addresses: "NoPayload", "NoAddresses" and "ListingFails" share one
    // digest. The first of them also shows that an unset payload counts as {}.
    std::string digest;
    // Only the first half of the device id; the salt follows it as plain text inside the same JSON
    // string.
    std::string deviceHash;
    // In "Utf8Name" the payload has 22 characters but 24 bytes, because each accented letter takes
    // two. Against the 198 bytes of the row with {} that makes 198 - 2 + 24 = 220.
    std::size_t contentLength;

    // GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
    // bytes of the struct.
    friend void PrintTo(const EnvelopeCase& c, std::ostream* os) { *os << c.name; }
};

class TarvoWebserviceHelperTest : public ::testing::TestWithParam<EnvelopeCase> {
protected:
    void SetUp() override {
        DeploySettings::current() = DeploySettings{};
        DeploySettings::current().backendServer = "http://backend.test/";
        DeploySettings::current().backendDigestKey = kKey;
        DeploySettings::current().backendDeviceSalt = kSalt;
    }
};

TEST_P(TarvoWebserviceHelperTest, EnvelopeMatchesTheKnownAnswer) {
    const EnvelopeCase& c = GetParam();
    // Declared before the helper, which receives its address, so that it outlives the helper.
    const FixedNetworkInterfaces interfaces(c.addresses);
    TarvoWebserviceHelper helper(&interfaces, c.token, "1000001");
    if (c.payload) helper.setPayload(Json::parse(*c.payload).value());
    const std::string text = helper.getWebserviceJsonString();

    EXPECT_EQ(text.size(), c.contentLength) << "bytes, not characters";
    EXPECT_EQ(helper.currentJson(), text);
    // An empty token drops the accessToken key altogether instead of writing an empty text. The
    // order of the keys is part of the expectation, since whole strings are compared.
    const std::string expected =
        "{" + (c.token.empty() ? std::string() : "\"accessToken\":\"" + c.token + "\",") +
        "\"apiVersion\":\"0.2\",\"deviceId\":\"" + c.deviceHash + kSalt + "\",\"appType\":2,\"messageDigest\":\"" +
        c.digest + "\",\"payload\":" + c.payloadText + "}";
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(Json::parse(text)) << "the envelope is one JSON text";
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    KnownAnswers, TarvoWebserviceHelperTest,
    ::testing::Values(
        EnvelopeCase{"NoPayload", "tok-123", std::vector<std::string>{"AA:BB:CC:DD:EE:01"}, std::nullopt, "{}",
                     "0653076cf3d19de475bd08a48d34d722", "ac1bac55fde145ebbea08fb8c2dfa02f", 198},
        EnvelopeCase{"NoToken", "", std::vector<std::string>{"AA:BB:CC:DD:EE:01"}, R"({"gameId":7})", R"({"gameId":7})",
                     "a8da8e67672373b146dd88295b464c38", "ac1bac55fde145ebbea08fb8c2dfa02f", 184},
        EnvelopeCase{"NoAddresses", "tok-123", std::vector<std::string>{}, "{}", "{}",
                     "0653076cf3d19de475bd08a48d34d722", "c042b6496bf3d25cb15508a3416cb12a", 198},
        EnvelopeCase{"ListingFails", "tok-123", std::nullopt, "{}", "{}", "0653076cf3d19de475bd08a48d34d722",
                     "c042b6496bf3d25cb15508a3416cb12a", 198},
        EnvelopeCase{"MixedCaseAddresses", "tok-123",
                     std::vector<std::string>{"bb:01:00:00:00:00", "", "AA:02:00:00:00:00", "aa:01:00:00:00:00"},
                     R"({ "a" : 1 })", R"({"a":1})", "9e361a85c54fb618c56f1416ae84e0ca",
                     "4ac9cfc103f86aeddfa3f93662f56832", 203},
        EnvelopeCase{"Utf8Name", "tok-123", std::vector<std::string>{"AA:BB:CC:DD:EE:01"},
                     "{\"name\":\"\u00c9lodie Caf\u00e9\"}", "{\"name\":\"\u00c9lodie Caf\u00e9\"}",
                     "71851dfd77e4cf80344cfeea97b3691d", "ac1bac55fde145ebbea08fb8c2dfa02f", 220}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TarvoWebserviceHelper, UrlForAppendsThePathToTheBaseAndDisposeForgetsTheEnvelope) {
    DeploySettings::current() = DeploySettings{};
    DeploySettings::current().backendServer = "http://backend.test";  // no closing slash
    EXPECT_EQ(TarvoWebserviceHelper::urlFor("game/update"), "http://backend.test/game/update");

    const FixedNetworkInterfaces interfaces;
    TarvoWebserviceHelper helper(&interfaces, "secret-token");
    helper.setPayload({{"a", 1}});
    // Asserted first, because the checks after dispose() would prove nothing if the token had
    // never been in the text. No envelope was requested explicitly before this point.
    ASSERT_NE(helper.currentJson().find("secret-token"), std::string::npos);
    helper.dispose();
    EXPECT_EQ(helper.currentJson(), "");
    // Building again after dispose() must not bring the token back, so clearing only the stored
    // text would not be enough.
    EXPECT_EQ(helper.getWebserviceJsonString().find("secret-token"), std::string::npos);
}

}  // namespace
}  // namespace tarvo::puzzle
