#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/NetworkInterfaces.h"

namespace platform::runtime {

// A device with the given hardware addresses, or (nullopt) one whose listing fails.
class FixedNetworkInterfaces : public NetworkInterfaces {
public:
    explicit FixedNetworkInterfaces(std::optional<std::vector<std::string>> addresses = std::vector<std::string>{})
        : _addresses(std::move(addresses)) {}

    std::optional<std::vector<std::string>> hardwareAddresses() const override { return _addresses; }

private:
    std::optional<std::vector<std::string>> _addresses;
};

}  // namespace platform::runtime
