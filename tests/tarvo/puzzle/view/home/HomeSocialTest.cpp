// Home's social start: the sign-in, the failure alert, the push-token hand-offs and the
// rating prompt's launch count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/TraceCapture.h"
#include "tarvo/puzzle/view/home/HomeFixture.h"
#include "tarvo/puzzle/view/components/LoadIndicator.h"

namespace tarvo::puzzle {
namespace {

using platform::runtime::Json;
using Event = platform::services::SocialNetworkEvent;

// Adds a readable list of the push-token requests and a scripted sign-in to the common home
// fixture.
class HomeSocialTest : public test::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // A static value, shared by all tests of the process, so TearDown() clears it again.
        AppConstants::GCM_SENDER_ID = "sender-1";
    }
    void TearDown() override {
        AppConstants::GCM_SENDER_ID.clear();
        HomeFixture::TearDown();
    }
    // The account/setdevicetoken requests out, as {"session"|"anonymous", lang}.
    std::vector<std::string> tokenHandOffs() const {
        std::vector<std::string> out;
        // Requests stay listed until they are answered, so an earlier hand-off shows up again in
        // later calls.
        for (const auto& [id, request] : http->pending()) {
            if (!request.url.ends_with("account/setdevicetoken")) continue;
            // A body with an access token and the payload language "en" becomes "session en";
            // without the token it becomes "anonymous en". A missing language leaves nothing after
            // the space.
            const auto envelope = Json::parse(request.body).value_or(Json::Value());
            out.push_back(std::string(envelope.contains("accessToken") ? "session " : "anonymous ") +
                          envelope["payload"].value("lang", ""));
        }
        return out;
    }
    // The network's user is signed in to the backend: the profile and the register's answer.
    void answerSignIn(std::int32_t tarvoUserId) {
        // The profile comes first; the loop then answers the register request that is pending by
        // that time, and drain() runs what follows from it.
        socialNetwork->respond("me", R"({"id": "100011", "name": "Alice"})");
        for (const auto& [id, request] : http->pending())
            if (request.url.ends_with("account/register"))
                http->respond(id, test::completed(Json::write(
                                      {{"response_code", 200},
                                       {"result", {{"accessToken", "session-1"}, {"deviceId", "d"}, {"userId", tarvoUserId}}}})));
        drain();
    }
};

TEST_F(HomeSocialTest, ASignedInUserIsRegisteredAndBothTokenHandOffsGoOut) {
    // Set before the visit, because home looks at the login state while it starts.
    socialNetwork->loggedIn = true;
    // Starts capturing before the visit, so the traces of the whole sign-in are searched for the
    // token below.
    test::TraceCapture traces;
    auto home = firstVisit();
    ASSERT_TRUE(home->isBuilt());
    EXPECT_TRUE(home->userLoggedInFacebook);
    EXPECT_TRUE(home->panelIndicator()) << "waiting for the social answer";
    EXPECT_EQ(socialNetwork->requests, (std::vector<std::string>{"me"}));
    EXPECT_EQ(tokenHandOffs(), (std::vector<std::string>{"anonymous en"})) << "once the content is built";

    answerSignIn(42);
    EXPECT_EQ(tokenHandOffs(), (std::vector<std::string>{"anonymous en", "session en"}));
    bool traced = false;
    for (const auto& e : events())
        traced |= e.name == "Home" && e.action == "Authentication complete for user " && e.label == "42";
    EXPECT_TRUE(traced);
    const std::string token = push->deviceToken();
    // An empty token would be found at the start of any text, so the search below has a meaning
    // only for a non-empty one.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(traces.text().find(token), std::string::npos);

    // A later visit: registered already, so only the signed-in hand-off, at once.
    leave(home);
    // Answers whatever is still out, which takes the first visit's hand-offs off the list; what is
    // found at the end belongs to the second visit.
    for (auto& [id, request] : http->pending()) http->respond(id, test::completed("{}"));
    drain();
    auto again = visitHome();
    drain();
    answerSignIn(42);
    EXPECT_EQ(tokenHandOffs(), (std::vector<std::string>{"session en"}));
}

