#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"

namespace platform::runtime {

// HTTP on libcurl's multi interface, without threads: pump() moves every transfer on
// and posts the finished ones' callbacks to the main queue. Certificates are always
// checked; redirects between http and https addresses are followed.
class CurlHttpTransport : public HttpTransport {
public:
    explicit CurlHttpTransport(MainQueue& queue);
    ~CurlHttpTransport() override;  // abandons every transfer; no callback runs after it
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    RequestId send(const HttpRequest& request, Callback callback) override;
    void cancel(RequestId id) override;

    // The frame loop calls this once a frame; it never blocks.
    void pump();

private:
    struct Transfer;

    void deliver(RequestId id, Callback callback, HttpResponse response);
    void finish(void* easy, int code);

    MainQueue& _queue;
    void* _multi;
    RequestId _nextId = 1;
    std::unordered_map<RequestId, std::unique_ptr<Transfer>> _transfers;  // in flight
    // Ids whose callback is still due, in flight or posted: cancel() takes an id out, so
    // a completion already posted finds it gone. Shared with the posted work, which may
    // run after this transport is gone.
    std::shared_ptr<std::unordered_set<RequestId>> _due = std::make_shared<std::unordered_set<RequestId>>();
};

}  // namespace platform::runtime
