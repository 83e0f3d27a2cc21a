/*
 * Reads a hint from JSON through one template and writes it back. The two public readers differ
 * only in the constness of the pointer they pass, and that constness picks the copying or the
 * taking helpers. Picture addresses and language texts go through separate helpers.
 */
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleHintVO.h"

#include <string_view>
#include <type_traits>

#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
// Reads `o` with copies, or with moves when it may be changed.
template <class J>
PuzzleHintVO read(J* o) {
    PuzzleHintVO hint;
    // Null is ordinary input: PuzzleItemVO passes it for a hint that is missing or no object.
    if (!o) return hint;
    auto text = [o](std::string_view key) {
        // The branch not chosen is never instantiated, so the taking helper is not compiled
        // against a const tree.
        if constexpr (std::is_const_v<J>) return JsonFieldUtil::text(*o, key);
        else return JsonFieldUtil::takeText(*o, key);
    };
    auto picture = [o](std::string_view key) {
        if constexpr (std::is_const_v<J>) return JsonFieldUtil::pictureAddress(*o, key, "PuzzleHintVO");
        else return JsonFieldUtil::takePictureAddress(*o, key, "PuzzleHintVO");
    };
    hint.puzzle_hint_lores = picture("puzzle_hint_lores");
    hint.puzzle_hint_hires = picture("puzzle_hint_hires");
    hint.puzzle_hint_thumbnail = picture("puzzle_hint_thumbnail");
    hint.en = text("en");
    hint.nl = text("nl");
    hint.fr = text("fr");
    hint.de = text("de");
    return hint;
}
}  // namespace

PuzzleHintVO PuzzleHintVO::toPuzzleHintVO(const Json::Value* o) { return read(o); }

// J is deduced as non-const here, so the caller must not count on the texts in o afterwards.
PuzzleHintVO PuzzleHintVO::takePuzzleHintVO(Json::Value* o) { return read(o); }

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
