/*
 * Connects the app to the push client, if one is mapped: init() subscribes to the client's signals
 * and asks for registration, and the replies set or clear the registered flag and pass the device
 * token on. Without a client, init() does nothing and the token is empty.
 */
#include "tarvo/puzzle/model/services/TarvoPushNotificationService.h"

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/enum/AppConstants.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

void TarvoPushNotificationService::inject(platform::wiring::Injector& injector) {
    if (injector.hasMapping<platform::services::PushClient>())
        _client = injector.getInstance<platform::services::PushClient>();
}

void TarvoPushNotificationService::init() {
    // Once registered, further calls do nothing until an unregistered report clears the flag; then
    // init() can register again.
    if (_pushRegistered || !_client) return;
    // A repeated init() before registration succeeds asks again but must not connect the handlers
    // twice, or each report would be handled twice.
    if (!_listening) {
        _listening = true;
        _connections += _client->registered.add([this] {
            registeredSuccessfully.dispatch(_client->deviceToken());
            _pushRegistered = true;
            trace("TarvoPushNotificationService :: onRegistered :: registered");
        });
        _connections += _client->unregistered.add([this] {
            _pushRegistered = false;
            trace("TarvoPushNotificationService :: onUnregistered :: unregistered");
        });
        _connections += _client->notification.add([this](const std::string& data) { onNotification(data); });
        _connections += _client->error.add([](const std::string& text) {
            trace("TarvoPushNotificationService :: onError :: " + text);
        });
    }
    // Comes after the handlers are connected, so a reply raised within this call reaches them.
    _client->registerForPush(AppConstants::GCM_SENDER_ID);
}

std::string TarvoPushNotificationService::getDeviceToken() const {
    return _client ? _client->deviceToken() : std::string();
}

void TarvoPushNotificationService::onNotification(const std::string& data) {
    // Read, and nothing more: a notification changes nothing in the app.
    if (!platform::runtime::Json::parse(data))
        trace("TarvoPushNotificationService :: onNotification :: the notification's data is not JSON");
}

}  // namespace tarvo::puzzle
