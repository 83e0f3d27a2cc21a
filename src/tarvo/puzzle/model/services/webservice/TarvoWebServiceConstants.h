#pragma once

namespace tarvo::puzzle {

// The backend's call paths, the envelope's key names, the protocol values and the
// challenge statuses. The base address is a deployment setting (DeploySettings).
struct TarvoWebServiceConstants {
    // Not read by any code: a test backend's base address and a fixed digest text.
    static constexpr const char* TARVO_WEBSERVICE_BASE_URL_TEST = "http://127.0.0.1:8766/";
    static constexpr const char* TARVO_WEBSERVICE_FIXED_DIGEST = "00000000000000000000000000000000";

    static constexpr const char* TARVO_WEBSERVICE_CALL_ACCOUNT_REGISTER = "account/register";
    static constexpr const char* TARVO_WEBSERVICE_CALL_ACCOUNT_GET_USER_ID_BY_FACEBOOK_ID =
        "account/getuseridbyfacebookid";
    static constexpr const char* TARVO_WEBSERVICE_CALL_ACCOUNT_SET_DEVICE_TOKEN = "account/setdevicetoken";
    static constexpr const char* TARVO_WEBSERVICE_CALL_GAME_CREATE = "game/create";
    static constexpr const char* TARVO_WEBSERVICE_CALL_GAME_UPDATE = "game/update";
    static constexpr const char* TARVO_WEBSERVICE_CALL_GAME_GET = "game/get";
    static constexpr const char* TARVO_WEBSERVICE_CALL_CHALLENGE_CREATE = "challenge/create";
    static constexpr const char* TARVO_WEBSERVICE_CALL_CHALLENGE_UPDATE = "challenge/update";
    static constexpr const char* TARVO_WEBSERVICE_CALL_CHALLENGE_LIST = "challenge/list";
    static constexpr const char* TARVO_WEBSERVICE_CALL_GAME_LIST = "game/list";
    static constexpr const char* TARVO_WEBSERVICE_CALL_CHALLENGE_GET = "challenge/get";
    static constexpr const char* TARVO_WEBSERVICE_CALL_VERSION_CHECKDEPRECIATED = "version/checkdepreciated";
    static constexpr const char* TARVO_WEBSERVICE_CALL_GAME_COMPLETE = "game/complete";
    static constexpr const char* TARVO_WEBSERVICE_CALL_GAME_REMOVE = "game/remove";
    static constexpr const char* TARVO_WEBSERVICE_CALL_CHALLENGE_ACCEPT = "challenge/accept";
    static constexpr const char* TARVO_WEBSERVICE_CALL_CHALLENGE_COMPLETE = "challenge/complete";
    static constexpr const char* TARVO_WEBSERVICE_CALL_CHALLENGE_REMOVE = "challenge/remove";
    static constexpr const char* TARVO_WEBSERVICE_CALL_ACCOUNT_LOGIN = "account/login";
    static constexpr const char* TARVO_WEBSERVICE_CALL_ACCOUNT_LOGOUT = "account/logout";

    static constexpr const char* TARVO_WEBSERVICE_JSON_VARIABLE_NAME_ACCESS_TOKEN = "accessToken";
    static constexpr const char* TARVO_WEBSERVICE_JSON_VARIABLE_NAME_API_VERSION = "apiVersion";
    static constexpr const char* TARVO_WEBSERVICE_JSON_VARIABLE_NAME_DEVICE_ID = "deviceId";
    static constexpr const char* TARVO_WEBSERVICE_JSON_VARIABLE_NAME_APP_TYPE = "appType";
    static constexpr const char* TARVO_WEBSERVICE_JSON_VARIABLE_NAME_MESSAGE_DIGEST = "messageDigest";
    static constexpr const char* TARVO_WEBSERVICE_JSON_VARIABLE_NAME_PAYLOAD = "payload";
    // A payload key of the account calls.
    static constexpr const char* TARVO_WEBSERVICE_JSON_VARIABLE_NAME_FACEBOOK_ID = "facebookId";

    static constexpr const char* TARVO_WEBSERVICE_JSON_VALUE_VERSION_IMPLEMENTED = "0.2";
    // The envelope carries it as the number 2.
    static constexpr const char* TARVO_WEBSERVICE_JSON_VALUE_APP_TYPE = "2";

    // Created; the initiator has not opened the game yet.
    static constexpr const char* TARVO_WEBSERVICE_STATUS_CHALLENGE_IS_PENDING = "PENDING";
    static constexpr const char* TARVO_WEBSERVICE_STATUS_CHALLENGE_INITIATOR_IS_PLAYING = "INITIATORPLAYING";
    // The initiator has finished; the opponent is challenged.
    static constexpr const char* TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_CHALLENGED = "OPPONENTCHALLENGED";
    static constexpr const char* TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_ACCEPTED = "ACCEPTED";
    static constexpr const char* TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_REJECTED = "REJECTED";
    static constexpr const char* TARVO_WEBSERVICE_STATUS_CHALLENGE_OPPONENT_IS_PLAYING = "OPPONENTISPLAYING";
    // The opponent has finished; the result is recorded.
    static constexpr const char* TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED = "COMPLETED";
    // The initiator has seen the result.
    static constexpr const char* TARVO_WEBSERVICE_STATUS_CHALLENGE_GAME_COMPLETED_SEEN = "COMPLETEDSEEN";
};

}  // namespace tarvo::puzzle
