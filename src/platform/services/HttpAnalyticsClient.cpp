/*
 * Turns screen views and events into JSON bodies and posts them one at a time through the
 * transport. Both track methods start from hit(), add their own fields and hand the text to
 * post(). The result reaches only a callback that writes failures to stderr, so callers learn
 * nothing of it.
 */
#include "platform/services/HttpAnalyticsClient.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace platform::services {

namespace {

// The ordered JSON type keeps fields in insertion order, so the shared ones come first in the
// body.
nlohmann::ordered_json hit(const std::string& property, const std::string& client, const char* type) {
    nlohmann::ordered_json body;
    body["property"] = property;
    if (!client.empty()) body["client"] = client;
    body["type"] = type;
    return body;
}

}  // namespace

HttpAnalyticsClient::HttpAnalyticsClient(runtime::HttpTransport& transport, std::string collectUrl,
                                         std::string propertyId, std::string clientId)
    : _transport(transport),
      _collectUrl(std::move(collectUrl)),
      _propertyId(std::move(propertyId)),
      _clientId(std::move(clientId)) {}

void HttpAnalyticsClient::trackScreen(const std::string& name) {
    auto body = hit(_propertyId, _clientId, "screen");
    body["screen"] = name;
    post(body.dump());
}

void HttpAnalyticsClient::trackEvent(const std::string& category, const std::string& action,
                                     const std::optional<std::string>& label) {
    auto body = hit(_propertyId, _clientId, "event");
    body["category"] = category;
    body["action"] = action;
    // An empty label is still sent, as "label": "".
    if (label) body["label"] = *label;
    post(body.dump());
}

void HttpAnalyticsClient::post(std::string body) {
    runtime::HttpRequest request;
    request.method = "POST";
    request.url = _collectUrl;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = std::move(body);
    request.timeoutSeconds = 10;
    // Captures no `this`: the answer may come after the client is gone.
    _transport.send(request, [](const runtime::HttpResponse& response) {
        using Outcome = runtime::HttpResponse::Outcome;
        // A 204 passes silently; a 302 or 500 counts as refused, and without a completed answer
        // the transport's error text is printed.
        if (response.outcome == Outcome::Completed && response.status >= 200 && response.status < 300) return;
        if (response.outcome == Outcome::Completed)
            std::fprintf(stderr, "[services] analytics hit refused: HTTP %d\n", response.status);
        else
            std::fprintf(stderr, "[services] analytics hit not sent: %s\n", response.error.c_str());
    });
}

}  // namespace platform::services
