/*
 * Runs real transfers against loopback sockets and checks the outcome of each request, that
 * answers arrive only through the queue, and that cancelled or orphaned requests stay silent. An
 * answer takes two steps: pump() moves the transfers on and posts what has finished, then draining
 * the MainQueue runs the callbacks. The tests therefore alternate the two, or leave out the drain
 * to act in between. One helper is a port that refuses or stays silent, the other sends a single
 * reply from its own thread.
 */
#include "platform/runtime/CurlHttpTransport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace platform::runtime {
namespace {

// A loopback socket that completes the TCP handshake (through the backlog) and then
// never says a word. With listening off, connections to its port are refused.
class SilentPort {
public:
    // The zeroed address asks for port 0, which lets the system pick a free one; getsockname then
    // reads back which it was. Without listening the port stays bound, so no other program can
    // take it over and answer.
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
    int fd() const { return _fd; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/catalogue"; }

private:
    int _fd = -1;
    int _port = 0;
};

// A loopback server that answers one request with the given head and then `bodyBytes`
// bytes of `body` repeated, until the client hangs up.
class OneReply {
public:
    // The socket is listening before the thread starts, because _listening is built first. A
    // client that connects before accept() is reached waits in the backlog.
    OneReply(std::string head, std::string body, std::size_t bodyBytes) : _listening(true) {
        _thread = std::thread([this, head = std::move(head), body = std::move(body), bodyBytes] {
            const int fd = ::accept(_listening.fd(), nullptr, nullptr);
            if (fd < 0) return;
            std::string request;
            char buffer[4096];
            // The request head may come in several pieces; it is complete at the first blank line.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // The client hangs up once a reply passes its limit. MSG_NOSIGNAL turns the next write
            // into a failed send(), which ends the loop; without it SIGPIPE would end the test
            // program.
            bool open = ::send(fd, head.data(), head.size(), MSG_NOSIGNAL) >= 0;
            // The last piece is cut to what remains. With bodyBytes 0 the loop is never entered,
            // as an empty body needs: its size of 0 would never move the count on.
            for (std::size_t sent = 0; open && sent < bodyBytes; sent += body.size())
                open = ::send(fd, body.data(), std::min(body.size(), bodyBytes - sent), MSG_NOSIGNAL) >= 0;
            ::close(fd);
        });
    }
    // The shutdown wakes a thread still waiting in accept(), which would otherwise keep join()
    // waiting for ever if no client came. The descriptor is closed only after the join, when
    // _listening is destroyed.
    ~OneReply() {
        ::shutdown(_listening.fd(), SHUT_RDWR);
        _thread.join();
    }
    std::string url() const { return _listening.url(); }

private:
    SilentPort _listening;
    std::thread _thread;
};

// `bytes` zeros in the zlib form of "Content-Encoding: deflate".
std::string deflatedZeros(std::size_t bytes) {
    const std::string zeros(bytes, '\0');
    // Goes in as the room available, the worst case for this input, and comes out as the length
    // written, to which the string is then cut.
    uLongf size = compressBound(static_cast<uLong>(bytes));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(zeros.data()),
              static_cast<uLong>(bytes), 9);
    out.resize(size);
    return out;
}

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
        // The result stays empty when the deadline passes first, so callers assert on it before
        // reading it.
        pumpUntil([&] { return answer.has_value(); });
        return answer;
    }

    // No leaves finished requests posted in the queue, so a test can act between posting and
    // delivery.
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
    // Refers to the queue and is declared after it, so it is destroyed while the queue still
    // exists.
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
    // No reply was received, so there is no HTTP status to report.
    EXPECT_EQ(refused->status, 0);
    EXPECT_FALSE(refused->error.empty());

    const SilentPort silent(true);
    const auto late = fetch(get(silent.url(), 0.2));
    ASSERT_TRUE(late);
    EXPECT_EQ(late->outcome, HttpResponse::Outcome::NetworkError);
    // The first letter is left out so that "Timeout" and "timeout" both match.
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
    // Pumps without draining until the completion waits in the queue; only then does the cancel
    // below meet an answer already posted.
    pumpUntil([&] { return !queue.empty(); }, Drain::No);
    ASSERT_FALSE(queue.empty());
    http.cancel(posted);

    // A later request still answers; by then the cancelled time-out has long passed.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // This fetch pumps and drains, which gives both cancelled requests their chance to call back
    // before the count is checked.
    EXPECT_TRUE(fetch(get(closed.url())));
    EXPECT_EQ(calls, 0);
    http.cancel(12345);  // unknown ids are ignored
}

TEST_F(CurlHttpTransportTest, AReplyLargerThanTheLimitAnnouncedSentOrDecodedIsANetworkErrorThatSaysSo) {
    const std::size_t limit = HttpTransport::kMaxBodyBytes;
    const std::string bomb = deflatedZeros(limit + 1);
    // The compressed reply is under a hundredth of the limit, so its size on the wire cannot be
    // what trips it; the decoded bytes have to be counted.
    ASSERT_LT(bomb.size(), limit / 100);
    struct Case {
        const char* name;
        std::string head, body;
        std::size_t bodyBytes;
        bool taken;
    };
    const auto sized = [](std::size_t bytes, const char* more = "") {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(bytes) + "\r\n" + more + "\r\n";
    };
    const std::string unsized = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    // Each refused case can be caught in one way only: by the announced length alone, as no body
    // follows; by counting what arrives, as no length is given; or by counting after inflating. A
    // body of exactly the limit is still taken.
    const Case cases[] = {
        {"at the limit", sized(limit), std::string(65536, 'x'), limit, true},
        {"announced larger, nothing sent", sized(std::size_t{1} << 40), "", 0, false},
        {"no size, sent larger", unsized, std::string(65536, 'x'), limit + 65536, false},
        {"small, inflating past the limit", sized(bomb.size(), "Content-Encoding: deflate\r\n"), bomb, bomb.size(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OneReply server(c.head, c.body, c.bodyBytes);
        const auto answer = fetch(get(server.url()));
        ASSERT_TRUE(answer);
        if (c.taken) {
            EXPECT_EQ(answer->outcome, HttpResponse::Outcome::Completed) << answer->error;
            EXPECT_EQ(answer->body.size(), limit);
            continue;
        }
        EXPECT_EQ(answer->outcome, HttpResponse::Outcome::NetworkError);
        EXPECT_EQ(answer->error, "the reply is larger than " + std::to_string(limit) + " bytes");
        // What had arrived before the limit was passed is not handed out.
        EXPECT_TRUE(answer->body.empty());
    }
}

TEST(CurlHttpTransportLifetimeTest, ACompletionPostedBeforeTheTransportWentAwayIsDropped) {
    MainQueue queue;
    int calls = 0;
    {
        CurlHttpTransport http(queue);
        http.send(HttpRequest{.url = "mailto:x@example.invalid", .headers = {}, .body = {}}, [&](const HttpResponse&) { ++calls; });
        const SilentPort silent(true);
        http.send(HttpRequest{.url = silent.url(), .headers = {}, .body = {}}, [&](const HttpResponse&) { ++calls; });
        // The transport goes away right after this with one refused address and one open transfer
        // outstanding. The drain that follows must reach neither callback.
        http.pump();
    }
    queue.drain();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace platform::runtime
