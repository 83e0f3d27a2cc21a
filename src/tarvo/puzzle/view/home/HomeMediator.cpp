#include "tarvo/puzzle/view/home/HomeMediator.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/runtime/UrlOpener.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"
#include "tarvo/puzzle/utils/Trace.h"
#include "tarvo/puzzle/view/home/BrandSite.h"
#include "tarvo/puzzle/view/home/MenuView.h"

namespace tarvo::puzzle {

using platform::display::Event;

void HomeMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _configLoadSignal = injector.getInstance<ConfigLoadSignal>();
    _configChangedSignal = injector.getInstance<ConfigChangedSignal>();
}

void HomeMediator::onRegister() {
    _configLoadConnection = _configLoadSignal->add([this](const std::string& stage) { onConfigLoad(stage); });
    connections += _configLoadConnection;
    // The first call runs the load chain; a later one answers before it returns.
    _config->init();
}

void HomeMediator::onConfigLoad(const std::string& stage) {
    if (stage != ConfigLoadSignal::CONFIG_LOAD_COMPLETE) return;
    // A catalogue reloaded later completes the chain again: home builds only once.
    _configLoadConnection.disconnect();
    trace("HomeMediator.onConfigLoaded()");

    // The social sign-in starts here, before the view knows whether a user is signed in.
    connections += view->addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
    connections += _configChangedSignal->add([this] { refreshTexts(); });
    // The rating prompt counts this launch here.
    refreshTexts();
    // The social login's failures are listened to here.
    view->init();
    // The cross-sell banners are asked for here, and the carrousel's taps listened to.
}

void HomeMediator::refreshTexts() {
    view->btnTextPuzzleClub = _config->getTextById(TextIDConstants::HOME_BTN_CLUES);
    view->pcTitleText = _config->getTextById(TextIDConstants::HOME_PC_TITLE_TEXT);
    view->locale = _config->locale();
    view->updateText();
}

void HomeMediator::onTriggered(Event& event) {
    auto* button = dynamic_cast<platform::display::DisplayObject*>(event.target());
    if (!button) return;
    const std::string& name = button->name();
    if (name == HomeView::EMAIL) {
        const std::string address = BrandSite::newsletterPage(_config->locale());
        platform::runtime::UrlOpener::open(address);
        GoogleAnalyticsService::TrackEvent("Home", "Newsletter", address);
    } else if (name == MenuView::BACK) {
        view->closeSettingsView();
        view->rebuildCarroussel();
        // The banners are asked for again here, in the current language.
    } else if (name == MenuView::START || name == MenuView::SETTINGS || name == MenuView::WEBSITE ||
               name.starts_with("carroussel_")) {
        // The menu and the carrousel act on their own buttons.
    } else {
        trace("HomeMediator :: onTriggered :: no action for \"" + name + "\"");
    }
}

}  // namespace tarvo::puzzle
