#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/FixedNetworkInterfaces.h"
#include "platform/services/RecordingAnalyticsClient.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/FakeSocialNetworkClient.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"
#include "tarvo/puzzle/model/services/social/FacebookService.h"

namespace tarvo::puzzle::test {

inline const std::string kBackend = "http://backend.test/";

// The social model as the context wires it, over a fake social network and a fake HTTP
// transport that the test answers by hand.
class SocialModelFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        DeploySettings::current().backendServer = kBackend;
        DeploySettings::current().backendDigestKey = "TestDigestKeyAb";
        DeploySettings::current().backendDeviceSalt = "0123456789abcdefghijklmnopqrstuv";
        injector.mapValue(std::shared_ptr<platform::runtime::MainQueue>(&queue, [](auto*) {}));
        injector.mapValue<platform::runtime::HttpTransport>(http);
        injector.mapValue<platform::runtime::NetworkInterfaces>(
            std::make_shared<platform::runtime::FixedNetworkInterfaces>(std::vector<std::string>{"AA:BB:CC:00:00:01"}));
        injector.mapValue<platform::services::SocialNetworkClient>(client);
        injector.mapSingleton<FacebookService>();
        injector.mapSingleton<TarvoGameAndChallengeService>();
        injector.mapSingleton<SocialModel>();
        model = injector.getInstance<SocialModel>();
        games = injector.getInstance<TarvoGameAndChallengeService>();
        facebook = injector.getInstance<FacebookService>();
    }

    // The requests out to one call path, oldest first.
    std::vector<std::pair<platform::runtime::HttpTransport::RequestId, platform::runtime::HttpRequest>> sentTo(
        const std::string& path) const {
        std::vector<std::pair<platform::runtime::HttpTransport::RequestId, platform::runtime::HttpRequest>> out;
        for (const auto& p : http->pending())
            if (p.second.url == kBackend + path) out.push_back(p);
        return out;
    }
    static Json::Value payloadOf(const platform::runtime::HttpRequest& request) {
        const auto envelope = Json::parse(request.body);
        return envelope && envelope->contains("payload") ? (*envelope)["payload"] : Json::Value();
    }
    void answer(platform::runtime::HttpTransport::RequestId id, const std::string& body) {
        http->respond(id, completed(body));
        drain();
    }
    static std::string reply(int code, const Json::Value& result, const std::string& error = "") {
        Json::Value o = {{"response_code", code}};
        if (!result.is_null()) o["result"] = result;
        if (!error.empty()) o["error"] = {{"message", error}};
        return Json::write(o);
    }
    static std::string profile(const std::string& id, const std::string& name) {
        return Json::write({{"id", id}, {"name", name}, {"first_name", name}, {"email", name + "@example.test"}});
    }

    // The network's user logs in: the profile answer sends account/register.
    void logIn(const std::string& facebookId = "100011", const std::string& name = "Alice") {
        client->loggedIn = true;
        model->authenticate();
        client->respond("me", profile(facebookId, name));
    }
    // logIn and the register's answer.
    void signIn(std::int32_t tarvoUserId, const std::string& facebookId = "100011", const std::string& name = "Alice") {
        logIn(facebookId, name);
        const auto registers = sentTo("account/register");
        ASSERT_FALSE(registers.empty());
        answer(registers.back().first,
               reply(200, {{"accessToken", "session-" + name}, {"deviceId", "device"}, {"userId", tarvoUserId}}));
    }
    bool analyticsHas(const std::string& category, const std::string& action) const {
        for (const auto& hit : analytics->hits())
            if (hit.name == category && hit.action == action) return true;
        return false;
    }

    platform::wiring::Injector injector;
    std::shared_ptr<FakeSocialNetworkClient> client = std::make_shared<FakeSocialNetworkClient>();
    std::shared_ptr<platform::services::RecordingAnalyticsClient> analytics =
        std::make_shared<platform::services::RecordingAnalyticsClient>();
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> analyticsInstalled =
        GoogleAnalyticsService::install(analytics);
    std::shared_ptr<SocialModel> model;
    std::shared_ptr<TarvoGameAndChallengeService> games;
    std::shared_ptr<FacebookService> facebook;
    platform::wiring::ConnectionSet connections;
};

}  // namespace tarvo::puzzle::test
