#pragma once

#include <string_view>

namespace platform::runtime {

// True for an absolute "http://" or "https://" address (scheme in any case) with a host and
// no blanks or control characters: the only addresses the app fetches or opens.
bool isWebAddress(std::string_view url);

}  // namespace platform::runtime
