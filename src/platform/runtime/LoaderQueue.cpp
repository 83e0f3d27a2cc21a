#include "platform/runtime/LoaderQueue.h"

#include <SDL_image.h>

#include <utility>

#include "platform/runtime/Files.h"

namespace platform::runtime {

LoaderQueue::LoaderQueue(std::string name, MainQueue& queue) : _name(std::move(name)), _queue(queue) {}

LoaderQueue::~LoaderQueue() {
    *_alive = false;
    dispose();
}

void LoaderQueue::appendText(const std::filesystem::path& path) { _items.push_back({Item::Kind::Text, path, {}, nullptr}); }

void LoaderQueue::appendImage(const std::filesystem::path& path) { _items.push_back({Item::Kind::Image, path, {}, nullptr}); }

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
            item.image = IMG_Load(item.path.string().c_str());
            ok = item.image != nullptr;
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

SDL_Surface* LoaderQueue::takeImage(std::size_t index) {
    if (index >= _items.size()) return nullptr;
    return std::exchange(_items[index].image, nullptr);
}

void LoaderQueue::dispose() {
    for (auto& item : _items) {
        if (item.image) SDL_FreeSurface(item.image);
        item.image = nullptr;
        item.text.reset();
    }
}

}  // namespace platform::runtime
