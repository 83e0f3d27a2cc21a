#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/wiring/CommandMap.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/MediatorMap.h"
#include "tarvo/puzzle/AppServices.h"

namespace tarvo::puzzle {

// The composition root: maps the app-wide signals, the commands, the models (with the
// platform's services first), the mediated views and the services, in this order, when
// the context view reaches the stage.
class PuzzleAppContext {
public:
    // `contextView` outlives the context (it owns it).
    explicit PuzzleAppContext(platform::display::DisplayObject* contextView, AppServices services = {},
                              bool autoStartup = true);
    PuzzleAppContext(const PuzzleAppContext&) = delete;
    PuzzleAppContext& operator=(const PuzzleAppContext&) = delete;

    void startup();
    bool started() const { return _started; }

    platform::wiring::Injector& injector() { return _injector; }
    platform::wiring::MediatorMap& mediatorMap() { return _mediatorMap; }

private:
    void mapSignals();
    void mapCommands();
    void mapModels();
    void mapViews();
    void mapServices();
    void frameworkStartup();

    AppServices _services;
    platform::display::DisplayObject* _contextView;
    platform::wiring::Injector _injector;
    platform::wiring::CommandMap _commandMap{_injector};
    platform::wiring::MediatorMap _mediatorMap{_injector};
    platform::wiring::ConnectionSet _connections;
    bool _started = false;
};

}  // namespace tarvo::puzzle
