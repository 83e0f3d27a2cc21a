/*
 * Links the home menu to the app: it copies texts and locale from Config into the view, once at
 * registration and again on each config change, and turns button events into navigation, a view
 * signal or a web page. The injected members are used without checks, so inject() has to run
 * before onRegister().
 */
#include "tarvo/puzzle/view/home/MenuMediator.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Event.h"
#include "platform/runtime/UrlOpener.h"
#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/NavigationConstants.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/NavigationSignal.h"
#include "tarvo/puzzle/view/home/BrandSite.h"

namespace tarvo::puzzle {

using platform::display::Event;

void MenuMediator::inject(platform::wiring::Injector& injector) {
    _config = injector.getInstance<Config>();
    _navigationSignal = injector.getInstance<NavigationSignal>();
    _configChangedSignal = injector.getInstance<ConfigChangedSignal>();
}

void MenuMediator::onRegister() {
    connections += view->addEventListener(Event::TRIGGERED, [this](Event& e) { onTriggered(e); });
    connections += _configChangedSignal->add([this] { refreshTexts(); });
    // The first fill is made by hand, as the signal reports only later changes.
    refreshTexts();
}

void MenuMediator::refreshTexts() {
    view->locale = _config->locale();
    view->btnTextStart = _config->getTextById(TextIDConstants::HOME_BTN_START);
    view->btnTextSettings = _config->getTextById(TextIDConstants::HOME_BTN_SETTINGS);
    view->btnTextTarvo = _config->getTextById(TextIDConstants::HOME_BTN_TARVO);
    view->btnTextBack = _config->getTextById(TextIDConstants::GEN_BACK);
    // Comes after the assignments because the fields are plain data; this call makes the view take
    // them over.
    view->updateLocalisation();
}

void MenuMediator::onTriggered(Event& event) {
    // The listener sits on the view but hears its descendants' bubbling events, so the target, not
    // the view, tells which button was pressed. Names that match no branch are ignored here.
    auto* button = dynamic_cast<platform::display::DisplayObject*>(event.target());
    if (!button) return;
    const std::string& name = button->name();
    constexpr const char* category = "Home/Button pressed";
    if (name == MenuView::START) {
        GoogleAnalyticsService::TrackEvent(category, "Start");
        _navigationSignal->dispatch(NavigationConstants::CATEGORIE);
    } else if (name == MenuView::SETTINGS) {
        GoogleAnalyticsService::TrackEvent(category, "Settings");
        // The home screen subscribed to this signal when it built the menu, and opens the settings
        // panel in response.
        view->showSettingsSignal.dispatch();
    } else if (name == MenuView::WEBSITE) {
        GoogleAnalyticsService::TrackEvent(category, "Tarvo website");
        // The locale is read at the press, so the site follows the language in use at that moment.
        platform::runtime::UrlOpener::open(BrandSite::websiteRoot(_config->locale()));
    }
    // "close_settings" bubbles on to the home screen, which closes the panel.
}

}  // namespace tarvo::puzzle
