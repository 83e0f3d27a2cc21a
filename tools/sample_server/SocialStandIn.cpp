/*
 * Plays the social network over HTTP for a fixed table of users. A login creates a random token
 * and files it under its user; the graph and dialog routes turn the Authorization header back into
 * that user through caller(), while the picture route asks for no token. The tokens and the
 * dialogs' posts are the state that requests share, so both are touched only under _mutex; the
 * user table is constant and is read without it. The handlers capture this, so the object has to
 * outlive the server's use of them.
 */
#include "SocialStandIn.h"

#include <cairo.h>
#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace sample_server {

namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kJsonType = "application/json; charset=utf-8";

void answer(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump() + "\n", kJsonType);
}

// The HTTP status and the code in the body are independent: status 401 with code 190 sends a 401
// whose body is {"error": {"message": ..., "code": 190}}.
void refuse(httplib::Response& res, int status, int code, const std::string& message) {
    answer(res, status, {{"error", {{"message", message}, {"code", code}}}});
}

// random_device covers the full range of unsigned int, which 16 divides evenly, so each hex digit
// is equally likely. The "sn-" start keeps these tokens apart from the "fixture-token-" ones,
// which caller() resolves without the map.
std::string newToken() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device random;
    std::string token = "sn-";
    for (int i = 0; i < 40; ++i) token += kHex[random() % 16];
    return token;
}

// Cairo hands over the PNG in pieces, so each call appends to the string that closure points at.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

SocialStandIn::SocialStandIn() = default;

// The first entry is the user an empty login gets. Each id in a friends list must also be an entry
// here, because the friends route uses what find() returns without a null check. Friendships are
// entered on both sides by hand: 100022 lists 100066, and 100066 lists 100022.
const std::vector<SocialStandIn::User>& SocialStandIn::fixtureUsers() {
    // Names in both cases on purpose: a friends list sorts capitals first.
    static const std::vector<User> users = {
        {"100011", "Alice Martens", "Alice", "Martens", "alice@example.test", "nl_BE", "female", "alice.martens", true,
         {"100022", "100044", "100033", "100055"}},
        {"100022", "Bob Janssens", "Bob", "Janssens", "bob@example.test", "en_GB", "male", "bob.janssens", true,
         {"100011", "100033", "100066"}},
        {"100033", "Carol Peeters", "Carol", "Peeters", "carol@example.test", "fr_BE", "female", "carol.peeters", true,
         {"100011", "100022"}},
        {"100044", "dirk de Smet", "dirk", "de Smet", "dirk@example.test", "nl_NL", "male", "dirk.desmet", false,
         {"100011"}},
        {"100055", "Eva Claes", "Eva", "Claes", "eva@example.test", "de_DE", "female", "eva.claes", false,
         {"100011"}},
        {"100066", "Femke Wouters", "Femke", "Wouters", "femke@example.test", "nl_NL", "female", "femke.wouters",
         false, {"100022"}},
        // A user without friends.
        {"100077", "Gert Lambrechts", "Gert", "Lambrechts", "gert@example.test", "nl_BE", "male", "gert.l", true, {}},
    };
    return users;
}

// The pointer stays valid for the rest of the program, since the table is static and never
// changes; callers can keep it without a lock.
const SocialStandIn::User* SocialStandIn::find(const std::string& id) {
    for (const User& u : fixtureUsers())
        if (u.id == id) return &u;
    return nullptr;
}

bool SocialStandIn::tokenBelongsTo(const std::string& userId, const std::string& token) const {
    // An unknown id is turned away first, so the fixed token formed from it can't pass on the next
    // line.
    if (!find(userId)) return false;
    if (token == "fixture-token-" + userId) return true;
    const std::lock_guard lock(_mutex);
    const auto it = _tokens.find(token);
    return it != _tokens.end() && it->second == userId;
}

const SocialStandIn::User* SocialStandIn::caller(const std::string& authorization) const {
    static const std::string kBearer = "Bearer ";
    // The match is exact, with a capital B and one space. A request without the header arrives
    // here as an empty string and gets null.
    if (!authorization.starts_with(kBearer)) return nullptr;
    const std::string token = authorization.substr(kBearer.size());
    // 14 is the length of "fixture-token-", so "fixture-token-100033" leaves "100033"; an id
    // outside the table gives null.
    if (token.starts_with("fixture-token-")) return find(token.substr(14));
    const std::lock_guard lock(_mutex);
    const auto it = _tokens.find(token);
    return it == _tokens.end() ? nullptr : find(it->second);
}

Json SocialStandIn::posts() const {
    const std::lock_guard lock(_mutex);
    // The copy is made while the lock is held, so the caller gets a snapshot that later posts
    // don't alter.
    return _posts;
}

