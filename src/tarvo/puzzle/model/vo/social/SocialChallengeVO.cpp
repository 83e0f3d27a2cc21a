/*
 * Converts a challenge between its JSON form and its objects, and settles the race's result. A
 * received gameData object becomes a record through socialChallengeForObject, while decideWinner
 * stores a locally computed result in the challenge itself. payloadObject then brings both
 * together with the attached game's data for sending.
 */
#include "tarvo/puzzle/model/vo/social/SocialChallengeVO.h"

#include <algorithm>

#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

SocialChallengeVO::SocialChallengeVO(std::shared_ptr<SocialGameVO> game, std::int32_t initiatedBy)
    : initiatedBy(initiatedBy), game(std::move(game)) {}

std::vector<std::int32_t> SocialChallengeVO::challengedUsers() const {
    std::vector<std::int32_t> ids = _challengedUsers;
    // The filter runs on a copy at each call, so the stored list stays as set and a later change
    // of initiatedBy takes effect. With initiatedBy 5 and stored ids 5, 9, 5 the result is just 9.
    std::erase(ids, initiatedBy);
    return ids;
}

std::shared_ptr<SocialChallengeTO> SocialChallengeVO::socialChallengeForObject(const Json::Value* o) {
    if (!o || !o->is_object()) return nullptr;
    auto to = std::make_shared<SocialChallengeTO>();
    to->relatedGameId = JsonFieldUtil::int32(*o, "relatedGameId");
    to->piecesCount = JsonFieldUtil::int32(*o, "piecesCount");
    to->challengeDidStartSince = JsonFieldUtil::int32(*o, "challengeDidStartSince");
    if (const Json::Value* names = Json::object(*o, "puzzleNames")) to->puzzleNames = *names;
    // A fresh record has both player slots empty, so these first assignments take effect;
    // repeating them later on the same record would not replace a player.
    to->setFacebookOpponent(FacebookFriendVO::facebookFriendForObject(Json::object(*o, "facebookOpponent")));
    to->setFacebookinitiatedBy(UserVO::userForObject(Json::object(*o, "facebookinitiatedBy")));
    to->winnerTimeInSeconds = JsonFieldUtil::int32(*o, "winnerTimeInSeconds");
    to->loserTimeInSeconds = JsonFieldUtil::int32(*o, "loserTimeInSeconds");
    to->winnerTarvoUserId = JsonFieldUtil::int32(*o, "winnerTarvoUserId");
    return to;
}

Json::Value SocialChallengeVO::payloadObject() const {
    Json::Value o = Json::Value::object();
    if (game) {
        SocialChallengeTO outgoing;
        // game1 is the entry of the first user, the initiator, so piece count and titles come from
        // that side of the race.
        const Json::Value& entry = game->game1;
        const Json::Value* state = Json::object(entry, "stateVO");
        const Json::Value* item = Json::object(entry, "puzzleItemVO");
        outgoing.piecesCount = state ? JsonFieldUtil::int32(*state, "difficulty") : 0;
        if (const Json::Value* names = item ? Json::object(*item, "language") : nullptr) outgoing.puzzleNames = *names;
        // The opponent the backend already knows stands over the one of the local entry.
        if (gameData && gameData->facebookOpponent())
            outgoing.setFacebookOpponent(gameData->facebookOpponent());
        else if (state)
            outgoing.setFacebookOpponent(FacebookFriendVO::facebookFriendForObject(Json::object(*state, "facebookFriendVO")));
        outgoing.setFacebookinitiatedBy(facebookinitiatedBy);
        outgoing.challengeDidStartSince = game->creationDate;
        outgoing.relatedGameId = game->gameId.value_or(0);
        // So does each part of a result already received.
        const SocialChallengeTO none;
        // Binding to an all-zero record when nothing was received lets the three choices below run
        // without null checks.
        const SocialChallengeTO& got = gameData ? *gameData : none;
        // Zero counts as not received, and each field is chosen separately: received times 90 and
        // 0 with local times 95 and 120 send 90 and 120.
        outgoing.winnerTimeInSeconds = got.winnerTimeInSeconds != 0 ? got.winnerTimeInSeconds : winnerTimeInSeconds;
        outgoing.loserTimeInSeconds = got.loserTimeInSeconds != 0 ? got.loserTimeInSeconds : loserTimeInSeconds;
        outgoing.winnerTarvoUserId = got.winnerTarvoUserId != 0 ? got.winnerTarvoUserId : winnerTarvoUserId;
        o["gameData"] = outgoing.toJSON();
    } else if (gameData) {
        // With neither a game nor received data the "gameData" key is left out altogether, whereas
        // "status" below is present even when unset.
        o["gameData"] = gameData->toJSON();
    }
    o["initiatedBy"] = initiatedBy;
    o["challengedUsers"] = challengedUsers();
    o["status"] = status ? Json::Value(*status) : Json::Value();
    if (challengeId) o["challengeId"] = *challengeId;
    return o;
}

void SocialChallengeVO::decideWinner(std::int32_t playerTarvoUserId, std::int32_t playerSeconds,
                                     std::int32_t initiatorTarvoUserId, std::int32_t initiatorSeconds) {
    // Player 80 against initiator 95 stores the player's id, 80 and 95; swapped times store the
    // initiator's id with the same two numbers. Only this object's fields change, and
    // payloadObject picks them up.
    if (playerSeconds == initiatorSeconds) {
        winnerTarvoUserId = 0;
        winnerTimeInSeconds = loserTimeInSeconds = playerSeconds;
    } else if (playerSeconds < initiatorSeconds) {
        winnerTarvoUserId = playerTarvoUserId;
        winnerTimeInSeconds = playerSeconds;
        loserTimeInSeconds = initiatorSeconds;
    } else {
        winnerTarvoUserId = initiatorTarvoUserId;
        winnerTimeInSeconds = initiatorSeconds;
        loserTimeInSeconds = playerSeconds;
    }
}

}  // namespace tarvo::puzzle
