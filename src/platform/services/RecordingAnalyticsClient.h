/*
 * Turns each tracking call into one value in a single list, screens and events together, so a test
 * can compare the whole sequence with what it expects.
 */
#pragma once

#include <vector>

#include "platform/services/AnalyticsClient.h"

namespace platform::services {

// For tests: keeps every hit in the order sent.
class RecordingAnalyticsClient : public AnalyticsClient {
public:
    struct Hit {
        enum class Kind { Screen, Event };
        Kind kind;
        std::string name;  // the screen, or the event's category
        std::string action;
        std::optional<std::string> label;

        // Compares all four fields, so an event without a label differs from one whose label is
        // empty text.
        bool operator==(const Hit&) const = default;
    };

    void trackScreen(const std::string& name) override { _hits.push_back({Hit::Kind::Screen, name, "", std::nullopt}); }
    void trackEvent(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label) override {
        _hits.push_back({Hit::Kind::Event, category, action, label});
    }

    const std::vector<Hit>& hits() const { return _hits; }
    void clear() { _hits.clear(); }

private:
    std::vector<Hit> _hits;
};

}  // namespace platform::services
