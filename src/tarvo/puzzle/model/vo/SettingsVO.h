#pragma once

#include <string>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/parser/IParsableJSON.h"

namespace tarvo::puzzle {

// The player's choices kept between runs, the content of config/config.json. Empty
// texts stand for unset ones and are written as null.
class SettingsVO : public IParsableJSON {
public:
    // Written as false; read and not used.
    bool debug = false;
    // "en", "nl", "de" or "fr".
    std::string language;
    // The default piece count, a LevelConstants text.
    std::string difficulty;
    // "wood", "black", "white" or "pattern".
    std::string background;

    // The one reading of the settings file: a key that is missing, null or not of its
    // type gives false or an empty (unset) text.
    bool parseJSON(const platform::runtime::Json::Value& o) override;
    platform::runtime::Json::Value toJSON() const;
};

}  // namespace tarvo::puzzle
