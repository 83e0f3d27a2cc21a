#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/MainQueue.h"
#include "platform/services/RecordingNativeAlert.h"
#include "TempFolder.h"
#include "tarvo/puzzle/model/DeploySettings.h"

namespace tarvo::puzzle::test {

using platform::runtime::Json;

inline const std::string kServer = "http://127.0.0.1:8765/";
inline const std::string kCatalogueUrl = kServer + "json_app_info/PM";

// A catalogue item as the server sends it; `extra` keys are added or replace the defaults.
inline Json::Value serverItem(const std::string& id, const Json::Value& extra = Json::Value::object()) {
    Json::Value o = {
        {"storeKitProductID", id},
        {"category", "corvel"},
        {"language", {{"en", "Title " + id}, {"nl", "Titel " + id}}},
        {"preview_hires", kServer + "pictures/" + id + "_preview@2x.jpg"},
        {"preview_lores", kServer + "pictures/" + id + "_preview.jpg"},
        {"puzzle_hires", kServer + "pictures/" + id + "@2x.jpg"},
        {"puzzle_lores", kServer + "pictures/" + id + ".jpg"},
        {"hint1", {{"puzzle_hint_hires", kServer + "pictures/" + id + "_hint1@2x.jpg"}, {"en", "Look closer"}}},
    };
    for (const auto& [key, value] : extra.items()) o[key] = value;
    return o;
}

inline Json::Value pack(const std::string& id, const std::vector<Json::Value>& puzzles) {
    Json::Value list = Json::Value::array();
    for (const auto& p : puzzles) list.push_back(p);
    return serverItem(id, {{"pack_puzzles", list}});
}

// The server's reply text.
inline std::string serverReply(double version, const std::vector<Json::Value>& items) {
    Json::Value list = Json::Value::array();
    for (const auto& i : items) list.push_back(i);
    return Json::write({{"puzzles_and_packs", list}, {"version", version}});
}

inline platform::runtime::HttpResponse completed(std::string body, int status = 200) {
    platform::runtime::HttpResponse r;
    r.outcome = platform::runtime::HttpResponse::Outcome::Completed;
    r.status = status;
    r.body = std::move(body);
    return r;
}

inline platform::runtime::HttpResponse networkError() {
    platform::runtime::HttpResponse r;
    r.outcome = platform::runtime::HttpResponse::Outcome::NetworkError;
    r.error = "unreachable";
    return r;
}

// A fresh storage directory, the shipped deployment defaults, the device speaking
// English, a main queue drained by hand, a fake HTTP transport and a recording alert.
class ModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::runtime::Directories::setStorageDirectory(storage);
        platform::runtime::DeviceInfo::setLanguageCode("en");
        DeploySettings::current() = DeploySettings{};
    }

    std::filesystem::path cacheFile() const { return storage / "content" / "content.txt"; }
    void writeStorage(const std::string& relative, const std::string& text) const {
        ASSERT_TRUE(platform::runtime::Files::writeText(storage / relative, text));
    }

    // Runs queued work until nothing is left (answers may queue further work).
    void drain() {
        for (int i = 0; i < 100 && !queue.empty(); ++i) queue.drain();
    }

    testutil::TempFolder folder{"pelmor-model"};
    const std::filesystem::path storage = folder.path();
    platform::runtime::MainQueue queue;
    std::shared_ptr<platform::runtime::FakeHttpTransport> http =
        std::make_shared<platform::runtime::FakeHttpTransport>(queue);
    std::shared_ptr<platform::services::RecordingNativeAlert> alert =
        std::make_shared<platform::services::RecordingNativeAlert>();
};

}  // namespace tarvo::puzzle::test
