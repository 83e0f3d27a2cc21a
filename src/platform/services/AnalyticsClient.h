#pragma once

#include <optional>
#include <string>

namespace platform::services {

// Where the app's analytics go: screen views and events.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void trackScreen(const std::string& name) = 0;
    // No label at all is not the same as an empty one: nullopt sends none.
    virtual void trackEvent(const std::string& category, const std::string& action,
                            const std::optional<std::string>& label) = 0;
};

}  // namespace platform::services
