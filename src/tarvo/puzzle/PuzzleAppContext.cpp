/*
 * Wires the app together around one injector, which the command map and the mediator map are both
 * built on. Once the context view reaches the stage, startup() fills the maps in a fixed order and
 * then hooks the stage, so that views added later are passed to the mediator map. Config, the root
 * view's mediator and the dialog service are made while the mapping is still going on, so whatever
 * they take from the injector has to be mapped before them.
 */
#include "tarvo/puzzle/PuzzleAppContext.h"

#include "platform/display/Event.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Stage.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/SystemNetworkInterfaces.h"
#include "platform/services/AnalyticsClient.h"
#include "platform/services/NativeAlert.h"
#include "platform/services/PushClient.h"
#include "platform/services/RatingClient.h"
#include "platform/services/SocialNetworkClient.h"
#include "platform/services/WebViewFactory.h"
#include "tarvo/puzzle/InitMediator.h"
#include "tarvo/puzzle/InitView.h"
#include "tarvo/puzzle/controller/ConfigLoadCommand.h"
#include "tarvo/puzzle/controller/DeletePuzzleCommand.h"
#include "tarvo/puzzle/controller/SavePuzzleCommand.h"
#include "tarvo/puzzle/controller/SettingsUpdateCommand.h"
#include "tarvo/puzzle/controller/SettingsWriteCommand.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/PuzzleModel.h"
#include "tarvo/puzzle/model/SettingsModel.h"
#include "tarvo/puzzle/model/SocialModel.h"
#include "tarvo/puzzle/model/services/CrosssellService.h"
#include "tarvo/puzzle/model/services/DeletePuzzleService.h"
#include "tarvo/puzzle/model/services/DialogService.h"
#include "tarvo/puzzle/model/services/SavePuzzleService.h"
#include "tarvo/puzzle/model/services/SettingsService.h"
#include "tarvo/puzzle/model/services/TarvoPushNotificationService.h"
#include "tarvo/puzzle/model/services/game/TarvoGameAndChallengeService.h"
#include "tarvo/puzzle/model/services/rateapplication/TarvoApplicationRater.h"
#include "tarvo/puzzle/model/services/social/FacebookService.h"
#include "tarvo/puzzle/signals/AcceptSocialPuzzleSignal.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"
#include "tarvo/puzzle/signals/ContinueSocialPuzzleSignal.h"
#include "tarvo/puzzle/signals/DeletePuzzleSignal.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/signals/PuzzleDeletedSignal.h"
#include "tarvo/puzzle/signals/PuzzleFinishedSignal.h"
#include "tarvo/puzzle/signals/SavePuzzleSignal.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/signals/SettingsWriteSignal.h"
#include "tarvo/puzzle/view/home/HomeMediator.h"
#include "tarvo/puzzle/view/home/MenuMediator.h"
#include "tarvo/puzzle/view/home/MultiplayerFacebookWidgetMediator.h"
#include "tarvo/puzzle/view/navigation/NavigationMediator.h"
#include "tarvo/puzzle/view/navigation/NavigationView.h"
#include "tarvo/puzzle/view/puzzle/feedback/PuzzleFeedbackMediator.h"
#include "tarvo/puzzle/view/puzzle/PuzzleMediator.h"
#include "tarvo/puzzle/view/settings/SettingsMediator.h"
#include "tarvo/puzzle/view/singleplayer/CategoryMediator.h"
#include "tarvo/puzzle/view/social/SocialChallengeMediator.h"
#include "tarvo/puzzle/view/social/SocialCurrentChallengesMediator.h"

