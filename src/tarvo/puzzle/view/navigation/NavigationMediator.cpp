/*
 * Passes each navigation id to the view and, when the app is activated, looks for a newer
 * catalogue. The answer to the version check either ends the round at once or puts up the loading
 * overlay and rebuilds the puzzle settings until the load reports completion.
 */
#include "tarvo/puzzle/view/navigation/NavigationMediator.h"

#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

void NavigationMediator::inject(platform::wiring::Injector& injector) {
    navigationSignal = injector.getInstance<NavigationSignal>();
    config = injector.getInstance<Config>();
    configLoadSignal = injector.getInstance<ConfigLoadSignal>();
    // Optional: without a mapped application there are no activation checks.
    if (injector.hasMapping<platform::runtime::Application>())
        application = injector.getInstance<platform::runtime::Application>();
}

void NavigationMediator::onRegister() {
    connections += navigationSignal->add([this](const std::string& id) { view->updateScreen(id); });
    if (application) connections += application->activated.add([this] { onActivated(); });
}

void NavigationMediator::onRemove() { _configLoadListener.disconnect(); }

void NavigationMediator::onActivated() {
    // A second activation before the version answer would add a second listener, and one answer
    // would then be handled twice.
    if (_checkingForNewData) return;
    _checkingForNewData = true;
    connections += config->versionCheckedSignal.addOnce([this](bool newer) { onVersionChecked(newer); });
    config->checkIfNewVersionAvailable();
}

void NavigationMediator::onVersionChecked(bool newer) {
    // Shares the closing step of a real load.
    if (!newer) return onConfigLoad(ConfigLoadSignal::CONFIG_LOAD_COMPLETE);
    view->textUpdatingPuzzles = config->getTextById(TextIDConstants::UPDATING_PUZZLES);
    view->showLoadingOverlay();
    // Kept apart from connections so each finished load can drop it; onRemove() therefore has to
    // drop it too.
    _configLoadListener = configLoadSignal->add([this](const std::string& stage) { onConfigLoad(stage); });
    config->buildPuzzleSettings();
}

void NavigationMediator::onConfigLoad(const std::string& stage) {
    _checkingForNewData = false;
    if (stage != ConfigLoadSignal::CONFIG_LOAD_COMPLETE) return;
    trace("NavigationMediator :: onConfigLoad :: the catalogue check is done");
    _configLoadListener.disconnect();
    view->hideLoadingOverlay();
}

}  // namespace tarvo::puzzle
