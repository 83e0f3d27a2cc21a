/*
 * Walks the getifaddrs list, keeps the link-layer entries whose address is not all zero and
 * formats each as text, then frees the list.
 */
#include "platform/runtime/SystemNetworkInterfaces.h"

#include <ifaddrs.h>
#include <netpacket/packet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>

namespace platform::runtime {

std::optional<std::vector<std::string>> SystemNetworkInterfaces::hardwareAddresses() const {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return std::nullopt;
    std::vector<std::string> addresses;
    // Each interface is listed once per address family; its hardware address comes with
    // the link-layer (packet) entry.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // The reported length is capped at the size of the array, so the loops below stay inside
        // it.
        const std::size_t length = std::min<std::size_t>(link->sll_halen, sizeof link->sll_addr);
        const unsigned char* bytes = link->sll_addr;
        // all_of is true for an empty range, so an address of length 0 is skipped here too.
        if (std::all_of(bytes, bytes + length, [](unsigned char b) { return b == 0; })) continue;
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            // Room for ":", two digits and the ending zero; bytes 0x0A and 0x1B give "0A:1B".
            char pair[4];
            std::snprintf(pair, sizeof pair, i == 0 ? "%02X" : ":%02X", bytes[i]);
            text += pair;
        }
        addresses.push_back(std::move(text));
    }
    ::freeifaddrs(list);
    return addresses;
}

}  // namespace platform::runtime
