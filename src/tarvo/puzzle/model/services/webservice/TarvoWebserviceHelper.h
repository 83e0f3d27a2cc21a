#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Json.h"
#include "platform/runtime/NetworkInterfaces.h"

namespace tarvo::puzzle {

class JsonWebService;
class JsonWebserviceURLLoader;

// Builds the envelope of one backend request: the session token (only when there is
// one), the protocol version, the device id, the app type, the digest of the payload
// and the payload. One helper per request, disposed right after sending.
//
//     TarvoWebserviceHelper helper(interfaces, user->sessionToken);
//     helper.setPayload(payload);
//     service.sendPostReqeust(TarvoWebserviceHelper::urlFor(path), helper.getWebserviceJsonString());
//     helper.dispose();
class TarvoWebserviceHelper {
public:
    // The fixed part is built at once, with the device id of what `interfaces` lists now
    // (no listing: the device string "0"). An empty token stands for none. The Facebook
    // id is kept and not used.
    explicit TarvoWebserviceHelper(const platform::runtime::NetworkInterfaces* interfaces,
                                   std::string accessToken = {}, std::string facebookId = {});

    // The backend's base address followed by the call path.
    static std::string urlFor(std::string_view apiCallUri);
    // One request as above, from building its envelope to disposing of the helper: the
    // loader that carries it.
    static std::shared_ptr<JsonWebserviceURLLoader> post(JsonWebService& service,
                                                         const platform::runtime::NetworkInterfaces* interfaces,
                                                         const std::string& sessionToken, std::string_view apiCallUri,
                                                         platform::runtime::Json::Value payload);

    // Stores the payload and the digest of exactly its text as it stands in the envelope.
    void setPayload(platform::runtime::Json::Value payload);
    // The envelope as compact JSON text; an empty object is the payload when none was set.
    std::string getWebserviceJsonString();
    // The last envelope text produced.
    const std::string& currentJson() const { return _currentJson; }
    // Drops the token, the payload, the envelope and its text.
    void dispose();

    // The 64-character device id: the lower-case hex MD5 of the device string ("0" and
    // the hardware addresses sorted without regard to case, joined without separator)
    // followed by the salt, then the salt itself.
    static std::string deviceId(const std::optional<std::vector<std::string>>& hardwareAddresses,
                                std::string_view salt);
    // The lower-case hex MD5 of the payload text followed by the digest key.
    static std::string messageDigest(std::string_view payloadText, std::string_view key);

private:
    std::string _accessToken;
    std::string _facebookId;
    std::optional<platform::runtime::Json::Value> _payload;
    std::string _payloadText;
    platform::runtime::Json::Value _json = platform::runtime::Json::Value::object();
    std::string _currentJson;
};

}  // namespace tarvo::puzzle
