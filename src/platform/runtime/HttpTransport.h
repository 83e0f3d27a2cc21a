#pragma once

#include <cstdint>
#include <functional>

#include "platform/runtime/HttpRequest.h"
#include "platform/runtime/HttpResponse.h"

namespace platform::runtime {

// What the app's services talk to. Time-outs and unreachable hosts are network errors,
// certificate problems security errors; a URL that is not http or https is refused
// with a network error.
class HttpTransport {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    // The largest reply body taken, as sent and once decoded: far above any catalogue or
    // picture. A larger one is a network error that says so.
    static constexpr std::size_t kMaxBodyBytes = std::size_t{32} << 20;

    virtual ~HttpTransport() = default;

    // The callback always runs on a later turn of the main queue, never inside send().
    virtual RequestId send(const HttpRequest& request, Callback callback) = 0;
    // Its callback then never runs; unknown or finished ids are ignored.
    virtual void cancel(RequestId id) = 0;
};

}  // namespace platform::runtime
