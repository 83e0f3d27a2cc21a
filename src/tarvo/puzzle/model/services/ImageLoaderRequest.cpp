/*
 * Loads and decodes one picture and hands the result to a callback. An address is sorted into web,
 * packaged or refused, and each way ends in finish, reached from the transport's reply or from
 * work posted to the main queue. That deferred work is wrapped by the request's lifetime guard, so
 * it is dropped once the request is destroyed. The transport and the queue are shared by all
 * requests and have to be installed before the first load.
 */
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/bitmap/PictureCodec.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/WebAddress.h"
#include "tarvo/puzzle/utils/Tracer.h"

namespace tarvo::puzzle {

using platform::bitmap::PictureCodec;
using platform::runtime::HttpRequest;
using platform::runtime::HttpResponse;
using platform::runtime::HttpTransport;
using platform::runtime::MainQueue;

namespace {

// Being local to the function, the shared services are built at first use and depend on no order
// among the program's other statics.
ImageLoaderRequest::Services& installed() {
    static ImageLoaderRequest::Services services;
    return services;
}

MainQueue& queue() {
    if (!installed().mainQueue) throw std::logic_error("ImageLoaderRequest: install() must come before the first load");
    return *installed().mainQueue;
}

// Only the text is lowered, so the prefix must be given in lower case. The size check keeps the
// comparison from running past the end of a shorter text.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// Compares whole path elements, so "/app/data2" is not inside "/app/data", though its text begins
// the same. Both paths must be resolved first, because ".." is compared here like any other name.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    // A trailing slash makes an empty last element; it matches whatever follows.
    return end == folder.end() || (std::next(end) == folder.end() && end->empty());
}

}  // namespace

platform::wiring::ScopedInstall<ImageLoaderRequest::Services> ImageLoaderRequest::install(Services services) {
    return {installed(), std::move(services)};
}

std::optional<std::filesystem::path> ImageLoaderRequest::packagedPath(const std::string& url) {
    std::filesystem::path path;
    static const std::regex kScheme("^[A-Za-z][A-Za-z0-9+.-]*:.*");
    if (startsWithNoCase(url, "file://"))
        path = url.substr(7);
    else if (std::regex_match(url, kScheme))
        return std::nullopt;
    else
        path = url;
    // Joined to the application directory, an empty path would name the folder itself and pass as
    // inside it.
    if (path.empty()) return std::nullopt;
    const auto appDir = platform::runtime::Directories::applicationDirectory();
    if (path.is_relative()) path = appDir / path;
    std::error_code ec;
    // Resolving comes before the comparison, so "img/../../x" is judged by where it really leads.
    // The weak form also accepts a path that does not exist; such a load fails later, when the
    // file is read.
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    const auto folder = std::filesystem::weakly_canonical(appDir, ec);
    if (ec || !isInside(resolved, folder)) return std::nullopt;
    return resolved;
}

std::unique_ptr<ImageLoaderRequest> ImageLoaderRequest::load(const std::string& url, Callback callback) {
    std::unique_ptr<ImageLoaderRequest> request(new ImageLoaderRequest(std::move(callback)));
    if (platform::runtime::isWebAddress(url)) {
        request->startWeb(url);
    } else if (auto path = packagedPath(url)) {
        request->startFile(std::move(*path));
    } else {
        Tracer::out("refused, neither a web address nor a packaged file:", url);
        request->fail(Failure::Io, "refused address: " + url);
    }
    return request;
}

std::unique_ptr<ImageLoaderRequest> ImageLoaderRequest::loadFile(const std::filesystem::path& path,
                                                                 Callback callback) {
    std::unique_ptr<ImageLoaderRequest> request(new ImageLoaderRequest(std::move(callback)));
    request->startFile(path);
    return request;
}

ImageLoaderRequest::~ImageLoaderRequest() {
    // The id is set only while a web load waits for its reply, so a file load or an answered
    // request cancels nothing.
    if (_httpId && _transport) _transport->cancel(*_httpId);
}

void ImageLoaderRequest::startWeb(const std::string& url) {
    _transport = installed().transport;
    if (!_transport) return fail(Failure::Io, "no HTTP transport for " + url);
    HttpRequest request;
    request.url = url;
    _httpId = _transport->send(request, _lifetime.guard([this](const HttpResponse& response) {
        // The request is answered, so the destructor must find nothing to cancel when the callback
        // drops this object.
        _httpId.reset();
        Result result;
        if (response.outcome == HttpResponse::Outcome::SecurityError) {
            result.failure = Failure::Security;
            result.error = response.error;
        } else if (response.outcome != HttpResponse::Outcome::Completed) {
            result.failure = Failure::Io;
            result.error = response.error;
        } else if (response.status < 200 || response.status > 299) {
            result.failure = Failure::Io;
            result.error = "HTTP status " + std::to_string(response.status);
        } else {
            std::string error;
            // A good status does not prove a picture: an HTML page sent with status 200 fails to
            // decode and is reported as Io.
            result.picture = PictureCodec::decode(std::string_view(response.body), &error);
            if (!result.picture) {
                result.failure = Failure::Io;
                result.error = "not a picture: " + error;
            }
        }
        finish(std::move(result));
    }));
}

void ImageLoaderRequest::startFile(std::filesystem::path path) {
    queue().post(_lifetime.guard([this, path = std::move(path)] {
        Result result;
        if (const auto bytes = platform::runtime::Files::readBytes(path)) {
            std::string error;
            result.picture = PictureCodec::decode(*bytes, &error);
            if (!result.picture) result.error = "not a picture: " + path.string() + ": " + error;
        } else {
            result.error = "cannot read " + path.string();
        }
        // An unreadable file and undecodable bytes both leave the picture empty, so one test sets
        // the failure for both.
        if (!result.picture) result.failure = Failure::Io;
        finish(std::move(result));
    }));
}

// Posted instead of called at once, so load has returned and the caller holds its request before
// the callback runs.
void ImageLoaderRequest::fail(Failure failure, std::string error) {
    queue().post(_lifetime.guard([this, failure, error = std::move(error)]() mutable {
        finish(Result{std::nullopt, failure, std::move(error)});
    }));
}

void ImageLoaderRequest::finish(Result result) {
    // The receiver commonly drops this request from inside the callback.
    auto callback = std::move(_callback);
    // This stays the last step, since the request may be gone once the callback returns; the local
    // keeps the function itself alive through the call.
    if (callback) callback(std::move(result));
}

}  // namespace tarvo::puzzle
