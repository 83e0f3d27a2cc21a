#include "tarvo/puzzle/PuzzleAppContext.h"

#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "tarvo/puzzle/InitMediator.h"
#include "tarvo/puzzle/InitView.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/view/navigation/NavigationMediator.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"

namespace tarvo::puzzle {

using platform::display::DisplayObject;
using platform::display::Event;

PuzzleAppContext::PuzzleAppContext(DisplayObject* contextView, bool autoStartup) : _contextView(contextView) {
    // Registered in the root view's constructor, so the context starts before the root
    // view's own added-to-stage handler runs.
    if (autoStartup) {
        _connections += _contextView->addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
            if (!_started) startup();
        });
    }
}

void PuzzleAppContext::startup() {
    _started = true;
    mapSignals();
    mapCommands();
    mapModels();
    mapViews();
    mapServices();
    frameworkStartup();
}

void PuzzleAppContext::mapSignals() { _injector.mapSingleton<NavigationSignal>(); }

void PuzzleAppContext::mapCommands() {}

void PuzzleAppContext::mapModels() {}

void PuzzleAppContext::mapViews() {
    _mediatorMap.mapView<InitView, InitMediator>();
    // The context view is on the stage already: its mediator is made now.
    _mediatorMap.viewAdded(_contextView->shared_from_this());
    _mediatorMap.mapView<NavigationView, NavigationMediator>();
}

void PuzzleAppContext::mapServices() {}

void PuzzleAppContext::frameworkStartup() {
    // Every view that joins the stage below the context view from now on gets its mediator
    // before its own added-to-stage handling; it loses it when it leaves.
    auto* stage = _contextView->stage();
    stage->setAddedToStageHook([this](DisplayObject& object) {
        if (&object != _contextView && object.root() == _contextView)
            _mediatorMap.viewAdded(object.shared_from_this());
    });
    stage->setRemovedFromStageHook([this](DisplayObject& object) { _mediatorMap.viewRemoved(&object); });
    // Mediators retired during a frame are destroyed once that frame's handlers are done.
    _connections += _contextView->addEventListener(Event::ENTER_FRAME, [this](Event&) { _mediatorMap.releaseRemoved(); });
}

}  // namespace tarvo::puzzle
