#include "SampleServer.h"
#include "HostileReplies.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>

#include "SampleCatalogue.h"

namespace sample_server {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kJsonType = "application/json; charset=utf-8";

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void answerJson(httplib::Response& res, const Json& json, int status = 200) {
    res.status = status;
    res.set_content(json.dump(2) + "\n", kJsonType);
}

void answerText(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text + "\n", "text/plain; charset=utf-8");
}

}  // namespace

std::filesystem::path SampleServer::defaultContentDir() {
    return PELMOR_SAMPLE_DIR;
}

SampleServer::SampleServer() : SampleServer(Options{defaultContentDir(), 0, {}}) {}

SampleServer::SampleServer(Options options)
    : _content(std::move(options.content)),
      _crossSell(std::make_unique<CrossSellStandIn>(CrossSellStandIn::Options{_content, options.crossSell})),
      _backend(std::make_unique<BackendStandIn>(std::move(options.backend))),
      _social(std::make_unique<SocialStandIn>()),
      _server(std::make_unique<httplib::Server>()),
      _switches(options.switches) {
    // One request a connection and short reads: stopping never waits on an idle client.
    _server->set_keep_alive_max_count(1);
    _server->set_read_timeout(2, 0);
    addIndexRoutes();
    addCatalogueRoutes();
    addPictureRoutes();
    addControlRoutes();
    _crossSell->addRoutes(
        *_server, [this](const httplib::Request& req) { return hostUrl(req); },
        [this](int milliseconds) { return pause(milliseconds); });
    _backend->addRoutes(*_server, [this](int milliseconds) { return pause(milliseconds); });
    _social->addRoutes(*_server);
    // A register is accepted only with a token the social network handed to that user.
    _backend->setTokenVerifier([social = _social.get()](const std::string& facebookId, const std::string& token) {
        return social->tokenBelongsTo(facebookId, token);
    });

    if (options.port == 0)
        _port = _server->bind_to_any_port("127.0.0.1");
    else if (_server->bind_to_port("127.0.0.1", options.port))
        _port = options.port;
    else
        _port = -1;
    if (_port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port));
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Ready before the constructor returns: a server stopped before it listens never stops.
    for (int waited = 0; !_server->is_running() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

SampleServer::~SampleServer() {
    _stopping = true;
    _backend->stop();
    _server->stop();
    _thread.join();
}

std::string SampleServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port) + "/";
}

SampleSwitches SampleServer::switches() const {
    const std::lock_guard lock(_mutex);
    return _switches;
}

void SampleServer::setSwitches(const SampleSwitches& switches) {
    const std::lock_guard lock(_mutex);
    _switches = switches;
}

bool SampleServer::pause(int milliseconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (_stopping) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return !_stopping;
}

std::string SampleServer::hostUrl(const httplib::Request& request) const {
    std::string host = request.get_header_value("Host");
    static const std::regex kHost(R"([A-Za-z0-9.\-]+(:[0-9]+)?|\[[0-9A-Fa-f:.]+\](:[0-9]+)?)");
    if (!std::regex_match(host, kHost)) host = "127.0.0.1:" + std::to_string(_port);
    return "http://" + host + "/";
}

