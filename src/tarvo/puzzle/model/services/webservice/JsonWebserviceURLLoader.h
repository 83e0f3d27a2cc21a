#pragma once

#include <functional>
#include <string>

#include "platform/runtime/HttpRequest.h"
#include "platform/runtime/HttpResponse.h"
#include "platform/runtime/HttpTransport.h"

namespace tarvo::puzzle {

// One backend request in flight, with the request it was started with: every event of
// JsonWebService carries its loader, so an owner can always tell which request a reply
// answers, whatever order replies come in.
class JsonWebserviceURLLoader {
public:
    explicit JsonWebserviceURLLoader(platform::runtime::HttpRequest request) : currentURLRequest(std::move(request)) {}
    ~JsonWebserviceURLLoader() { close(); }
    JsonWebserviceURLLoader(const JsonWebserviceURLLoader&) = delete;
    JsonWebserviceURLLoader& operator=(const JsonWebserviceURLLoader&) = delete;

    // Starts the request; the answer comes to `done` on a later turn of the main queue.
    // Throws what the transport throws.
    void load(platform::runtime::HttpTransport& transport,
              std::function<void(const platform::runtime::HttpResponse&)> done);
    // Abandons the request: its answer is never delivered.
    void close();

    platform::runtime::HttpRequest currentURLRequest;
    // The reply's text, once it completed.
    std::string data;
    // The reply's HTTP status, once it completed.
    int status = 0;

private:
    platform::runtime::HttpTransport* _transport = nullptr;
    platform::runtime::HttpTransport::RequestId _id = 0;
};

}  // namespace tarvo::puzzle
