#pragma once

#include <string>

#include "platform/runtime/HttpTransport.h"
#include "platform/services/AnalyticsClient.h"

namespace platform::services {

// Posts each hit on its own, as a JSON object, to a collection address:
//   {"property": ..., "client": ..., "type": "screen", "screen": name}
//   {"property": ..., "client": ..., "type": "event", "category": ..., "action": ..., "label": ...}
// "client" is left out when no client id is given, "label" when the event has none.
// Fire and forget: a failed post is traced (never with its body) and not retried.
// The transport must outlive the client.
class HttpAnalyticsClient : public AnalyticsClient {
public:
    HttpAnalyticsClient(runtime::HttpTransport& transport, std::string collectUrl, std::string propertyId,
                        std::string clientId = "");

    void trackScreen(const std::string& name) override;
    void trackEvent(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label) override;

private:
    void post(std::string body);

    runtime::HttpTransport& _transport;
    std::string _collectUrl, _propertyId, _clientId;
};

}  // namespace platform::services
