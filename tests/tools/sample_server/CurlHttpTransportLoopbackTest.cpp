// The HTTP client against real servers on the loopback interface.

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <thread>

#include "TempFolder.h"
#include "tools/sample_server/HttpClient.h"

namespace sample_server::testing {
namespace {

using platform::runtime::HttpResponse;
namespace fs = std::filesystem;

// An httplib server on an ephemeral loopback port, answering on its own thread until destroyed.
class LoopbackServer {
public:
    // Binding comes before the thread starts, so the port is known and url() works as soon as the
    // constructor returns. If binding fails, the throw happens while there is no thread to join.
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server) : _server(std::move(server)) {
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("no loopback port");
        // The thread keeps a pointer to this object, which stays valid because the class can be
        // neither copied nor moved.
        _thread = std::thread([this] { _server->listen_after_bind(); });
    }
    // stop() makes the listening call return. Without it join() would wait forever, and without
    // join() destroying a running std::thread would end the program.
    ~LoopbackServer() {
        _server->stop();
        _thread.join();
    }
    std::string url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
};

std::string allByteValues() {
    std::string bytes;
    // The counter is an int because an unsigned char could not reach 256. The result starts with a
    // zero byte, so it shows whether a body is cut at the first NUL.
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

// Takes the base class, so the plain and the TLS server answer with the same routes.
void addRoutes(httplib::Server& s) {
    s.Get("/text", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello, loopback", "text/plain"); });
    s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(allByteValues(), "application/octet-stream");
    });
    s.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
    s.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("it broke", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        // Sends back what arrived, so a test can compare it with what it sent. dump() throws on
        // text that is not valid UTF-8, so bodies posted here must be UTF-8.
        const nlohmann::json echo = {{"method", req.method},
                                     {"contentType", req.get_header_value("Content-Type")},
                                     {"token", req.get_header_value("X-Token")},
                                     {"body", req.body}};
        res.set_content(echo.dump(), "application/json");
    });
    // httplib calls this for error statuses in general. The check for 404 leaves the text that
    // /broken has set in place.
    s.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.status == 404) res.set_content("nothing here", "text/plain");
    });
}

// A self-signed certificate for 127.0.0.1, which no trust store accepts.
struct SelfSignedFiles {
    fs::path certificate;
    fs::path key;
};

// Makes a P-256 key and a certificate signed with that same key, and writes both as PEM files into
// dir, which must exist. Any failing step that is checked throws.
SelfSignedFiles makeSelfSigned(const fs::path& dir) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) throw std::runtime_error("openssl");
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from an hour before now until an hour after it, so the dates give no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which is what makes it self-signed. The signature
    // covers these fields, so signing has to come last.
    X509_set_issuer_name(cert.get(), name);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) throw std::runtime_error("openssl sign");

    const SelfSignedFiles files{dir / "cert.pem", dir / "key.pem"};
    // The files are closed, and so flushed, when this function returns, before the caller opens
    // them.
    std::unique_ptr<FILE, decltype(&std::fclose)> c(std::fopen(files.certificate.c_str(), "w"), std::fclose);
    std::unique_ptr<FILE, decltype(&std::fclose)> k(std::fopen(files.key.c_str(), "w"), std::fclose);
    if (!c || !k || !PEM_write_X509(c.get(), cert.get()) ||
        !PEM_write_PrivateKey(k.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        throw std::runtime_error("writing the certificate");
    return files;
}

class CurlHttpTransportLoopbackTest : public ::testing::Test {
protected:
    // Static, because it is called while the fixture's members are still being initialised.
    static std::unique_ptr<httplib::Server> plainServer() {
        auto s = std::make_unique<httplib::Server>();
        addRoutes(*s);
        return s;
    }

    // Declared before the client, so the client (and its open connections) goes first.
    LoopbackServer server{plainServer()};
    HttpClient client;
};

TEST_F(CurlHttpTransportLoopbackTest, EveryHttpAnswerIsCompletedWithItsStatusAndBytes) {
    struct Case {
        const char* path;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {"/text", 200, "hello, loopback"},
        {"/bytes", 200, allByteValues()},
        {"/moved", 200, "hello, loopback"},  // redirect followed
        {"/missing", 404, "nothing here"},
        {"/broken", 500, "it broke"},
    };
    for (const auto& c : cases) {
        const HttpResponse r = client.get(server.url("http", c.path));
        // A 404 or 500 is a completed exchange too. The outcome tells whether an answer came, the
        // status what it was.
        EXPECT_EQ(r.outcome, HttpResponse::Outcome::Completed) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, c.body) << c.path;
        EXPECT_TRUE(r.error.empty()) << c.path;
    }
}

TEST_F(CurlHttpTransportLoopbackTest, PostSendsItsHeadersAndBody) {
    for (const std::string& body : {std::string(R"({"payload":"caf\u00e9 ☕"})" "\n"), std::string(200000, 'x'), std::string()}) {
        const HttpResponse r = client.post(server.url("http", "/echo"), body,
                                           {{"Content-Type", "application/json"}, {"X-Token", "t0k3n"}});
        // Checked first, because parse() throws on a body that is not JSON.
        ASSERT_EQ(r.status, 200) << r.error;
        const auto echo = nlohmann::json::parse(r.body);
        EXPECT_EQ(echo["method"], "POST");
        EXPECT_EQ(echo["contentType"], "application/json");
        EXPECT_EQ(echo["token"], "t0k3n");
        EXPECT_EQ(echo["body"], body) << "body of " << body.size() << " bytes";
    }
}

TEST(CurlHttpTransportTlsTest, AnUntrustedCertificateIsASecurityError) {
    const testutil::TempFolder dir("tls-test");
    const SelfSignedFiles files = makeSelfSigned(dir.path());
    auto tls = std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str());
    // False when the certificate or the key could not be loaded, which would make the check below
    // fail for the wrong reason.
    ASSERT_TRUE(tls->is_valid());
    addRoutes(*tls);
    {
        const LoopbackServer server(std::move(tls));
        HttpClient client;
        const HttpResponse r = client.get(server.url("https", "/text"));
        // A refused certificate must be told apart from a plain network error, and nothing of the
        // answer may show: the status stays 0 and the body empty.
        EXPECT_EQ(r.outcome, HttpResponse::Outcome::SecurityError) << r.error;
        EXPECT_FALSE(r.error.empty());
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.body.empty());
    }
}

}  // namespace
}  // namespace sample_server::testing
