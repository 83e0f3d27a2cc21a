#pragma once

#include <filesystem>
#include <memory>
#include <random>

#include "platform/runtime/UrlOpener.h"

namespace platform::display {
class NativeStage;
}
namespace platform::motion {
class Juggler;
}
namespace platform::runtime {
class Application;
class HttpTransport;
class MainQueue;
class NetworkInterfaces;
class Scheduler;
}  // namespace platform::runtime
namespace platform::services {
class AnalyticsClient;
class NativeAlert;
class PushClient;
class RatingClient;
class SocialNetworkClient;
class WebViewFactory;
}  // namespace platform::services

namespace tarvo::puzzle {

struct DeploySettings;

// What the platform hands the app once, at start: the entry object passes it to the root
// view, whose context maps each service into its injector, so code that needs one has it
// injected. The game that made them outlives the app; a missing one is simply not mapped
// (without a transport the catalogue is never fetched, without an alert none is shown).
struct AppServices {
    platform::display::NativeStage* nativeStage = nullptr;
    platform::runtime::Application* application = nullptr;
    // The main loop's queue (file and network completions) and its delayed calls.
    platform::runtime::MainQueue* mainQueue = nullptr;
    platform::runtime::Scheduler* scheduler = nullptr;
    // Drives the app's tweens; the app makes it the main one while it lives.
    platform::motion::Juggler* juggler = nullptr;
    std::shared_ptr<platform::runtime::HttpTransport> transport;
    std::shared_ptr<platform::services::NativeAlert> alert;
    // Null: analytics unsupported. The app sends its analytics through it while it lives.
    std::shared_ptr<platform::services::AnalyticsClient> analytics;
    // Makes the more-apps page's web views.
    std::shared_ptr<platform::services::WebViewFactory> webViews;
    // The device's hardware addresses for the backend's device id; the machine's own when none.
    std::shared_ptr<platform::runtime::NetworkInterfaces> networkInterfaces;
    // The app's random source while it lives; null: the process's.
    std::mt19937* random = nullptr;
    // How the app opens web pages while it lives; null: the process's way.
    platform::runtime::UrlOpener::Setup* urlOpener = nullptr;
    // The deployment's addresses and identifiers while the app lives; null: the process's.
    DeploySettings* deploySettings = nullptr;
    // The app's storage folder while it lives; empty: the process's.
    std::filesystem::path storageDirectory;
    // The social network's, push and rating clients; without one that side is unsupported.
    std::shared_ptr<platform::services::SocialNetworkClient> socialNetwork;
    std::shared_ptr<platform::services::PushClient> push;
    std::shared_ptr<platform::services::RatingClient> rating;
};

}  // namespace tarvo::puzzle
