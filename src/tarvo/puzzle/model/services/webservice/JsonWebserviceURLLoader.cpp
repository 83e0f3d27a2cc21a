/*
 * Sends one request and remembers the transport only while an answer is due, so a close after the
 * answer cancels nothing.
 */
#include "tarvo/puzzle/model/services/webservice/JsonWebserviceURLLoader.h"

namespace tarvo::puzzle {

void JsonWebserviceURLLoader::load(platform::runtime::HttpTransport& transport,
                                   std::function<void(const platform::runtime::HttpResponse&)> done) {
    close();
    _id = transport.send(currentURLRequest, [this, done = std::move(done)](const platform::runtime::HttpResponse& r) {
        _transport = nullptr;  // answered: nothing left to cancel
        done(r);
    });
    // Set only after send has returned: if it throws, close() finds nothing to cancel.
    _transport = &transport;
}

void JsonWebserviceURLLoader::close() {
    if (_transport) _transport->cancel(_id);
    _transport = nullptr;
}

}  // namespace tarvo::puzzle
