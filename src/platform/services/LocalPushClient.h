#pragma once

#include <filesystem>
#include <string>

#include "platform/runtime/MainQueue.h"
#include "platform/services/PushClient.h"
#include "platform/wiring/Lifetime.h"

namespace platform::services {

// A push client without a push network: registering hands out this device's token, made
// once at random and then kept in a file of its own, so every run of the same storage has
// the same token. No notification ever arrives through it.
class LocalPushClient : public PushClient {
public:
    // The queue must outlive the client; an empty file keeps the token in memory only.
    LocalPushClient(runtime::MainQueue& queue, std::filesystem::path tokenFile);

    void registerForPush(const std::string& senderId) override;
    void unregisterForPush() override;
    std::string deviceToken() const override { return _registered ? _token : std::string(); }

private:
    // The kept token, or a new one written down; empty when it cannot be kept.
    std::string keptToken();

    runtime::MainQueue& _queue;
    std::filesystem::path _tokenFile;
    std::string _token;
    bool _registered = false;
    wiring::Lifetime _lifetime;
};

}  // namespace platform::services
