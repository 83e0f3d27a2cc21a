/*
 * Runs HTTP requests on one curl multi handle, moved on by pump(). send() gives each request an
 * id, records it in _due and either hands a Transfer to curl or posts a failure. When curl reports
 * a transfer done, finish() turns it into a response and deliver() posts the callback. The
 * callback runs only if its id is still in _due at that moment, which is how cancel() and the
 * destructor silence work that is already queued.
 */
#include "platform/runtime/CurlHttpTransport.h"
#include "platform/runtime/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace platform::runtime {

// What one request needs while curl works on it. Curl keeps raw pointers to this object and to its
// error buffer, so it lives on the heap and its address stays the same when ownership moves into
// the map.
struct CurlHttpTransport::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Callback callback;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    // The decoded body: a compressed reply that inflates past the limit stops here.
    static std::size_t append(char* data, std::size_t size, std::size_t count, void* userdata) {
        auto* t = static_cast<Transfer*>(userdata);
        // Comparing with the room left avoids a sum that could overflow. The body never grows past
        // the limit, so the subtraction cannot wrap.
        if (size * count > kMaxBodyBytes - t->body.size()) {
            t->tooLarge = true;
            return 0;  // curl ends the transfer with a write error
        }
        t->body.append(data, size * count);
        return size * count;
    }

    // The easy handle refers to the header list, so it is cleaned up first. By then it must be out
    // of the multi handle; cancel(), finish() and the transport's destructor each remove it
    // beforehand.
    ~Transfer() {
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

namespace {

// Tells certificate trouble, reported as SecurityError, from the other failures, which become
// NetworkError.
bool isCertificateProblem(CURLcode code) {
    switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
        return true;
    default:
        return false;
    }
}

std::string tooLargeError() {
    return "the reply is larger than " + std::to_string(HttpTransport::kMaxBodyBytes) + " bytes";
}

HttpResponse failure(HttpResponse::Outcome outcome, std::string error) {
    HttpResponse r;
    r.outcome = outcome;
    r.error = std::move(error);
    return r;
}

}  // namespace

CurlHttpTransport::CurlHttpTransport(MainQueue& queue) : _queue(queue) {
    // Runs once per process, on the first construction; later transports reuse the stored result,
    // so a failed start makes them throw too.
    static const CURLcode globalInit = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (globalInit != CURLE_OK || !(_multi = curl_multi_init())) throw std::runtime_error("libcurl could not start");
}

CurlHttpTransport::~CurlHttpTransport() {
    // Posted callbacks share this set and may still be waiting in the queue; emptying it turns
    // them into no-ops.
    _due->clear();
    // The handles leave the multi handle before they are cleaned up, and the multi handle goes
    // last.
    for (auto& [id, transfer] : _transfers) curl_multi_remove_handle(_multi, transfer->easy);
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

HttpTransport::RequestId CurlHttpTransport::send(const HttpRequest& request, Callback callback) {
    const RequestId id = _nextId++;
    // Recorded before the first check, because deliver() drops the callback of an id that is not
    // in the set. Early failures therefore reach the caller the same way as finished transfers,
    // after send() has posted them.
    _due->insert(id);
    if (!isWebAddress(request.url)) {
        deliver(id, std::move(callback),
                failure(HttpResponse::Outcome::NetworkError, "only http and https addresses are fetched: " + request.url));
        return id;
    }
    if (request.method != "GET" && request.method != "POST") {
        deliver(id, std::move(callback),
                failure(HttpResponse::Outcome::NetworkError, "unsupported HTTP method " + request.method));
        return id;
    }

    auto t = std::make_unique<Transfer>();
    t->callback = std::move(callback);
    t->easy = curl_easy_init();
    if (!t->easy) {
        deliver(id, std::move(t->callback), failure(HttpResponse::Outcome::NetworkError, "libcurl could not start a transfer"));
        return id;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // The check above sees only the first address; this holds redirect targets to the same two
    // schemes.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 requires the certificate to match the host name.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::append);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    // The size a reply announces, before any of its body comes in.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // The id travels in the handle's private pointer, so finish() can find the map entry again.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    // 0 would mean "never"; any positive time-out lasts at least a millisecond.
    if (request.timeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
    if (request.method == "POST") {
        // The size has to be set before the copy: curl then copies that many bytes, where it would
        // otherwise stop at the first zero byte. The copy also lets the caller's request go away
        // after send().
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // An empty "Expect:" stops curl waiting for "100 Continue" before larger bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    for (const auto& [name, value] : request.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // Curl does not copy the list, so the Transfer keeps it until the handle is gone.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

    if (curl_multi_add_handle(_multi, e) != CURLM_OK) {
        deliver(id, std::move(t->callback), failure(HttpResponse::Outcome::NetworkError, "libcurl refused the transfer"));
        return id;
    }
    _transfers.emplace(id, std::move(t));
    return id;
}

// Covers both stages: a transfer in flight is removed from curl, and a completion already posted
// no longer finds its id. Unknown or finished ids change nothing.
void CurlHttpTransport::cancel(RequestId id) {
    _due->erase(id);
    const auto it = _transfers.find(id);
    if (it == _transfers.end()) return;
    curl_multi_remove_handle(_multi, it->second->easy);
    _transfers.erase(it);
}

void CurlHttpTransport::pump() {
    int running = 0;
    curl_multi_perform(_multi, &running);
    int left = 0;
    // The message is gone once finish() removes its handle, so the handle and result are passed on
    // by value before that.
    while (CURLMsg* msg = curl_multi_info_read(_multi, &left))
        if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
}

void CurlHttpTransport::finish(void* easy, int code) {
    void* privateData = nullptr;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_PRIVATE, &privateData);
    const auto id = static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(privateData));
    const auto it = _transfers.find(id);
    if (it == _transfers.end()) return;
    // Ownership moves to this function, so the handle, body and error text stay readable until the
    // response is built.
    std::unique_ptr<Transfer> t = std::move(it->second);
    _transfers.erase(it);
    curl_multi_remove_handle(_multi, t->easy);

    const auto result = static_cast<CURLcode>(code);
    HttpResponse response;
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        // Completed means that a reply arrived, whatever its status: a 404 ends up here with
        // status 404.
        response.outcome = HttpResponse::Outcome::Completed;
        response.status = static_cast<int>(status);
        response.body = std::move(t->body);
    } else {
        response.outcome = isCertificateProblem(result) ? HttpResponse::Outcome::SecurityError
                                                        : HttpResponse::Outcome::NetworkError;
        // Stopping in append() shows up in curl as a plain write error, so the flag is needed to
        // give the real reason. The other code is for a reply that announced its size.
        if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = tooLargeError();
        } else {
            response.error = curl_easy_strerror(result);
            // The buffer holds curl's detail for this transfer and may be empty; the general text
            // stands alone then.
            if (t->error[0] != '\0') response.error += std::string(": ") + t->error;
        }
    }
    deliver(id, std::move(t->callback), std::move(response));
}

void CurlHttpTransport::deliver(RequestId id, Callback callback, HttpResponse response) {
    // Captures the shared set and not this, since the work may outlive the transport.
    _queue.post([due = _due, id, callback = std::move(callback), response = std::move(response)] {
        // Erasing and checking in one step also means that an id delivers at most once.
        if (due->erase(id) == 0) return;  // cancelled, or the transport is gone
        if (callback) callback(response);
    });
}

}  // namespace platform::runtime
