#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sample_server {

// A backend request as it arrived: the envelope, and the payload's text exactly as it
// stands in the body, which is what the message digest covers.
struct BackendEnvelope {
    nlohmann::ordered_json json;
    std::string payloadText;

    // nullopt, with the reason, unless the body is one JSON object with exactly one
    // "payload" member whose value is an object.
    static std::optional<BackendEnvelope> read(std::string_view body, std::string& reason);

    // The raw text of the value of each top-level member of `object` named `key`, in
    // order. Scans without recursion; gives up (nullopt) on anything malformed.
    static std::optional<std::vector<std::string_view>> rawMembers(std::string_view object, std::string_view key);
};

}  // namespace sample_server
