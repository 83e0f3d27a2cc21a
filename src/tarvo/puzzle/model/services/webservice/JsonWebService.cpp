#include "tarvo/puzzle/model/services/webservice/JsonWebService.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "tarvo/puzzle/model/services/webservice/TarvoWebserviceHelper.h"
#include "tarvo/puzzle/utils/DeviceUtil.h"

namespace tarvo::puzzle {

using platform::runtime::HttpRequest;
using platform::runtime::HttpResponse;

namespace {
// Only the call path and the outcome: never a token, an envelope or a reply body.
void trace(const std::string& url, std::string_view outcome) {
    std::clog << "[JsonWebService] :: " << JsonWebService::callPath(url) << " :: " << outcome << '\n';
}
}  // namespace

JsonWebService::JsonWebService(std::shared_ptr<platform::runtime::HttpTransport> transport,
                               platform::runtime::MainQueue* queue)
    : _transport(std::move(transport)), _queue(queue) {}

JsonWebService::~JsonWebService() {
    for (auto& loader : _loaders) loader->close();
}

std::string JsonWebService::callPath(const std::string& url) {
    const std::string base = TarvoWebserviceHelper::urlFor("");
    if (url.starts_with(base)) return url.substr(base.size());
    // Another server: the address without its scheme and host.
    const auto scheme = url.find("://");
    const auto path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? std::string() : url.substr(path + 1);
}

std::shared_ptr<JsonWebserviceURLLoader> JsonWebService::sendPostReqeust(const std::string& url,
                                                                          const std::string& json) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = json;
    request.headers.emplace_back("Content-Type", "application/json");
    // Android's HTTP client sets the length itself.
    if (!DeviceUtil::isAndroid()) request.headers.emplace_back("Content-Length", std::to_string(json.size()));

    auto loader = std::make_shared<JsonWebserviceURLLoader>(std::move(request));
    _loaders.push_back(loader);
    if (!_transport) {
        trace(url, "cannot start: no HTTP transport");
        failLater(loader);
        return loader;
    }
    std::weak_ptr<JsonWebserviceURLLoader> weakLoader = loader;
    try {
        loader->load(*_transport, _lifetime.guard([this, weakLoader](const HttpResponse& response) {
            if (auto l = weakLoader.lock()) answer(l, response);
        }));
    } catch (const std::exception&) {
        trace(url, "cannot start");
        failLater(loader);
        return loader;
    }
    trace(url, "sent");
    return loader;
}

void JsonWebService::failLater(const std::shared_ptr<JsonWebserviceURLLoader>& loader) {
    HttpResponse failure;
    failure.outcome = HttpResponse::Outcome::NetworkError;
    failure.error = "the request could not start";
    if (!_queue) {
        // Nowhere to wait for the next turn: the owner is told nothing, so say so.
        trace(loader->currentURLRequest.url, "cannot report the failure: no main queue");
        return;
    }
    _queue->post(_lifetime.guard([this, loader, failure] { answer(loader, failure); }));
}

void JsonWebService::answer(const std::shared_ptr<JsonWebserviceURLLoader>& loader, const HttpResponse& response) {
    // Kept alive by `loader` while the signals run; no longer out once they have.
    std::erase(_loaders, loader);
    const std::string url = loader->currentURLRequest.url;
    switch (response.outcome) {
    case HttpResponse::Outcome::Completed:
        loader->status = response.status;
        loader->data = response.body;
        trace(url, "HTTP status " + std::to_string(response.status));
        {
            // A listener of the status may end the owner, and this service with it.
            const platform::wiring::LifeToken alive = _lifetime.token();
            jsonWebServiceHttpStatus.dispatch(loader);
            if (!alive) return;
        }
        trace(url, "completed");
        jsonWebServiceCompleteSignal.dispatch(loader);
        break;
    case HttpResponse::Outcome::NetworkError:
        trace(url, "network error");
        jsonWebServiceIOErrorSignal.dispatch(loader);
        break;
    case HttpResponse::Outcome::SecurityError:
        trace(url, "security error");
        jsonWebServiceSecurityErrorSignal.dispatch(loader);
        break;
    }
}

}  // namespace tarvo::puzzle
