#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "platform/services/NativeAlert.h"
#include "platform/wiring/CommandMap.h"
#include "platform/wiring/Connection.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/MediatorMap.h"

namespace tarvo::puzzle {

// The composition root: maps the app-wide signals, the commands, the models, the
// mediated views and the services, in this order, when the context view reaches the stage.
class PuzzleAppContext {
public:
    // `contextView` outlives the context (it owns it).
    explicit PuzzleAppContext(platform::display::DisplayObject* contextView, bool autoStartup = true);
    PuzzleAppContext(const PuzzleAppContext&) = delete;
    PuzzleAppContext& operator=(const PuzzleAppContext&) = delete;

    void startup();
    bool started() const { return _started; }

    // The platform facilities the context hands out, given by the entry point before the
    // context starts. Without them the catalogue is never fetched and no alert is shown.
    static void setNativeAlert(std::shared_ptr<platform::services::NativeAlert> alert) {
        s_nativeAlert = std::move(alert);
    }
    static void setHttpTransport(std::shared_ptr<platform::runtime::HttpTransport> transport) {
        s_httpTransport = std::move(transport);
    }
    // The application's activation events and its main loop's queue, on which file
    // completions arrive. Not owned: both must outlive every context. Without them the
    // catalogue is not checked on activation and saved games cannot be deleted.
    static void setApplication(platform::runtime::Application* application, platform::runtime::MainQueue* mainQueue) {
        s_application = application;
        s_mainQueue = mainQueue;
    }

    platform::wiring::Injector& injector() { return _injector; }
    platform::wiring::MediatorMap& mediatorMap() { return _mediatorMap; }

private:
    void mapSignals();
    void mapCommands();
    void mapModels();
    void mapViews();
    void mapServices();
    void frameworkStartup();

    static inline std::shared_ptr<platform::services::NativeAlert> s_nativeAlert;
    static inline std::shared_ptr<platform::runtime::HttpTransport> s_httpTransport;
    static inline platform::runtime::Application* s_application = nullptr;
    static inline platform::runtime::MainQueue* s_mainQueue = nullptr;

    platform::display::DisplayObject* _contextView;
    platform::wiring::Injector _injector;
    platform::wiring::CommandMap _commandMap{_injector};
    platform::wiring::MediatorMap _mediatorMap{_injector};
    platform::wiring::ConnectionSet _connections;
    bool _started = false;
};

}  // namespace tarvo::puzzle
