#pragma once

#include <memory>

#include "platform/display/Engine.h"
#include "platform/motion/Juggler.h"
#include "platform/wiring/ConnectionSet.h"
#include "tarvo/puzzle/AppServices.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"

namespace platform::runtime {
class Scheduler;
}

namespace tarvo::puzzle {

class InitView;
class PuzzleAppStartup;

// The runtime entry: sizes the logical stage, lays the native splash over the screen,
// creates the GPU engine with the root view and follows the application's activation.
class PuzzleAppMain {
public:
    // The native stage, the application, the scheduler and the juggler must be given.
    explicit PuzzleAppMain(AppServices services);
    ~PuzzleAppMain();
    PuzzleAppMain(const PuzzleAppMain&) = delete;
    PuzzleAppMain& operator=(const PuzzleAppMain&) = delete;

    platform::display::Engine& engine() { return *_engine; }
    // The alert draws on the engine's stage, so it comes after the entry object, and
    // before the first frame, when the root view takes the services.
    void setNativeAlert(std::shared_ptr<platform::services::NativeAlert> alert) { _services.alert = std::move(alert); }
    // Their panels show on the alert, so they come after it, before the first frame.
    void setSocialClients(std::shared_ptr<platform::services::SocialNetworkClient> socialNetwork,
                          std::shared_ptr<platform::services::PushClient> push,
                          std::shared_ptr<platform::services::RatingClient> rating) {
        _services.socialNetwork = std::move(socialNetwork);
        _services.push = std::move(push);
        _services.rating = std::move(rating);
    }
    // Null until the engine's first frame.
    InitView* root() const;
    bool splashShown() const { return _splash != nullptr; }

private:
    void onContextCreated();

    AppServices _services;
    platform::runtime::Scheduler& _scheduler;
    // The picture loaders, made by views without injection, load through this app's
    // transport and queue while it lives.
    platform::wiring::ScopedInstall<ImageLoaderRequest::Services> _loaders;
    // So are the tweens of views, the analytics of the screens and the files of the models.
    platform::wiring::ScopedInstall<platform::motion::Juggler*> _juggler;
    platform::wiring::ScopedInstall<std::shared_ptr<platform::services::AnalyticsClient>> _analytics;
    platform::wiring::ScopedInstall<std::optional<std::filesystem::path>> _storage;
    platform::wiring::ScopedInstall<std::mt19937*> _random;
    platform::wiring::ScopedInstall<platform::runtime::UrlOpener::Setup*> _urlOpener;
    platform::wiring::ScopedInstall<DeploySettings*> _deploySettings;
    std::unique_ptr<PuzzleAppStartup> _splash;
    std::unique_ptr<platform::display::Engine> _engine;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
