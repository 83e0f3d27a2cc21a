#pragma once

#include <string>
#include <string_view>

namespace platform::runtime {

// True for an absolute "http://" or "https://" address (scheme in any case) with a host and
// no blanks or control characters: the only addresses the app fetches or opens.
bool isWebAddress(std::string_view url);

// `value` made safe for one value of a query: every byte but the unreserved letters,
// digits and "-._~" becomes %XX (upper-case hex), so the value cannot end the query
// value or start another.
std::string percentEncode(std::string_view value);
// `value` made one segment of a path: percent-encoded, and "." or ".." (which would move
// up the path) with their dots encoded too.
std::string encodePathSegment(std::string_view value);

}  // namespace platform::runtime
