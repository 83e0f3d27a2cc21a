#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/parser/IParsableJSON.h"

namespace tarvo::puzzle {

// Builds records of a given class from parsed JSON.
struct Parser {
    // A new T filled from o; null when T refused o, unless errors are ignored.
    template <std::derived_from<IParsableJSON> T>
    static std::shared_ptr<T> parseJSON(const platform::runtime::Json::Value& o, bool ignoreErrors = false) {
        auto record = std::make_shared<T>();
        if (record->parseJSON(o) || ignoreErrors) return record;
        return nullptr;
    }

    // One T per entry, in order. The first entry T refuses makes the whole result nullopt,
    // unless errors are ignored (then every record stays). No list (null, or not an
    // array) gives an empty list.
    template <std::derived_from<IParsableJSON> T>
    static std::optional<std::vector<std::shared_ptr<T>>> parseJSONList(const platform::runtime::Json::Value* list,
                                                                         bool ignoreErrors = false) {
        std::vector<std::shared_ptr<T>> records;
        if (!list || !list->is_array()) return records;
        records.reserve(list->size());
        for (const auto& entry : *list) {
            auto record = parseJSON<T>(entry, ignoreErrors);
            if (!record) return std::nullopt;
            records.push_back(std::move(record));
        }
        return records;
    }
};

}  // namespace tarvo::puzzle
