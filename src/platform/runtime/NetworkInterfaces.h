#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::runtime {

// The device's network interfaces, as far as the app needs them: the hardware address
// of each. An interface, so tests and a second instance of the game on the same machine
// can play another device.
class NetworkInterfaces {
public:
    virtual ~NetworkInterfaces() = default;

    // The hardware address of every interface that has one, as text, in the order
    // listed; nullopt when the listing is unavailable or fails.
    virtual std::optional<std::vector<std::string>> hardwareAddresses() const = 0;
};

}  // namespace platform::runtime
