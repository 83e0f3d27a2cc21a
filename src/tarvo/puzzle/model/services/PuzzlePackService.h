#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/JsonDom.h"
#include "platform/services/NativeAlert.h"
#include "platform/wiring/Injector.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/Signal.h"
#include "tarvo/puzzle/model/vo/puzzleconfig/PuzzleConfigVO.h"

namespace tarvo::puzzle {

class DialogService;

// The content server's catalogue client: fetches the catalogue, merges it with the
// cached copy (content/content.txt in storage), writes the cache and delivers the
// catalogue. Without the server it falls back to the cache; without either it shows
// the no-internet alert and loads again once the alert is closed.
class PuzzlePackService {
public:
    // The most items a catalogue may list, the puzzles of its packs included: far above
    // any real catalogue. A reply with more is a failed load; a cache with more, no cache.
    static constexpr std::size_t kMaxCatalogueItems = 10'000;

    explicit PuzzlePackService(std::shared_ptr<platform::runtime::HttpTransport> transport = nullptr,
                               std::shared_ptr<platform::services::NativeAlert> alert = nullptr);
    ~PuzzlePackService();
    PuzzlePackService(const PuzzlePackService&) = delete;
    PuzzlePackService& operator=(const PuzzlePackService&) = delete;

    // Takes the HttpTransport and NativeAlert mapped in the injector, if any.
    void inject(platform::wiring::Injector& injector);

    // A full load: the catalogue (or the cached one) arrives on signalComplete.
    void loadAndParse();
    // Asks whether the server's catalogue is newer than the cache: the answer comes on
    // signalIsNewVersion, no answer without a cache. A failed request delivers the cached
    // catalogue on signalComplete instead.
    void checkNewVersion();
    // Replaces the cache file with the record's JSON.
    void savePuzzleConfig(const PuzzleConfigVO& record);

    platform::wiring::Signal<std::shared_ptr<PuzzleConfigVO>> signalComplete;
    platform::wiring::Signal<bool> signalIsNewVersion;

    // The server's reply merged with the cached catalogue: the server's items in its
    // order, each taking the place of the cached item of the same id when that one has
    // every key the server sends (so keys the server stopped sending keep their cached
    // value), the cached lock state kept when the server says locked. The cache is only
    // read (simdjson's document, see readCache).
    static platform::runtime::Json::Value merge(platform::runtime::Json::Value server,
                                                const simdjson::dom::element* cached);
    static std::string catalogueUrl();
    static std::filesystem::path cachePath();
    // The cached catalogue, plain or in the older enciphered form, read with the fast
    // reader into `parser`; a cache that does not read as a JSON object is deleted and
    // counts as absent.
    static std::optional<simdjson::dom::element> readCache(simdjson::dom::parser& parser);
    // The cached catalogue as a tree for the record: every key but "unlockedPuzzles", a
    // copy of the listed items that readers ignore.
    static platform::runtime::Json::Value cachedCatalogue(simdjson::dom::element cached);
    // The no-internet alert's title in the device's language.
    static std::string noInternetTitle(const std::string& languageCode);

private:
    void request();
    void onReply(bool versionTest, const platform::runtime::HttpResponse& response);
    void onFailure(const std::string& reason);
    void showNoInternetAlert();

    std::shared_ptr<platform::runtime::HttpTransport> _transport;
    std::shared_ptr<platform::services::NativeAlert> _alert;
    bool _versionTest = false;
    // Each no-internet alert's service lives until that alert is closed.
    std::vector<std::shared_ptr<DialogService>> _alertServices;
    // Replies that come after this client is gone are dropped.
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
