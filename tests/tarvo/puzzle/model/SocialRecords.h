/*
 * Builds the JSON records and model objects that the social tests start from, with fixed ids and
 * tokens, so that a test can compare exact values. The smaller builders feed the larger ones: two
 * results of entry() become the halves of a game in newGame(), and such a game can be handed to
 * aliceChallengesBob(), which fills in its people through player(). Each builder makes a new
 * object per call, so a test may change what it gets.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"

namespace tarvo::puzzle::test {

using platform::runtime::Json;

// A friend record as the app writes it.
inline Json::Value friendRecord(const std::string& name, const std::string& fid) {
    return {{"name", name}, {"fid", fid}, {"imageUrl", "http://127.0.0.1:8765/graph/" + fid + "/picture"}, {"installed", true}};
}

// One player's entry of a challenge game: the JSON of a SelectedPuzzleVO.
inline Json::Value entry(const std::string& time, const Json::Value& opponent = nullptr,
                         const std::string& difficulty = "15") {
    // Time and difficulty are strings here, not numbers, and an opponent left out is written as a
    // null under facebookFriendVO, not as a missing key.
    return {{"id", "1700000000000"},
            {"puzzleItemVO", {{"storeKitProductID", "pm_harbour"}, {"language", {{"en", "Harbour"}, {"fr", "Le port"}}}}},
            {"stateVO", {{"time", time}, {"difficulty", difficulty}, {"facebookFriendVO", opponent}}}};
}

inline std::shared_ptr<UserVO> player(std::int32_t id, const std::string& name, const std::string& facebookId,
                                      const std::string& sessionToken = "session-token") {
    auto user = std::make_shared<UserVO>();
    user->tarvoUserId = id;
    user->name = name;
    user->setFacebookId(facebookId);
    user->sessionToken = sessionToken;
    user->email = name + "@example.test";
    user->facebookAccessToken = "facebook-token-" + facebookId;
    user->udid = "device-of-" + name;
    return user;
}

// A new game between two players, as the social model builds it.
inline std::shared_ptr<SocialGameVO> newGame(std::int32_t initiator, std::int32_t opponent, const Json::Value& first,
                                             const Json::Value& second) {
    auto game = std::make_shared<SocialGameVO>();
    game->setUsers({initiator, opponent});
    // Each entry is keyed by its player's id as decimal text: players 11 and 22 give the keys "11"
    // and "22".
    game->setGameData({{std::to_string(initiator), first}, {std::to_string(opponent), second}});
    return game;
}

// Alice's (11) challenge against Bob (22), of `game` when given, as `playerId` sees it:
// in `status`, with `winner` as the result, both players named.
inline std::shared_ptr<SocialChallengeVO> aliceChallengesBob(std::int32_t playerId, const std::string& status,
                                                             std::int32_t winner = 0,
                                                             std::shared_ptr<SocialGameVO> game = nullptr) {
    auto challenge = std::make_shared<SocialChallengeVO>(std::move(game), 11);
    challenge->status = status;
    challenge->winnerTarvoUserId = winner;
    // Any id other than 11 is shown as Bob. The Facebook id is the text 1000 followed by the
    // player id, so 11 gives 100011, the same as the initiator below, and 22 gives 100022.
    challenge->user = player(playerId, playerId == 11 ? "Alice" : "Bob", "1000" + std::to_string(playerId));
    challenge->setChallengedUsers({22});
    challenge->facebookinitiatedBy = player(11, "Alice", "100011");
    challenge->gameData = std::make_shared<SocialChallengeTO>();
    challenge->gameData->setFacebookinitiatedBy(challenge->facebookinitiatedBy);
    auto bob = std::make_shared<FacebookFriendVO>();
    bob->name = "Bob";
    challenge->gameData->setFacebookOpponent(bob);
    return challenge;
}

}  // namespace tarvo::puzzle::test
