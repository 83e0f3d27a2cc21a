/*
 * Prepares the rating client each time init() runs and forwards its outcomes to analytics. Texts
 * and settings are sent again on each call, while two flags keep the signal handlers and the
 * launch report to one time per object. inject() has to come first, since init() stops at its
 * support check without a client.
 */
#include "tarvo/puzzle/model/services/rateapplication/TarvoApplicationRater.h"

#include <stdexcept>

#include "tarvo/puzzle/analytics/GoogleAnalyticsService.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

void TarvoApplicationRater::inject(platform::wiring::Injector& injector) {
    if (injector.hasMapping<platform::services::RatingClient>())
        _client = injector.getInstance<platform::services::RatingClient>();
}

void TarvoApplicationRater::init(const Config& config) {
    try {
        // Thrown into the catch below, so a missing client ends like a failing step: one trace
        // line and nothing set up.
        if (!_client || !_client->isSupported()) throw std::runtime_error("the rating prompt is not supported here");
        trace("TarvoApplicationRater :: init :: supported, version " + _client->version() + ", " + _client->state());
        setMessages(config);
        _client->setAutoPrompt(true);
        _client->setLaunchesUntilPrompt(LAUNCHES_UNTIL_PROMPT);
        // Later calls must not add the handlers again, or a third visit would track each choice
        // three times.
        if (!_listening) {
            _listening = true;
            const auto track = [](const char* action) {
                // The handler keeps only the pointer, which stays valid after init() because the
                // actions are string literals.
                return [action] { GoogleAnalyticsService::TrackEvent("RatingDialog", action); };
            };
            _connections += _client->shown.add(track("dialog displayed"));
            _connections += _client->cancelled.add(track("cancelled"));
            _connections += _client->rate.add(track("selected rate"));
            _connections += _client->later.add(track("selected later"));
            _connections += _client->decline.add(track("selected decline"));
        }
        _client->setStoreId("Android", DeploySettings::current().applicationId);
        _client->setStoreId("iOS", AppConstants::APPSTORE_ID);
        _client->setDebugMode(false);
        // Once per start of the app: a return to home is no launch.
        if (!_launchReported) {
            // Set before the call, so a report that throws is not repeated on the next visit. The
            // report comes last, when the client already has its texts, launch count and store
            // ids.
            _launchReported = true;
            _client->applicationLaunched();
        }
    } catch (const std::exception& e) {
        trace(std::string("ERROR::") + e.what());
    }
}

void TarvoApplicationRater::setMessages(const Config& config) {
    // Lets the texts be set again, for instance after a language change, even when no client was
    // injected.
    if (!_client) return;
    _client->setMessages(config.getTextById(TextIDConstants::RATE_DIALOG_TITLE),
                         config.getTextById(TextIDConstants::RATE_DIALOG_MESSAGE),
                         config.getTextById(TextIDConstants::RATE_DIALOG_LABEL_RATE),
                         config.getTextById(TextIDConstants::RATE_DIALOG_LABEL_DECLINE),
                         config.getTextById(TextIDConstants::RATE_DIALOG_LABEL_LATER));
}

}  // namespace tarvo::puzzle
