// libFuzzer target over what the app reads from the content server and its own storage:
// the catalogue records and their parser, the merge of a server reply with the cached
// catalogue, and the cache read in its plain and its older enciphered form.
//
// Input: one mode byte, then the payload. Mode 1 splits the payload at its first NUL
// into the server's text and the cached text.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "platform/runtime/Cipher.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/JsonDom.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/services/PuzzlePackService.h"
#include "tarvo/puzzle/model/services/parser/Parser.h"
#include "tarvo/puzzle/model/vo/FacebookFriendVO.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

using platform::runtime::Json;
using tarvo::puzzle::PuzzleConfigVO;
using tarvo::puzzle::PuzzlePackService;

namespace {

enum Mode : std::uint8_t { kParse, kMerge, kPlainCache, kEncipheredCache, kModes };

// A record made from JSON must write JSON that reads back as the same record.
void parseAndCheck(const Json::Value& value) {
    PuzzleConfigVO record;
    record.parseJSON(value);
    const Json::Value written = record.toJSON();
    PuzzleConfigVO again;
    again.parseJSON(Json::parse(Json::write(written)).value());
    if (again.toJSON() != written) {
        std::fprintf(stderr, "a catalogue read back differs from the one written\n");
        abort();
    }
    if (const auto* list = Json::array(value, "puzzles"))
        tarvo::puzzle::Parser::parseJSONList<tarvo::puzzle::PuzzleItemVO>(list, true);
    tarvo::puzzle::FacebookFriendVO::facebookFriendForObject(&value);
}

void readCacheFile(const std::string& text) {
    platform::runtime::Files::writeText(PuzzlePackService::cachePath(), text);
    simdjson::dom::parser parser;
    if (auto cached = PuzzlePackService::readCache(parser)) parseAndCheck(PuzzlePackService::cachedCatalogue(*cached));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto mode = static_cast<Mode>(data[0] % kModes);
    const std::string payload(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (mode) {
    case kParse:
        if (auto value = Json::parse(payload)) parseAndCheck(*value);
        break;
    case kMerge: {
        const auto nul = payload.find('\0');
        auto server = Json::parse(std::string_view(payload).substr(0, nul));
        // The cache is read as the client reads it.
        simdjson::dom::parser parser;
        const auto cached = nul == std::string::npos
                                ? std::nullopt
                                : platform::runtime::JsonDom::parse(parser, std::string_view(payload).substr(nul + 1));
        if (server && server->is_object() && (!cached || cached->type() == simdjson::dom::element_type::OBJECT))
            parseAndCheck(PuzzlePackService::merge(std::move(*server), cached ? &*cached : nullptr));
        break;
    }
    case kPlainCache:
        readCacheFile(payload);
        break;
    case kEncipheredCache: {
        const platform::runtime::Cipher cipher(tarvo::puzzle::DeploySettings::current().cacheCipherKey);
        readCacheFile(cipher.encipherToHex(payload).value_or(payload));
        break;
    }
    case kModes:
        break;
    }
    return 0;
}
