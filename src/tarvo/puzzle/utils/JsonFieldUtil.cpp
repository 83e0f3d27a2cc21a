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

namespace {
std::string checkedPictureAddress(std::string address, std::string_view key, std::string_view owner) {
    if (address.empty() || platform::runtime::isWebAddress(address)) return address;
    trace(std::string(owner) + " :: parseJSON :: refused " + std::string(key) + ", not an http(s) address: " + address);
    return {};
}
}  // namespace

std::string JsonFieldUtil::pictureAddress(const Json::Value& o, std::string_view key, std::string_view owner) {
    return checkedPictureAddress(text(o, key), key, owner);
}

std::string JsonFieldUtil::takeText(Json::Value& o, std::string_view key) {
    if (!o.is_object()) return {};
    const auto it = o.find(key);
    if (it == o.end() || !it->is_string()) return {};
    return std::move(it->get_ref<std::string&>());
}

std::string JsonFieldUtil::takePictureAddress(Json::Value& o, std::string_view key, std::string_view owner) {
    return checkedPictureAddress(takeText(o, key), key, owner);
}


}  // namespace tarvo::puzzle