std::string SocialStandIn::avatarPng(const std::string& userId, int size) {
    // A head and shoulders on a disc, in colours drawn from the id.
    std::uint32_t hash = 2166136261u;
    // The unsigned arithmetic wraps, and the same id gives the same hash and so the same colours
    // at any size. The cast keeps a negative char from being sign-extended into the upper bits.
    for (const char c : userId) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const double hue = (hash % 360) / 360.0;
    // The cosine keeps each channel between 0.10 and 0.80, inside cairo's 0 to 1. With hue 0, the
    // shifts of 0, 1/3 and 2/3 give red 0.80 and green and blue 0.275 each.
    const auto channel = [hue](double shift) { return 0.45 + 0.35 * std::cos(2 * M_PI * (hue + shift)); };
    // A new ARGB surface starts out transparent, so the corners outside the disc stay that way in
    // the PNG.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const double s = size;
    cairo_set_source_rgb(cr, channel(0), channel(1.0 / 3), channel(2.0 / 3));
    cairo_arc(cr, s / 2, s / 2, s / 2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 0.96, 0.9, 0.95);
    cairo_arc(cr, s / 2, s * 0.40, s * 0.18, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_save(cr);
    // The shoulders are wider than the disc is near its bottom edge, so they are clipped to it. At
    // size 100 they span x 16 to 84 at y 98, where the disc only covers 36 to 64. cairo_clip also
    // clears the path, so the next arc starts afresh.
    cairo_arc(cr, s / 2, s / 2, s / 2, 0, 2 * M_PI);
    cairo_clip(cr);
    // With y pointing down, the angles from pi to 2 pi give the upper half of the circle, and the
    // fill closes it along the base.
    cairo_arc(cr, s / 2, s * 0.98, s * 0.34, M_PI, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_destroy(cr);
    std::string png;
    cairo_surface_write_to_png_stream(surface, appendBytes, &png);
    cairo_surface_destroy(surface);
    return png;
}

void SocialStandIn::addRoutes(httplib::Server& server) {
    server.Post("/graph/oauth/login", [this](const httplib::Request& req, httplib::Response& res) {
        // With exceptions turned off, a malformed body parses to a discarded value, which is no
        // object and so gets the 400.
        const Json body = Json::parse(req.body, nullptr, false);
        if (!body.is_object()) return refuse(res, 400, 100, "the login wants a JSON object");
        // A missing user, or one that is not a string, counts as empty: {"user": 5} logs in
        // 100011, whereas {"user": "5"} is refused.
        const std::string wanted = body.contains("user") && body["user"].is_string() ? body["user"].get<std::string>() : "";
        const User* user = find(wanted.empty() ? fixtureUsers().front().id : wanted);
        if (!user) return refuse(res, 400, 100, "no such user");
        const std::string token = newToken();
        {
            const std::lock_guard lock(_mutex);
            // Each login adds an entry and none is removed, so a user's earlier tokens keep
            // working and expires_in is only reported.
            _tokens[token] = user->id;
        }
        answer(res, 200, {{"access_token", token}, {"user_id", user->id}, {"expires_in", 5184000}});
    });
    server.Get("/graph/me", [this](const httplib::Request& req, httplib::Response& res) {
        const User* u = caller(req.get_header_value("Authorization"));
        if (!u) return refuse(res, 401, 190, "Invalid OAuth access token");
        answer(res, 200,
               {{"id", u->id}, {"name", u->name}, {"first_name", u->firstName}, {"last_name", u->lastName},
                {"email", u->email}, {"locale", u->locale}, {"gender", u->gender},
                {"link", "http://127.0.0.1/profile/" + u->username}, {"username", u->username}});
    });
    server.Get("/graph/me/friends", [this](const httplib::Request& req, httplib::Response& res) {
        const User* u = caller(req.get_header_value("Authorization"));
        if (!u) return refuse(res, 401, 190, "Invalid OAuth access token");
        Json data = Json::array();
        for (const std::string& id : u->friends) {
            // The entries keep the table's order, unsorted: 100011 gets 100022, 100044, 100033,
            // 100055, with "installed" on the first and third only.
            const User* f = find(id);
            Json entry = {{"id", f->id}, {"name", f->name}};
            // As the network does: only friends who use the app say so.
            if (f->installed) entry["installed"] = true;
            data.push_back(std::move(entry));
        }
        answer(res, 200, {{"data", std::move(data)}});
    });
    for (const char* type : {"feed", "apprequests"}) {
        server.Post(std::string("/graph/me/") + type, [this, type = std::string(type)](const httplib::Request& req,
                                                                                     httplib::Response& res) {
            const User* u = caller(req.get_header_value("Authorization"));
            if (!u) return refuse(res, 401, 190, "Invalid OAuth access token");
            const Json parameters = Json::parse(req.body, nullptr, false);
            if (!parameters.is_object()) return refuse(res, 400, 100, "the dialog wants a JSON object");
            // The lock is held until the id is built, so that the count still belongs to this
            // post. It runs across all users and both dialogs: if 100022 posts first and 100011
            // second, the ids are "100022_1" and "100011_2".
            const std::lock_guard lock(_mutex);
            _posts.push_back({{"from", u->id}, {"type", type}, {"parameters", parameters}});
            answer(res, 200, {{"id", u->id + "_" + std::to_string(_posts.size())}});
        });
    }
    server.Get(R"(/graph/([0-9]+)/picture)", [](const httplib::Request& req, httplib::Response& res) {
        const std::string id = req.matches[1];
        if (!find(id)) return refuse(res, 404, 803, "no such user");
        int width = 50;
        if (req.has_param("width")) {
            const std::string w = req.get_param_value("width");
            // The limit of three digits is tested before stoi, which therefore can't throw. "5"
            // becomes 16 and "999" becomes 300, but "1000", "-20" or an empty value falls back to
            // 50 instead of being clamped.
            width = w.size() <= 3 && !w.empty() && w.find_first_not_of("0123456789") == std::string::npos
                        ? std::clamp(std::stoi(w), 16, 300) : 50;
        }
        res.set_content(avatarPng(id, width), "image/png");
    });
}

}  // namespace sample_server