SampleServer::Handler SampleServer::withFaults(ContentHandler handler) {
    return [this, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        const SampleSwitches s = switches();
        if (s.delayMs > 0 && !pause(s.delayMs)) return answerText(res, 503, "stopping");
        if (s.drop) {
            // Headers promise a body that never comes; the connection closes instead.
            res.set_content_provider(64, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (s.fail) return answerText(res, 500, "sample server: failing on purpose");
        handler(req, res, s);
    };
}

void SampleServer::answerHostile(httplib::Response& res, const std::string& hostile) {
    if (hostile == "deepJson") return res.set_content(HostileReplies::deepJson(100'000), "application/json");
    if (hostile == "gzipBomb") {
        static const std::string bomb = HostileReplies::gzipOfZeros(std::size_t{256} << 20);
        res.set_header("Content-Encoding", "gzip");
        return res.set_content(bomb, "application/octet-stream");
    }
    // "oversized": a catalogue with no items, padded with blanks, made as it is sent.
    static const std::string head = R"({"version":1,"puzzles_and_packs":[]})";
    static const std::string blanks(1 << 16, ' ');
    res.set_content_provider(std::size_t{48} << 20, "application/octet-stream",
                             [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 if (offset == 0) return sink.write(head.data(), head.size());
                                 return sink.write(blanks.data(), std::min(length, blanks.size()));
                             });
}

void SampleServer::addIndexRoutes() {
    _server->Get("/", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string base = hostUrl(req);
        answerJson(res, {{"catalogue", base + "json_app_info/PM"},
                         {"pictures", base + "pictures/"},
                         {"control", base + "_control"},
                         {"crossSell", base + "json/api/1/app"},
                         {"moreApps", base + "linked_apps/"},
                         {"crossSellControl", base + "_control/crosssell"},
                         {"backend", base},
                         {"backendControl", base + "_control/backend"},
                         {"socialNetwork", base + "graph/"},
                         {"switches", switches().toJson()}});
    });
}

void SampleServer::addCatalogueRoutes() {
    _server->Get("/json_app_info/PM", withFaults([this](const httplib::Request& req, httplib::Response& res,
                                                        const SampleSwitches& s) {
        if (!s.hostile.empty() && s.hostile != "pictureBomb") return answerHostile(res, s.hostile);
        if (s.notJson) {
            res.set_content("<html><body><h1>Down for maintenance</h1></body></html>\n", "text/html; charset=utf-8");
            return;
        }
        const auto manifestText = readFile(_content / "pictures" / "manifest.json");
        const Json manifest = manifestText ? Json::parse(*manifestText, nullptr, false) : Json();
        if (!manifest.is_object())
            return answerText(res, 500, "no picture manifest in " + (_content / "pictures").string() +
                                            ": build the sample pictures first");
        try {
            answerJson(res, SampleCatalogue::build(manifest, hostUrl(req) + "pictures/",
                                                   SampleCatalogue::kBaseVersion + s.versionBump));
        } catch (const std::exception& e) {
            answerText(res, 500, e.what());
        }
    }));
}

void SampleServer::addPictureRoutes() {
    _server->Get(R"(/pictures/(.*))", withFaults([this](const httplib::Request& req, httplib::Response& res,
                                                        const SampleSwitches& s) {
        if (s.hostile == "pictureBomb") {
            static const std::string bomb = HostileReplies::pictureBomb(20'000, 20'000);
            return res.set_content(bomb, "image/png");
        }
        // A plain file name: no folders, so nothing outside the pictures folder is reachable.
        static const std::regex kName(R"([A-Za-z0-9_][A-Za-z0-9_.\-]*)");
        const std::string name = req.matches[1];
        if (!std::regex_match(name, kName) || name.find("..") != std::string::npos)
            return answerText(res, 403, "not a picture name: " + name);
        const std::string extension = std::filesystem::path(name).extension().string();
        const char* type = extension == ".png" ? "image/png" : extension == ".jpg" || extension == ".jpeg" ? "image/jpeg" : nullptr;
        const auto bytes = type ? readFile(_content / "pictures" / name) : std::nullopt;
        if (!bytes) return answerText(res, 404, "no such picture: " + name);
        res.set_content(*bytes, type);
    }));
}

void SampleServer::addControlRoutes() {
    _server->Get("/_control", [this](const httplib::Request&, httplib::Response& res) {
        answerJson(res, switches().toJson());
    });
    _server->Post("/_control", [this](const httplib::Request& req, httplib::Response& res) {
        const auto s = SampleSwitches::fromJson(Json::parse(req.body, nullptr, false));
        if (!s)
            return answerText(res, 400,
                              R"(expected {"delayMs": int >= 0, "fail": bool, "drop": bool, "notJson": bool, "versionBump": int, )"
                              R"("hostile": "" | "deepJson" | "oversized" | "gzipBomb" | "pictureBomb"})");
        setSwitches(*s);
        answerJson(res, s->toJson());
    });
}

}  // namespace sample_server
