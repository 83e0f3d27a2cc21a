#include "platform/runtime/CurlHttpTransport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

namespace platform::runtime {
namespace {

// A loopback socket that completes the TCP handshake (through the backlog) and then
// never says a word. With listening off, connections to its port are refused.
class SilentPort {
public:
    explicit SilentPort(bool listening) {
        _fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        if (::bind(_fd, reinterpret_cast<sockaddr*>(&addr), size) != 0 ||
            ::getsockname(_fd, reinterpret_cast<sockaddr*>(&addr), &size) != 0 || (listening && ::listen(_fd, 8) != 0))
            throw std::runtime_error("loopback socket");
        _port = ntohs(addr.sin_port);
    }
    ~SilentPort() { ::close(_fd); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/catalogue"; }

private:
    int _fd = -1;
    int _port = 0;
};

class CurlHttpTransportTest : public ::testing::Test {
protected:
    // Sends and pumps until the answer is in, for at most ten seconds.
    std::optional<HttpResponse> fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        bool returned = false;
        http.send(request, [&](const HttpResponse& r) {
            EXPECT_TRUE(returned) << "callback ran inside send()";
            answer = r;
        });
        returned = true;
        pumpUntil([&] { return answer.has_value(); });
        return answer;
    }

    enum class Drain { No, Yes };
    template <class Done>
    void pumpUntil(Done done, Drain drain = Drain::Yes) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            http.pump();
            if (drain == Drain::Yes) queue.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    static HttpRequest get(const std::string& url, double timeoutSeconds = 30) {
        HttpRequest r;
        r.url = url;
        r.timeoutSeconds = timeoutSeconds;
        return r;
    }

    MainQueue queue;
    CurlHttpTransport http{queue};
};

TEST_F(CurlHttpTransportTest, AddressesThatAreNotHttpAreRefusedOnALaterTurn) {
    for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "", "127.0.0.1/x", "httpx://127.0.0.1/",
                            "http:/127.0.0.1/", "http://", "javascript:alert(1)", "gopher://127.0.0.1/"}) {
        const auto answer = fetch(get(url));
        ASSERT_TRUE(answer) << url;
        EXPECT_EQ(answer->outcome, HttpResponse::Outcome::NetworkError) << url;
        EXPECT_NE(answer->error.find(url), std::string::npos) << answer->error;
    }
    HttpRequest put = get("http://127.0.0.1:1/");
    put.method = "PUT";
    EXPECT_EQ(fetch(put)->outcome, HttpResponse::Outcome::NetworkError);
}

TEST_F(CurlHttpTransportTest, ARefusedConnectionAndATimeOutAreNetworkErrors) {
    const SilentPort closed(false);
    const auto refused = fetch(get(closed.url()));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->outcome, HttpResponse::Outcome::NetworkError);
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.empty());

    const SilentPort silent(true);
    const auto late = fetch(get(silent.url(), 0.2));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->outcome, HttpResponse::Outcome::NetworkError);
    EXPECT_NE(late->error.find("imeout"), std::string::npos) << late->error;
}

TEST_F(CurlHttpTransportTest, ACancelledRequestNeverCallsBack) {
    int calls = 0;
    auto count = [&](const HttpResponse&) { ++calls; };

    // In flight: the transfer is dropped before any answer.
    const SilentPort silent(true);
    const auto inFlight = http.send(get(silent.url(), 0.2), count);
    http.pump();
    http.cancel(inFlight);

    // Finished and posted, not yet delivered.
    const SilentPort closed(false);
    const auto posted = http.send(get(closed.url()), count);
    pumpUntil([&] { return !queue.empty(); }, Drain::No);
    ASSERT_FALSE(queue.empty());
    http.cancel(posted);

    // A later request still answers; by then the cancelled time-out has long passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(fetch(get(closed.url())));
    EXPECT_EQ(calls, 0);
    http.cancel(12345);  // unknown ids are ignored
}

TEST(CurlHttpTransportLifetimeTest, ACompletionPostedBeforeTheTransportWentAwayIsDropped) {
    MainQueue queue;
    int calls = 0;
    {
        CurlHttpTransport http(queue);
        http.send(HttpRequest{.url = "mailto:x@example.invalid", .headers = {}, .body = {}}, [&](const HttpResponse&) { ++calls; });
        const SilentPort silent(true);
        http.send(HttpRequest{.url = silent.url(), .headers = {}, .body = {}}, [&](const HttpResponse&) { ++calls; });
        http.pump();
    }
    queue.drain();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform::runtime
