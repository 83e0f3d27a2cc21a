#include "CrossSellStandIn.h"

#include <httplib.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

namespace sample_server {

namespace {

using Json = nlohmann::ordered_json;

struct Banner {
    const char* id;
    const char* path;  // what a tap opens, below the server's address
    bool internal;
};
constexpr Banner kJunior{"junior", "apps/junior", false};
constexpr Banner kWords{"words", "apps/words", false};
constexpr Banner kSeasons{"seasons", "apps/seasons", false};
constexpr Banner kLibrary{"library", "apps/library", true};
constexpr Banner kNotice{"notice", "apps/notice", false};

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Picture addresses come without a scheme, as the real server sends them.
Json banner(const Banner& b, const std::string& host, const std::string& language, const char* picture = nullptr) {
    const std::string base = host.substr(host.find("://") + 3);
    const std::string name = std::string(picture ? picture : b.id) + "_" + language;
    return {{"title", b.id},
            {"image", base + "crosssell/pictures/" + name + "@2x.png"},
            {"image_lores", base + "crosssell/pictures/" + name + ".png"},
            {"url", host + b.path},
            {"internal", b.internal}};
}

struct PageTexts {
    const char* heading;
    const char* intro;
    const char* junior;
    const char* words;
    const char* script;
    const char* file;
};

PageTexts pageTexts(const std::string& language) {
    if (language == "nl")
        return {"Meer apps van Tarvo", "Puzzels, woorden en meer voor thuis en onderweg.", "PelMor Junior",
                "Tarvo Woorden", "Een script-link", "Een bestandslink"};
    if (language == "de")
        return {"Mehr Apps von Tarvo", "Puzzles, Wörter und mehr für zu Hause und unterwegs.", "PelMor Junior",
                "Tarvo Wörter", "Ein Skript-Link", "Ein Datei-Link"};
    if (language == "fr")
        return {"Plus d'apps de Tarvo", "Puzzles, mots et plus encore, à la maison comme en voyage.", "PelMor Junior",
                "Tarvo Mots", "Un lien de script", "Un lien de fichier"};
    return {"More apps from Tarvo", "Puzzles, words and more, at home and on the go.", "PelMor Junior", "Tarvo Words",
            "A script link", "A file link"};
}

}  // namespace

CrossSellStandIn::CrossSellStandIn(Options options)
    : _content(std::move(options.content)), _switches(std::move(options.switches)) {}

std::string CrossSellStandIn::language(const std::string& requested) {
    for (const char* known : {"nl", "en", "de", "fr"})
        if (requested == known) return requested;
    return "en";
}

CrossSellSwitches CrossSellStandIn::switches() const {
    const std::lock_guard lock(_mutex);
    return _switches;
}

void CrossSellStandIn::setSwitches(const CrossSellSwitches& switches) {
    const std::lock_guard lock(_mutex);
    _switches = switches;
}

void CrossSellStandIn::addRoutes(httplib::Server& server, HostUrl hostUrl, std::function<bool(int)> pause) {
    server.Get("/json/api/1/app", [this, hostUrl, pause](const httplib::Request& req, httplib::Response& res) {
        const int delay = switches().delayMs;
        if (delay > 0 && !pause(delay)) {
            res.status = 503;
            return;
        }
        answerBanners(req, res, hostUrl(req));
    });
    server.Get("/linked_apps/", [this, hostUrl](const httplib::Request& req, httplib::Response& res) {
        answerPage(req, res, hostUrl(req));
    });
    server.Get(R"(/crosssell/pictures/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
        // A plain file name: nothing outside the folder is reachable.
        static const std::regex kName(R"([A-Za-z0-9_][A-Za-z0-9_@.\-]*\.png)");
        const std::string name = req.matches[1];
        const auto bytes = std::regex_match(name, kName) && name.find("..") == std::string::npos
                               ? readFile(_content / "crosssell" / name)
                               : std::nullopt;
        if (!bytes) {
            res.status = 404;
            res.set_content("no such banner picture\n", "text/plain; charset=utf-8");
            return;
        }
        res.set_content(*bytes, "image/png");
    });
    server.Get("/_control/crosssell", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(switches().toJson().dump(2) + "\n", "application/json; charset=utf-8");
    });
    server.Post("/_control/crosssell", [this](const httplib::Request& req, httplib::Response& res) {
        const auto s = CrossSellSwitches::fromJson(Json::parse(req.body, nullptr, false));
        if (!s) {
            res.status = 400;
            res.set_content(R"(expected {"reply": "three|none|one|internal|notifications|noResult|notJson|fail|missingPicture", "delayMs": int >= 0})"
                            "\n",
                            "text/plain; charset=utf-8");
            return;
        }
        setSwitches(*s);
        res.set_content(s->toJson().dump(2) + "\n", "application/json; charset=utf-8");
    });
}

