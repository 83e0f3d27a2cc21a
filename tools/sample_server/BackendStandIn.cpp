/*
 * Answers the game's backend calls over HTTP. A route takes one snapshot of the switches, waits if
 * told to, lets handle check the envelope and run the call on the store, and then sends or spoils
 * the reply as the switches say. _mutex covers the store, the verifier and the switches, while
 * _reorderMutex covers the held reply, so a reply can wait without blocking other calls. Neither
 * lock is taken while the other is held.
 */
#include "BackendStandIn.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdio>

#include "BackendEnvelope.h"

namespace sample_server {

namespace {

using Json = nlohmann::ordered_json;

// Two digits a byte with the leading zero kept, so byte 10 becomes "0a" and an MD5 gives 32
// characters; `pair` has room for the terminator too.
std::string md5Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

bool isLowerHex(const std::string& text) {
    return text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

BackendStore::Reply refused(int code, std::string message) { return {code, nullptr, std::move(message)}; }

}  // namespace

// The store takes its path from _options because `options` has been moved from by then; _options
// is declared before _store and so is ready first.
BackendStandIn::BackendStandIn(Options options)
    : _options(std::move(options)), _store(_options.storeFile), _verifier([](const std::string& id, const std::string& token) {
          return !id.empty() && token == fixtureToken(id);
      }) {}

void BackendStandIn::setTokenVerifier(TokenVerifier verifier) {
    const std::lock_guard lock(_mutex);
    _verifier = std::move(verifier);
}

BackendSwitches BackendStandIn::switches() const {
    const std::lock_guard lock(_mutex);
    return _options.switches;
}

void BackendStandIn::setSwitches(const BackendSwitches& switches) {
    const std::lock_guard lock(_mutex);
    _options.switches = switches;
}

Json BackendStandIn::challenge(std::int32_t id) const {
    const std::lock_guard lock(_mutex);
    return _store.challenge(id);
}

Json BackendStandIn::game(std::int32_t id) const {
    const std::lock_guard lock(_mutex);
    return _store.game(id);
}

bool BackendStandIn::holdingAReply() {
    const std::lock_guard lock(_reorderMutex);
    return _holding;
}

// The flag stays set, so a reply that would be held later does not wait either. Setting it under
// the lock keeps a thread that is about to wait from missing the wake-up.
void BackendStandIn::stop() {
    const std::lock_guard lock(_reorderMutex);
    _stopping = true;
    _reorderCv.notify_all();
}

BackendStore::Reply BackendStandIn::handle(const std::string& path, const std::string& body) {
    std::string reason;
    const auto envelope = BackendEnvelope::read(body, reason);
    if (!envelope) return refused(400, reason);
    const Json& e = envelope->json;
    if (e.value("apiVersion", Json()) != "0.2") return refused(400, "apiVersion must be \"0.2\"");
    if (!e.contains("appType") || !e["appType"].is_number_integer() || e["appType"] != 2)
        return refused(400, "appType must be the number 2");
    const std::string deviceId = e.contains("deviceId") && e["deviceId"].is_string() ? e["deviceId"].get<std::string>() : "";
    const std::string& salt = _options.deviceSalt;
    // The length is compared first, so substr and the salt test see a text of the right size. With
    // a 4-character salt the id must have 36 characters.
    if (deviceId.size() != 32 + salt.size() || !isLowerHex(deviceId.substr(0, 32)) || !deviceId.ends_with(salt))
        return refused(400, "deviceId must be 32 hex digits followed by the salt");
    const std::string digest = e.contains("messageDigest") && e["messageDigest"].is_string()
                                   ? e["messageDigest"].get<std::string>() : "";
    // The digest is over the raw payload text with the key appended; dumping the parsed payload
    // could change its spacing and so give another digest.
    if (digest != md5Hex(envelope->payloadText + _options.digestKey))
        return refused(400, "messageDigest does not match the payload");
    const Json& payload = e["payload"];

    // Held to the end, so calls run one at a time. The verifier runs under it too and must not
    // call back into switches() or setTokenVerifier(), which take the same lock.
    const std::lock_guard lock(_mutex);
    if (path == "account/register") {
        const std::string facebookId = payload.contains("facebookId") && payload["facebookId"].is_string()
                                           ? payload["facebookId"].get<std::string>() : "";
        const std::string token = payload.contains("accessToken") && payload["accessToken"].is_string()
                                      ? payload["accessToken"].get<std::string>() : "";
        if (payload.value("type", Json()) != "facebook") return refused(400, "type must be \"facebook\"");
        if (!_verifier || !_verifier(facebookId, token)) return refused(401, "the Facebook access token was refused");
        return _store.registerUser(facebookId, deviceId);
    }
    std::int32_t caller = 0;
    // Without a token the caller stays 0 and the store decides whether the call allows that; a
    // token that is unknown or not a text is refused here.
    if (e.contains("accessToken")) {
        caller = e["accessToken"].is_string() ? _store.userForSession(e["accessToken"].get<std::string>()) : 0;
        if (caller == 0) return refused(401, "the session token is not valid");
    }
    return _store.call(path, caller, payload, deviceId);
}

// The first reply waits here for up to 3 seconds, giving up the lock meanwhile. A second one that
// arrives wakes it and goes straight out, and the first follows 250 ms later. With no second reply
// the first is only late.
void BackendStandIn::holdForReorder(const std::function<bool(int)>& pause) {
    std::unique_lock lock(_reorderMutex);
    if (_holding) {
        // This reply goes first; the held one follows once this one is on its way.
        _release = true;
        _reorderCv.notify_all();
        return;
    }
    _holding = true;
    _release = false;
    _reorderCv.wait_for(lock, std::chrono::seconds(3), [this] { return _release || _stopping; });
    _holding = false;
    lock.unlock();
    pause(250);
}

void BackendStandIn::addRoutes(httplib::Server& server, std::function<bool(int)> pause) {
    for (const char* call : kCalls) {
        const std::string path = call;
        server.Post("/" + path, [this, path, pause](const httplib::Request& req, httplib::Response& res) {
            const BackendSwitches s = switches();
            if (s.delayMs > 0 && !pause(s.delayMs)) {
                res.status = 503;
                return;
            }
            // The call has run and its changes are stored before a switch below spoils the reply,
            // so a dropped answer can still have created a game.
            const BackendStore::Reply reply = handle(path, req.body);
            if (s.reorder) holdForReorder(pause);
            if (s.drop) {
                // Headers promise a body that never comes; the connection closes instead.
                res.set_content_provider(64, "application/json",
                                         [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                return;
            }
            if (s.notJson) {
                res.set_content("<html><body><h1>Backend down for maintenance</h1></body></html>\n",
                                "text/html; charset=utf-8");
                return;
            }
            Json answer = {{"response_code", s.errorCode != 0 ? s.errorCode : reply.code}};
            if (!reply.result.is_null() && !s.noResult) answer["result"] = reply.result;
            if (!reply.error.empty()) answer["error"] = {{"message", reply.error}};
            const int code = answer["response_code"].get<int>();
            // A code outside 200 to 599 is not used as HTTP status: with errorCode 42 the body
            // says 42 and the status is 200.
            res.status = code >= 200 && code <= 599 ? code : 200;
            res.set_content(answer.dump() + "\n", "application/json; charset=utf-8");
        });
    }
    server.Get("/_control/backend", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(switches().toJson().dump(2) + "\n", "application/json; charset=utf-8");
    });
    server.Post("/_control/backend", [this](const httplib::Request& req, httplib::Response& res) {
        const auto s = BackendSwitches::fromJson(Json::parse(req.body, nullptr, false));
        if (!s) {
            res.status = 400;
            res.set_content(R"(expected {"delayMs": int >= 0, "reorder": bool, "noResult": bool, "notJson": bool, )"
                            R"("errorCode": int, "drop": bool})" "\n", "text/plain; charset=utf-8");
            return;
        }
        setSwitches(*s);
        res.set_content(s->toJson().dump(2) + "\n", "application/json; charset=utf-8");
    });
}

}  // namespace sample_server
