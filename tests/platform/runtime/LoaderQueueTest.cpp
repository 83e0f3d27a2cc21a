/*
 * Gives LoaderQueue paths that do not exist, so every item ends in an error, and checks the order
 * of the callbacks and that a callback may destroy the loader. The loader works through the
 * MainQueue: start() sets it going, and the callbacks arrive while the queue is drained.
 */
#include "platform/runtime/LoaderQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace platform::runtime {
namespace {

// Work posted during a drain waits for the next one, so a single drain could stop partway. Looping
// until a drain runs nothing follows the chain to its end, but would not return if some work kept
// posting itself.
void drainAll(MainQueue& queue) {
    while (queue.drain() > 0) {
    }
}

TEST(LoaderQueueTest, AFailedItemIsReportedAndTheQueueGoesOnLater) {
    MainQueue queue;
    LoaderQueue loader("atlas", queue);
    loader.appendText("/nonexistent/pelmor/a.xml");
    loader.appendText("/nonexistent/pelmor/b.xml");
    std::string log;
    loader.onError = [&](const LoaderQueue::Item& item) { log += "error " + item.path.filename().string() + ";"; };
    // Failed items count as progress too: one of two gives 50, two of two give 100.
    loader.onProgress = [&](double fraction) { log += "progress " + std::to_string(int(fraction * 100)) + ";"; };
    loader.onComplete = [&] { log += "complete;"; };
    loader.start();
    EXPECT_EQ(log, "");  // never inside start()
    drainAll(queue);
    EXPECT_EQ(log, "error a.xml;progress 50;error b.xml;progress 100;complete;");
}

TEST(LoaderQueueTest, ACallbackMayDestroyTheQueue) {
    for (const std::string callback : {"onError", "onProgress"}) {
        MainQueue queue;
        // Held by pointer so that a callback can destroy the loader, and with it the very function
        // that is running. After a callback the loader must therefore not touch its members before
        // it knows that it still exists.
        auto loader = std::make_unique<LoaderQueue>("atlas", queue);
        loader->appendText("/nonexistent/pelmor/a.xml");
        loader->appendText("/nonexistent/pelmor/b.xml");
        bool completed = false;
        if (callback == "onError")
            loader->onError = [&](const LoaderQueue::Item&) { loader.reset(); };
        else
            loader->onProgress = [&](double) { loader.reset(); };
        loader->onComplete = [&] { completed = true; };
        loader->start();
        drainAll(queue);
        EXPECT_EQ(loader, nullptr) << callback;
        EXPECT_FALSE(completed) << callback;
    }
}

}  // namespace
}  // namespace platform::runtime