void CrossSellStandIn::answerBanners(const httplib::Request& req, httplib::Response& res, const std::string& host) {
    const std::string reply = switches().reply;
    const std::string lang = language(req.get_param_value("language"));
    if (reply == "fail") {
        res.status = 500;
        res.set_content("cross-sell stand-in: failing on purpose\n", "text/plain; charset=utf-8");
        return;
    }
    if (reply == "notJson") {
        res.set_content("<html><body><h1>Down for maintenance</h1></body></html>\n", "text/html; charset=utf-8");
        return;
    }
    Json banners = Json::array(), notifications = Json::array();
    if (reply == "three" || reply == "missingPicture") {
        banners.push_back(banner(kJunior, host, lang));
        banners.push_back(reply == "three" ? banner(kWords, host, lang) : banner(kWords, host, lang, "absent"));
        banners.push_back(banner(kSeasons, host, lang));
        notifications.push_back(banner(kNotice, host, lang));
    } else if (reply == "one") {
        banners.push_back(banner(kJunior, host, lang));
    } else if (reply == "internal") {
        banners.push_back(banner(kLibrary, host, lang));
        banners.push_back(banner(kJunior, host, lang));
    } else if (reply == "notifications") {
        notifications.push_back(banner(kNotice, host, lang));
    }
    Json body = Json::object();
    if (reply != "noResult") body["result"] = {{"banners", banners}, {"notifications", notifications}};
    else body["status"] = "ok";
    res.set_content(body.dump(2) + "\n", "application/json; charset=utf-8");
}

void CrossSellStandIn::answerPage(const httplib::Request& req, httplib::Response& res, const std::string& host) {
    const std::string lang = language(req.get_param_value("language"));
    const PageTexts t = pageTexts(lang);
    const std::string secure = "https://" + host.substr(host.find("://") + 3);
    std::string page = "<!DOCTYPE html>\n<html lang=\"" + lang +
                       "\"><head><meta charset=\"utf-8\"><title>" + t.heading +
                       "</title>\n<style>body{font-family:sans-serif;margin:32px;background:#f6efe2;color:#3b2a1a}"
                       "a{display:block;margin:14px 0;padding:14px;border-radius:10px;background:#fff;color:#7a3d12;"
                       "text-decoration:none;font-size:20px}</style></head>\n<body><h1>" +
                       t.heading + "</h1><p>" + t.intro + "</p>\n";
    page += "<a id=\"junior\" href=\"" + host + "apps/junior\">" + t.junior + "</a>\n";
    page += "<a id=\"words\" href=\"" + secure + "apps/words\">" + t.words + "</a>\n";
    page += "<a id=\"script\" href=\"javascript:alert(document.cookie)\">" + std::string(t.script) + "</a>\n";
    page += "<a id=\"file\" href=\"file:///etc/passwd\">" + std::string(t.file) + "</a>\n</body></html>\n";
    res.set_content(page, "text/html; charset=utf-8");
}

}  // namespace sample_server
