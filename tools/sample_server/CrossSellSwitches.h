#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace sample_server {

// How the cross-sell stand-in answers, for tests: set by flags at start and over HTTP on
// "/_control/crosssell".
struct CrossSellSwitches {
    // What the banner request gets:
    //   "three"           three banners and a notification (the default)
    //   "none"            empty lists
    //   "one"             one banner
    //   "internal"        one banner that points inside the app, then one that does not
    //   "notifications"   notifications only
    //   "noResult"        a JSON object without "result"
    //   "notJson"         an HTML page
    //   "fail"            an HTTP 500
    //   "missingPicture"  three banners, the second's picture answers 404
    std::string reply = "three";
    // The banner request waits this long first.
    int delayMs = 0;

    static bool knownReply(const std::string& reply);
    // Keys left out take their defaults. nullopt for anything but an object of these keys
    // with values of their types (a known reply, delayMs >= 0 that fits an int).
    static std::optional<CrossSellSwitches> fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const CrossSellSwitches&) const = default;
};

}  // namespace sample_server
