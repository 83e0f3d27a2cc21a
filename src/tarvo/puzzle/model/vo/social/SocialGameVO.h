#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Json.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"

namespace tarvo::puzzle {

// A backend game: each player's entry of the same puzzle (the JSON form of a
// SelectedPuzzleVO, with the player's own state and time), keyed by backend user id.
class SocialGameVO {
public:
    // The initiator's id first, the opponent's second.
    const std::vector<std::int32_t>& users() const { return _users; }
    // Also takes game1 and game2 from the current game data by the new ids.
    void setUsers(std::vector<std::int32_t> ids);
    // Every element of a JSON list as a backend id (JsonFieldUtil::toInt32); nullopt for
    // anything but a list, which then changes nothing.
    static std::optional<std::vector<std::int32_t>> idsFromJSON(const platform::runtime::Json::Value* list);

    // The game data keyed by the ids as decimal text: rebuilt from game1 and game2 when
    // both players and both entries are there, else the object last set.
    platform::runtime::Json::Value gameData() const;
    // Also takes game1 and game2 from it by the current users.
    void setGameData(platform::runtime::Json::Value data);

    // The entries of users()[0] (the initiator) and users()[1] (the opponent); null when missing.
    platform::runtime::Json::Value game1;
    platform::runtime::Json::Value game2;

    // Empty when created; afterwards what the backend's "data" says (never interpreted).
    std::string status;
    std::int32_t creationDate = 0;
    // The backend id; sent once set, even to 0.
    std::optional<std::int32_t> gameId;

    // A player's entry's "stateVO"; null when it has none.
    platform::runtime::Json::Value stateOf(std::int32_t tarvoUserId) const;
    // The whole seconds of a player's entry ("stateVO" "time"); 0 when it has none.
    std::int32_t timeInSecondsOf(std::int32_t tarvoUserId) const;

    // What game/create and game/update send: "users", "status", "gameData" (the first
    // player's entry under the first id, the second's under the second) and, once set, "gameId".
    platform::runtime::Json::Value payloadObject() const;

    // A player's entry as a game: its "id", "puzzleItemVO" and "stateVO".
    static std::shared_ptr<SelectedPuzzleVO> selectedPuzzleVOFromGameObject(const platform::runtime::Json::Value& entry);

private:
    void takeEntries();

    std::vector<std::int32_t> _users;
    platform::runtime::Json::Value _gameData;
};

}  // namespace tarvo::puzzle
