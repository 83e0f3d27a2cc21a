#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"

namespace platform::runtime {

// For tests: records every request and answers only when told, on the next drain of
// the queue. Requests are kept as sent, whatever their URL.
class FakeHttpTransport : public HttpTransport {
public:
    explicit FakeHttpTransport(MainQueue& queue);

    RequestId send(const HttpRequest& request, Callback callback) override;
    void cancel(RequestId id) override;

    // Sent, neither answered nor cancelled, oldest first.
    std::vector<std::pair<RequestId, HttpRequest>> pending() const;
    // Unknown, answered or cancelled ids are ignored, so a test may answer a cancelled request.
    void respond(RequestId id, HttpResponse response);
    // Answers the oldest pending request of that URL; throws std::logic_error when there is
    // none, since that is a fault of the test.
    void respondToUrl(const std::string& url, HttpResponse response);

    // Runs inside send(), after the request was recorded.
    std::function<void(const HttpRequest&)> onSend;

private:
    struct Pending {
        RequestId id;
        HttpRequest request;
        Callback callback;
    };

    MainQueue& _queue;
    RequestId _nextId = 1;
    std::vector<Pending> _pending;
    // Answered ids whose callback has not run yet; cancel() takes them out.
    std::shared_ptr<std::unordered_set<RequestId>> _posted = std::make_shared<std::unordered_set<RequestId>>();
};

}  // namespace platform::runtime
