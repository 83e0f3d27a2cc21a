/*
 * Builds the JSON envelope of a backend call and posts it. The constructor fills the fixed
 * members, setPayload turns the payload into text and adds its digest, and getWebserviceJsonString
 * joins the two. The deployment settings supply the base address, the device salt and the digest
 * key. Disposing also drops the fixed members, so a helper serves no further request afterwards.
 */
#include "tarvo/puzzle/model/services/webservice/TarvoWebserviceHelper.h"

#include <algorithm>
#include <cctype>

#include "platform/runtime/Digest.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/services/webservice/JsonWebService.h"
#include "tarvo/puzzle/model/services/webservice/TarvoWebServiceConstants.h"

namespace tarvo::puzzle {

using platform::runtime::Json;
using C = TarvoWebServiceConstants;

namespace {
std::string lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

TarvoWebserviceHelper::TarvoWebserviceHelper(const platform::runtime::NetworkInterfaces* interfaces,
                                             std::string accessToken, std::string facebookId)
    : _accessToken(std::move(accessToken)), _facebookId(std::move(facebookId)) {
    if (!_accessToken.empty()) _json[C::TARVO_WEBSERVICE_JSON_VARIABLE_NAME_ACCESS_TOKEN] = _accessToken;
    _json[C::TARVO_WEBSERVICE_JSON_VARIABLE_NAME_API_VERSION] = C::TARVO_WEBSERVICE_JSON_VALUE_VERSION_IMPLEMENTED;
    _json[C::TARVO_WEBSERVICE_JSON_VARIABLE_NAME_DEVICE_ID] =
        deviceId(interfaces ? interfaces->hardwareAddresses() : std::nullopt, DeploySettings::current().backendDeviceSalt);
    _json[C::TARVO_WEBSERVICE_JSON_VARIABLE_NAME_APP_TYPE] = 2;
}

std::string TarvoWebserviceHelper::urlFor(std::string_view apiCallUri) {
    std::string base = DeploySettings::current().backendServer;
    // A base ending in "api" or in "api/" gives "api/game/get" for "game/get"; an empty base stays
    // empty and leaves the bare call path.
    if (!base.empty() && base.back() != '/') base += '/';
    return base + std::string(apiCallUri);
}

std::shared_ptr<JsonWebserviceURLLoader> TarvoWebserviceHelper::post(JsonWebService& service,
                                                                     const platform::runtime::NetworkInterfaces* interfaces,
                                                                     const std::string& sessionToken,
                                                                     std::string_view apiCallUri, Json::Value payload) {
    TarvoWebserviceHelper helper(interfaces, sessionToken);
    helper.setPayload(std::move(payload));
    auto loader = service.sendPostReqeust(urlFor(apiCallUri), helper.getWebserviceJsonString());
    // The loader's request holds its own copy of the text, so clearing the helper here does not
    // touch what is sent.
    helper.dispose();
    return loader;
}

void TarvoWebserviceHelper::setPayload(Json::Value payload) {
    // The envelope is written around this very text (getWebserviceJsonString), so the
    // digest covers the bytes that are sent.
    _payloadText = Json::write(payload);
    _json[C::TARVO_WEBSERVICE_JSON_VARIABLE_NAME_MESSAGE_DIGEST] =
        messageDigest(_payloadText, DeploySettings::current().backendDigestKey);
    // Must come before the next call: getWebserviceJsonString calls setPayload while _payload is
    // unset, and the two would otherwise recurse without end.
    _payload = std::move(payload);
    getWebserviceJsonString();
}

std::string TarvoWebserviceHelper::getWebserviceJsonString() {
    if (!_payload) setPayload(Json::Value::object());
    // The fixed part and the digest, then the payload's own text as the last member.
    std::string head = Json::write(_json);
    // For example, {"appType":2} loses its brace and gains a comma; with the payload text {"a":1}
    // the result is {"appType":2,"payload":{"a":1}}.
    head.pop_back();  // its closing brace
    if (head.size() > 1) head += ',';
    _currentJson = head + "\"" + C::TARVO_WEBSERVICE_JSON_VARIABLE_NAME_PAYLOAD + "\":" + _payloadText + "}";
    return _currentJson;
}

void TarvoWebserviceHelper::dispose() {
    _accessToken.clear();
    _facebookId.clear();
    _payload.reset();
    _payloadText.clear();
    _json = Json::Value::object();
    _currentJson.clear();
}

std::string TarvoWebserviceHelper::deviceId(const std::optional<std::vector<std::string>>& hardwareAddresses,
                                            std::string_view salt) {
    std::vector<std::string> addresses;
    if (hardwareAddresses)
        for (const auto& a : *hardwareAddresses)
            if (!a.empty()) addresses.push_back(a);
    // Sorting makes the id independent of the order in which the interfaces are listed. Lower case
    // serves the comparison only: "B2", "" and "a1" give the device string "0a1B2".
    std::stable_sort(addresses.begin(), addresses.end(),
                     [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    std::string device = "0";
    for (const auto& a : addresses) device += a;
    // The MD5 part has 32 characters, so the id's total length depends on the salt's.
    return platform::runtime::Digest::md5Hex(device + std::string(salt)) + std::string(salt);
}

std::string TarvoWebserviceHelper::messageDigest(std::string_view payloadText, std::string_view key) {
    return platform::runtime::Digest::md5Hex(std::string(payloadText) + std::string(key));
}

}  // namespace tarvo::puzzle
