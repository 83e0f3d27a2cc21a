#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// Loads the pictures of a list of tiles one after the other: each item's loadImage() is
// called when the one before it has raised its imageLoadedSignal. An item that never
// reports stops the chain there. One chain at a time: a new list replaces the old, and
// a late report of an old item moves the new chain on. Items are held weakly, so the
// chain never keeps a left screen's tiles alive; an item that is gone stops the chain.
class SequentialImageLoader {
public:
    template <class T>
    static constexpr bool kLoadable = requires(T& item) {
        item.loadImage();
        { item.imageLoadedSignal } -> std::convertible_to<platform::wiring::Signal<>&>;
    };

    SequentialImageLoader() = delete;

    template <class T>
        requires kLoadable<T>
    static void loadSequentialItems(const std::vector<std::shared_ptr<T>>& items) {
        std::vector<Item> list;
        list.reserve(items.size());
        for (const auto& item : items)
            list.push_back({item, [](void* p) { static_cast<T*>(p)->loadImage(); },
                            [](void* p) -> platform::wiring::Signal<>& { return static_cast<T*>(p)->imageLoadedSignal; }});
        start(std::move(list));
    }

    // Items that reported loaded since the current list was given.
    static std::size_t loadedCount();

private:
    struct Item {
        std::weak_ptr<void> object;
        void (*loadImage)(void*);
        platform::wiring::Signal<>& (*imageLoadedSignal)(void*);
    };

    static void start(std::vector<Item> items);
    static void loadAt(std::size_t index);
    static void onItemLoaded();

    static inline std::vector<Item> s_items;
    static inline std::size_t s_count = 0;
};

}  // namespace tarvo::puzzle
