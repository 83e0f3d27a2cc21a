#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime/HttpResponse.h"
#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "platform/services/NativeAlert.h"
#include "platform/services/SocialNetworkClient.h"
#include "platform/wiring/Lifetime.h"

namespace platform::services {

// The social-network client over HTTP, as a phone's client would talk to the network:
//   POST <graph>oauth/login {"user", "scope", "app"}   -> {"access_token", "user_id"}
//   GET  <graph><path>  with "Authorization: Bearer <token>"   -> the graph's JSON
//   POST <graph>me/<dialog type>  {the dialog's parameters}    -> {"id"}
// The session (user id and access token) is kept in a file of its own, so a later start
// is logged in at once; a token the network refuses ends it. Dialogs show as an in-game
// panel with Cancel and Send. The network can't be reached here, so the sample server
// stands in for it; who logs in is chosen by the launch, not by a password.
class HttpSocialNetworkClient : public SocialNetworkClient {
public:
    struct Options {
        // Base address of the network's graph, with its closing slash.
        std::string graphUrl;
        // Where the session is kept; empty: in memory only.
        std::filesystem::path sessionFile;
        // The user that logs in; empty: whoever the network logs in by default.
        std::string identity;
    };

    // The queue must outlive the client. Without an alert every dialog fails.
    HttpSocialNetworkClient(std::shared_ptr<runtime::HttpTransport> transport, runtime::MainQueue& queue,
                            std::shared_ptr<NativeAlert> alert, Options options);

    bool isSupported() const override { return true; }
    void init(const std::string& applicationId) override;
    void login(const std::string& permissions) override;
    void logout() override;
    bool isLoggedIn() const override { return !_token.empty(); }
    std::string accessToken() const override { return _token; }
    // The logged-in user's id; empty when not logged in.
    const std::string& userId() const { return _token.empty() ? _token : _userId; }
    void requestGraph(const std::string& path) override;
    void dialog(const std::string& type, const DialogParameters& parameters) override;

    // The graph address of a path whose segments are percent-encoded.
    static std::string graphAddress(const std::string& graphUrl, const std::string& path);

private:
    void onLogin(const runtime::HttpResponse& response);
    void onGraph(const std::string& path, const runtime::HttpResponse& response);
    void sendDialog(const std::string& type, const DialogParameters& parameters);
    // Posted, so no answer arrives inside the call that asked.
    void emitLater(SocialNetworkEvent event);
    void emit(const SocialNetworkEvent& event);
    void saveSession() const;
    void endSession();

    std::shared_ptr<runtime::HttpTransport> _transport;
    runtime::MainQueue& _queue;
    std::shared_ptr<NativeAlert> _alert;
    Options _options;
    std::string _applicationId;
    std::string _userId;
    std::string _token;
    wiring::Lifetime _lifetime;
};

}  // namespace platform::services
