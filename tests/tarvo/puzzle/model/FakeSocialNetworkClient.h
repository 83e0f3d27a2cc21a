/*
 * Gives tests a client whose state they set directly and whose calls they read back from public
 * fields. login just notes the permissions: a test sets loggedIn itself and emits the event that
 * should follow. logout clears the flag but emits nothing.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/SocialNetworkClient.h"

namespace tarvo::puzzle::test {

// For tests: a social-network client that records what was asked and answers only when
// the test emits an event.
class FakeSocialNetworkClient : public platform::services::SocialNetworkClient {
public:
    using Event = platform::services::SocialNetworkEvent;

    bool supported = true;
    bool loggedIn = false;
    std::string token = "facebook-token";
    std::string applicationId;
    std::vector<std::string> logins;
    std::vector<std::string> requests;
    std::vector<std::pair<std::string, DialogParameters>> dialogs;

    bool isSupported() const override { return supported; }
    void init(const std::string& id) override { applicationId = id; }
    void login(const std::string& permissions) override { logins.push_back(permissions); }
    void logout() override { loggedIn = false; }
    bool isLoggedIn() const override { return loggedIn; }
    // Depends on the flag alone: after logout this is empty, though token keeps its value for the
    // next login.
    std::string accessToken() const override { return loggedIn ? token : std::string(); }
    void requestGraph(const std::string& path) override { requests.push_back(path); }
    void dialog(const std::string& type, const DialogParameters& parameters) override {
        dialogs.emplace_back(type, parameters);
    }

    void emit(const Event& event) { events.dispatch(event); }
    // The path is not compared with requests, so a test can also emit a response nobody asked for.
    void respond(const std::string& path, const std::string& data) {
        emit({.type = Event::Type::Response, .path = path, .data = data});
    }
};

}  // namespace tarvo::puzzle::test
