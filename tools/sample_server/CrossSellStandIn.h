#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "CrossSellSwitches.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sample_server {

// The stand-in for the publisher's cross-sell server:
//   GET  /json/api/1/app?code=&platform=&device_type=&language=   the banners for the
//        language ("en" for any other), picture addresses without a scheme, as the real
//        server sends them
//   GET  /crosssell/pictures/<file>   a banner picture of content/crosssell
//   GET  /linked_apps/?...            the more-apps page, whose links are http, https,
//                                     javascript: and file: addresses
//   GET/POST /_control/crosssell      its switches (CrossSellSwitches)
class CrossSellStandIn {
public:
    struct Options {
        std::filesystem::path content;  // holds crosssell/ with the banner pictures
        CrossSellSwitches switches;
    };
    // Where the request came to, as "http://host:port/".
    using HostUrl = std::function<std::string(const httplib::Request&)>;

    explicit CrossSellStandIn(Options options);

    // `pause` sleeps that many milliseconds and says false when the server is stopping.
    void addRoutes(httplib::Server& server, HostUrl hostUrl, std::function<bool(int)> pause);

    CrossSellSwitches switches() const;
    void setSwitches(const CrossSellSwitches& switches);

    // The four languages the stand-in answers in; anything else is English.
    static std::string language(const std::string& requested);

private:
    void answerBanners(const httplib::Request& req, httplib::Response& res, const std::string& host);
    void answerPage(const httplib::Request& req, httplib::Response& res, const std::string& host);

    std::filesystem::path _content;
    mutable std::mutex _mutex;
    CrossSellSwitches _switches;
};

}  // namespace sample_server
