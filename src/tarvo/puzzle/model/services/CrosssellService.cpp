/*
 * Builds the cross-sell server's addresses and fetches its banner content, one request at a time.
 * A load cancels the request in flight, raises a generation number and sends; the reply handler
 * keeps the number it was sent with, so only the newest reply gets through to onReply. There a
 * transport error, a status outside 200 to 299 or a body that is not a JSON object ends in a trace
 * line, and a good reply goes out through signalComplete.
 */
#include "tarvo/puzzle/model/services/CrosssellService.h"

#include <utility>

#include "platform/runtime/WebAddress.h"
#include "tarvo/puzzle/enum/LocalesConstants.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/utils/DeviceUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::HttpRequest;
using platform::runtime::HttpResponse;
using platform::runtime::HttpTransport;
using platform::runtime::Json;

namespace {
// The server's base address without a closing slash: the paths below start with one.
std::string server() {
    // Every closing slash goes, so a base that ends in "//" still joins "/json/..." with exactly
    // one.
    std::string base = DeploySettings::current().crossSellServer;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// The match is exact, so a code with a region added, such as "de-AT", falls back to EN.
std::string language(const std::string& locale) {
    for (const char* code : {LocalesConstants::NL, LocalesConstants::EN, LocalesConstants::DE, LocalesConstants::FR})
        if (locale == code) return locale;
    return LocalesConstants::EN;
}
}  // namespace

CrosssellService::CrosssellService(std::shared_ptr<HttpTransport> transport) : _transport(std::move(transport)) {}

CrosssellService::~CrosssellService() {
    if (_inFlight && _transport) _transport->cancel(*_inFlight);
}

void CrosssellService::inject(platform::wiring::Injector& injector) {
    if (injector.hasMapping<HttpTransport>()) _transport = injector.getInstance<HttpTransport>();
}

std::string CrosssellService::query(const std::string& locale) {
    using platform::runtime::percentEncode;
    return "?code=" + percentEncode("pelmor") + "&platform=" + percentEncode(DeviceUtil::isAndroid() ? "android" : "ios") +
           "&device_type=" + percentEncode("tablet") + "&language=" + percentEncode(language(locale));
}

std::string CrosssellService::bannersUrl(const std::string& locale) {
    return server() + "/json/api/1/app" + query(locale);
}

std::string CrosssellService::moreAppsUrl(const std::string& locale) {
    return server() + "/linked_apps/" + query(locale);
}

void CrosssellService::loadAndParse(const std::string& /*noInternetText*/, const std::string& locale) {
    _locale = locale;
    // The reply to an older request would be in the language asked for before.
    if (_inFlight && _transport) _transport->cancel(*_inFlight);
    _inFlight.reset();
    if (!_transport) {
        trace("CrosssellService :: loadAndParse :: no HTTP transport, no cross-sell content");
        return;
    }
    HttpRequest request;
    request.url = bannersUrl(locale);
    // Raised before send, so a reply that comes inside that call already meets the new number.
    const auto generation = ++_generation;
    const auto id = _transport->send(request, _lifetime.guard([this, generation](const HttpResponse& response) {
        // A transport that answers a cancelled request still finds it outdated.
        if (generation != _generation) return;
        // Cleared before onReply, because a listener may start a new load there and its id must
        // not be wiped afterwards.
        _inFlight.reset();
        onReply(response);
    }));
    // If the reply came inside send and a listener loaded again, _inFlight already holds the newer
    // id and must keep it.
    if (generation == _generation) _inFlight = id;
}

void CrosssellService::onReply(const HttpResponse& response) {
    std::string failure;
    if (response.outcome != HttpResponse::Outcome::Completed) failure = response.error;
    else if (response.status < 200 || response.status > 299) failure = "HTTP status " + std::to_string(response.status);
    std::optional<Json::Value> reply;
    if (failure.empty()) {
        reply = Json::parse(response.body);
        if (!reply || !reply->is_object()) failure = "the reply is not a JSON object";
    }
    if (!failure.empty()) {
        trace("CrosssellService :: the cross-sell content did not load: " + failure);
        return;
    }
    // Listeners get a reference to a local value, so one that needs the object later has to copy
    // it.
    signalComplete.dispatch(*reply);
}

}  // namespace tarvo::puzzle
