/*
 * Reads one banner and decides whether it can be used. Both picture addresses go through
 * pictureAddress(), which completes them with withScheme() and then tests the result. One that
 * fails becomes empty, and an empty one makes parseJSON() return false.
 */
#include "tarvo/puzzle/model/vo/crosssell/BannerVO.h"

#include <algorithm>

#include "platform/runtime/WebAddress.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "scheme:" at the start: a letter, then letters, digits, "+", "-" or ".", and a colon.
// A host with a port ("cdn.example:8080/a.png") is no scheme: digits follow its colon.
bool hasScheme(const std::string& address) {
    const auto colon = address.find(':');
    if (colon == std::string::npos || colon == 0 || !isLetter(address[0])) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = address[i];
        if (!isLetter(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    // Without "/", "?" or "#" after the colon the search gives npos, which min() cuts to the
    // text's end.
    const auto portEnd = std::min(address.find_first_of("/?#", colon), address.size());
    const bool port = portEnd > colon + 1 &&
                      std::all_of(address.begin() + static_cast<std::ptrdiff_t>(colon) + 1,
                                  address.begin() + static_cast<std::ptrdiff_t>(portEnd), isDigit);
    return !port;
}

std::string pictureAddress(const Json::Value& o, const char* key) {
    const std::string address = JsonFieldUtil::text(o, key);
    // A missing address returns without a trace line; only one that is present but unusable is
    // reported.
    if (address.empty()) return {};
    std::string full = BannerVO::withScheme(address);
    if (platform::runtime::isWebAddress(full)) return full;
    trace(std::string("BannerVO :: parseJSON :: not a picture address, banner dropped: ") + key);
    return {};
}
}  // namespace

std::string BannerVO::withScheme(const std::string& address) {
    return hasScheme(address) ? address : "http://" + address;
}

bool BannerVO::parseJSON(const Json::Value& o) {
    if (!o.is_object()) return false;
    title = JsonFieldUtil::text(o, "title");
    image = pictureAddress(o, "image");
    image_lores = pictureAddress(o, "image_lores");
    url = JsonFieldUtil::text(o, "url");
    internal_link = Json::boolean(o, "internal").value_or(false);
    return !image.empty() && !image_lores.empty();
}

}  // namespace tarvo::puzzle
