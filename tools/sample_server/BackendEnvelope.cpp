/*
 * Reads a request body twice: nlohmann parses it into a value, and a small scanner finds the text
 * of its "payload" member so that a digest can be taken over the bytes as sent. The scanner's
 * helpers share one cursor, `at`, which they move forward past what they accept. In read the full
 * parse comes first, so there the scan only goes over text that is already known to be a JSON
 * object.
 */
#include "BackendEnvelope.h"

#include <vector>

namespace sample_server {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void skipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && blank(text[at])) ++at;
}

// A string token from its opening quote; `at` ends just past its closing quote.
bool skipString(std::string_view text, std::size_t& at) {
    if (at >= text.size() || text[at] != '"') return false;
    for (++at; at < text.size(); ++at) {
        // A backslash takes the next character with it, so an escaped quote does not end the
        // token. A backslash as the last character carries `at` beyond the text, and the loop ends
        // in false.
        if (text[at] == '\\') ++at;
        else if (text[at] == '"') return ++at, true;
    }
    return false;
}

// One value of any kind; nesting is counted, not recursed into.
bool skipValue(std::string_view text, std::size_t& at) {
    if (at >= text.size()) return false;
    if (text[at] == '"') return skipString(text, at);
    if (text[at] != '{' && text[at] != '[') {
        const std::size_t start = at;
        while (at < text.size() && !blank(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
        return at > start;
    }
    // Braces and brackets share one count: in [1,{"a":2}] it goes 1, 2, 1, 0, and the last bracket
    // ends the value. Strings are skipped whole, so a brace inside one is not counted.
    std::size_t depth = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == '"') {
            if (!skipString(text, at)) return false;
            continue;
        }
        if (c == '{' || c == '[') ++depth;
        if (c == '}' || c == ']') {
            if (--depth == 0) return ++at, true;
        }
        ++at;
    }
    return false;
}

}  // namespace

std::optional<std::vector<std::string_view>> BackendEnvelope::rawMembers(std::string_view object, std::string_view key) {
    std::vector<std::string_view> found;
    std::size_t at = 0;
    skipBlanks(object, at);
    if (at >= object.size() || object[at] != '{') return std::nullopt;
    ++at;
    skipBlanks(object, at);
    if (at < object.size() && object[at] == '}') return found;
    while (true) {
        skipBlanks(object, at);
        const std::size_t keyStart = at;
        if (!skipString(object, at)) return std::nullopt;
        // The key as JSON reads it, escapes and all.
        const auto name = nlohmann::ordered_json::parse(object.substr(keyStart, at - keyStart), nullptr, false);
        skipBlanks(object, at);
        if (at >= object.size() || object[at] != ':') return std::nullopt;
        ++at;
        skipBlanks(object, at);
        const std::size_t valueStart = at;
        if (!skipValue(object, at)) return std::nullopt;
        // The views point into `object`, so they are good only while its text lives; read copies
        // the one it keeps.
        if (name.is_string() && name.get<std::string>() == key) found.push_back(object.substr(valueStart, at - valueStart));
        skipBlanks(object, at);
        if (at < object.size() && object[at] == ',') {
            ++at;
            continue;
        }
        if (at < object.size() && object[at] == '}') return found;
        return std::nullopt;
    }
}

std::optional<BackendEnvelope> BackendEnvelope::read(std::string_view body, std::string& reason) {
    auto json = nlohmann::ordered_json::parse(body, nullptr, false);
    if (!json.is_object()) {
        reason = "the request is not a JSON object";
        return std::nullopt;
    }
    const auto raw = rawMembers(body, "payload");
    // With a repeated "payload" the parsed value and the scanned text could come from different
    // members, and the digest would cover one while the call used the other.
    if (!raw || raw->size() != 1) {
        reason = "the request must hold exactly one payload";
        return std::nullopt;
    }
    if (!json["payload"].is_object()) {
        reason = "the payload is not an object";
        return std::nullopt;
    }
    return BackendEnvelope{std::move(json), std::string(raw->front())};
}

}  // namespace sample_server
