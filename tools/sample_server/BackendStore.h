#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace sample_server {

// The backend stand-in's records and rules: players, sessions, games and challenges,
// the checks a real backend makes on each call, and the challenge life cycle. Kept in
// memory, and in a file when one is given. Not thread-safe: its owner locks.
class BackendStore {
public:
    struct Reply {
        int code = 200;
        nlohmann::ordered_json result;  // null: the reply has none
        std::string error;              // the message of a refused call
    };

    // Without a file the records live in memory only. Throws std::runtime_error for a
    // file that exists but holds no store.
    explicit BackendStore(std::filesystem::path file = {});

    // The player a session token was handed to; 0 for none.
    std::int32_t userForSession(const std::string& token) const;
    // account/register of a player whose Facebook token has been verified: a new session.
    Reply registerUser(const std::string& facebookId, const std::string& deviceId);
    // Every other call, made by `caller` (0: without a session).
    Reply call(const std::string& path, std::int32_t caller, const nlohmann::ordered_json& payload,
               const std::string& deviceId);

    // As stored, for tests; null when there is none.
    nlohmann::ordered_json game(std::int32_t id) const;
    nlohmann::ordered_json challenge(std::int32_t id) const;

private:
    Reply lookUpUser(const nlohmann::ordered_json& payload) const;
    Reply setDeviceToken(std::int32_t caller, const nlohmann::ordered_json& payload, const std::string& deviceId);
    Reply createGame(std::int32_t caller, const nlohmann::ordered_json& payload);
    Reply updateGame(std::int32_t caller, const nlohmann::ordered_json& payload);
    Reply getGame(std::int32_t caller, const nlohmann::ordered_json& payload) const;
    Reply createChallenge(std::int32_t caller, const nlohmann::ordered_json& payload);
    Reply updateChallenge(std::int32_t caller, const nlohmann::ordered_json& payload);
    Reply listChallenges(std::int32_t caller) const;

    nlohmann::ordered_json gameReply(const nlohmann::ordered_json& game) const;
    nlohmann::ordered_json challengeReply(const nlohmann::ordered_json& challenge) const;
    bool knownUser(std::int32_t id) const;
    std::int32_t nextId(const char* kind);
    void save() const;

    std::filesystem::path _file;
    // {"next": {"user", "game", "challenge"}, "users": {facebookId: {"userId", ...}},
    //  "sessions": {token: userId}, "deviceTokens": {userId or device id: {...}},
    //  "games": {id: game}, "challenges": {id: challenge}}
    nlohmann::ordered_json _data;
};

}  // namespace sample_server
