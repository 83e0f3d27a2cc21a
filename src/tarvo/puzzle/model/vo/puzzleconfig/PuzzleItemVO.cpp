/*
 * Reads one catalogue item from JSON and writes it back. Both parseJSON() overloads lead to
 * read(), whose small lambdas hide whether texts are copied or moved out. The "language" object is
 * the one requirement and is checked before anything changes. A pack's puzzles stay raw JSON here;
 * PuzzleConfigVO turns them into items later.
 */
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleItemVO.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <type_traits>

#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
constexpr const char* kOwner = "PuzzleItemVO";
// Titles in other languages are not read, so they are also absent from what toJSON() writes.
constexpr const char* kLocales[] = {"en", "de", "fr", "nl"};
}  // namespace

bool PuzzleItemVO::parseJSON(const Json::Value& o) { return read(o); }

// A named rvalue reference is an lvalue, so J is deduced as non-const and read() takes its moving
// branches.
bool PuzzleItemVO::parseJSON(Json::Value&& o) { return read(o); }

// One reading for both: J is const for a tree that stays, and texts and the pack's list
// are moved out of one that may be changed.
template <class J>
bool PuzzleItemVO::read(J& o) {
    constexpr bool copy = std::is_const_v<J>;
    auto find = [&o](std::string_view key) -> J* {
        if (!o.is_object()) return nullptr;
        const auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    };
    auto text = [&o](std::string_view key) {
        if constexpr (copy) return JsonFieldUtil::text(o, key);
        else return JsonFieldUtil::takeText(o, key);
    };
    auto picture = [&o](std::string_view key) {
        if constexpr (copy) return JsonFieldUtil::pictureAddress(o, key, kOwner);
        else return JsonFieldUtil::takePictureAddress(o, key, kOwner);
    };
    auto hint = [&find](std::string_view key) {
        J* h = find(key);
        // A hint of the wrong type is treated like a missing one, so the hint readers get an
        // object or null.
        if (h && !h->is_object()) h = nullptr;
        if constexpr (copy) return PuzzleHintVO::toPuzzleHintVO(h);
        else return PuzzleHintVO::takePuzzleHintVO(h);
    };

    J* titles = find("language");
    // Leaving here, before the first assignment or move, keeps both the record and o whole when an
    // item is refused.
    if (!titles || !titles->is_object()) return false;
    // These two are filled only under conditions below, so values of an earlier read would survive
    // without the reset; the other fields are assigned in any case.
    language.clear();
    pack_puzzles.reset();

    storeKitProductID = text("storeKitProductID");
    // The key "isLocked" counts for one product id only; any other item reads as unlocked even
    // when its JSON says true.
    isLocked = storeKitProductID == DeploySettings::current().facebookBonusPuzzleId &&
               Json::boolean(o, "isLocked").value_or(false);
    category = text("category");
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
    // hence unsigned char. "Nature" becomes "nature".
    std::transform(category.begin(), category.end(), category.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (J* pack = find("pack_puzzles"); pack && pack->is_array()) {
        if constexpr (copy) pack_puzzles = *pack;
        else pack_puzzles = std::move(*pack);
    }
    preview_hires = picture("preview_hires");
    preview_lores = picture("preview_lores");
    preview_thumbnail = picture("preview_thumbnail");
    puzzle_hires = picture("puzzle_hires");
    puzzle_lores = picture("puzzle_lores");
    puzzle_thumbnail = picture("puzzle_thumbnail");
    hint1 = hint("hint1");
    hint2 = hint("hint2");
    hint3 = hint("hint3");
    hint4 = hint("hint4");
    // Taken from the first hint, not from the key of the same name that toJSON() writes, so hint1
    // must be read before this.
    preview_hint_hires = hint1.puzzle_hint_hires;
    // A locale without a text gets no entry at all, and titleFor() then gives an empty title.
    for (const char* locale : kLocales)
        if (auto title = Json::text(*titles, locale)) language[locale] = std::move(*title);
    return true;
}

Json::Value PuzzleItemVO::toJSON() const {
    using F = JsonFieldUtil;
    Json::Value o = Json::Value::object();
    // No field stands behind "image", "box_image", "pos_image" and "setID": read() passes over
    // them and they are written as null. "hints" below is likewise always an empty object.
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
    // There is no fallback to another language: with only an "en" title, titleFor("de") gives an
    // empty text.
    return it == language.end() ? std::string() : it->second;
}

}  // namespace tarvo::puzzle
