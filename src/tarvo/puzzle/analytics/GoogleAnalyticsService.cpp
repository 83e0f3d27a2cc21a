/*
 * Routes page views and events to one client shared by the whole process, held in a file-local
 * pointer that install() fills while its handle lives. createClient() only builds a client;
 * nothing is sent until the result is installed.
 */
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"

#include "platform/services/HttpAnalyticsClient.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

namespace {
// Null until install() runs; isSupported() and both Track methods test this pointer.
std::shared_ptr<platform::services::AnalyticsClient> client;
}

platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> GoogleAnalyticsService::install(
    std::shared_ptr<platform::services::AnalyticsClient> c) {
    return {client, std::move(c)};
}

bool GoogleAnalyticsService::isSupported() { return client != nullptr; }

std::shared_ptr<platform::services::AnalyticsClient> GoogleAnalyticsService::createClient(
    platform::runtime::HttpTransport& transport, const DeploySettings& settings) {
    if (settings.analyticsCollectUrl.empty()) {
        trace("GoogleAnalyticsService :: createClient :: analytics is not supported: no collection address");
        return nullptr;
    }
    return std::make_shared<platform::services::HttpAnalyticsClient>(transport, settings.analyticsCollectUrl,
                                                                     settings.analyticsPropertyId);
}

void GoogleAnalyticsService::TrackPage(const std::string& name) {
    // Traced before the client test, so page views show up in the trace even when analytics is
    // unsupported; TrackEvent writes no trace.
    trace("GoogleAnalyticsService.TrackPage() " + name);
    if (client) client->trackScreen(name);
}

void GoogleAnalyticsService::TrackEvent(const std::string& category, const std::string& action,
                                        const std::string& label) {
    if (!client) return;
    // "" becomes nullopt, while " " is not empty and goes out as a label.
    client->trackEvent(category, action, label.empty() ? std::nullopt : std::optional<std::string>(label));
}

}  // namespace tarvo::puzzle
