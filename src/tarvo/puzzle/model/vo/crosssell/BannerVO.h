#pragma once

#include <string>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/services/parser/IParsableJSON.h"

namespace tarvo::puzzle {

// One banner of the cross-sell server's reply.
class BannerVO : public IParsableJSON {
public:
    // Not shown.
    std::string title;
    // The high-resolution picture's address; also the name under which the loaded
    // picture is found.
    std::string image;
    // The picture that is loaded and shown.
    std::string image_lores;
    // What a tap opens.
    std::string url;
    // A banner that points inside the app: a tap opens the library, never its url.
    bool internal_link = false;

    // False, and the banner is dropped, for anything but an object with both picture
    // addresses. The server sends them without a scheme: "http://" goes in front of an
    // address that has none, and one that is then no web address counts as missing.
    bool parseJSON(const platform::runtime::Json::Value& o) override;

    // The address with "http://" in front when it names no scheme of its own.
    static std::string withScheme(const std::string& address);
};

}  // namespace tarvo::puzzle
