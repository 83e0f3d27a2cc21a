#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/bitmap/Picture.h"
#include "platform/runtime/HttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "platform/wiring/Lifetime.h"
#include "platform/wiring/ScopedInstall.h"

namespace tarvo::puzzle {

// One load of a picture for the image loaders: a web address through the app's
// HttpTransport, a packaged file or a cache file from disk. The answer, a decoded
// picture or a failure, comes on a later turn of the main queue, never inside the
// call that started it. Destroying the request abandons it: its callback never runs.
class ImageLoaderRequest {
public:
    enum class Failure {
        None,
        Io,        // unreachable, refused, an HTTP error status, or bytes that are no picture
        Security,  // the transport's security error (a certificate problem)
    };
    struct Result {
        std::optional<platform::bitmap::Picture> picture;
        Failure failure = Failure::None;
        std::string error;
    };
    using Callback = std::function<void(Result)>;

    // The loaders are view objects made without injection, so the app makes its transport
    // and main queue theirs for as long as the handle lives. Without a transport web
    // addresses fail; without a queue nothing loads.
    struct Services {
        std::shared_ptr<platform::runtime::HttpTransport> transport;
        platform::runtime::MainQueue* mainQueue = nullptr;
    };
    static platform::wiring::ScopedInstall<Services> install(Services services);

    // `url`: http or https, or a packaged file (a path or a file:// address inside the
    // application directory); anything else is refused with a trace line.
    static std::unique_ptr<ImageLoaderRequest> load(const std::string& url, Callback callback);
    // A file of the app's own, such as a cache file.
    static std::unique_ptr<ImageLoaderRequest> loadFile(const std::filesystem::path& path, Callback callback);

    // The packaged file an address names, or nullopt when it names none.
    static std::optional<std::filesystem::path> packagedPath(const std::string& url);

    ~ImageLoaderRequest();
    ImageLoaderRequest(const ImageLoaderRequest&) = delete;
    ImageLoaderRequest& operator=(const ImageLoaderRequest&) = delete;

private:
    explicit ImageLoaderRequest(Callback callback) : _callback(std::move(callback)) {}

    void startWeb(const std::string& url);
    // Reads and decodes on a later turn, so a file load answers as late as a web load.
    void startFile(std::filesystem::path path);
    void fail(Failure failure, std::string error);
    void finish(Result result);

    Callback _callback;
    std::shared_ptr<platform::runtime::HttpTransport> _transport;
    std::optional<platform::runtime::HttpTransport::RequestId> _httpId;
    // Work posted to the queue and the transport's reply check it before touching the request.
    platform::wiring::Lifetime _lifetime;
};

}  // namespace tarvo::puzzle
