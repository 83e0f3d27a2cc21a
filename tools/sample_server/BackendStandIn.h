#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "BackendStore.h"
#include "BackendSwitches.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sample_server {

// The stand-in for the game's backend web service: the nine calls the game makes, at the
// server's root ("/account/register", "/game/update" ...), with the checks a real backend
// makes before it answers: the protocol version, the app type, a device id that ends with
// the salt, the message digest over the payload's text exactly as received, and the
// session token (401 without a valid one). The records and the challenge life cycle are
// BackendStore's. Replies are {"response_code", "result"} or {"response_code", "error":
// {"message"}}, with the code as HTTP status too.
//
// account/register takes a Facebook access token; until a social-network stand-in
// supplies a verifier (setTokenVerifier), the token fixtureToken(facebookId) is accepted.
class BackendStandIn {
public:
    struct Options {
        std::string digestKey;
        std::string deviceSalt;
        std::filesystem::path storeFile;  // empty: in memory only
        BackendSwitches switches;
    };
    // Whether a Facebook access token belongs to that Facebook id.
    using TokenVerifier = std::function<bool(const std::string& facebookId, const std::string& accessToken)>;

    static constexpr const char* kCalls[] = {
        "account/register", "account/getuseridbyfacebookid", "account/setdevicetoken",
        "game/create",      "game/update",                   "game/get",
        "challenge/create", "challenge/update",              "challenge/list"};

    explicit BackendStandIn(Options options);

    // The calls' routes and GET/POST "/_control/backend" for the switches. `pause` sleeps
    // for that many milliseconds and says false when the server is stopping.
    void addRoutes(httplib::Server& server, std::function<bool(int)> pause);
    // Lets every held reply go: the server is stopping.
    void stop();

    static std::string fixtureToken(const std::string& facebookId) { return "fixture-token-" + facebookId; }
    void setTokenVerifier(TokenVerifier verifier);

    BackendSwitches switches() const;
    void setSwitches(const BackendSwitches& switches);

    // Whether a reply is being held back for the reorder switch (tests).
    bool holdingAReply();

    // As stored, for tests; null when there is none.
    nlohmann::ordered_json challenge(std::int32_t id) const;
    nlohmann::ordered_json game(std::int32_t id) const;

private:
    BackendStore::Reply handle(const std::string& path, const std::string& body);
    void holdForReorder(const std::function<bool(int)>& pause);

    Options _options;
    mutable std::mutex _mutex;  // the store, the verifier and the switches
    BackendStore _store;
    TokenVerifier _verifier;

    std::mutex _reorderMutex;
    std::condition_variable _reorderCv;
    bool _holding = false;
    bool _release = false;
    bool _stopping = false;
};

}  // namespace sample_server
