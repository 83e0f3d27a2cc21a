/*
 * Keeps the backend's records as one JSON value, _data, and runs the calls on it. call picks a
 * method by path; a method that changes something first checks the request, answering with an
 * error at the first failed check, then alters _data, saves it and replies. Records are keyed by
 * text: users by Facebook id, sessions by token, games and challenges by their id in decimal.
 * There is no lock in here, so the owner must let in one call at a time, as BackendStandIn does
 * with its mutex.
 */
#include "BackendStore.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <stdexcept>

namespace sample_server {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kPending = "PENDING";
constexpr const char* kInitiatorPlaying = "INITIATORPLAYING";
constexpr const char* kOpponentChallenged = "OPPONENTCHALLENGED";
constexpr const char* kAccepted = "ACCEPTED";
constexpr const char* kRejected = "REJECTED";
constexpr const char* kOpponentPlaying = "OPPONENTISPLAYING";
constexpr const char* kCompleted = "COMPLETED";
constexpr const char* kCompletedSeen = "COMPLETEDSEEN";

enum class Side { Initiator, Opponent };

// One permitted step, with the player who may take it. REJECTED and COMPLETEDSEEN appear in no
// `from` below and so are final; the opponent may go from ACCEPTED to COMPLETED directly, without
// OPPONENTISPLAYING between.
struct Move {
    const char* from;
    const char* to;
    Side by;
};

// The moves of the life cycle and who makes each; sending the status a challenge already
// has is no move and is allowed to either player.
constexpr std::array<Move, 8> kMoves = {{
    {kPending, kInitiatorPlaying, Side::Initiator},
    {kInitiatorPlaying, kOpponentChallenged, Side::Initiator},
    {kOpponentChallenged, kAccepted, Side::Opponent},
    {kOpponentChallenged, kRejected, Side::Opponent},
    {kAccepted, kOpponentPlaying, Side::Opponent},
    {kAccepted, kCompleted, Side::Opponent},
    {kOpponentPlaying, kCompleted, Side::Opponent},
    {kCompleted, kCompletedSeen, Side::Initiator},
}};

// An ok reply has no error text and a refused one has a null result; BackendStandIn leaves the
// missing part out of its answer.
BackendStore::Reply ok(Json result) { return {200, std::move(result), {}}; }
BackendStore::Reply refused(int code, std::string message) { return {code, nullptr, std::move(message)}; }

// Ids are whole numbers that fit 32 bits; texts and fractions are refused.
std::optional<std::int32_t> idOfValue(const Json& v) {
    if (!v.is_number_integer()) return std::nullopt;
    // The parser holds non-negative whole numbers as unsigned. Read as int64, 18446744073709551615
    // would turn into -1 and pass the range test below, so this kind is checked by itself first.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > 2147483647u) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    const auto i = v.get<std::int64_t>();
    if (i < -2147483648LL || i > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(i);
}

// An absent key, a text, a fraction and a number out of range all give nullopt. Compared with a
// plain id, nullopt is unequal, so the `!=` tests against the caller refuse those cases as well.
std::optional<std::int32_t> idOf(const Json& o, const char* key) {
    if (!o.is_object()) return std::nullopt;
    const auto it = o.find(key);
    return it == o.end() ? std::nullopt : idOfValue(*it);
}

// One bad element spoils the whole list: [1001, "1002"] gives nullopt, not [1001]. An empty array
// gives an empty list, so the callers still have to test what is in it.
std::optional<std::vector<std::int32_t>> idsOf(const Json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return std::nullopt;
    std::vector<std::int32_t> ids;
    for (const auto& element : *it) {
        const auto id = idOfValue(element);
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

std::string textOf(const Json& o, const char* key) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::int32_t now() { return static_cast<std::int32_t>(std::time(nullptr)); }

std::string newSessionToken() {
    // One generator for the whole process, seeded on first use. Each draw changes it, so it too
    // depends on calls coming one at a time.
    static std::mt19937_64 random{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 32; ++i) token += digits[random() % 16];
    return token;
}

bool isStatus(const std::string& s) {
    for (const char* known : {kPending, kInitiatorPlaying, kOpponentChallenged, kAccepted, kRejected, kOpponentPlaying,
                              kCompleted, kCompletedSeen})
        if (s == known) return true;
    return false;
}

}  // namespace

BackendStore::BackendStore(std::filesystem::path file) : _file(std::move(file)) {
    _data = {{"next", {{"user", 1001}, {"game", 501}, {"challenge", 7001}}},
             {"users", Json::object()},
             {"sessions", Json::object()},
             {"deviceTokens", Json::object()},
             {"games", Json::object()},
             {"challenges", Json::object()}};
    std::error_code ec;
    if (_file.empty() || !std::filesystem::exists(_file, ec)) return;
    std::ifstream in(_file, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    Json stored = Json::parse(text, nullptr, false);
    // _data still holds the empty store, which serves here as the list of members a file must
    // have, each of them an object. Text that does not parse comes back as a discarded value,
    // fails is_object and ends in the throw, so such a file is not replaced by an empty store at
    // the next save.
    const bool whole = stored.is_object() && std::all_of(_data.items().begin(), _data.items().end(), [&](const auto& member) {
        return stored.contains(member.key()) && stored[member.key()].is_object();
    });
    if (!whole) throw std::runtime_error("not a backend store: " + _file.string());
    _data = std::move(stored);
}

void BackendStore::save() const {
    if (_file.empty()) return;
    // Whole or not at all: a stopped server never leaves half a store behind.
    const auto temporary = _file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << _data.dump(2) << '\n';
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    // The block above has closed the stream by now, so its buffer is written out before the new
    // file takes the old one's place.
    std::filesystem::rename(temporary, _file);
}

// Hands out the stored number and steps it: in a new store the first game is 501 and the next 502.
// It does not save, so the caller must. Callers ask for an id only after their checks, so a
// refused request uses none up.
std::int32_t BackendStore::nextId(const char* kind) {
    const std::int32_t id = _data["next"][kind].get<std::int32_t>();
    _data["next"][kind] = id + 1;
    return id;
}

bool BackendStore::knownUser(std::int32_t id) const {
    for (const auto& [facebookId, user] : _data["users"].items())
        if (user.value("userId", 0) == id) return true;
    return false;
}

std::int32_t BackendStore::userForSession(const std::string& token) const {
    const auto& sessions = _data["sessions"];
    const auto it = sessions.find(token);
    return it == sessions.end() || token.empty() ? 0 : it->get<std::int32_t>();
}

Json BackendStore::game(std::int32_t id) const {
    const auto& games = _data["games"];
    const auto it = games.find(std::to_string(id));
    return it == games.end() ? Json() : *it;
}

Json BackendStore::challenge(std::int32_t id) const {
    const auto& challenges = _data["challenges"];
    const auto it = challenges.find(std::to_string(id));
    return it == challenges.end() ? Json() : *it;
}

// Registering again keeps the user id and adds a session; older tokens stay valid, since nothing
// here removes them.
BackendStore::Reply BackendStore::registerUser(const std::string& facebookId, const std::string& deviceId) {
    // ordered_json keeps its members in a vector, where adding one can move the others. `users`
    // stays good because nextId and the sessions line only reach top-level members that _data has
    // had from the start.
    auto& users = _data["users"];
    if (!users.contains(facebookId)) users[facebookId] = {{"userId", nextId("user")}};
    const std::int32_t userId = users[facebookId]["userId"].get<std::int32_t>();
    std::string token = newSessionToken();
    _data["sessions"][token] = userId;
    save();
    return ok({{"accessToken", token}, {"deviceId", deviceId}, {"userId", userId}});
}

// A new call needs a branch here as well as an entry in BackendStandIn::kCalls, from which the
// routes are made. Caller 0, meaning no session, gets no further than setDeviceToken.
BackendStore::Reply BackendStore::call(const std::string& path, std::int32_t caller, const Json& payload,
                                       const std::string& deviceId) {
    if (path == "account/setdevicetoken") return setDeviceToken(caller, payload, deviceId);
    // Everything else needs a session.
    if (caller == 0) return refused(401, "a valid session token is needed");
    if (path == "account/getuseridbyfacebookid") return lookUpUser(payload);
    if (path == "game/create") return createGame(caller, payload);
    if (path == "game/update") return updateGame(caller, payload);
    if (path == "game/get") return getGame(caller, payload);
    if (path == "challenge/create") return createChallenge(caller, payload);
    if (path == "challenge/update") return updateChallenge(caller, payload);
    if (path == "challenge/list") return listChallenges(caller);
    return refused(404, "no such call: " + path);
}

BackendStore::Reply BackendStore::lookUpUser(const Json& payload) const {
    const auto it = payload.find("facebookId");
    if (it == payload.end() || !it->is_string()) return refused(400, "facebookId must be a text");
    const auto& users = _data["users"];
    const auto user = users.find(it->get<std::string>());
    if (user == users.end()) return refused(400, "no player with this Facebook id");
    return ok({{"userId", (*user)["userId"]}, {"facebookId", *it}});
}

// A later token replaces the one under the same key. A user number has at most 11 characters and a
// device id that passed BackendStandIn's check at least 32, so the two kinds of key cannot
// collide.
BackendStore::Reply BackendStore::setDeviceToken(std::int32_t caller, const Json& payload, const std::string& deviceId) {
    const auto token = payload.find("deviceToken");
    if (token == payload.end() || !token->is_string() || token->get<std::string>().empty())
        return refused(400, "deviceToken must be a text");
    // A signed-in player's token is kept with the player, an anonymous one with the device.
    _data["deviceTokens"][caller != 0 ? std::to_string(caller) : deviceId] = {
        {"deviceToken", *token}, {"type", textOf(payload, "type")}, {"lang", textOf(payload, "lang")}};
    save();
    return ok(Json::object());
}

Json BackendStore::gameReply(const Json& game) const {
    return {{"id", game["id"]},
            {"data", game["status"]},
            {"creationDate", game["creationDate"]},
            {"gameData", game["gameData"]},
            {"users", game["users"]}};
}

// The order of `users` has a meaning: the caller comes first, and createChallenge later lets only
// that first player start the game's challenge.
BackendStore::Reply BackendStore::createGame(std::int32_t caller, const Json& payload) {
    if (payload.contains("gameId")) return refused(400, "a new game has no gameId");
    const auto users = idsOf(payload, "users");
    if (!users || users->size() != 2) return refused(400, "users must be two player ids");
    if ((*users)[0] != caller) return refused(403, "the first player must be the caller");
    if ((*users)[1] == caller || !knownUser((*users)[1])) return refused(404, "no such opponent");
    const auto status = payload.find("status");
    if (status == payload.end() || *status != "") return refused(400, "a new game's status is the empty text");
    const auto data = payload.find("gameData");
    if (data == payload.end() || !data->is_object()) return refused(400, "gameData must be an object");

    // Only the two players' entries are taken over. For players 1001 and 1002 and a gameData with
    // the keys "1001" and "7", the "7" is dropped and "1002" is stored as null.
    Json entries = Json::object();
    for (const std::int32_t id : *users) {
        const auto entry = data->find(std::to_string(id));
        entries[std::to_string(id)] = entry == data->end() ? Json() : *entry;
    }
    const std::int32_t id = nextId("game");
    _data["games"][std::to_string(id)] = {
        {"id", id}, {"users", *users}, {"status", ""}, {"creationDate", now()}, {"gameData", std::move(entries)}};
    save();
    const auto& game = _data["games"][std::to_string(id)];
    return ok({{"id", id}, {"data", game["status"]}, {"creationDate", game["creationDate"]}});
}

BackendStore::Reply BackendStore::updateGame(std::int32_t caller, const Json& payload) {
    const auto id = idOf(payload, "gameId");
    if (!id) return refused(400, "gameId must be a number");
    auto& games = _data["games"];
    const std::string key = std::to_string(*id);
    if (!games.contains(key)) return refused(404, "no such game");
    auto& game = games[key];
    const auto& users = game["users"];
    if (std::find(users.begin(), users.end(), caller) == users.end()) return refused(403, "not a player of this game");
    // `own` points into the payload, which outlives it. It stays null when gameData or the
    // caller's entry is missing or is not an object, so one test covers all those cases.
    const Json* own = nullptr;
    if (const auto data = payload.find("gameData"); data != payload.end() && data->is_object())
        if (const auto entry = data->find(std::to_string(caller)); entry != data->end() && entry->is_object())
            own = &*entry;
    if (!own) return refused(400, "gameData must hold the caller's own entry");
    // A player writes only their own entry.
    game["gameData"][std::to_string(caller)] = *own;
    save();
    return ok(gameReply(game));
}

BackendStore::Reply BackendStore::getGame(std::int32_t caller, const Json& payload) const {
    const auto id = idOf(payload, "gameId");
    if (!id) return refused(400, "gameId must be a number");
    const Json g = game(*id);
    if (g.is_null()) return refused(404, "no such game");
    const auto& users = g["users"];
    if (std::find(users.begin(), users.end(), caller) == users.end()) return refused(403, "not a player of this game");
    return ok(gameReply(g));
}

// The stored `opponent` shows only inside challengedUsers. Two numbers in braces make an array
// such as [1001, 1002]; nlohmann would make an object only from pairs that begin with a text.
Json BackendStore::challengeReply(const Json& c) const {
    // Both players, as the game lists them: the app leaves the initiator out itself.
    return {{"id", c["id"]},
            {"status", c["status"]},
            {"timestamp", c["timestamp"]},
            {"initiatedBy", c["initiatedBy"]},
            {"challengedUsers", {c["initiatedBy"], c["opponent"]}},
            {"gameData", c["gameData"]}};
}

// The game decides who the two sides are: its first player is the initiator and its second the
// opponent, and what the payload says about them must agree.
BackendStore::Reply BackendStore::createChallenge(std::int32_t caller, const Json& payload) {
    if (idOf(payload, "initiatedBy") != caller) return refused(403, "initiatedBy must be the caller");
    if (payload.contains("challengeId")) return refused(400, "a new challenge has no challengeId");
    if (!payload.contains("status") || !payload["status"].is_null()) return refused(400, "a new challenge's status is null");
    const auto data = payload.find("gameData");
    if (data == payload.end() || !data->is_object()) return refused(400, "gameData must be an object");
    const auto gameId = idOf(*data, "relatedGameId");
    const Json g = gameId ? game(*gameId) : Json();
    if (g.is_null()) return refused(404, "no such game");
    if (g["users"][0] != caller) return refused(403, "only the game's first player starts its challenge");
    auto challenged = idsOf(payload, "challengedUsers");
    // The caller may be listed or not: for caller 1001, both [1001, 1002] and [1002] come down to
    // [1002]. A list of [1002, 1002] keeps both and is refused.
    if (challenged) std::erase(*challenged, caller);
    const std::int32_t opponent = g["users"][1].get<std::int32_t>();
    if (!challenged || *challenged != std::vector<std::int32_t>{opponent})
        return refused(400, "challengedUsers must name the game's other player");
    const auto initiator = data->find("facebookinitiatedBy");
    if (initiator == data->end() || !initiator->is_object() || idOf(*initiator, "tarvoUserId") != caller)
        return refused(400, "gameData must hold the initiator's record");
    // The status does not matter here, so a game whose challenge was REJECTED cannot get another.
    for (const auto& [id, c] : _data["challenges"].items())
        if (idOf(c["gameData"], "relatedGameId") == gameId) return refused(409, "this game has a challenge already");

    const std::int32_t id = nextId("challenge");
    auto& c = _data["challenges"][std::to_string(id)];
    c = {{"id", id}, {"status", kPending},   {"timestamp", now()}, {"initiatedBy", caller},
         {"opponent", opponent}, {"gameData", *data}};
    save();
    return ok(challengeReply(c));
}

// Moves a challenge along its life cycle. Of the payload only the status and, on completion, three
// result members are stored; the rest of gameData is checked for its game id and otherwise
// ignored, and the timestamp stays that of creation.
BackendStore::Reply BackendStore::updateChallenge(std::int32_t caller, const Json& payload) {
    const auto id = idOf(payload, "challengeId");
    if (!id) return refused(400, "challengeId must be a number");
    auto& challenges = _data["challenges"];
    const std::string key = std::to_string(*id);
    if (!challenges.contains(key)) return refused(404, "no such challenge");
    auto& c = challenges[key];
    const std::int32_t initiator = c["initiatedBy"].get<std::int32_t>();
    const std::int32_t opponent = c["opponent"].get<std::int32_t>();
    if (caller != initiator && caller != opponent) return refused(403, "not a player of this challenge");
    if (idOf(payload, "initiatedBy") != initiator) return refused(400, "initiatedBy does not match the challenge");
    const auto data = payload.find("gameData");
    if (data == payload.end() || !data->is_object() ||
        idOf(*data, "relatedGameId") != idOf(c["gameData"], "relatedGameId"))
        return refused(400, "gameData must be the challenge's own");
    const auto status = payload.find("status");
    if (status == payload.end() || !status->is_string() || !isStatus(status->get<std::string>()))
        return refused(400, "status must be one of the eight challenge statuses");

    const std::string from = c["status"].get<std::string>();
    const std::string to = status->get<std::string>();
    const Side side = caller == initiator ? Side::Initiator : Side::Opponent;
    // From ACCEPTED to COMPLETED, for example, the opponent matches the sixth move, while the
    // initiator matches none and gets 409.
    const bool allowed = from == to || std::any_of(kMoves.begin(), kMoves.end(), [&](const Move& m) {
                             return from == m.from && to == m.to && side == m.by;
                         });
    if (!allowed)
        return refused(409, "the life cycle does not let the " +
                                std::string(side == Side::Initiator ? "initiator" : "opponent") + " move " + from +
                                " to " + to);
    // Sending COMPLETED again is allowed but skips this block, so the first result stands.
    if (to == kCompleted && from != kCompleted) {
        // The result comes with the move that ends the race.
        const auto winner = idOf(*data, "winnerTarvoUserId");
        const auto winnerTime = idOf(*data, "winnerTimeInSeconds");
        const auto loserTime = idOf(*data, "loserTimeInSeconds");
        // Winner 0 is let through although it names neither player. Everything is checked before
        // the first write below, so a refused result leaves the challenge as it was.
        if (!winner || (*winner != 0 && *winner != initiator && *winner != opponent) || !winnerTime || !loserTime ||
            *winnerTime < 0 || *loserTime < 0)
            return refused(400, "a completed challenge needs its winner and both times");
        c["gameData"]["winnerTarvoUserId"] = *winner;
        c["gameData"]["winnerTimeInSeconds"] = *winnerTime;
        c["gameData"]["loserTimeInSeconds"] = *loserTime;
    }
    c["status"] = to;
    save();
    return ok(challengeReply(c));
}

// Lists the caller's challenges from either side and in whatever status, in the order they were
// created. With none the result is an empty array, which is still sent, where a null would be left
// out of the answer.
BackendStore::Reply BackendStore::listChallenges(std::int32_t caller) const {
    Json list = Json::array();
    for (const auto& [id, c] : _data["challenges"].items())
        if (c["initiatedBy"] == caller || c["opponent"] == caller) list.push_back(challengeReply(c));
    return ok(std::move(list));
}

}  // namespace sample_server
