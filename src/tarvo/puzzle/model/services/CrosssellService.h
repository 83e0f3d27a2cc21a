#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/Json.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Signal.h"

namespace tarvo::puzzle {

// The cross-sell server's client: asks which banners to show for the brand, the platform
// and the language. Only the newest request counts: a new one cancels the one in flight,
// so a reply is always for the language asked for last.
class CrosssellService {
public:
    explicit CrosssellService(std::shared_ptr<platform::runtime::HttpTransport> transport = nullptr);
    ~CrosssellService();
    CrosssellService(const CrosssellService&) = delete;
    CrosssellService& operator=(const CrosssellService&) = delete;

    // Takes the HttpTransport mapped in the injector, if any.
    void inject(platform::wiring::Injector& injector);

    // Sends one request. The no-connection text is taken and not shown: a failure shows
    // nothing (a trace line), and no signal comes.
    void loadAndParse(const std::string& noInternetText, const std::string& locale);
    // The reply's JSON object; only on success.
    platform::wiring::Signal<const platform::runtime::Json::Value&> signalComplete;

    const std::string& locale() const { return _locale; }

    // "?code=pelmor&platform=...&device_type=tablet&language=..." for this device, with
    // the language one of the app's four codes ("en" for any other) and every value
    // percent-encoded; the banner request and the more-apps page both ask with it.
    static std::string query(const std::string& locale);
    static std::string bannersUrl(const std::string& locale);
    static std::string moreAppsUrl(const std::string& locale);

private:
    void onReply(const platform::runtime::HttpResponse& response);

    std::shared_ptr<platform::runtime::HttpTransport> _transport;
    std::optional<platform::runtime::HttpTransport::RequestId> _inFlight;
    std::uint64_t _generation = 0;
    std::string _locale;
    // Replies that come after this client is gone are dropped.
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
