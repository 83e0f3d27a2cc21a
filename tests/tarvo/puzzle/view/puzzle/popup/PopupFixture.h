#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Directories.h"
#include "platform/runtime/FakeHttpTransport.h"
#include "platform/runtime/MainQueue.h"
#include "tarvo/puzzle/model/services/ImageFixture.h"
#include "tarvo/puzzle/model/services/ImageLoaderRequest.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/view/WidgetFixture.h"
#include "tarvo/puzzle/view/components/PopupBase.h"

namespace popup_test {

inline const std::string kPictures = "http://127.0.0.1:8765/pictures/";

// A puzzle of the catalogue with its own picture addresses.
inline std::shared_ptr<tarvo::puzzle::PuzzleItemVO> item(const std::string& id = "pm_windmills",
                                                        const std::string& category = "corvel") {
    auto vo = std::make_shared<tarvo::puzzle::PuzzleItemVO>();
    vo->storeKitProductID = id;
    vo->category = category;
    vo->language = {{"en", "The windmills"}};
    vo->preview_hint_hires = kPictures + id + "_preview_hint.jpg";
    vo->puzzle_hires = kPictures + id + "_hires.jpg";
    vo->puzzle_lores = kPictures + id + "_lores.jpg";
    return vo;
}

// The widgets' stage with the popup centred on it as the library places it, the preview
// loaders wired to a queue and a fake transport that answers only when told, and a
// storage folder of its own for the image cache.
class PopupTest : public widget_test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        platform::runtime::Directories::setStorageDirectory(folder.path());
        loaders = tarvo::puzzle::ImageLoaderRequest::install({http, &queue});
    }
    void TearDown() override {
        stage->removeChildren(0, -1, true);
        loaders.restore();
        tarvo::puzzle::Assets::getInstance().setContentScaleFactor(1);
    }

    void show(const std::shared_ptr<tarvo::puzzle::PopupBase>& popup) {
        popup->setPosition(112, 34);
        stage->addChild(popup);
        drain();
    }
    void drain() {
        for (int i = 0; i < 100 && !queue.empty(); ++i) queue.drain();
    }
    // The addresses asked for and not yet answered.
    std::vector<std::string> requested() const {
        std::vector<std::string> urls;
        for (const auto& [id, request] : http->pending()) urls.push_back(request.url);
        return urls;
    }
    // Answers the preview's request with a picture of that size.
    void answer(const std::string& url, int width, int height) {
        http->respondToUrl(url, tarvo::puzzle::test::completed(tarvo::puzzle::test::pngOf(width, height)));
        drain();
    }
    void fail(const std::string& url) {
        http->respondToUrl(url, tarvo::puzzle::test::completed("", 404));
        drain();
    }
    // A tap in the middle of a display object, wherever it lies.
    void tapOn(const platform::display::DisplayObject& object) {
        const auto bounds = object.getBounds(stage.get());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    void seconds(double total) {
        for (double t = 0; t < total - 1e-9; t += 1.0 / 60) frame();
    }

    testutil::TempFolder folder{"pelmor-popup"};
    platform::runtime::MainQueue queue;
    std::shared_ptr<platform::runtime::FakeHttpTransport> http =
        std::make_shared<platform::runtime::FakeHttpTransport>(queue);
    platform::wiring::ScopedInstall<tarvo::puzzle::ImageLoaderRequest::Services> loaders;
};

}  // namespace popup_test
