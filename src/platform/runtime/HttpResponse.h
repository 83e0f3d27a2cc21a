#pragma once

#include <string>

namespace platform::runtime {

struct HttpResponse {
    // Completed = an HTTP answer, whatever its status.
    enum class Outcome { Completed, NetworkError, SecurityError };
    Outcome outcome = Outcome::NetworkError;
    int status = 0;     // HTTP status when Completed
    std::string body;   // bytes as received (text or picture data)
    std::string error;  // a readable reason for the two failures
};

}  // namespace platform::runtime
