/*
 * Fetches the puzzle catalogue, merges it with the cached one and delivers it as a record, or only
 * compares the two version numbers. Both kinds send the same request and part in onReply. A full
 * load saves the merged catalogue before it dispatches signalComplete. When a request fails, the
 * cached catalogue is delivered instead, and without one an alert appears whose closing starts
 * another load.
 */
#include "tarvo/puzzle/model/services/PuzzlePackService.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/runtime/Cipher.h"
#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/JsonDom.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/enum/FileConstants.h"
#include "tarvo/puzzle/model/services/DialogService.h"
#include "tarvo/puzzle/utils/JsonFieldUtil.h"
#include "tarvo/puzzle/utils/Trace.h"

namespace tarvo::puzzle {

using platform::runtime::Files;
using platform::runtime::HttpRequest;
using platform::runtime::HttpResponse;
using platform::runtime::HttpTransport;
using platform::runtime::Json;
using platform::services::NativeAlert;

namespace {
// The server's items and the puzzles of its packs.
std::size_t listedItems(const Json::Value& reply) {
    // A pack counts as one item plus its puzzles: one single puzzle and one pack of 12 give 2 + 12
    // = 14.
    const Json::Value* list = Json::array(reply, "puzzles_and_packs");
    if (!list) return 0;
    std::size_t count = list->size();
    for (const auto& item : *list)
        if (const Json::Value* puzzles = Json::array(item, "pack_puzzles")) count += puzzles->size();
    return count;
}

// Ends in a slash because catalogueUrl appends its path without one; readCache looks for this same
// text in the cache file.
std::string contentServer() {
    std::string base = DeploySettings::current().contentServer;
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

// The tree is dropped after: its texts move into the record.
std::shared_ptr<PuzzleConfigVO> parseCatalogue(Json::Value o) {
    auto record = std::make_shared<PuzzleConfigVO>();
    record->parseJSON(std::move(o));
    return record;
}
}  // namespace

PuzzlePackService::PuzzlePackService(std::shared_ptr<HttpTransport> transport, std::shared_ptr<NativeAlert> alert)
    : _transport(std::move(transport)), _alert(std::move(alert)) {}

PuzzlePackService::~PuzzlePackService() = default;

// A service the injector has no mapping for keeps the value given to the constructor.
void PuzzlePackService::inject(platform::wiring::Injector& injector) {
    if (injector.hasMapping<HttpTransport>()) _transport = injector.getInstance<HttpTransport>();
    if (injector.hasMapping<NativeAlert>()) _alert = injector.getInstance<NativeAlert>();
}

void PuzzlePackService::loadAndParse() { request(); }

void PuzzlePackService::checkNewVersion() {
    // The flag only carries the kind into request, which takes it and clears it at once.
    _versionTest = true;
    request();
}

void PuzzlePackService::request() {
    // The kind is taken now, so a full load started while a test runs stays a full load.
    const bool versionTest = std::exchange(_versionTest, false);
    if (!_transport) {
        trace("PuzzlePackService :: request :: no HTTP transport, the catalogue cannot be fetched");
        return;
    }
    HttpRequest request;
    request.url = catalogueUrl();
    // Requests may overlap, as none is cancelled here; each reply brings its own kind along in the
    // capture.
    _transport->send(request, _lifetime.guard([this, versionTest](const HttpResponse& response) {
        onReply(versionTest, response);
    }));
}

// A bad reply is turned away before anything is merged or saved, so the cache file is only ever
// replaced by a catalogue built from a usable reply.
void PuzzlePackService::onReply(bool versionTest, const HttpResponse& response) {
    if (response.outcome != HttpResponse::Outcome::Completed) return onFailure(response.error);
    if (response.status < 200 || response.status > 299)
        return onFailure("HTTP status " + std::to_string(response.status));
    // A reply that is not a JSON object is a failure too: the chain must not wait for ever.
    auto reply = Json::parse(response.body);
    if (!reply || !reply->is_object()) return onFailure("the reply is not a JSON object");
    if (listedItems(*reply) > kMaxCatalogueItems)
        return onFailure("the reply lists more than " + std::to_string(kMaxCatalogueItems) + " items");

    // The parser has to live to the end of the method: the cached element points into its storage,
    // and merge still reads from it.
    simdjson::dom::parser parser;
    const auto cached = readCache(parser);
    if (versionTest) {
        if (!cached) {
            trace("PuzzlePackService :: onReply :: no cached catalogue to compare with");
            return;
        }
        double cachedVersion = 0;
        if (cached->at_key("version").get(cachedVersion) != simdjson::SUCCESS) cachedVersion = 0;
        // A missing version counts as 0 on either side. Cached 3 against served 4 dispatches true;
        // 4 against 4, or 4 against a reply without a version, dispatches false. A test does not
        // save the reply, so a later full load still merges with the older catalogue.
        signalIsNewVersion.dispatch(cachedVersion < Json::number(*reply, "version").value_or(0));
        return;
    }
    auto record = parseCatalogue(merge(std::move(*reply), cached ? &*cached : nullptr));
    // Saved before the signal, so a listener that starts another load finds this catalogue in the
    // cache, provided the write worked.
    savePuzzleConfig(*record);
    signalComplete.dispatch(record);
}

void PuzzlePackService::onFailure(const std::string& reason) {
    trace("PuzzlePackService :: onFailure :: " + reason);
    simdjson::dom::parser parser;
    // A usable cache ends the load with the same signal as a fetched catalogue, and no alert is
    // shown.
    if (const auto cached = readCache(parser)) {
        signalComplete.dispatch(parseCatalogue(cachedCatalogue(*cached)));
        return;
    }
    showNoInternetAlert();
}

void PuzzlePackService::showNoInternetAlert() {
    auto service = std::make_shared<DialogService>(_alert);
    service->init();
    // The list keeps the service alive after this method returns; a service destroyed earlier
    // would drop its alert's answer, and no new load would start.
    _alertServices.push_back(service);
    // Closed with its button or dismissed without one: either way a new load starts, so
    // the load chain never waits on an alert that is gone.
    service->firsButtonClickedToDismissDialog.addOnce([this, done = service.get()](int) {
        // The service is known here by its plain address. Capturing the shared pointer would let
        // the service own itself through its own signal.
        std::erase_if(_alertServices, [done](const auto& s) { return s.get() == done; });
        loadAndParse();
    }).release();
    // The listener is attached before the alert is shown, so even an immediate answer reaches it.
    service->showAlert(noInternetTitle(platform::runtime::DeviceInfo::languageCode()), "", "OK");
}

void PuzzlePackService::savePuzzleConfig(const PuzzleConfigVO& record) {
    // A failed write is only traced, because the record in memory is complete and is still
    // delivered.
    if (!Files::writeText(cachePath(), Json::write(record.toJSON())))
        trace("PuzzlePackService :: savePuzzleConfig :: cannot write " + cachePath().string());
}

namespace {
// The cached lock state wins when the server says locked; without a lock in the server's
// item there is none.
void takeLock(Json::Value& taken, std::optional<Json::Value> locked) {
    // Without a value the key is removed, not left as it was: a server item that says true, with a
    // cached copy that has no lock, ends up without one.
    if (locked)
        taken["isLocked"] = std::move(*locked);
    else
        taken.erase("isLocked");
}
}  // namespace

// The server's list decides which items appear and in what order, so cached items it no longer
// names drop out. For a known id the server's values win, except that a cached lock replaces a
// server lock of true. Server {id A, isLocked true, price 2} and cached {id A, isLocked false,
// price 1, note x} give {id A, isLocked false, price 2, note x}.
Json::Value PuzzlePackService::merge(Json::Value server, const simdjson::dom::element* cached) {
    // The server calls its list "puzzles_and_packs"; the record reads "puzzles".
    if (server.contains("puzzles_and_packs")) {
        server["puzzles"] = std::move(server["puzzles_and_packs"]);
        server.erase("puzzles_and_packs");
    }
    if (!cached) return server;

    // With a cache, only the version and the puzzles are carried into the result; other top-level
    // keys stay behind.
    Json::Value result = Json::Value::object();
    result["puzzles"] = Json::Value::array();
    if (server.contains("version")) result["version"] = server["version"];
    Json::Value& merged = result["puzzles"];

    // The first cached item of each id. The cache is only read: an item taken from it is
    // the server's item with the keys only the cache has added, and lives on in the
    // result, where a repeated server id finds it again.
    struct Cached {
        simdjson::dom::object item;
        // Position in the merged list of the item already taken for this id. It is an index
        // because a push_back may move the list's storage and leave a pointer dangling.
        std::optional<std::size_t> taken;
    };
    // The keys are views into the parser's storage, which the caller keeps alive for longer than
    // this map.
    std::unordered_map<std::string_view, Cached> byId;
    simdjson::dom::array cachedItems;
    if (cached->at_key("puzzles").get(cachedItems) == simdjson::SUCCESS)
        for (const auto entry : cachedItems) {
            simdjson::dom::object c;
            if (entry.get_object().get(c) != simdjson::SUCCESS) continue;
            std::string_view id;
            if (c.at_key("storeKitProductID").get(id) != simdjson::SUCCESS) id = {};
            // emplace does nothing for a key that is already there, so the first of several equal
            // ids stays.
            byId.emplace(id, Cached{c, std::nullopt});
        }

    auto list = server.find("puzzles");
    if (list == server.end() || !list->is_array()) return result;
    for (auto& s : *list) {
        const auto found = s.is_object() ? byId.find(JsonFieldUtil::text(s, "storeKitProductID")) : byId.end();
        // Items the cache does not know, and entries that are not objects, go through exactly as
        // the server sent them.
        if (found == byId.end()) {
            merged.push_back(std::move(s));
            continue;
        }
        const auto sLocked = s.find("isLocked");
        // Only a literal true counts as locking; another value under the key is passed on as the
        // server gave it.
        const bool serverLocks = sLocked != s.end() && *sLocked == true;
        if (found->second.taken) {
            // The same id listed again: the item taken before is the cached one now.
            Json::Value& c = merged[*found->second.taken];
            std::optional<Json::Value> locked;
            if (serverLocks) {
                if (const auto cLocked = c.find("isLocked"); cLocked != c.end()) locked = *cLocked;
            } else if (sLocked != s.end()) {
                locked = *sLocked;
            }
            const bool cHasAll = std::all_of(s.items().begin(), s.items().end(),
                                             [&c](const auto& key) { return c.contains(key.key()); });
            // A repeat with a key the earlier item lacks is added on its own, and the index goes
            // on pointing to the earlier item.
            if (!cHasAll) {
                takeLock(s, std::move(locked));
                merged.push_back(std::move(s));
                continue;
            }
            // The earlier entry is updated in place and then copied to the end, so both listings
            // agree: prices 2 and then 3 for one id leave 3 in both. The reference c points into
            // the list and must not be used after the push_back.
            for (auto& [key, value] : s.items()) c[key] = std::move(value);
            takeLock(c, std::move(locked));
            merged.push_back(c);
            continue;
        }
        const simdjson::dom::object& c = found->second.item;
        std::optional<Json::Value> locked;
        simdjson::dom::element cLocked;
        // Settled before the item is changed. A server lock of true takes the cached value, or
        // none if the cache has none; another server value stands; no server value means no lock.
        if (serverLocks) {
            if (c.at_key("isLocked").get(cLocked) == simdjson::SUCCESS) locked = platform::runtime::JsonDom::toValue(cLocked);
        } else if (sLocked != s.end()) {
            locked = *sLocked;
        }
        simdjson::dom::element unused;
        // Cached extras are kept only if the cached item has every key the server sent. One new
        // server key is enough for the item to be taken without them.
        const bool cHasAll = std::all_of(s.items().begin(), s.items().end(), [&](const auto& key) {
            return c.at_key(key.key()).get(unused) == simdjson::SUCCESS;
        });
        if (cHasAll) {
            // Keys the server stopped sending keep their cached value.
            for (const auto field : c)
                if (!s.contains(field.key)) s[std::string(field.key)] = platform::runtime::JsonDom::toValue(field.value);
            // Read before the push_back below, so it is the index this item is about to get: with
            // three items merged so far, 3.
            found->second.taken = merged.size();
        }
        // Has to follow the copying of cached keys, which can bring in a cached isLocked the
        // server did not send; this step removes it again.
        takeLock(s, std::move(locked));
        merged.push_back(std::move(s));
    }
    return result;
}

std::string PuzzlePackService::catalogueUrl() { return contentServer() + "json_app_info/PM"; }

std::filesystem::path PuzzlePackService::cachePath() {
    return platform::runtime::Directories::storageDirectory() / FileConstants::CONFIG_SAVED_PUZZLE;
}

// The element returned is valid only while the given parser lives and parses nothing else. An
// overlong list or a root that is not an object also deletes the file, so the next full load
// starts without a cache and writes a new one.
std::optional<simdjson::dom::element> PuzzlePackService::readCache(simdjson::dom::parser& parser) {
    const auto path = cachePath();
    std::string error;
    auto text = Files::readText(path, &error);
    if (!text) {
        if (!error.empty()) trace("PuzzlePackService :: readCache :: refused: " + error);
        return std::nullopt;
    }
    // Plain caches hold the server's address in every picture address; anything else
    // is taken for the older form, which only has its first block enciphered.
    std::optional<std::string> plain;
    if (text->find(contentServer()) != std::string::npos)
        plain = std::move(text);
    else
        plain = platform::runtime::Cipher(DeploySettings::current().cacheCipherKey).decipherFromHex(*text);
    std::optional<simdjson::dom::element> catalogue;
    if (plain) catalogue = platform::runtime::JsonDom::parse(parser, *plain);
    simdjson::dom::array items;
    if (catalogue && catalogue->at_key("puzzles").get(items) == simdjson::SUCCESS && items.size() > kMaxCatalogueItems) {
        trace("PuzzlePackService :: readCache :: the cache lists more than " + std::to_string(kMaxCatalogueItems) +
              " items, deleted");
        Files::remove(path);
        return std::nullopt;
    }
    // Text can parse and still be a list or a bare number at its root; callers look up keys on it,
    // so only an object passes.
    if (!catalogue || catalogue->type() != simdjson::dom::element_type::OBJECT) {
        trace("PuzzlePackService :: readCache :: the cache is not a JSON catalogue, deleted");
        Files::remove(path);
        return std::nullopt;
    }
    return catalogue;
}

// Copies the fields into a tree of its own, which no longer depends on the parser.
// "unlockedPuzzles" is left out at the top level only.
Json::Value PuzzlePackService::cachedCatalogue(simdjson::dom::element cached) {
    Json::Value catalogue = Json::Value::object();
    simdjson::dom::object fields;
    if (cached.get_object().get(fields) != simdjson::SUCCESS) return catalogue;
    for (const auto field : fields)
        if (field.key != "unlockedPuzzles")
            catalogue[std::string(field.key)] = platform::runtime::JsonDom::toValue(field.value);
    return catalogue;
}

// Only the bare codes match, so "de-AT" gets the English text.
std::string PuzzlePackService::noInternetTitle(const std::string& languageCode) {
    if (languageCode == "nl") return "Je hebt geen connectie met het internet";
    if (languageCode == "de") return "Du bist nicht mit dem Internet verbunden";
    if (languageCode == "fr") return "Vous n'êtes pas connecté à Internet";
    return "You are not connected to the internet";
}

}  // namespace tarvo::puzzle
