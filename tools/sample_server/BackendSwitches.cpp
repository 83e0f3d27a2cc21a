#include "BackendSwitches.h"

#include "SwitchValues.h"

namespace sample_server {

std::optional<BackendSwitches> BackendSwitches::fromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    BackendSwitches s;
    for (const auto& [key, value] : json.items()) {
        if (key == "delayMs" || key == "errorCode") {
            const auto v = intSwitch(value);
            if (!v) return std::nullopt;
            (key == "delayMs" ? s.delayMs : s.errorCode) = *v;
        } else if ((key == "reorder" || key == "noResult" || key == "notJson" || key == "drop") && value.is_boolean()) {
            (key == "reorder" ? s.reorder : key == "noResult" ? s.noResult : key == "notJson" ? s.notJson : s.drop) =
                value.get<bool>();
        } else {
            return std::nullopt;
        }
    }
    if (s.delayMs < 0) return std::nullopt;
    return s;
}

nlohmann::ordered_json BackendSwitches::toJson() const {
    return {{"delayMs", delayMs}, {"reorder", reorder}, {"noResult", noResult},
            {"notJson", notJson}, {"errorCode", errorCode}, {"drop", drop}};
}

}  // namespace sample_server
