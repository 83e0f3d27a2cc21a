#include "tarvo/puzzle/utils/JsonFieldUtil.h"

#include "platform/runtime/WebAddress.h"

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
    if (address.empty() || platform::runtime::isWebAddress(address)) return address;
    trace(std::string(owner) + " :: parseJSON :: refused " + std::string(key) + ", not an http(s) address: " + address);
    return {};
}


}  // namespace tarvo::puzzle
