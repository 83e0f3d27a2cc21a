#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/parser/IParsableJSON.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleHintVO.h"

namespace tarvo::puzzle {

// One catalogue item, a puzzle or a pack, identified by storeKitProductID. Shared
// (std::shared_ptr) by the catalogue, saved games and screens: identity matters.
// Empty texts stand for unset ones and are written as null.
class PuzzleItemVO : public IParsableJSON {
public:
    std::string storeKitProductID;
    // Only the Facebook-bonus puzzle is ever locked, until the player connects Facebook.
    bool isLocked = false;
    // "corvel", "tesmar" or "brisel", always lower case; empty when the item has none.
    std::string category;
    // A pack's puzzles, raw item objects; nullopt for a puzzle.
    std::optional<platform::runtime::Json::Value> pack_puzzles;
    std::string preview_hires;
    std::string preview_lores;
    std::string preview_thumbnail;
    // hint1's high-resolution picture: the full preview.
    std::string preview_hint_hires;
    std::string puzzle_hires;
    std::string puzzle_lores;
    std::string puzzle_thumbnail;
    PuzzleHintVO hint1;
    PuzzleHintVO hint2;
    PuzzleHintVO hint3;
    PuzzleHintVO hint4;
    // The title per locale code; only "en", "de", "fr" and "nl" are kept.
    std::map<std::string, std::string> language;

    // Refuses (false) anything but an object with a "language" object: an item without
    // titles cannot be shown. Picture addresses other than http(s) are refused one by one.
    bool parseJSON(const platform::runtime::Json::Value& o) override;
    // The same, moving the texts and the pack's list out of `o`.
    bool parseJSON(platform::runtime::Json::Value&& o);
    // Every field under its own name, with the always-null "image", "box_image",
    // "pos_image", "setID" and the always-empty "hints" that older readers expect
    // (a saved game's item is re-linked to the catalogue because it holds "image").
    platform::runtime::Json::Value toJSON() const;

    bool isPack() const { return pack_puzzles.has_value(); }
    // The title in that locale; empty when the item has none.
    std::string titleFor(const std::string& locale) const;

private:
    template <class J>
    bool read(J& o);
};

}  // namespace tarvo::puzzle
