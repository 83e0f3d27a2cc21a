#include "tarvo/puzzle/utils/JsonFieldUtil.h"

#include <algorithm>
#include <cctype>

#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

std::string JsonFieldUtil::text(const Json::Value& o, std::string_view key) { return Json::text(o, key).value_or(""); }

Json::Value JsonFieldUtil::textOrNull(const std::string& value) {
    return value.empty() ? Json::Value(nullptr) : Json::Value(value);
}

std::string JsonFieldUtil::pictureAddress(const Json::Value& o, std::string_view key, std::string_view owner) {
    std::string address = text(o, key);
    if (address.empty() || isWebAddress(address)) return address;
    trace(std::string(owner) + " :: parseJSON :: refused " + std::string(key) + ", not an http(s) address: " + address);
    return {};
}

bool JsonFieldUtil::isWebAddress(std::string_view address) {
    const auto scheme = address.find("://");
    if (scheme == std::string_view::npos || scheme + 3 == address.size()) return false;
    std::string name(address.substr(0, scheme));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "http" || name == "https";
}

}  // namespace tarvo::puzzle
