#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace sample_server {

// Faults the backend stand-in plays for tests, on every backend call. Set at start and
// over HTTP on "/_control/backend". The call itself is always handled; the faults spoil
// only its reply.
struct BackendSwitches {
    int delayMs = 0;       // each reply waits this long first
    bool reorder = false;  // a reply waits (up to 3 s) until the next request has been answered
    bool noResult = false; // replies lack "result"
    bool notJson = false;  // replies are an HTML page
    int errorCode = 0;     // not 0: replies carry this "response_code", with their "result"
    bool drop = false;     // the connection closes after the headers

    // Keys left out take their defaults, so {} turns every fault off. nullopt for anything
    // but an object of these keys with values of their types that fit (delayMs >= 0).
    static std::optional<BackendSwitches> fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const BackendSwitches&) const = default;
};

}  // namespace sample_server
