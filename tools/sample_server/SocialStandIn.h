#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace sample_server {

// The stand-in for the social network, below "/graph/": fixture users with their
// profiles and friends, logins that hand out access tokens, the graph requests the game
// makes, the dialogs' posts, and a generated profile picture for every user.
//   POST /graph/oauth/login {"user", "scope"}  -> {"access_token", "user_id", "expires_in"};
//                                                 an empty user logs in the first fixture user
//   GET  /graph/me, /graph/me/friends          the profile; {"data": [{"id", "name", "installed"}]}
//   POST /graph/me/feed, /graph/me/apprequests -> {"id"}
//   GET  /graph/<id>/picture                   a PNG, public
// The graph and the dialogs want "Authorization: Bearer <token>"; without a valid one they
// answer 401 {"error": {"message", "code": 190}}. The backend stand-in checks the tokens
// it is given at register with tokenBelongsTo. Each fixture user also has the fixed token
// "fixture-token-<id>", for tests that sign in without a login.
class SocialStandIn {
public:
    struct User {
        std::string id, name, firstName, lastName, email, locale, gender, username;
        bool installed = false;  // uses the game
        std::vector<std::string> friends;
    };

    SocialStandIn();

    void addRoutes(httplib::Server& server);

    bool tokenBelongsTo(const std::string& userId, const std::string& token) const;
    static const std::vector<User>& fixtureUsers();
    // What the dialogs posted, oldest first: {"from", "type", "parameters"} (tests).
    nlohmann::ordered_json posts() const;

    // The profile picture of a user id, drawn from it: a PNG.
    static std::string avatarPng(const std::string& userId, int size);

private:
    static const User* find(const std::string& id);
    // The user a request's bearer token belongs to; null when none.
    const User* caller(const std::string& authorization) const;

    mutable std::mutex _mutex;
    std::map<std::string, std::string> _tokens;  // token -> user id
    nlohmann::ordered_json _posts = nlohmann::ordered_json::array();
};

}  // namespace sample_server
