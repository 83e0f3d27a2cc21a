#include "platform/runtime/FakeHttpTransport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace platform::runtime {
namespace {

HttpRequest get(const std::string& url) {
    HttpRequest r;
    r.url = url;
    return r;
}

HttpResponse ok(const std::string& body) {
    HttpResponse r;
    r.outcome = HttpResponse::Outcome::Completed;
    r.status = 200;
    r.body = body;
    return r;
}

class FakeHttpTransportTest : public ::testing::Test {
protected:
    HttpTransport::Callback record() {
        return [this](const HttpResponse& r) { answers.push_back(r.body); };
    }

    MainQueue queue;
    FakeHttpTransport http{queue};
    std::vector<std::string> answers;
};

TEST_F(FakeHttpTransportTest, RecordsRequestsAndAnswersOnTheNextDrain) {
    std::vector<std::string> seen;
    // Runs inside send(), so the addresses are seen in sending order before any answer exists.
    http.onSend = [&](const HttpRequest& r) { seen.push_back(r.url); };
    HttpRequest post = get("http://a/post");
    post.method = "POST";
    post.body = "{}";
    post.headers = {{"Content-Type", "application/json"}};
    const auto first = http.send(get("http://a/x"), record());
    const auto second = http.send(post, record());
    EXPECT_NE(first, second);
    EXPECT_EQ(seen, (std::vector<std::string>{"http://a/x", "http://a/post"}));

    // A copy of the list at this moment; the respond() below does not change it, so the count is
    // asked for anew.
    const auto pending = http.pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].first, second);
    EXPECT_EQ(pending[1].second.method, "POST");
    EXPECT_EQ(pending[1].second.body, "{}");
    EXPECT_EQ(pending[1].second.headers, post.headers);

    http.respond(second, ok("two"));
    EXPECT_TRUE(answers.empty()) << "answered inside respond()";
    EXPECT_EQ(http.pending().size(), 1u);
    queue.drain();
    EXPECT_EQ(answers, std::vector<std::string>{"two"});
}

TEST_F(FakeHttpTransportTest, RespondToUrlTakesTheOldestRequestOfThatUrl) {
    http.send(get("http://a/cat"), [this](const HttpResponse& r) { answers.push_back("1:" + r.body); });
    http.send(get("http://a/other"), record());
    http.send(get("http://a/cat"), [this](const HttpResponse& r) { answers.push_back("3:" + r.body); });
    // Two requests share this address. The first answer takes request 1 off the list, so the
    // second goes to request 3 and a third finds none and throws.
    http.respondToUrl("http://a/cat", ok("x"));
    http.respondToUrl("http://a/cat", ok("y"));
    queue.drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"1:x", "3:y"}));
    EXPECT_THROW(http.respondToUrl("http://a/cat", ok("z")), std::logic_error);
}

TEST_F(FakeHttpTransportTest, ACancelledRequestIsNeverAnswered) {
    const auto before = http.send(get("http://a/1"), record());
    const auto after = http.send(get("http://a/2"), record());
    http.cancel(before);                 // before the answer
    // An id that is no longer pending is passed over without an exception, unlike an address
    // without a request in respondToUrl().
    http.respond(before, ok("late"));    // ignored
    http.respond(after, ok("posted"));
    http.cancel(after);                  // answered, not yet delivered
    queue.drain();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(http.pending().empty());
}

}  // namespace
}  // namespace platform::runtime
