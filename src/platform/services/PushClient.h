#pragma once

#include <string>

#include "platform/wiring/Signal.h"

namespace platform::services {

// The platform's push-notification client. Its events come on later turns of the main
// loop, never inside the call that asked.
class PushClient {
public:
    virtual ~PushClient() = default;

    virtual void registerForPush(const std::string& senderId) = 0;
    virtual void unregisterForPush() = 0;
    // Empty until registered.
    virtual std::string deviceToken() const = 0;

    platform::wiring::Signal<> registered;
    platform::wiring::Signal<> unregistered;
    // The notification's data as the sender wrote it.
    platform::wiring::Signal<const std::string&> notification;
    platform::wiring::Signal<const std::string&> error;
};

}  // namespace platform::services
