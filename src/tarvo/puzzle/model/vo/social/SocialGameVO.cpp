/*
 * Keeps two views of a game in step: the raw object keyed by user id, and the entries game1 and
 * game2 picked from it by position in the user list. Both setters refresh the entries through
 * takeEntries, so users and data may arrive in either order. Reading and sending go the other way,
 * putting the entries back under their ids.
 */
#include "tarvo/puzzle/model/vo/social/SocialGameVO.h"

#include <string>

#include "tarvo/puzzle/utils/JsonFieldUtil.h"

namespace tarvo::puzzle {

using platform::runtime::Json;

namespace {
Json::Value entryOf(const Json::Value& data, std::int32_t id) {
    const Json::Value* entry = data.is_object() ? Json::object(data, std::to_string(id)) : nullptr;
    return entry ? *entry : Json::Value();
}
}  // namespace

void SocialGameVO::setUsers(std::vector<std::int32_t> ids) {
    _users = std::move(ids);
    // The entries are read again from the stored object, so anything assigned directly to game1 or
    // game2 before this call is overwritten. Set the users first, then the entries.
    takeEntries();
}

std::optional<std::vector<std::int32_t>> SocialGameVO::idsFromJSON(const Json::Value* list) {
    if (!list || !list->is_array()) return std::nullopt;
    std::vector<std::int32_t> ids;
    ids.reserve(list->size());
    // Elements that are not numbers become 0 instead of being dropped, which keeps positions
    // intact: "12", 7, null gives 12, 7, 0.
    for (const auto& element : *list) ids.push_back(JsonFieldUtil::toInt32(&element));
    return ids;
}

Json::Value SocialGameVO::gameData() const {
    // A single entry assigned directly does not show up here until the other one is present too.
    if (_users.size() < 2 || game1.is_null() || game2.is_null()) return _gameData;
    Json::Value data = Json::Value::object();
    data[std::to_string(_users[0])] = game1;
    data[std::to_string(_users[1])] = game2;
    return data;
}

void SocialGameVO::setGameData(Json::Value data) {
    _gameData = std::move(data);
    takeEntries();
}

void SocialGameVO::takeEntries() {
    game1 = _users.size() > 0 ? entryOf(_gameData, _users[0]) : Json::Value();
    game2 = _users.size() > 1 ? entryOf(_gameData, _users[1]) : Json::Value();
}

Json::Value SocialGameVO::payloadObject() const {
    Json::Value data = Json::Value::object();
    // Unlike gameData(), this writes a key for each known player even when the entry is null.
    if (_users.size() > 0) data[std::to_string(_users[0])] = game1;
    if (_users.size() > 1) data[std::to_string(_users[1])] = game2;
    Json::Value o = {{"users", _users}, {"status", status}, {"gameData", std::move(data)}};
    if (gameId) o["gameId"] = *gameId;
    return o;
}

std::shared_ptr<SelectedPuzzleVO> SocialGameVO::selectedPuzzleVOFromGameObject(const Json::Value& entry) {
    auto game = std::make_shared<SelectedPuzzleVO>();
    game->parseJSON(entry);
    return game;
}

Json::Value SocialGameVO::stateOf(std::int32_t tarvoUserId) const {
    // The local copy must live until the return, because entry and state point into it.
    const Json::Value data = gameData();
    const Json::Value* entry = Json::object(data, std::to_string(tarvoUserId));
    const Json::Value* state = entry ? Json::object(*entry, "stateVO") : nullptr;
    return state ? *state : Json::Value();
}

std::int32_t SocialGameVO::timeInSecondsOf(std::int32_t tarvoUserId) const {
    return JsonFieldUtil::int32(stateOf(tarvoUserId), "time");
}

}  // namespace tarvo::puzzle
