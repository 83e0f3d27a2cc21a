#pragma once

#include <string>

#include "platform/runtime/Json.h"

namespace tarvo::puzzle {

// One hint of a catalogue item: its picture in three sizes and its text per language.
struct PuzzleHintVO {
    std::string puzzle_hint_lores;
    std::string puzzle_hint_hires;
    std::string puzzle_hint_thumbnail;
    std::string en;
    std::string nl;
    std::string fr;
    std::string de;

    // Copies the seven keys it knows from o; no object gives an empty hint.
    static PuzzleHintVO toPuzzleHintVO(const platform::runtime::Json::Value* o);
    // The same, moving the texts out of o.
    static PuzzleHintVO takePuzzleHintVO(platform::runtime::Json::Value* o);
    // All seven keys, empty texts as null.
    platform::runtime::Json::Value toJSON() const;

    bool operator==(const PuzzleHintVO&) const = default;
};

}  // namespace tarvo::puzzle
