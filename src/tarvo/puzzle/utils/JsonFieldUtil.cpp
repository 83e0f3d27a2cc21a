/*
 * Reads loosely typed JSON fields, turning missing or mistyped ones into an empty text, 0 or
 * nullopt. Integer reads go from int32 through toInt32, which falls back to numeric for fractions
 * and number texts. The take variants move texts out of the object, and both picture readers share
 * one address check.
 */
#include "tarvo/puzzle/utils/JsonFieldUtil.h"

#include "platform/runtime/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

std::string JsonFieldUtil::text(const Json::Value& o, std::string_view key) { return Json::text(o, key).value_or(""); }

Json::Value JsonFieldUtil::textOrNull(const std::string& value) {
    return value.empty() ? Json::Value(nullptr) : Json::Value(value);
}

namespace {
std::string checkedPictureAddress(std::string address, std::string_view key, std::string_view owner) {
    // An empty address passes without a trace, since it means unset and not refused.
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
    // The key stays in the object with a moved-from text, so take each field only once.
    return std::move(it->get_ref<std::string&>());
}

std::string JsonFieldUtil::takePictureAddress(Json::Value& o, std::string_view key, std::string_view owner) {
    return checkedPictureAddress(takeText(o, key), key, owner);
}

std::optional<double> JsonFieldUtil::numeric(const Json::Value* value) {
    if (!value) return std::nullopt;
    if (value->is_number()) {
        const double d = value->get<double>();
        return std::isfinite(d) ? std::optional(d) : std::nullopt;
    }
    if (!value->is_string()) return std::nullopt;
    const auto& text = value->get_ref<const std::string&>();
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && blank(*first)) ++first;
    while (last > first && blank(last[-1])) --last;
    double d = 0;
    const auto [end, error] = std::from_chars(first, last, d);
    // The whole trimmed text must be one finite number: " 42 " gives 42, while "42px", "+5" and a
    // blank text give nullopt.
    if (first == last || error != std::errc() || end != last || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::int32_t JsonFieldUtil::toInt32(const Json::Value* value) {
    if (value && value->is_number_integer()) {
        // Exact for every 64-bit value; the conversion to 32 bits is modular.
        const auto wide = value->is_number_unsigned() ? value->get<std::uint64_t>()
                                                      : static_cast<std::uint64_t>(value->get<std::int64_t>());
        // Only the low 32 bits remain, so 4294967301 becomes 5. Going through double instead would
        // lose low digits above 2^53.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
    }
    const auto d = numeric(value);
    if (!d) return 0;
    // Reducing the value first matters because casting an out-of-range double to an integer is
    // undefined. For -1.5 the steps give -1, then 4294967295, and finally -1.
    double wrapped = std::fmod(std::trunc(*d), 4294967296.0);
    if (wrapped < 0) wrapped += 4294967296.0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

std::int32_t JsonFieldUtil::int32(const Json::Value& o, std::string_view key) {
    if (!o.is_object()) return 0;
    const auto it = o.find(key);
    // A missing key is passed on as null and reads as 0, just like a value that is not numeric.
    return toInt32(it == o.end() ? nullptr : &*it);
}

}  // namespace tarvo::puzzle
