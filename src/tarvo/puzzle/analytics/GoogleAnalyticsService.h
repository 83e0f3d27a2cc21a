#pragma once

#include <memory>
#include <string>

#include "platform/services/AnalyticsClient.h"
#include "platform/wiring/ScopedInstall.h"

namespace platform::runtime {
class HttpTransport;
}

namespace tarvo::puzzle {

struct DeploySettings;

// The static facade every screen sends its analytics through. Without a client
// (analytics unsupported) nothing is sent.
class GoogleAnalyticsService {
public:
    // The screens are views made without injection: the app makes its client theirs for
    // as long as the handle lives. Null: unsupported.
    static platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> install(
        std::shared_ptr<platform::services::AnalyticsClient> client);
    static bool isSupported();
    // The client posting to the deployment's collection address over `transport` (which
    // must outlive it), or none, with a trace line, when the settings name no address.
    static std::shared_ptr<platform::services::AnalyticsClient> createClient(platform::runtime::HttpTransport& transport,
                                                                             const DeploySettings& settings);

    static void TrackPage(const std::string& name);
    // An empty label is left out; any other, even a blank, is sent.
    static void TrackEvent(const std::string& category, const std::string& action, const std::string& label = "");
};

}  // namespace tarvo::puzzle
