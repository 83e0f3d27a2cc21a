/*
 * Moves the settings between the record and a flat JSON object of four keys, with every field set
 * anew at each read.
 */
#include "tarvo/puzzle/model/vo/SettingsVO.h"

#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

bool SettingsVO::parseJSON(const Json::Value& o) {
    debug = Json::boolean(o, "debug").value_or(false);
    language = JsonFieldUtil::text(o, "language");
    difficulty = JsonFieldUtil::text(o, "difficulty");
    background = JsonFieldUtil::text(o, "background");
    // Mistyped or missing keys are no failure, so the result tells a caller nothing about them.
    return true;
}

Json::Value SettingsVO::toJSON() const {
    Json::Value o = Json::Value::object();
    o["debug"] = debug;
    o["language"] = JsonFieldUtil::textOrNull(language);
    o["difficulty"] = JsonFieldUtil::textOrNull(difficulty);
    o["background"] = JsonFieldUtil::textOrNull(background);
    return o;
}

}  // namespace tarvo::puzzle
