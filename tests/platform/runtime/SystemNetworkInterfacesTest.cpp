/*
 * Asks the machine for its real hardware addresses and checks the form of each, since the values
 * differ from one machine to the next.
 */
#include "platform/runtime/SystemNetworkInterfaces.h"

#include <gtest/gtest.h>

#include <regex>

namespace platform::runtime {
namespace {

TEST(SystemNetworkInterfaces, ListsHardwareAddressesAsUpperCaseHexPairsAndNoZeroOnes) {
    const auto addresses = SystemNetworkInterfaces().hardwareAddresses();
    ASSERT_TRUE(addresses) << "getifaddrs works on this machine";
    static const std::regex kAddress("[0-9A-F]{2}(:[0-9A-F]{2})*");
    // An empty list passes, as a machine may have no such address.
    for (const auto& a : *addresses) {
        EXPECT_TRUE(std::regex_match(a, kAddress)) << a;
        EXPECT_NE(a.find_first_not_of("0:"), std::string::npos) << "an all-zero address (the loopback) is none";
    }
}

}  // namespace
}  // namespace platform::runtime
