/*
 * Checks how the Facebook service turns client events into signals and its own calls into client
 * requests, using a fake client that records calls and emits events on demand. The injector builds
 * the service, with the configuration and the client mapped beforehand. A test calls the service
 * or emits an event, then reads either the fake's records or the log filled by the signal
 * listeners. One test leaves the client out, to show that the service still works as an object but
 * does nothing.
 */
#include "tarvo/puzzle/model/services/social/FacebookService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/FakeSocialNetworkClient.h"

namespace tarvo::puzzle {
namespace {

using Event = platform::services::SocialNetworkEvent;
using Type = Event::Type;

class FacebookServiceTest : public ::testing::Test {
protected:
    // The settings are shared by the whole process, so they are reset first; otherwise values from
    // another test would remain. The mappings must precede getInstance(), which builds the service
    // from them.
    void SetUp() override {
        DeploySettings::current() = DeploySettings{};
        injector.mapValue(config);
        // Mapped under the interface that the service asks for, while the fixture keeps the same
        // object by its fake type to reach its records.
        injector.mapValue<platform::services::SocialNetworkClient>(client);
        injector.mapSingleton<FacebookService>();
        service = injector.getInstance<FacebookService>();
        connections += service->loggedInToFacebook.add([this] { log.push_back("logged in"); });
        connections += service->facebookLoginFailedSignal.add([this] { log.push_back("login failed"); });
        connections += service->facebookMeResultSignal.add([this](const auto& p) { log.push_back("me " + p.dump()); });
        connections += service->facebookErrorCodeSignal.add(
            [this](const Event& e) { log.push_back("error " + std::to_string(e.errorCode)); });
        connections += service->facebookDialogFinishedSignal.add([this](const auto& t) { log.push_back("finished " + t); });
        connections += service->facebookDialogCancelledSignal.add([this](const auto& t) { log.push_back("cancelled " + t); });
    }

    platform::wiring::Injector injector;
    std::shared_ptr<Config> config = std::make_shared<Config>();
    std::shared_ptr<test::FakeSocialNetworkClient> client = std::make_shared<test::FakeSocialNetworkClient>();
    std::shared_ptr<FacebookService> service;
    std::vector<std::string> log;
    // Last member, so it goes first on destruction, before the log and the service its listeners
    // depend on.
    platform::wiring::ConnectionSet connections;
};

TEST_F(FacebookServiceTest, EachClientEventHasItsOneAnswer) {
    service->loginFacebook();
    EXPECT_EQ(client->logins, (std::vector<std::string>{"public_profile,email,user_friends"}));
    client->loggedIn = true;
    client->emit({.type = Type::LoggedIn});
    EXPECT_EQ(client->requests, (std::vector<std::string>{"me"})) << "the profile follows the login";
    client->respond("me", R"({"id": "1"})");
    // An answer that can't be parsed is dropped without a signal: the log below has a single "me"
    // entry.
    client->respond("me", "not json");
    client->emit({.type = Type::LoginFailed});
    // A non-zero code goes one way only, whatever the event.
    client->emit({.type = Type::LoginFailed, .errorCode = Event::NO_CONNECTION});
    // The data is a valid profile, but the code 190 wins: "error 190" is logged and no second
    // "me".
    client->emit({.type = Type::Response, .errorCode = 190, .path = "me", .data = R"({"id": "1"})"});
    client->emit({.type = Type::DialogFinished, .dialogType = "apprequests"});
    client->emit({.type = Type::DialogCancelled, .dialogType = "apprequests"});
    // Unlike a cancelled "apprequests", a cancelled "feed" leaves no entry in the log, and neither
    // does the logout after it.
    client->emit({.type = Type::DialogCancelled, .dialogType = "feed"});
    client->emit({.type = Type::LoggedOut});
    EXPECT_EQ(log, (std::vector<std::string>{"logged in", R"(me {"id":"1"})", "login failed", "error 5", "error 190",
                                             "finished apprequests", "cancelled apprequests"}));
}

TEST_F(FacebookServiceTest, TheFeedDialogSpeaksTheLocaleWithEnglishForAnyOther) {
    client->loggedIn = true;
    // "uk" stands for the English texts and "xx" is unknown, so the first and third dialogs must
    // be equal.
    for (const char* locale : {"uk", "nl", "xx"}) {
        config->setLocale(locale);
        // The arguments have no effect on the dialog, whose texts depend on the locale alone.
        service->postInviteToFacebook("ignored", "ignored");
    }
    ASSERT_EQ(client->dialogs.size(), 3u);
    const auto& uk = client->dialogs[0];
    EXPECT_EQ(uk.first, "feed");
    // The parameters are a sequence of pairs, so their order is checked too, and the indexes used
    // below rely on it.
    std::vector<std::string> keys;
    for (const auto& [k, v] : uk.second) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "caption", "message", "description", "link", "picture"}));
    EXPECT_EQ(uk.second[0].second, "Brainteaser Jigsaw Puzzles for the whole family");
    EXPECT_EQ(uk.second[2].second, "");
    EXPECT_EQ(uk.second[5].second, DeploySettings::current().contentServer + "media/overview/icon_152_1.png");
    EXPECT_EQ(client->dialogs[1].second[1].second, "Verkrijgbaar voor Android en iOS");
    EXPECT_EQ(client->dialogs[2].second, uk.second);
    EXPECT_EQ(FacebookService::feedTexts("de").headline, "Knifflige Puzzles für die ganze Familie");
    EXPECT_EQ(FacebookService::feedTexts("fr").caption, "Disponible sous Android et iOS");
}

TEST_F(FacebookServiceTest, FriendsAreSplitByInstalledInTheOrderReceived) {
    client->loggedIn = true;
    std::shared_ptr<FacebookFriendsTO> result;
    connections += service->facebookFriendsResultSignal.add([&](const auto& r) { result = r; });
    service->getMeFriends();
    // Friend 1 has no "installed" field and counts as not installed, like friend 3. "junk" is
    // skipped, which leaves three friends: one installed, two not.
    client->respond("me/friends", R"({"data": [{"id": "2", "name": "b", "installed": true}, {"id": "1", "name": "a"},
        "junk", {"id": "3", "name": "c", "installed": false}]})");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->requestedFrom, "getMeFriends");
    ASSERT_EQ(result->friends.size(), 3u);
    EXPECT_EQ(result->friends[0]->fid, "2");
    EXPECT_EQ(result->installed.size(), 1u);
    EXPECT_EQ(result->friendsNotInstalled.size(), 2u);
}

// Doesn't use the fixture, since that maps a client. The service must be built without one, and
// each call must return quietly.
TEST(FacebookServiceUnsupported, WithoutAClientNothingIsAskedOrAnswered) {
    platform::wiring::Injector injector;
    injector.mapSingleton<FacebookService>();
    auto service = injector.getInstance<FacebookService>();
    EXPECT_FALSE(service->checkLoggedInFacebook());
    service->loginFacebook();
    service->getMeFriends();
    service->postInviteToFacebook();
    EXPECT_EQ(service->getAccesToken(), "");
}

}  // namespace
}  // namespace tarvo::puzzle
