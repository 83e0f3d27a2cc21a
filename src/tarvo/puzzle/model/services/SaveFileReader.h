#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/vo/PieceStateVO.h"

namespace tarvo::puzzle {

// Parses the text of a saved-game file with the fast reader of JSON that is only read.
// The piece entries, nearly all of a file, go straight into their records instead of into
// the JSON tree: a cold scan parses every file of the save folder, and the tree is what
// would make it slow.
struct SaveFileReader {
    struct Result {
        // The file's JSON with an empty "stateVO"."pieces" list.
        platform::runtime::Json::Value object;
        // The entries of "stateVO"."pieces" (when it is a list), as PieceStateVO::fromJSON reads them.
        std::vector<PieceStateVO> pieces;
    };

    // nullopt for anything that is not one complete JSON text.
    static std::optional<Result> parse(std::string_view text);
};

}  // namespace tarvo::puzzle
