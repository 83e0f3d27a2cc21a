#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap/Picture.h"
#include "platform/runtime/MainQueue.h"

namespace platform::runtime {

// A named queue of text (XML) and image loaders with one completion. Items load one
// per turn of the main queue, so completion never arrives inside start(); an item that
// fails is reported to onError and left empty, and the queue goes on.
class LoaderQueue {
public:
    struct Item {
        enum class Kind { Text, Image };
        Kind kind;
        std::filesystem::path path;
        std::optional<std::string> text;  // Text items
        std::optional<bitmap::Picture> image;  // Image items, decoded
    };

    LoaderQueue(std::string name, MainQueue& queue);
    ~LoaderQueue();
    LoaderQueue(const LoaderQueue&) = delete;
    LoaderQueue& operator=(const LoaderQueue&) = delete;

    const std::string& name() const { return _name; }
    void appendText(const std::filesystem::path& path);
    void appendImage(const std::filesystem::path& path);
    void start();

    std::function<void(const Item&)> onError;
    std::function<void(double fraction)> onProgress;
    std::function<void()> onComplete;

    const std::vector<Item>& items() const { return _items; }
    // Hands the picture of an image item over to the caller; the queue forgets it.
    std::optional<bitmap::Picture> takeImage(std::size_t index);
    // Frees everything loaded.
    void dispose();

private:
    void loadNext();

    std::string _name;
    MainQueue& _queue;
    std::vector<Item> _items;
    std::size_t _next = 0;
    bool _started = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform::runtime
