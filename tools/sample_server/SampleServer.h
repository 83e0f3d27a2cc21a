#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "CrossSellStandIn.h"
#include "BackendStandIn.h"
#include "SocialStandIn.h"
#include "SampleSwitches.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sample_server {

// The local stand-in for the game's servers, on 127.0.0.1 only. It answers on a thread
// of its own from construction until destruction.
//
// Routes, one group a member function:
//   GET  /                    what is served where, as JSON
//   GET  /json_app_info/PM    the sample catalogue (SampleCatalogue), picture addresses on
//                             the host the request came to
//   GET  /pictures/<file>     a picture of content/pictures; names with a path are refused (403)
//   GET  /_control            the fault switches as JSON
//   POST /_control            sets them all from a JSON object (absent keys: off)
//   GET  /json/api/1/app, /linked_apps/, /crosssell/pictures/...   the cross-sell stand-in
//                             (CrossSellStandIn), with its own switches on /_control/crosssell
//   POST /account/..., /game/..., /challenge/...   the backend stand-in (BackendStandIn),
//                             with its own switches on /_control/backend
//   /graph/...                the social-network stand-in (SocialStandIn), whose tokens the
//                             backend stand-in checks at register
class SampleServer {
public:
    struct Options {
        std::filesystem::path content;  // holds pictures/ with manifest.json
        int port = 0;                   // 0: any free port
        SampleSwitches switches;
        CrossSellSwitches crossSell = {};
        BackendStandIn::Options backend = {};
    };

    // The build's sample folder.
    static std::filesystem::path defaultContentDir();

    SampleServer();  // default content folder, any free port
    // Throws std::runtime_error when the port can't be had.
    explicit SampleServer(Options options);
    ~SampleServer();
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    int port() const { return _port; }
    // "http://127.0.0.1:PORT/"
    std::string baseUrl() const;

    SampleSwitches switches() const;
    void setSwitches(const SampleSwitches& switches);

    CrossSellStandIn& crossSell() { return *_crossSell; }
    BackendStandIn& backend() { return *_backend; }
    SocialStandIn& social() { return *_social; }

private:
    using ContentHandler = std::function<void(const httplib::Request&, httplib::Response&, const SampleSwitches&)>;
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    void addIndexRoutes();
    void addCatalogueRoutes();
    void addPictureRoutes();
    void addControlRoutes();

    // The catalogue's hostile reply of that name (see SampleSwitches::hostile).
    static void answerHostile(httplib::Response& res, const std::string& hostile);
    // A content route: plays the faults first, then hands the switches to the handler.
    Handler withFaults(ContentHandler handler);
    // Sleeps in small steps; false when the server stops meanwhile.
    bool pause(int milliseconds) const;
    // The address as the client named it, so answers link back to the same server.
    std::string hostUrl(const httplib::Request& request) const;

    std::filesystem::path _content;
    std::unique_ptr<CrossSellStandIn> _crossSell;
    std::unique_ptr<BackendStandIn> _backend;
    std::unique_ptr<SocialStandIn> _social;
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    mutable std::mutex _mutex;
    SampleSwitches _switches;
    std::thread _thread;
};

}  // namespace sample_server
