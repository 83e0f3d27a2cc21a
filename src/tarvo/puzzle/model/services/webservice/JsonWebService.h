#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/services/webservice/JsonWebserviceURLLoader.h"

namespace tarvo::puzzle {

// Posts envelope texts to the backend and hands every answer back with the loader that
// carries its request. Each owner has its own instance and so hears only its own
// requests. Any number of requests may be out at once; replies come in any order.
class JsonWebService {
public:
    // Without a transport every request fails as a network error on the next turn of
    // `queue`. Neither is owned beyond this instance's life; `queue` must outlive it.
    JsonWebService(std::shared_ptr<platform::runtime::HttpTransport> transport, platform::runtime::MainQueue* queue);
    // Abandons every request still out: no signal follows.
    ~JsonWebService();
    JsonWebService(const JsonWebService&) = delete;
    JsonWebService& operator=(const JsonWebService&) = delete;

    // POSTs `json` with "Content-Type" "application/json" and, except on Android, its
    // "Content-Length" in bytes. Answers through the signals; a request that cannot
    // start is reported as a network error on the next turn, never inside this call.
    std::shared_ptr<JsonWebserviceURLLoader> sendPostReqeust(const std::string& url, const std::string& json);

    // A reply came (loader->data, loader->status), whatever its HTTP status.
    platform::wiring::Signal<std::shared_ptr<JsonWebserviceURLLoader>> jsonWebServiceCompleteSignal;
    platform::wiring::Signal<std::shared_ptr<JsonWebserviceURLLoader>> jsonWebServiceIOErrorSignal;
    platform::wiring::Signal<std::shared_ptr<JsonWebserviceURLLoader>> jsonWebServiceSecurityErrorSignal;
    // Sent just before the completion, with loader->status set.
    platform::wiring::Signal<std::shared_ptr<JsonWebserviceURLLoader>> jsonWebServiceHttpStatus;

    // The part of a backend address after the base address, for trace lines.
    static std::string callPath(const std::string& url);

private:
    void answer(const std::shared_ptr<JsonWebserviceURLLoader>& loader, const platform::runtime::HttpResponse& response);
    void failLater(const std::shared_ptr<JsonWebserviceURLLoader>& loader);

    std::shared_ptr<platform::runtime::HttpTransport> _transport;
    platform::runtime::MainQueue* _queue;
    // Requests out, kept until their answer has been handed on.
    std::vector<std::shared_ptr<JsonWebserviceURLLoader>> _loaders;
    // Answers posted to the queue after this service is gone are dropped.
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
