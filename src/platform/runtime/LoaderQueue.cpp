#include "platform/runtime/LoaderQueue.h"

#include <utility>

#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Files.h"

namespace platform::runtime {

LoaderQueue::LoaderQueue(std::string name, MainQueue& queue) : _name(std::move(name)), _queue(queue) {}

LoaderQueue::~LoaderQueue() {
    *_alive = false;
    dispose();
}

void LoaderQueue::appendText(const std::filesystem::path& path) { _items.push_back({Item::Kind::Text, path, {}, {}}); }

void LoaderQueue::appendImage(const std::filesystem::path& path) { _items.push_back({Item::Kind::Image, path, {}, {}}); }

void LoaderQueue::start() {
    if (_started) return;
    _started = true;
    std::weak_ptr<bool> alive = _alive;
    _queue.post([this, alive] {
        if (auto a = alive.lock(); a && *a) loadNext();
    });
}

void LoaderQueue::loadNext() {
    if (_next < _items.size()) {
        Item& item = _items[_next++];
        bool ok = false;
        if (item.kind == Item::Kind::Text) {
            item.text = Files::readText(item.path);
            ok = item.text.has_value();
        } else {
            if (auto bytes = Files::readBytes(item.path)) item.image = bitmap::PictureCodec::decode(*bytes);
            ok = item.image.has_value();
        }
        if (!ok && onError) onError(item);
        if (onProgress) onProgress(static_cast<double>(_next) / static_cast<double>(_items.size()));
        std::weak_ptr<bool> alive = _alive;
        _queue.post([this, alive] {
            if (auto a = alive.lock(); a && *a) loadNext();
        });
        return;
    }
    if (onComplete) onComplete();
}

std::optional<bitmap::Picture> LoaderQueue::takeImage(std::size_t index) {
    if (index >= _items.size()) return std::nullopt;
    return std::exchange(_items[index].image, std::nullopt);
}

void LoaderQueue::dispose() {
    for (auto& item : _items) {
        item.image.reset();
        item.text.reset();
    }
}

}  // namespace platform::runtime
