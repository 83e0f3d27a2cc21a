/*
 * Converts the sample server's fault switches to JSON and back, taking an object either as a whole
 * or not at all.
 */
#include "SampleSwitches.h"

#include "SwitchValues.h"

namespace sample_server {

std::optional<SampleSwitches> SampleSwitches::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    SampleSwitches s;
    for (const auto& [key, value] : json.items()) {
        // A number that fails intSwitch leaves v empty, and the key then matches no later branch,
        // so {"delayMs": "5"} ends in the refusal like an unknown key does.
        if (const auto v = key == "delayMs" || key == "versionBump" ? intSwitch(value) : std::nullopt) {
            (key == "delayMs" ? s.delayMs : s.versionBump) = *v;
        } else if (key == "hostile" && value.is_string() && knownHostile(value.get<std::string>())) {
            s.hostile = value.get<std::string>();
        } else if ((key == "fail" || key == "drop" || key == "notJson") && value.is_boolean()) {
            (key == "fail" ? s.fail : key == "drop" ? s.drop : s.notJson) = value.get<bool>();
        } else {
            return std::nullopt;
        }
    }
    // Only the delay has a lower bound; a negative versionBump is accepted and lowers the
    // catalogue's version.
    if (s.delayMs < 0) return std::nullopt;
    return s;
}

nlohmann::ordered_json SampleSwitches::toJson() const {
    return {{"delayMs", delayMs},         {"fail", fail},       {"drop", drop}, {"notJson", notJson},
            {"versionBump", versionBump}, {"hostile", hostile}};
}

bool SampleSwitches::knownHostile(const std::string& hostile) {
    return hostile.empty() || hostile == "deepJson" || hostile == "oversized" || hostile == "gzipBomb" ||
           hostile == "pictureBomb";
}

}  // namespace sample_server
