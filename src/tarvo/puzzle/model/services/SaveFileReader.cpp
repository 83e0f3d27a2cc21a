#include "tarvo/puzzle/model/services/SaveFileReader.h"

#include <string>

#include "platform/runtime/JsonDom.h"

namespace tarvo::puzzle {

using platform::runtime::Json;
using platform::runtime::JsonDom;
using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {

// One entry of "pieces", read as PieceStateVO::fromJSON reads its tree.
PieceStateVO readPiece(element entry) {
    PieceStateVO piece;
    simdjson::dom::object fields;
    if (entry.get_object().get(fields) != simdjson::SUCCESS) return piece;
    for (const auto field : fields) {
        const element value = field.value;
        const element_type type = value.type();
        const bool number = type == element_type::INT64 || type == element_type::UINT64 || type == element_type::DOUBLE;
        // An integer that fits an int; a float or a larger integer is no id.
        std::optional<int> id;
        if (type == element_type::INT64) id = PieceStateVO::toId(std::int64_t{value.get_int64().value_unsafe()});
        if (type == element_type::UINT64) id = PieceStateVO::toId(std::uint64_t{value.get_uint64().value_unsafe()});
        const std::string_view key = field.key;
        // A repeated key counts with its last value, as in the tree.
        if (key == "x") piece.x = number ? value.get_double().value_unsafe() : 0;
        else if (key == "y") piece.y = number ? value.get_double().value_unsafe() : 0;
        else if (key == "rotation") piece.rotation = number ? value.get_double().value_unsafe() : 0;
        else if (key == "inTray") piece.inTray = type == element_type::BOOL && value.get_bool().value_unsafe();
        else if (key == "id") piece.id = id.value_or(0);
        else if (key == "clusterId") piece.clusterId = id.value_or(-1);
    }
    return piece;
}

// "stateVO" as a tree with an empty "pieces" list, the entries going into `pieces`.
Json::Value readState(element state, std::vector<PieceStateVO>& pieces) {
    pieces.clear();
    simdjson::dom::object fields;
    if (state.get_object().get(fields) != simdjson::SUCCESS) return JsonDom::toValue(state);
    Json::Value o = Json::Value::object();
    for (const auto field : fields) {
        std::string key(field.key);
        simdjson::dom::array entries;
        if (key != "pieces" || field.value.get_array().get(entries) != simdjson::SUCCESS) {
            if (key == "pieces") pieces.clear();
            o[key] = JsonDom::toValue(field.value);
            continue;
        }
        pieces.clear();
        pieces.reserve(entries.size());
        for (const auto entry : entries) pieces.push_back(readPiece(entry));
        o[key] = Json::Value::array();
    }
    return o;
}

}  // namespace

std::optional<SaveFileReader::Result> SaveFileReader::parse(std::string_view text) {
    // One parser for every file of a scan: it keeps its buffers between documents.
    thread_local simdjson::dom::parser parser;
    const auto root = JsonDom::parse(parser, text);
    if (!root) return std::nullopt;
    Result result;
    simdjson::dom::object fields;
    if (root->get_object().get(fields) != simdjson::SUCCESS) {
        result.object = JsonDom::toValue(*root);
        return result;
    }
    result.object = Json::Value::object();
    for (const auto field : fields) {
        std::string key(field.key);
        if (key == "stateVO") result.object[key] = readState(field.value, result.pieces);
        else result.object[key] = JsonDom::toValue(field.value);
    }
    return result;
}

}  // namespace tarvo::puzzle
