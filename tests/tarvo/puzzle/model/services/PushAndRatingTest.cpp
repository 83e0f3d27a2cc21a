// The push registration and the rating prompt's set-up, over recording platform clients.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/RecordingAnalyticsClient.h"
#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/TraceCapture.h"
#include "tarvo/puzzle/model/services/TarvoPushNotificationService.h"
#include "tarvo/puzzle/model/services/rateapplication/TarvoApplicationRater.h"

namespace tarvo::puzzle {
namespace {

// A recognisable value, so the test can also search the traces for it.
const std::string kToken = "c0ffee00c0ffee00c0ffee00c0ffee00c0ffee00c0ffee00c0ffee00c0ffee00";

// Registers when told to; the test plays the platform's answers.
struct FakePushClient : platform::services::PushClient {
    // Counts requests, not successes; a registration succeeds only when the test calls
    // answerRegistered().
    int registrations = 0;
    std::string senderId;
    bool isRegistered = false;
    void registerForPush(const std::string& sender) override {
        ++registrations;
        senderId = sender;
    }
    void unregisterForPush() override {}
    std::string deviceToken() const override { return isRegistered ? kToken : std::string(); }
    void answerRegistered() {
        // Set before the dispatch, so a listener that asks for deviceToken() during the signal
        // already gets the token.
        isRegistered = true;
        registered.dispatch();
    }
};

// Keeps every call in order.
struct RecordingRatingClient : platform::services::RatingClient {
    // Each call is kept as text with its arguments, so comparing one vector checks the order, the
    // values and that nothing was called twice.
    std::vector<std::string> calls;
    std::vector<std::string> texts;  // of the last setMessages
    bool supported = true;
    bool isSupported() const override { return supported; }
    std::string version() const override { return "1"; }
    std::string state() const override { return "fine"; }
    void setMessages(const std::string& title, const std::string& message, const std::string& rate,
                     const std::string& decline, const std::string& later) override {
        calls.push_back("messages");
        // Replaced on each call and kept out of calls, which only notes that messages were set.
        texts = {title, message, rate, decline, later};
    }
    void setAutoPrompt(bool on) override { calls.push_back(on ? "auto on" : "auto off"); }
    void setLaunchesUntilPrompt(int n) override { calls.push_back("launches " + std::to_string(n)); }
    void setStoreId(const std::string& platform, const std::string& id) override {
        calls.push_back("store " + platform + " " + id);
    }
    void setDebugMode(bool on) override { calls.push_back(on ? "debug on" : "debug off"); }
    void applicationLaunched() override { calls.push_back("launched"); }
};

// Both services come out of an injector over the recording clients, so the tests also cover how
// they are wired.
class PushAndRatingTest : public test::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // These constants are static and would carry over into other tests, so TearDown empties
        // them.
        AppConstants::GCM_SENDER_ID = "sender-1";
        AppConstants::APPSTORE_ID = "123456";
        // The clients are mapped before the services are requested below, because building a
        // service is what asks for them.
        injector.mapValue<platform::services::PushClient>(pushClient);
        injector.mapValue<platform::services::RatingClient>(ratingClient);
        injector.mapSingleton<TarvoPushNotificationService>();
        injector.mapSingleton<TarvoApplicationRater>();
        push = injector.getInstance<TarvoPushNotificationService>();
        rater = injector.getInstance<TarvoApplicationRater>();
        // Two languages with the same five text ids, so a language change shows in each of the
        // texts.
        config->buildLocales(R"({"language": {
            "en": {"text": [{"id": "rate_dialog_title", "content": "Rate"}, {"id": "rate_dialog_message", "content": "Like it?"},
                            {"id": "rate_dialog_label_rate", "content": "Yes"}, {"id": "rate_dialog_label_decline", "content": "No"},
                            {"id": "rate_dialog_label_later", "content": "Later"}]},
            "de": {"text": [{"id": "rate_dialog_title", "content": "Bewerten"}, {"id": "rate_dialog_message", "content": "Gefällt es?"},
                            {"id": "rate_dialog_label_rate", "content": "Ja"}, {"id": "rate_dialog_label_decline", "content": "Nein"},
                            {"id": "rate_dialog_label_later", "content": "Später"}]}}})");
        config->setLocale("en");
    }
    void TearDown() override {
        AppConstants::GCM_SENDER_ID.clear();
        AppConstants::APPSTORE_ID.clear();
    }

    platform::wiring::Injector injector;
    std::shared_ptr<Config> config = std::make_shared<Config>();
    std::shared_ptr<FakePushClient> pushClient = std::make_shared<FakePushClient>();
    std::shared_ptr<RecordingRatingClient> ratingClient = std::make_shared<RecordingRatingClient>();
    std::shared_ptr<TarvoPushNotificationService> push;
    std::shared_ptr<TarvoApplicationRater> rater;
    std::shared_ptr<platform::services::RecordingAnalyticsClient> analytics =
        std::make_shared<platform::services::RecordingAnalyticsClient>();
    // Uses analytics in its initialiser, so it has to be declared after it. Being destroyed first,
    // it also ends the installation before the fixture lets go of the client.
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> installed =
        GoogleAnalyticsService::install(analytics);
};

