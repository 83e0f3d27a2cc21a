/*
 * Plays the part of a push service on this device: registering creates or reuses a token, and the
 * outcome is announced from a task posted to the main queue.
 */
#include "platform/services/LocalPushClient.h"

#include <random>

#include "platform/runtime/Files.h"

namespace platform::services {

namespace {

bool isToken(const std::string& text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

LocalPushClient::LocalPushClient(runtime::MainQueue& queue, std::filesystem::path tokenFile)
    : _queue(queue), _tokenFile(std::move(tokenFile)) {}

std::string LocalPushClient::keptToken() {
    if (!_tokenFile.empty()) {
        const auto saved = runtime::Files::readText(_tokenFile);
        // A file whose text isn't 64 lowercase hex digits is ignored and replaced by a new token.
        if (saved && isToken(*saved)) return *saved;
    }
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 64; ++i) token += kHex[random() % 16];
    if (!_tokenFile.empty()) {
        // A token that can't be written is given up, as the next run would make a different one.
        if (!runtime::Files::writeText(_tokenFile, token)) return {};
        runtime::Files::excludeFromBackup(_tokenFile);
    }
    return token;
}

void LocalPushClient::registerForPush(const std::string& senderId) {
    _queue.post(_lifetime.guard([this, senderId] {
        if (senderId.empty()) {
            error.dispatch("no sender id");
            return;
        }
        if (_token.empty()) _token = keptToken();
        if (_token.empty()) {
            error.dispatch("the device token cannot be kept");
            return;
        }
        _registered = true;
        registered.dispatch();
    }));
}

void LocalPushClient::unregisterForPush() {
    _queue.post(_lifetime.guard([this] {
        // The token stays in memory, so registering again gives the same one.
        _registered = false;
        unregistered.dispatch();
    }));
}

}  // namespace platform::services
