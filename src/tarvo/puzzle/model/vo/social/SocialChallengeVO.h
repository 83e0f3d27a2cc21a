#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/vo/social/SocialChallengeTO.h"
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"
#include "tarvo/puzzle/model/vo/social/UserVO.h"

namespace tarvo::puzzle {

// One speed-puzzle challenge: the status of the race, who started it, whom it
// challenges, and its data as the backend last sent it. It is the player's own when
// initiatedBy equals user->tarvoUserId.
class SocialChallengeVO {
public:
    // `initiatedBy` 0: not given.
    explicit SocialChallengeVO(std::shared_ptr<SocialGameVO> game = nullptr, std::int32_t initiatedBy = 0);

    // One of the eight TARVO_WEBSERVICE_STATUS_CHALLENGE_ texts; unset (sent as null) at first.
    std::optional<std::string> status;
    std::int32_t initiatedBy = 0;
    // The challenged players: never the initiator, whatever was set.
    std::vector<std::int32_t> challengedUsers() const;
    void setChallengedUsers(std::vector<std::int32_t> ids) { _challengedUsers = std::move(ids); }
    // The backend id; sent once set, even to 0.
    std::optional<std::int32_t> challengeId;
    // The backend's "timestamp"; never shown.
    std::int32_t creationDate = 0;
    // The signed-in player; never sent.
    std::shared_ptr<UserVO> user;
    // The signed-in player started it.
    bool isOwn() const { return user && initiatedBy == user->tarvoUserId; }
    // The initiator: the signed-in player at creation, then as each reply's gameData says.
    std::shared_ptr<UserVO> facebookinitiatedBy;
    // As last received; null before the first reply.
    std::shared_ptr<SocialChallengeTO> gameData;
    // The related game, when one is attached.
    std::shared_ptr<SocialGameVO> game;

    // The result, set by the challenged player's game; sent in the gameData of the
    // payload unless the received gameData holds a result already.
    std::int32_t winnerTimeInSeconds = 0;
    std::int32_t loserTimeInSeconds = 0;
    std::int32_t winnerTarvoUserId = 0;
    // The result as the challenged player's device decides it from both whole-second
    // times: equal times tie (winner 0, both times the player's), else the smaller wins.
    void decideWinner(std::int32_t playerTarvoUserId, std::int32_t playerSeconds, std::int32_t initiatorTarvoUserId,
                      std::int32_t initiatorSeconds);

    // Every field from its own key of a received gameData object; the initiator as
    // UserVO::userForObject and the opponent as FacebookFriendVO::facebookFriendForObject
    // read them. Null for no object.
    static std::shared_ptr<SocialChallengeTO> socialChallengeForObject(const platform::runtime::Json::Value* o);

    // What challenge/create and challenge/update send: "gameData", "initiatedBy",
    // "challengedUsers", "status" and, once set, "challengeId". With a game attached the
    // gameData is filled from the game and the initiator's entry, the received opponent
    // and any received result winning; without one it is the received gameData as it came.
    platform::runtime::Json::Value payloadObject() const;

private:
    std::vector<std::int32_t> _challengedUsers;
};

}  // namespace tarvo::puzzle
