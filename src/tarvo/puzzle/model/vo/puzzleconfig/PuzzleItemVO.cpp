#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"

#include <algorithm>
#include <cctype>

#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
constexpr const char* kOwner = "PuzzleItemVO";
constexpr const char* kLocales[] = {"en", "de", "fr", "nl"};
}  // namespace

bool PuzzleItemVO::parseJSON(const Json::Value& o) {
    const Json::Value* titles = Json::object(o, "language");
    if (!titles) return false;
    language.clear();
    pack_puzzles.reset();

    storeKitProductID = JsonFieldUtil::text(o, "storeKitProductID");
    isLocked = storeKitProductID == DeploySettings::current().facebookBonusPuzzleId &&
               Json::boolean(o, "isLocked").value_or(false);
    category = JsonFieldUtil::text(o, "category");
    std::transform(category.begin(), category.end(), category.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (const Json::Value* pack = Json::array(o, "pack_puzzles")) pack_puzzles = *pack;
    preview_hires = JsonFieldUtil::pictureAddress(o, "preview_hires", kOwner);
    preview_lores = JsonFieldUtil::pictureAddress(o, "preview_lores", kOwner);
    preview_thumbnail = JsonFieldUtil::pictureAddress(o, "preview_thumbnail", kOwner);
    puzzle_hires = JsonFieldUtil::pictureAddress(o, "puzzle_hires", kOwner);
    puzzle_lores = JsonFieldUtil::pictureAddress(o, "puzzle_lores", kOwner);
    puzzle_thumbnail = JsonFieldUtil::pictureAddress(o, "puzzle_thumbnail", kOwner);
    hint1 = PuzzleHintVO::toPuzzleHintVO(Json::object(o, "hint1"));
    hint2 = PuzzleHintVO::toPuzzleHintVO(Json::object(o, "hint2"));
    hint3 = PuzzleHintVO::toPuzzleHintVO(Json::object(o, "hint3"));
    hint4 = PuzzleHintVO::toPuzzleHintVO(Json::object(o, "hint4"));
    preview_hint_hires = hint1.puzzle_hint_hires;
    for (const char* locale : kLocales)
        if (auto title = Json::text(*titles, locale)) language[locale] = *title;
    return true;
}

Json::Value PuzzleItemVO::toJSON() const {
    using F = JsonFieldUtil;
    Json::Value o = Json::Value::object();
    o["image"] = nullptr;
    o["box_image"] = nullptr;
    o["pos_image"] = nullptr;
    o["storeKitProductID"] = F::textOrNull(storeKitProductID);
    o["setID"] = nullptr;
    o["isLocked"] = isLocked;
    o["category"] = F::textOrNull(category);
    o["pack_puzzles"] = pack_puzzles ? *pack_puzzles : Json::Value(nullptr);
    o["preview_hires"] = F::textOrNull(preview_hires);
    o["preview_lores"] = F::textOrNull(preview_lores);
    o["preview_thumbnail"] = F::textOrNull(preview_thumbnail);
    o["preview_hint_hires"] = F::textOrNull(preview_hint_hires);
    o["puzzle_hires"] = F::textOrNull(puzzle_hires);
    o["puzzle_lores"] = F::textOrNull(puzzle_lores);
    o["puzzle_thumbnail"] = F::textOrNull(puzzle_thumbnail);
    o["hint1"] = hint1.toJSON();
    o["hint2"] = hint2.toJSON();
    o["hint3"] = hint3.toJSON();
    o["hint4"] = hint4.toJSON();
    Json::Value titles = Json::Value::object();
    for (const auto& [locale, title] : language) titles[locale] = title;
    o["language"] = std::move(titles);
    o["hints"] = Json::Value::object();
    return o;
}

std::string PuzzleItemVO::titleFor(const std::string& locale) const {
    auto it = language.find(locale);
    return it == language.end() ? std::string() : it->second;
}

}  // namespace tarvo::puzzle
