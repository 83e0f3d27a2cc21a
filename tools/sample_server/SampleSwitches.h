#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace sample_server {

// Faults the sample server plays for tests. Set by command-line flags at start and
// over HTTP on "/_control"; they apply to every content route, not to "/_control".
struct SampleSwitches {
    int delayMs = 0;       // each answer waits this long first
    bool fail = false;     // each answer is an HTTP 500
    bool drop = false;     // each answer is cut off after its headers: the connection closes
    bool notJson = false;  // the catalogue is an HTML page
    int versionBump = 0;   // added to the catalogue's version
    // A hostile reply in place of the usual one, "" for none:
    //   "deepJson"     the catalogue nests 100 000 arrays deep
    //   "oversized"    the catalogue is 48 MB of JSON
    //   "gzipBomb"     the catalogue is 256 MB of zeros, gzip-compressed to about 250 KB
    //   "pictureBomb"  every picture is a PNG claiming 20 000 x 20 000 pixels
    std::string hostile;

    static bool knownHostile(const std::string& hostile);

    // Keys left out take their defaults, so {} turns every fault off. nullopt for anything
    // but an object of these keys with values of their types (delayMs >= 0, numbers that fit an int, a known hostile reply).
    static std::optional<SampleSwitches> fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const SampleSwitches&) const = default;
};

}  // namespace sample_server
