#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleHintVO.h"

#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

PuzzleHintVO PuzzleHintVO::toPuzzleHintVO(const Json::Value* o) {
    PuzzleHintVO hint;
    if (!o) return hint;
    hint.puzzle_hint_lores = JsonFieldUtil::pictureAddress(*o, "puzzle_hint_lores", "PuzzleHintVO");
    hint.puzzle_hint_hires = JsonFieldUtil::pictureAddress(*o, "puzzle_hint_hires", "PuzzleHintVO");
    hint.puzzle_hint_thumbnail = JsonFieldUtil::pictureAddress(*o, "puzzle_hint_thumbnail", "PuzzleHintVO");
    hint.en = JsonFieldUtil::text(*o, "en");
    hint.nl = JsonFieldUtil::text(*o, "nl");
    hint.fr = JsonFieldUtil::text(*o, "fr");
    hint.de = JsonFieldUtil::text(*o, "de");
    return hint;
}

Json::Value PuzzleHintVO::toJSON() const {
    Json::Value o = Json::Value::object();
    o["puzzle_hint_lores"] = JsonFieldUtil::textOrNull(puzzle_hint_lores);
    o["puzzle_hint_hires"] = JsonFieldUtil::textOrNull(puzzle_hint_hires);
    o["puzzle_hint_thumbnail"] = JsonFieldUtil::textOrNull(puzzle_hint_thumbnail);
    o["en"] = JsonFieldUtil::textOrNull(en);
    o["nl"] = JsonFieldUtil::textOrNull(nl);
    o["fr"] = JsonFieldUtil::textOrNull(fr);
    o["de"] = JsonFieldUtil::textOrNull(de);
    return o;
}

}  // namespace tarvo::puzzle