TEST_F(PushAndRatingTest, PushRegistersOnceUntilTheClientReportsAnUnregistration) {
    test::TraceCapture traces;
    std::vector<std::string> tokens;
    std::vector<bool> registeredDuringDispatch;
    auto c = push->registeredSuccessfully.add([&](const std::string& t) {
        // Records the state as a listener sees it during the hand-out, which cannot be observed
        // once dispatch() has returned.
        tokens.push_back(t);
        registeredDuringDispatch.push_back(push->pushRegistered());
    });
    push->init();
    push->init();  // asked again before the answer: no second listener
    // Each init() before an answer sends a request, yet the single answer below produces one
    // token. A second listener on the client would have produced two.
    EXPECT_EQ(pushClient->registrations, 2);
    EXPECT_EQ(pushClient->senderId, "sender-1");
    pushClient->answerRegistered();
    EXPECT_EQ(tokens, (std::vector<std::string>{kToken}));
    EXPECT_EQ(registeredDuringDispatch, (std::vector<bool>{false})) << "true only after the hand-out";
    EXPECT_TRUE(push->pushRegistered());
    EXPECT_EQ(push->getDeviceToken(), kToken);

    push->init();
    EXPECT_EQ(pushClient->registrations, 2) << "registered: init does nothing";
    // The platform withdraws the registration by itself; the service has to notice, or init()
    // would go on doing nothing.
    pushClient->unregistered.dispatch();
    EXPECT_FALSE(push->pushRegistered());
    push->init();
    EXPECT_EQ(pushClient->registrations, 3);
    pushClient->answerRegistered();
    // One token for each successful registration. Registering again must not add another listener,
    // which would make it three.
    EXPECT_EQ(tokens.size(), 2u);

    pushClient->notification.dispatch(R"({"challenge": 4})");
    // A payload that is not JSON is traced and otherwise ignored; the registration survives it.
    pushClient->notification.dispatch("not json");
    pushClient->error.dispatch("service unavailable");
    EXPECT_TRUE(push->pushRegistered()) << "an error changes nothing";
    EXPECT_NE(traces.text().find("not JSON"), std::string::npos);
    EXPECT_NE(traces.text().find("service unavailable"), std::string::npos);
    // The token identifies a device, so it must not show up in the log, although it was handed out
    // twice.
    EXPECT_EQ(traces.text().find(kToken), std::string::npos);
}

TEST_F(PushAndRatingTest, TheRaterSetsUpThePromptInOrderAndCountsOneLaunchPerStart) {
    rater->init(*config);
    // The launch is counted last, when the messages, the limit of 5 launches and the store ids are
    // already in place; a prompt decided at that point finds its settings complete.
    EXPECT_EQ(ratingClient->calls,
              (std::vector<std::string>{"messages", "auto on", "launches 5", "store Android com.tarvo.pelmor",
                                        "store iOS 123456", "debug off", "launched"}));
    EXPECT_EQ(ratingClient->texts, (std::vector<std::string>{"Rate", "Like it?", "Yes", "No", "Later"}));
    // Five visits of home in one run are one launch.
    for (int visit = 0; visit < 4; ++visit) rater->init(*config);
    int launches = 0;
    // The comparison adds 1 for a match and 0 otherwise. One init() above and four in the loop
    // make five visits, and only the first may count.
    for (const auto& call : ratingClient->calls) launches += call == "launched";
    EXPECT_EQ(launches, 1);
}

TEST_F(PushAndRatingTest, ThePromptsTextsFollowALanguageChange) {
    rater->init(*config);
    config->setLocale("de");
    // Changing the locale is not enough by itself in this test: the texts are sent to the client
    // again by this call, which needs no new init() and so counts no further launch.
    rater->setMessages(*config);
    EXPECT_EQ(ratingClient->texts, (std::vector<std::string>{"Bewerten", "Gefällt es?", "Ja", "Nein", "Später"}));
}

TEST_F(PushAndRatingTest, ThePromptsOutcomesGoToAnalytics) {
    rater->init(*config);
    rater->init(*config);  // listened to once
    // Each outcome fires once. If the second init() had added its listeners again, every action
    // below would appear twice.
    for (auto* s : {&ratingClient->shown, &ratingClient->cancelled, &ratingClient->rate, &ratingClient->later,
                    &ratingClient->decline})
        s->dispatch();
    std::vector<std::string> actions;
    // Other hits may be recorded as well, so only those of the dialog are compared, in the order
    // they were fired.
    for (const auto& hit : analytics->hits())
        if (hit.name == "RatingDialog") actions.push_back(hit.action);
    EXPECT_EQ(actions, (std::vector<std::string>{"dialog displayed", "cancelled", "selected rate", "selected later",
                                                 "selected decline"}));
}

TEST_F(PushAndRatingTest, AFailingSetUpIsTracedAndTheAppGoesOn) {
    // Turned off after the rater was built, so the support check has to happen in init().
    ratingClient->supported = false;
    test::TraceCapture traces;
    // Must return normally: an exception leaving init() would fail the test before the checks
    // below.
    rater->init(*config);
    EXPECT_NE(traces.text().find("ERROR::"), std::string::npos);
    // Support is checked before the first setting, so an unsupported client is not left half
    // configured.
    EXPECT_TRUE(ratingClient->calls.empty());
}

}  // namespace
}  // namespace tarvo::puzzle
