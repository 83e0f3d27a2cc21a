#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "SampleServer.h"
#include "TempFolder.h"
#include "platform/runtime/CurlHttpTransport.h"
#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/MainQueue.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"

namespace integration {

// A sample server on a loopback port of its own, a fresh storage directory, the app's
// settings pointing at the server, and a real transport that the test pumps by hand.
// The server can be stopped and started again on the same port: "no network".
class IntegrationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::runtime::Directories::setStorageDirectory(storage);
        platform::runtime::DeviceInfo::setLanguageCode("en");
        startServer();
        tarvo::puzzle::DeploySettings::current() = tarvo::puzzle::DeploySettings{};
        tarvo::puzzle::DeploySettings::current().useServer(server->baseUrl());
        tarvo::puzzle::DeploySettings::current().backendDigestKey = backend.digestKey;
        tarvo::puzzle::DeploySettings::current().backendDeviceSalt = backend.deviceSalt;
        loaders = tarvo::puzzle::ImageLoaderRequest::install({http, &queue});
    }
    void TearDown() override {
        loaders.restore();
        stopServer();
    }

    // The server's content: the generated sample pictures unless a test gives its own.
    void startServer(std::optional<std::filesystem::path> content = std::nullopt) {
        if (content) serverContent = *content;
        server = std::make_unique<sample_server::SampleServer>(
            sample_server::SampleServer::Options{serverContent, port, {}, {}, backend});
        port = server->port();
    }
    void stopServer() { server.reset(); }

    // Moves transfers and completions on until `done` holds, ten seconds at most.
    bool pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            http->pump();
            queue.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    testutil::TempFolder root{"pelmor-integration"};
    const std::filesystem::path storage = root / "storage";
    std::filesystem::path serverContent = sample_server::SampleServer::defaultContentDir();
    // The backend stand-in's settings; the app's deployment settings get the same key and salt.
    sample_server::BackendStandIn::Options backend{"IntegrationKeyX", "integrationsalt0123456789abcdefg", {}, {}};
    int port = 0;
    std::unique_ptr<sample_server::SampleServer> server;
    platform::runtime::MainQueue queue;
    std::shared_ptr<platform::runtime::CurlHttpTransport> http =
        std::make_shared<platform::runtime::CurlHttpTransport>(queue);
    platform::wiring::ScopedInstall<tarvo::puzzle::ImageLoaderRequest::Services> loaders;
};

// Collects the trace lines written while it lives.
class Traces {
public:
    Traces() : _old(std::clog.rdbuf(_lines.rdbuf())) {}
    ~Traces() { std::clog.rdbuf(_old); }
    Traces(const Traces&) = delete;
    Traces& operator=(const Traces&) = delete;
    bool contain(const std::string& text) const { return _lines.str().find(text) != std::string::npos; }

private:
    std::ostringstream _lines;
    std::streambuf* _old;
};

}  // namespace integration
