#pragma once

#include <string>

#include "platform/wiring/Signal.h"

namespace platform::services {

// The platform's application-rating prompt: it counts launches and, once enough were
// counted, asks the player to rate the app in its store. Its events come on later turns
// of the main loop or from the player's answer, never inside the call that set it up.
class RatingClient {
public:
    virtual ~RatingClient() = default;

    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    // A short readable summary for trace lines.
    virtual std::string state() const = 0;
    virtual void setMessages(const std::string& title, const std::string& message, const std::string& rateLabel,
                             const std::string& declineLabel, const std::string& laterLabel) = 0;
    virtual void setAutoPrompt(bool on) = 0;
    virtual void setLaunchesUntilPrompt(int launches) = 0;
    // The app's id in the store of a platform ("iOS", "Android").
    virtual void setStoreId(const std::string& platform, const std::string& id) = 0;
    virtual void setDebugMode(bool on) = 0;
    virtual void applicationLaunched() = 0;

    platform::wiring::Signal<> shown;
    // Closed without a choice.
    platform::wiring::Signal<> cancelled;
    platform::wiring::Signal<> rate;
    platform::wiring::Signal<> later;
    platform::wiring::Signal<> decline;
};

}  // namespace platform::services
