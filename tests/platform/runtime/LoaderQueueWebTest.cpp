/*
 * Runs LoaderQueue on web pictures against a fake transport, so that the test decides when each
 * request is answered and with what. Draining the queue brings the next request into pending();
 * respond() answers it, and another drain hands the answer to the loader. Transport and loader
 * share one MainQueue, so drain() drives both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/LoaderQueue.h"
#include "platform/runtime/MainQueue.h"

namespace platform::runtime {
namespace {

HttpResponse answer(std::string body, int status = 200) {
    HttpResponse r;
    // Completed goes with any status: a 404 is an answer that arrived, and the loader has to judge
    // the status itself.
    r.outcome = HttpResponse::Outcome::Completed;
    r.status = status;
    r.body = std::move(body);
    return r;
}

std::string png(int width) {
    // Two rows of four bytes a pixel: a width of 3 needs 3 * 2 * 4 = 24 bytes. The width is what
    // later tells one picture from another.
    bitmap::Picture picture{width, 2, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 2 * 4, 90)};
    const auto bytes = bitmap::PictureCodec::encodePng(picture);
    return {bytes.begin(), bytes.end()};
}

class LoaderQueueWebTest : public ::testing::Test {
protected:
    void drain() {
        // The bound of 20 rounds keeps work that posts itself again from hanging the test.
        for (int i = 0; i < 20 && !queue.empty(); ++i) queue.drain();
    }
    // Declared before the transport, which is built with it; members are initialised in this order
    // and destroyed in reverse.
    MainQueue queue;
    std::shared_ptr<FakeHttpTransport> http = std::make_shared<FakeHttpTransport>(queue);
};

TEST_F(LoaderQueueWebTest, LoadsOnePictureAtATimeAndFindsEachByItsName) {
    LoaderQueue pictures("mainQueue", queue, http);
    pictures.appendWebImage("http://cdn.test/a.png", "big-a");
    pictures.appendWebImage("http://cdn.test/b.png", "big-b");
    pictures.appendWebImage("http://cdn.test/c.png", "big-c");
    // Must fail without a request: the loop below sees c.png followed directly by e.png.
    pictures.appendWebImage("file:///etc/passwd", "local");
    pictures.appendWebImage("http://cdn.test/e.png", "not-a-picture");
    std::vector<std::string> failed;
    bool complete = false;
    pictures.onError = [&](const LoaderQueue::Item& item) { failed.push_back(item.name); };
    pictures.onComplete = [&] { complete = true; };
    pictures.start();
    drain();
    // One request at a time, in order; a failing one does not stop the queue.
    for (const auto& [url, response] : std::vector<std::pair<std::string, HttpResponse>>{
             {"http://cdn.test/a.png", answer(png(3))},
             {"http://cdn.test/b.png", answer("", 404)},
             {"http://cdn.test/c.png", answer(png(5))},
             {"http://cdn.test/e.png", answer("<html>")}}) {
        // Exactly one means that the later pictures are waiting and that the answered request is
        // gone.
        ASSERT_EQ(http->pending().size(), 1u);
        EXPECT_EQ(http->pending()[0].second.url, url);
        EXPECT_FALSE(complete);
        http->respond(http->pending()[0].first, response);
        drain();
    }
    EXPECT_TRUE(complete);
    // Three different failures, reported in queue order: an error status, an address that is not
    // on the web, and a 200 whose body does not decode as a picture.
    EXPECT_EQ(failed, (std::vector<std::string>{"big-b", "local", "not-a-picture"}));
    ASSERT_TRUE(pictures.image("big-a"));
    EXPECT_EQ(pictures.image("big-a")->width, 3);
    EXPECT_EQ(pictures.image("big-c")->width, 5);
    // A picture that failed and a name that was never added look the same to the caller.
    EXPECT_FALSE(pictures.image("big-b"));
    EXPECT_FALSE(pictures.image("nothing"));
}

TEST_F(LoaderQueueWebTest, DestroyingTheQueueCancelsThePictureInFlight) {
    bool complete = false;
    {
        // The scope ends with the request still open, so the destructor has to withdraw it from
        // the transport; a later answer would otherwise be meant for a loader that is gone.
        LoaderQueue pictures("mainQueue", queue, http);
        pictures.appendWebImage("http://cdn.test/a.png");
        pictures.onComplete = [&] { complete = true; };
        pictures.start();
        drain();
        ASSERT_EQ(http->pending().size(), 1u);
    }
    EXPECT_TRUE(http->pending().empty());
    // Runs whatever the destroyed loader may have left in the queue, which must not reach
    // onComplete.
    drain();
    EXPECT_FALSE(complete);

    // Without a transport every web picture fails, and the queue still completes.
    LoaderQueue offline("mainQueue", queue);
    offline.appendWebImage("http://cdn.test/a.png");
    int errors = 0;
    offline.onError = [&](const LoaderQueue::Item&) { ++errors; };
    // The flag is still false here, so the last check can only be met by this queue.
    offline.onComplete = [&] { complete = true; };
    offline.start();
    drain();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(complete);
}

}  // namespace
}  // namespace platform::runtime
