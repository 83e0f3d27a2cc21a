#pragma once

#include "platform/runtime/NetworkInterfaces.h"

namespace platform::runtime {

// The machine's own interfaces (getifaddrs). An address is written as upper-case hex
// byte pairs joined by ":"; interfaces without one (or with an all-zero one, such as
// the loopback) are left out.
class SystemNetworkInterfaces : public NetworkInterfaces {
public:
    std::optional<std::vector<std::string>> hardwareAddresses() const override;
};

}  // namespace platform::runtime
