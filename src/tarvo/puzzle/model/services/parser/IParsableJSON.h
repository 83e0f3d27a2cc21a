#pragma once

#include "platform/runtime/Json.h"

namespace tarvo::puzzle {

// A record read from JSON: fills itself from a parsed object by key name and says
// whether the object was valid for it.
class IParsableJSON {
public:
    virtual ~IParsableJSON() = default;
    virtual bool parseJSON(const platform::runtime::Json::Value& o) = 0;
};

}  // namespace tarvo::puzzle
