#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap/Picture.h"
#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "platform/wiring/Lifetime.h"

namespace platform::runtime {

// A named queue of text (XML) and image loaders with one completion. Items load one
// per turn of the main queue, so completion never arrives inside start(); an item that
// fails is reported to onError and left empty, and the queue goes on. Pictures from the
// web come through the transport the queue was given; destroying the queue cancels the
// one in flight.
class LoaderQueue {
public:
    struct Item {
        enum class Kind { Text, Image, WebImage };
        Kind kind;
        std::filesystem::path path;
        std::optional<std::string> text;  // Text items
        std::optional<bitmap::Picture> image;  // Image and WebImage items, decoded
        std::string url;   // WebImage items: an http or https address
        std::string name;  // what the item is found by; its path or url unless given
    };

    LoaderQueue(std::string name, MainQueue& queue, std::shared_ptr<HttpTransport> transport = nullptr);
    ~LoaderQueue();
    LoaderQueue(const LoaderQueue&) = delete;
    LoaderQueue& operator=(const LoaderQueue&) = delete;

    const std::string& name() const { return _name; }
    void appendText(const std::filesystem::path& path);
    void appendImage(const std::filesystem::path& path);
    // Without a transport, or for an address that is not http or https, the item fails.
    void appendWebImage(const std::string& url, std::string name = {});
    void start();

    std::function<void(const Item&)> onError;
    std::function<void(double fraction)> onProgress;
    std::function<void()> onComplete;

    const std::vector<Item>& items() const { return _items; }
    // Hands the picture of an image item over to the caller; the queue forgets it.
    std::optional<bitmap::Picture> takeImage(std::size_t index);
    // The picture of the first item of that name, null when it did not load (or was taken).
    const bitmap::Picture* image(const std::string& name) const;
    // Frees everything loaded.
    void dispose();

private:
    void loadNext();
    void postNext();
    void finishItem(Item& item, bool ok);

    std::string _name;
    MainQueue& _queue;
    std::shared_ptr<HttpTransport> _transport;
    std::optional<HttpTransport::RequestId> _inFlight;
    std::vector<Item> _items;
    std::size_t _next = 0;
    bool _started = false;
    wiring::Lifetime _lifetime;
};

}  // namespace platform::runtime
