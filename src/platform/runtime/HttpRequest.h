#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::runtime {

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // only http:// and https:// are accepted
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;            // POST body (text)
    double timeoutSeconds = 30;
};

}  // namespace platform::runtime
