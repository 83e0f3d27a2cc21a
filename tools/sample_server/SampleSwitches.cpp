#include "SampleSwitches.h"

namespace sample_server {

std::optional<SampleSwitches> SampleSwitches::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    SampleSwitches s;
    for (const auto& [key, value] : json.items()) {
        if ((key == "delayMs" || key == "versionBump") && value.is_number_integer()) {
            (key == "delayMs" ? s.delayMs : s.versionBump) = value.get<int>();
        } else if ((key == "fail" || key == "drop" || key == "notJson") && value.is_boolean()) {
            (key == "fail" ? s.fail : key == "drop" ? s.drop : s.notJson) = value.get<bool>();
        } else {
            return std::nullopt;
        }
    }
    if (s.delayMs < 0) return std::nullopt;
    return s;
}

nlohmann::ordered_json SampleSwitches::toJson() const {
    return {{"delayMs", delayMs}, {"fail", fail}, {"drop", drop}, {"notJson", notJson}, {"versionBump", versionBump}};
}

}  // namespace sample_server
