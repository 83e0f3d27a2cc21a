#include "CrossSellSwitches.h"

#include <array>

#include "SwitchValues.h"

namespace sample_server {

bool CrossSellSwitches::knownReply(const std::string& reply) {
    static constexpr std::array<const char*, 9> kReplies = {"three",   "none",    "one",  "internal",      "notifications",
                                                            "noResult", "notJson", "fail", "missingPicture"};
    for (const char* known : kReplies)
        if (reply == known) return true;
    return false;
}

std::optional<CrossSellSwitches> CrossSellSwitches::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    CrossSellSwitches s;
    for (const auto& [key, value] : json.items()) {
        if (key == "reply" && value.is_string() && knownReply(value.get<std::string>())) {
            s.reply = value.get<std::string>();
        } else if (const auto delay = key == "delayMs" ? intSwitch(value) : std::nullopt; delay && *delay >= 0) {
            s.delayMs = *delay;
        } else {
            return std::nullopt;
        }
    }
    return s;
}

nlohmann::ordered_json CrossSellSwitches::toJson() const { return {{"reply", reply}, {"delayMs", delayMs}}; }

}  // namespace sample_server
