/*
 * Walks a static list by index, with the count of reported items doubling as the index of the next
 * one to load.
 */
#include "tarvo/puzzle/model/services/SequentialImageLoader.h"

namespace tarvo::puzzle {

std::size_t SequentialImageLoader::loadedCount() { return s_count; }

void SequentialImageLoader::start(std::vector<Item> items) {
    s_items = std::move(items);
    s_count = 0;
    if (!s_items.empty()) loadAt(0);
}

void SequentialImageLoader::loadAt(std::size_t index) {
    // Copied: loadImage() may start a new chain, replacing the list.
    const Item item = s_items[index];
    const auto object = item.object.lock();
    if (!object) return;
    // Connected before loadImage(), so a report raised during that call still counts.
    item.imageLoadedSignal(object.get()).addOnce([] { onItemLoaded(); }).release();
    item.loadImage(object.get());
}

void SequentialImageLoader::onItemLoaded() {
    // With three items, counts 1 and 2 load those indexes and 3 ends the chain.
    ++s_count;
    if (s_count < s_items.size()) loadAt(s_count);
}

}  // namespace tarvo::puzzle
