/*
 * A request passes through two states. send() puts it in _pending; respond() takes it out, notes
 * its id in _posted and posts a closure that runs the callback on a queue drain. cancel() works in
 * both states, since the closure runs the callback only if it can still erase the id from _posted.
 */
#include "platform/runtime/FakeHttpTransport.h"

#include <algorithm>
#include <stdexcept>

namespace platform::runtime {

FakeHttpTransport::FakeHttpTransport(MainQueue& queue) : _queue(queue) {}

HttpTransport::RequestId FakeHttpTransport::send(const HttpRequest& request, Callback callback) {
    const RequestId id = _nextId++;
    _pending.push_back({id, request, std::move(callback)});
    // Runs after the request is in _pending, so the hook can already answer it through
    // respondToUrl().
    if (onSend) onSend(request);
    return id;
}

void FakeHttpTransport::cancel(RequestId id) {
    _posted->erase(id);
    std::erase_if(_pending, [id](const Pending& p) { return p.id == id; });
}

std::vector<std::pair<HttpTransport::RequestId, HttpRequest>> FakeHttpTransport::pending() const {
    std::vector<std::pair<RequestId, HttpRequest>> out;
    out.reserve(_pending.size());
    for (const auto& p : _pending) out.emplace_back(p.id, p.request);
    return out;
}

void FakeHttpTransport::respond(RequestId id, HttpResponse response) {
    const auto it = std::find_if(_pending.begin(), _pending.end(), [id](const Pending& p) { return p.id == id; });
    if (it == _pending.end()) return;
    // Moved out first, since the erase destroys the entry and invalidates the iterator.
    Callback callback = std::move(it->callback);
    _pending.erase(it);
    _posted->insert(id);
    // Shares the set instead of capturing this, so the closure stays valid if the transport is
    // destroyed before the drain.
    _queue.post([posted = _posted, id, callback = std::move(callback), response = std::move(response)] {
        if (posted->erase(id) == 0) return;
        if (callback) callback(response);
    });
}

void FakeHttpTransport::respondToUrl(const std::string& url, HttpResponse response) {
    const auto it = std::find_if(_pending.begin(), _pending.end(), [&url](const Pending& p) { return p.request.url == url; });
    if (it == _pending.end()) throw std::logic_error("no pending request for " + url);
    respond(it->id, std::move(response));
}

}  // namespace platform::runtime
