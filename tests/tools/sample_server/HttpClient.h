/*
 * Wraps the asynchronous transport in blocking calls for tests: fetch() sends a request, then
 * pumps the transport and drains the queue until the callback has stored an answer.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/runtime/CurlHttpTransport.h"

namespace sample_server::testing {

// A real transport pumped until each answer is in, ten seconds at most.
class HttpClient {
public:
    using HttpRequest = platform::runtime::HttpRequest;
    using HttpResponse = platform::runtime::HttpResponse;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        bool returned = false;
        http.send(request, [&](const HttpResponse& r) {
            // The callback has to come later, from the loop below, never from within send().
            EXPECT_TRUE(returned) << "callback ran inside send()";
            answer = r;
        });
        returned = true;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            http.pump();
            queue.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!answer) {
            // Recorded as a failure here, so a test that expects a NetworkError can't pass merely
            // because no answer came.
            ADD_FAILURE() << "no answer from " << request.url;
            return HttpResponse{HttpResponse::Outcome::NetworkError, 0, {}, "no answer"};
        }
        return *answer;
    }

    HttpResponse get(const std::string& url, Headers headers = {}, double timeoutSeconds = 10) {
        return fetch(HttpRequest{"GET", url, std::move(headers), {}, timeoutSeconds});
    }

    HttpResponse post(const std::string& url, std::string body, Headers headers = {}) {
        return fetch(HttpRequest{"POST", url, std::move(headers), std::move(body), 10});
    }

    // Declared before the transport, which is built on it and must be destroyed first.
    platform::runtime::MainQueue queue;
    platform::runtime::CurlHttpTransport http{queue};
};

}  // namespace sample_server::testing
