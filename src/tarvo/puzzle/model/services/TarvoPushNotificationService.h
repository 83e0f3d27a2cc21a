#pragma once

#include <memory>
#include <string>

#include "platform/services/PushClient.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// Registers the device with the platform's push client, so the backend can send it
// challenge notifications, and hands out the device token. A registration, once done,
// holds until the client reports an unregistration. No trace line carries the token.
class TarvoPushNotificationService {
public:
    TarvoPushNotificationService() = default;
    TarvoPushNotificationService(const TarvoPushNotificationService&) = delete;
    TarvoPushNotificationService& operator=(const TarvoPushNotificationService&) = delete;

    // The PushClient when one is mapped; without one nothing ever registers.
    void inject(platform::wiring::Injector& injector);

    // Asks the client to register with the sender id, unless registered already.
    void init();
    bool pushRegistered() const { return _pushRegistered; }
    std::string getDeviceToken() const;

    // The device token, after each successful registration; pushRegistered turns true
    // only after this dispatch.
    platform::wiring::Signal<const std::string&> registeredSuccessfully;

private:
    void onNotification(const std::string& data);

    std::shared_ptr<platform::services::PushClient> _client;
    bool _pushRegistered = false;
    bool _listening = false;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
