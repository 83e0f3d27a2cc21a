/*
 * Talks to the social network's graph over HTTP and reports outcomes as events. init() restores a
 * saved session and sets the application id that login() sends; login() obtains the user id and
 * token that graph requests and dialogs depend on. Answers from the transport or the panel emit
 * directly, while results known inside the calling method go through emitLater(). A 401 answer to
 * a graph request or dialog ends the session, in memory and on disk.
 */
#include "platform/services/HttpSocialNetworkClient.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/WebAddress.h"

namespace platform::services {

namespace {

using Json = nlohmann::ordered_json;
using Outcome = runtime::HttpResponse::Outcome;
using Type = SocialNetworkEvent::Type;

// Empty for a missing key, a value that isn't a string, or JSON that isn't an object, so callers
// need one emptiness test for all of them.
std::string text(const Json& o, const char* key) {
    const auto it = o.is_object() ? o.find(key) : o.end();
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// What went wrong, for the event's message: the network's own words when it gave some.
std::string reason(const runtime::HttpResponse& response) {
    if (response.outcome != Outcome::Completed) return response.error;
    // A body that doesn't parse becomes a null value, which leads to the status text: a 500 with
    // an HTML page reads "HTTP 500".
    const Json body = runtime::Json::parse(response.body).value_or(Json());
    const Json* error = body.is_object() && body.contains("error") ? &body["error"] : nullptr;
    const std::string message = error ? text(*error, "message") : std::string();
    return message.empty() ? "HTTP " + std::to_string(response.status) : message;
}

// Without a completed answer the status means nothing, so the outcome is tested first. A 200 login
// answer that lacks its token comes out as FAILED.
int errorCodeOf(const runtime::HttpResponse& response) {
    if (response.outcome != Outcome::Completed) return SocialNetworkEvent::NO_CONNECTION;
    return response.status == 401 ? SocialNetworkEvent::TOKEN_REFUSED : SocialNetworkEvent::FAILED;
}

std::string parameter(const SocialNetworkClient::DialogParameters& parameters, const std::string& key) {
    for (const auto& [k, v] : parameters)
        if (k == key) return v;
    return {};
}

}  // namespace

HttpSocialNetworkClient::HttpSocialNetworkClient(std::shared_ptr<runtime::HttpTransport> transport,
                                                 runtime::MainQueue& queue, std::shared_ptr<NativeAlert> alert,
                                                 Options options)
    : _transport(std::move(transport)), _queue(queue), _alert(std::move(alert)), _options(std::move(options)) {}

// Encodes the text between slashes piece by piece, since encoding the whole path would also escape
// its separators. "me/my photos" gives the pieces "me" and "my photos", and the address ends in
// me/my%20photos.
std::string HttpSocialNetworkClient::graphAddress(const std::string& graphUrl, const std::string& path) {
    std::string address = graphUrl;
    std::size_t start = 0;
    // A path ending in a slash keeps it, its last piece being empty; an empty path gives the base
    // address alone.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        address += runtime::encodePathSegment(std::string_view(path).substr(start, end - start));
        if (slash == std::string::npos) break;
        address += '/';
        start = slash + 1;
    }
    return address;
}

void HttpSocialNetworkClient::init(const std::string& applicationId) {
    _applicationId = applicationId;
    if (_options.sessionFile.empty()) return;
    const auto saved = runtime::Files::readText(_options.sessionFile);
    const Json session = saved ? runtime::Json::parse(*saved).value_or(Json()) : Json();
    _userId = text(session, "userId");
    // A token without its user id is dropped, so an incomplete session counts as logged out.
    _token = _userId.empty() ? std::string() : text(session, "accessToken");
}

void HttpSocialNetworkClient::login(const std::string& permissions) {
    runtime::HttpRequest request;
    request.method = "POST";
    request.url = graphAddress(_options.graphUrl, "oauth/login");
    request.headers = {{"Content-Type", "application/json"}};
    request.body = Json{{"user", _options.identity}, {"scope", permissions}, {"app", _applicationId}}.dump();
    request.timeoutSeconds = 20;
    if (!_transport) {
        emitLater({.type = Type::LoginFailed, .errorCode = SocialNetworkEvent::NO_CONNECTION, .message = "no network"});
        return;
    }
    _transport->send(request, _lifetime.guard([this](const runtime::HttpResponse& r) { onLogin(r); }));
}

// Success needs both fields; a failure leaves the session held before untouched.
void HttpSocialNetworkClient::onLogin(const runtime::HttpResponse& response) {
    const Json body = response.outcome == Outcome::Completed && response.status == 200
                          ? runtime::Json::parse(response.body).value_or(Json()) : Json();
    const std::string userId = text(body, "user_id"), token = text(body, "access_token");
    if (userId.empty() || token.empty()) {
        emit({.type = Type::LoginFailed, .errorCode = errorCodeOf(response), .message = reason(response)});
        return;
    }
    _userId = userId;
    _token = token;
    // Saved before the event, because a listener may log out during it and a later save would
    // bring the file back.
    saveSession();
    emit({.type = Type::LoggedIn});
}

// Ends the session on this side only; no request goes out.
void HttpSocialNetworkClient::logout() {
    endSession();
    emitLater({.type = Type::LoggedOut});
}

void HttpSocialNetworkClient::requestGraph(const std::string& path) {
    if (!isLoggedIn() || !_transport) {
        emitLater({.type = Type::RequestFailed,
                   .errorCode = _transport ? SocialNetworkEvent::FAILED : SocialNetworkEvent::NO_CONNECTION,
                   .path = path, .message = "not logged in"});
        return;
    }
    runtime::HttpRequest request;
    request.url = graphAddress(_options.graphUrl, path);
    // In a header, not the address: addresses end up in logs.
    request.headers = {{"Authorization", "Bearer " + _token}};
    request.timeoutSeconds = 20;
    // The path travels with the callback because the event names the request it answers.
    _transport->send(request, _lifetime.guard([this, path](const runtime::HttpResponse& r) { onGraph(path, r); }));
}

void HttpSocialNetworkClient::onGraph(const std::string& path, const runtime::HttpResponse& response) {
    if (response.outcome == Outcome::Completed && response.status == 200) {
        emit({.type = Type::Response, .path = path, .data = response.body});
        return;
    }
    // Ended before the event, so a listener already finds the client logged out. A 403 or 500
    // keeps the session.
    if (response.outcome == Outcome::Completed && response.status == 401) endSession();
    emit({.type = Type::RequestFailed, .errorCode = errorCodeOf(response), .path = path, .message = reason(response)});
}

// Shows the parameters in a panel and sends nothing until the player confirms.
void HttpSocialNetworkClient::dialog(const std::string& type, const DialogParameters& parameters) {
    if (!isLoggedIn() || !_alert) {
        emitLater({.type = Type::DialogFailed, .errorCode = SocialNetworkEvent::FAILED, .dialogType = type,
                   .message = isLoggedIn() ? "no panel to show the dialog in" : "not logged in"});
        return;
    }
    // The feed's headline and texts, or an app request's title and message.
    std::string title = parameter(parameters, "name");
    if (title.empty()) title = parameter(parameters, "title");
    std::string message;
    // Empty parts add no blank lines: caption "A" and message "B" give "A", an empty line, then
    // "B".
    for (const char* key : {"caption", "description", "message"}) {
        const std::string part = parameter(parameters, key);
        if (part.empty()) continue;
        if (!message.empty()) message += "\n\n";
        message += part;
    }
    _alert->show(title, message, "Cancel", {"Send"},
                 _lifetime.guard([this, type, parameters](std::optional<int> button) {
                     // Cancel is button 0 and Send is 1; an answer without a button holds no
                     // number, compares unequal and counts as cancelled.
                     if (button == 1)
                         sendDialog(type, parameters);
                     else
                         emit({.type = Type::DialogCancelled, .dialogType = type});
                 }));
}

// Checks the session again, as it may have ended while the panel was open.
void HttpSocialNetworkClient::sendDialog(const std::string& type, const DialogParameters& parameters) {
    if (!isLoggedIn() || !_transport) {
        emit({.type = Type::DialogFailed, .errorCode = SocialNetworkEvent::FAILED, .dialogType = type,
              .message = "not logged in"});
        return;
    }
    // Starts as an object so that no parameters still give {} and not null.
    Json body = Json::object();
    for (const auto& [k, v] : parameters) body[k] = v;
    runtime::HttpRequest request;
    request.method = "POST";
    request.url = graphAddress(_options.graphUrl, "me/" + type);
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + _token}};
    request.body = body.dump();
    request.timeoutSeconds = 20;
    _transport->send(request, _lifetime.guard([this, type](const runtime::HttpResponse& r) {
        if (r.outcome == Outcome::Completed && r.status == 200) {
            emit({.type = Type::DialogFinished, .dialogType = type});
            return;
        }
        if (r.outcome == Outcome::Completed && r.status == 401) endSession();
        emit({.type = Type::DialogFailed, .errorCode = errorCodeOf(r), .dialogType = type, .message = reason(r)});
    }));
}

// The event is moved into the closure, which outlives this call.
void HttpSocialNetworkClient::emitLater(SocialNetworkEvent event) {
    _queue.post(_lifetime.guard([this, event = std::move(event)] { emit(event); }));
}

void HttpSocialNetworkClient::emit(const SocialNetworkEvent& event) { events.dispatch(event); }

void HttpSocialNetworkClient::saveSession() const {
    if (_options.sessionFile.empty()) return;
    runtime::Files::writeText(_options.sessionFile, Json{{"userId", _userId}, {"accessToken", _token}}.dump());
    runtime::Files::excludeFromBackup(_options.sessionFile);
}

// The file goes too, or the next init() would restore the ended session.
void HttpSocialNetworkClient::endSession() {
    _userId.clear();
    _token.clear();
    if (!_options.sessionFile.empty()) runtime::Files::remove(_options.sessionFile);
}

}  // namespace platform::services