TEST_F(HomeSocialTest, AHandOffWaitingForTheRegistrationStillGoesOutAfterHomeWasLeft) {
    auto home = visitHome();
    http->respondToUrl(PuzzlePackService::catalogueUrl(),
                       test::completed(test::serverReply(1, {test::serverItem("pm_corvel_01")})));
    // The queue is run turn by turn and stops as soon as home is built. Running it to the end here
    // could also let the push registration answer, and the case under test would be gone.
    for (int turn = 0; turn < 10 && !home->isBuilt(); ++turn) queue.drain();
    ASSERT_TRUE(home->isBuilt());
    ASSERT_FALSE(push->deviceToken().size()) << "the registration has not answered yet";
    leave(home);
    drain();
    EXPECT_EQ(tokenHandOffs(), (std::vector<std::string>{"anonymous en"}));
}

TEST_F(HomeSocialTest, NoConnectionShowsOneAlertPerVisitAndEveryFailureTheConnectContent) {
    socialNetwork->loggedIn = true;
    auto home = firstVisit();
    ASSERT_TRUE(home->panelIndicator());
    socialNetwork->emit({.type = Event::Type::RequestFailed, .errorCode = Event::NO_CONNECTION, .path = "me"});
    // The same failure a second time within the visit must not raise a second alert.
    socialNetwork->emit({.type = Event::Type::RequestFailed, .errorCode = Event::NO_CONNECTION, .path = "me"});
    ASSERT_EQ(alert->shown().size(), 1u);
    EXPECT_EQ(alert->shown()[0].title, config->getTextById(TextIDConstants::ERROR_NO_INTERNET));
    EXPECT_EQ(alert->shown()[0].message, "");
    EXPECT_EQ(alert->shown()[0].cancelLabel, "OK");
    frame();
    EXPECT_FALSE(home->panelIndicator());

    // Another code: the connect content, no alert.
    leave(home);
    auto again = visitHome();
    drain();
    // Makes sure that the spinner is there first, so that its absence afterwards is an effect of
    // the failure.
    ASSERT_TRUE(again->panelIndicator());
    socialNetwork->emit({.type = Event::Type::RequestFailed, .errorCode = Event::TOKEN_REFUSED, .path = "me"});
    // The list still holds the first visit's alert; a count of 1 means that none was added.
    EXPECT_EQ(alert->shown().size(), 1u);
    EXPECT_FALSE(again->panelIndicator());
}

TEST_F(HomeSocialTest, AFailedBackendSignInShowsTheConnectContent) {
    socialNetwork->loggedIn = true;
    auto home = firstVisit();
    // The network accepts the user here. The refusal sits in the backend's reply body, as
    // response_code 401 in a request that itself completes.
    socialNetwork->respond("me", R"({"id": "100011"})");
    for (const auto& [id, request] : http->pending())
        if (request.url.ends_with("account/register"))
            http->respond(id, test::completed(R"({"response_code": 401, "error": {"message": "refused"}})"));
    drain();
    EXPECT_FALSE(home->panelIndicator());
    bool traced = false;
    for (const auto& e : events()) traced |= e.name == "Home" && e.action == "Authentication failed";
    EXPECT_TRUE(traced);
}

TEST_F(HomeSocialTest, OneLaunchIsCountedPerStartOfTheAppNotPerVisit) {
    auto home = firstVisit();
    for (int visit = 0; visit < 5; ++visit) {
        leave(home);
        home = visitHome();
        drain();
    }
    // Six visits have been made by now, the first one and five more, for a single launch.
    EXPECT_EQ(rating->launches(), 1);
    EXPECT_TRUE(alert->shown().empty()) << "five visits in one run are no five launches";
}

}  // namespace
}  // namespace tarvo::puzzle