namespace tarvo::puzzle {

using platform::display::DisplayObject;
using platform::display::Event;

// Maps nothing yet: it keeps the services and, with autoStartup, waits for the view to reach the
// stage. With autoStartup false the caller runs startup() itself, and only when the view is on a
// stage, because the last step works on that stage.
PuzzleAppContext::PuzzleAppContext(DisplayObject* contextView, AppServices services, bool autoStartup)
    : _services(std::move(services)), _contextView(contextView) {
    // Registered in the root view's constructor, so the context starts before the root
    // view's own added-to-stage handler runs.
    if (autoStartup) {
        // The started check keeps a view that leaves the stage and comes back from mapping
        // everything a second time. The listener captures this, so its connection is kept in
        // _connections and ends with the context.
        _connections += _contextView->addEventListener(Event::ADDED_TO_STAGE, [this](Event&) {
            if (!_started) startup();
        });
    }
}

// Doesn't test the flag itself, so a direct caller has to look at started() first. The flag is set
// before the mapping, so an added-to-stage event that arrives during it can't start a second run.
void PuzzleAppContext::startup() {
    _started = true;
    mapSignals();
    mapCommands();
    mapModels();
    mapViews();
    mapServices();
    frameworkStartup();
}

// Signals shared between objects: as singletons, the sender and the listeners that ask the
// injector for a type meet on the same instance. Signals that run a command are mapped in
// mapCommands() instead.
void PuzzleAppContext::mapSignals() {
    _injector.mapSingleton<ConfigChangedSignal>();
    _injector.mapSingleton<NavigationSignal>();
    _injector.mapSingleton<PuzzleDeletedSignal>();
    _injector.mapSingleton<PuzzleFinishedSignal>();
    _injector.mapSingleton<AcceptSocialPuzzleSignal>();
    _injector.mapSingleton<ContinueSocialPuzzleSignal>();
}

// These pairings are the only place where this class maps the five signals, so a new command needs
// its signal and its command type added here.
void PuzzleAppContext::mapCommands() {
    _commandMap.mapSignal<ConfigLoadSignal, ConfigLoadCommand>();
    _commandMap.mapSignal<SettingsWriteSignal, SettingsWriteCommand>();
    _commandMap.mapSignal<SavePuzzleSignal, SavePuzzleCommand>();
    _commandMap.mapSignal<DeletePuzzleSignal, DeletePuzzleCommand>();
    _commandMap.mapSignal<SettingsUpdateSignal, SettingsUpdateCommand>();
}

// A service that the platform didn't supply stays unmapped instead of being mapped as null, so a
// class that takes one has to allow for its absence.
void PuzzleAppContext::mapModels() {
    // The platform's services first: Config's catalogue client takes them when injected.
    if (_services.alert) _injector.mapValue(_services.alert);
    if (_services.transport) _injector.mapValue(_services.transport);
    if (_services.webViews) _injector.mapValue(_services.webViews);
    if (_services.socialNetwork) _injector.mapValue(_services.socialNetwork);
    if (_services.push) _injector.mapValue(_services.push);
    if (_services.rating) _injector.mapValue(_services.rating);
    if (_services.analytics) _injector.mapValue(_services.analytics);
    // Not owned: the game that made them outlives the app.
    auto borrowed = [this]<class T>(T* service) {
        // The empty deleter lets a borrowed object go through the injector like an owned one
        // without ever being freed by it. A copy of this pointer doesn't keep the object alive, so
        // it must not be used after the owner has destroyed the object.
        if (service) _injector.mapValue(std::shared_ptr<T>(service, [](T*) {}));
    };
    borrowed(_services.application);
    borrowed(_services.mainQueue);
    borrowed(_services.scheduler);
    borrowed(_services.juggler);
    borrowed(_services.deploySettings);
    borrowed(_services.nativeStage);
    // The machine's own interfaces, unless the platform handed others (a second instance
    // of the game on one machine plays another device).
    _injector.mapValue<platform::runtime::NetworkInterfaces>(
        _services.networkInterfaces ? _services.networkInterfaces
                                    : std::make_shared<platform::runtime::SystemNetworkInterfaces>());
    // Made eagerly, before any mediator: the one Config of the run.
    auto config = std::make_shared<Config>();
    // Injected by hand because make_shared built it, not the injector. Mapping it only afterwards
    // means that whoever receives the Config gets one whose own dependencies are already filled
    // in.
    _injector.injectInto(*config);
    _injector.mapValue(config);
    _injector.mapSingleton<SettingsModel>();
    _injector.mapSingleton<PuzzleModel>();
    _injector.mapSingleton<SocialModel>();
}

// The root view's handle is made with shared_ptr's aliasing constructor and an empty owner, so its
// use count is 0. It works as a plain pointer, but a weak_ptr made from it counts as expired from
// the start and lock() returns null.
void PuzzleAppContext::mapViews() {
    // Has to come before the viewAdded() call below, which needs this pairing to make the
    // mediator.
    _mediatorMap.mapView<InitView, InitMediator>();
    // The context view is on the stage already: its mediator is made now. It gets a handle
    // that doesn't own the view, which owns this context and so the mediator.
    _mediatorMap.viewAdded(std::shared_ptr<DisplayObject>(std::shared_ptr<void>(), _contextView));
    // InitView makes the navigation view only after the homepage atlas has loaded, so these
    // pairings are in place by the time the stage hook sees it and the screens below it.
    _mediatorMap.mapView<NavigationView, NavigationMediator>();
    _mediatorMap.mapView<MenuView, MenuMediator>();
    _mediatorMap.mapView<SettingsView, SettingsMediator>();
    _mediatorMap.mapView<HomeView, HomeMediator>();
    _mediatorMap.mapView<MultiplayerFacebookWidgetView, MultiplayerFacebookWidgetMediator>();
    _mediatorMap.mapView<PuzzleFeedbackView, PuzzleFeedbackMediator>();
    _mediatorMap.mapView<PuzzleView, PuzzleMediator>();
    _mediatorMap.mapView<CategoryView, CategoryMediator>();
    _mediatorMap.mapView<SocialChallengeView, SocialChallengeMediator>();
    _mediatorMap.mapView<SocialCurrentChallengesView, SocialCurrentChallengesMediator>();
}

// Last of the mappings, so the signals, models and platform services are already there for
// anything built here.
void PuzzleAppContext::mapServices() {
    _injector.mapSingleton<SettingsService>();
    _injector.mapSingleton<SavePuzzleService>();
    _injector.mapSingleton<DeletePuzzleService>();
    _injector.mapSingleton<CrosssellService>();
    _injector.mapSingleton<TarvoGameAndChallengeService>();
    _injector.mapSingleton<FacebookService>();
    _injector.mapSingleton<TarvoPushNotificationService>();
    _injector.mapSingleton<TarvoApplicationRater>();
    // Built at once so that init() has run before another class can receive the service. The
    // finished instance is then mapped as a value, which makes it the one everybody shares.
    auto dialogService = _injector.instantiate<DialogService>();
    dialogService->init();
    _injector.mapValue(dialogService);
}

// Runs after all the mappings, so no view can come through the hooks before its mediator type is
// known. The context view must be on a stage by now.
void PuzzleAppContext::frameworkStartup() {
    // Every view that joins the stage below the context view from now on gets its mediator
    // before its own added-to-stage handling; it loses it when it leaves.
    // The hooks go with this context: the stage may outlive the root view.
    auto* stage = _contextView->stage();
    // The context view is left out because mapViews() has already handed it over, and the root
    // test leaves out objects that belong to another tree on the same stage.
    _connections += stage->setAddedToStageHook([this](DisplayObject& object) {
        if (&object != _contextView && object.root() == _contextView)
            _mediatorMap.viewAdded(object.shared_from_this());
    });
    // There is no root test here, so viewRemoved() can also be given objects that the other hook
    // never passed on.
    _connections += stage->setRemovedFromStageHook([this](DisplayObject& object) { _mediatorMap.viewRemoved(&object); });
}

}  // namespace tarvo::puzzle
