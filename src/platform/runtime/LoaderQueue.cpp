/*
 * Loads items strictly one at a time: loadNext() takes the item at _next, finishItem() reports it
 * and posts the next turn, until the index passes the end and onComplete runs. Files are read and
 * decoded within the turn, while a web picture leaves the chain waiting until its response comes
 * in. The posted turns and the response handler are wrapped by _lifetime, since the queue may be
 * destroyed before they run.
 */
#include "platform/runtime/LoaderQueue.h"

#include <utility>

#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/WebAddress.h"

namespace platform::runtime {

LoaderQueue::LoaderQueue(std::string name, MainQueue& queue, std::shared_ptr<HttpTransport> transport)
    : _name(std::move(name)), _queue(queue), _transport(std::move(transport)) {}

LoaderQueue::~LoaderQueue() {
    if (_inFlight && _transport) _transport->cancel(*_inFlight);
    dispose();
}

void LoaderQueue::appendText(const std::filesystem::path& path) {
    _items.push_back({Item::Kind::Text, path, {}, {}, {}, path.string()});
}

void LoaderQueue::appendImage(const std::filesystem::path& path) {
    _items.push_back({Item::Kind::Image, path, {}, {}, {}, path.string()});
}

void LoaderQueue::appendWebImage(const std::string& url, std::string name) {
    _items.push_back({Item::Kind::WebImage, {}, {}, {}, url, name.empty() ? url : std::move(name)});
}

void LoaderQueue::start() {
    // _started is not reset, so a queue runs once: items appended after onComplete are not loaded.
    if (_started) return;
    _started = true;
    postNext();
}

void LoaderQueue::postNext() {
    _queue.post(_lifetime.guard([this] { loadNext(); }));
}

void LoaderQueue::loadNext() {
    // An empty queue also gets here, so onComplete still runs, one turn after start().
    if (_next >= _items.size()) {
        if (onComplete) onComplete();
        return;
    }
    Item& item = _items[_next++];
    if (item.kind == Item::Kind::Text) {
        item.text = Files::readText(item.path);
        return finishItem(item, item.text.has_value());
    }
    if (item.kind == Item::Kind::Image) {
        if (auto bytes = Files::readBytes(item.path)) item.image = bitmap::PictureCodec::decode(*bytes);
        return finishItem(item, item.image.has_value());
    }
    if (!_transport || !isWebAddress(item.url)) return finishItem(item, false);
    HttpRequest request;
    request.url = item.url;
    // The handler keeps an index, not a reference: an append during the request may move the items
    // to new storage.
    const std::size_t index = _next - 1;
    _inFlight = _transport->send(request, _lifetime.guard([this, index](const HttpResponse& response) {
        // Cleared before any callback, so that a destructor run from one does not cancel a
        // finished request.
        _inFlight.reset();
        Item& done = _items[index];
        if (response.outcome == HttpResponse::Outcome::Completed && response.status >= 200 && response.status <= 299)
            done.image = bitmap::PictureCodec::decode(response.body);
        finishItem(done, done.image.has_value());
    }));
}

void LoaderQueue::finishItem(Item& item, bool ok) {
    // The owner may drop the queue from either callback.
    const wiring::LifeToken alive = _lifetime.token();
    if (!ok && onError) onError(item);
    if (!alive) return;
    // _next is already past this item, so the second of four reports 2/4 = 0.5, whether it loaded
    // or failed.
    if (onProgress) onProgress(static_cast<double>(_next) / static_cast<double>(_items.size()));
    if (!alive) return;
    postNext();
}

const bitmap::Picture* LoaderQueue::image(const std::string& name) const {
    for (const auto& item : _items)
        if (item.name == name) return item.image ? &*item.image : nullptr;
    return nullptr;
}

std::optional<bitmap::Picture> LoaderQueue::takeImage(std::size_t index) {
    if (index >= _items.size()) return std::nullopt;
    // The exchange empties the optional; a plain move would leave it engaged, and image() would
    // still return the moved-from picture.
    return std::exchange(_items[index].image, std::nullopt);
}

void LoaderQueue::dispose() {
    for (auto& item : _items) {
        item.image.reset();
        item.text.reset();
    }
}

}  // namespace platform::runtime
