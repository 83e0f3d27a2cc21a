#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/wiring/CommandMap.h"
#include "platform/wiring/ConnectionSet.h"
#include "platform/wiring/Injector.h"
#include "tarvo/puzzle/controller/ConfigLoadCommand.h"
#include "tarvo/puzzle/controller/DeletePuzzleCommand.h"
#include "tarvo/puzzle/controller/SavePuzzleCommand.h"
#include "tarvo/puzzle/controller/SettingsUpdateCommand.h"
#include "tarvo/puzzle/controller/SettingsWriteCommand.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/ModelFixture.h"
#include "tarvo/puzzle/model/SettingsModel.h"
#include "tarvo/puzzle/model/services/DeletePuzzleService.h"
#include "tarvo/puzzle/model/services/SavePuzzleService.h"
#include "tarvo/puzzle/model/services/SettingsService.h"
#include "tarvo/puzzle/model/vo/SelectedPuzzleVO.h"
#include "tarvo/puzzle/signals/ConfigChangedSignal.h"
#include "tarvo/puzzle/signals/ConfigLoadSignal.h"
#include "tarvo/puzzle/signals/DeletePuzzleSignal.h"
#include "tarvo/puzzle/signals/PuzzleDeletedSignal.h"
#include "tarvo/puzzle/signals/SavePuzzleSignal.h"
#include "tarvo/puzzle/signals/SettingsUpdateSignal.h"
#include "tarvo/puzzle/signals/SettingsWriteSignal.h"

namespace tarvo::puzzle::test {

// A game of `count` pieces in play: board positions in hundredths of a pixel, every
// rotation, every third piece in the tray, pairs of pieces grouped.
inline std::shared_ptr<SelectedPuzzleVO> makeGame(const std::string& id, std::shared_ptr<PuzzleItemVO> item,
                                                  int count = 4, const std::string& time = "61") {
    auto game = std::make_shared<SelectedPuzzleVO>();
    game->setId(id);
    game->puzzleItemVO = std::move(item);
    game->stateVO = std::make_shared<PuzzleStateVO>();
    game->stateVO->time = time;
    game->stateVO->difficulty = std::to_string(count);
    game->stateVO->isRotation = true;
    game->stateVO->percentageComplete = 0.25;
    for (int i = 0; i < count; ++i)
        game->stateVO->pieces.push_back({-512.25 + i * 3.5, 300.75 - i * 1.25, std::remainder(i * M_PI / 2, 2 * M_PI),
                                         i % 3 == 0, i, i % 3 == 0 ? -1 : i / 2});
    return game;
}

// The models, services, signals and commands of saved games and settings, wired as the
// context wires them, over the model fixture's storage, fake HTTP and hand-drained queue.
class SavedGamesTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        injector.mapSingleton<ConfigChangedSignal>();
        injector.mapSingleton<PuzzleDeletedSignal>();
        commands.mapSignal<ConfigLoadSignal, ConfigLoadCommand>();
        commands.mapSignal<SettingsWriteSignal, SettingsWriteCommand>();
        commands.mapSignal<SavePuzzleSignal, SavePuzzleCommand>();
        commands.mapSignal<DeletePuzzleSignal, DeletePuzzleCommand>();
        commands.mapSignal<SettingsUpdateSignal, SettingsUpdateCommand>();
        injector.mapValue<platform::runtime::HttpTransport>(http);
        injector.mapValue<platform::services::NativeAlert>(alert);
        injector.mapValue(std::shared_ptr<platform::runtime::MainQueue>(&queue, [](auto*) {}));
        config = std::make_shared<Config>();
        injector.injectInto(*config);
        injector.mapValue(config);
        injector.mapSingleton<SettingsModel>();
        injector.mapSingleton<SettingsService>();
        injector.mapSingleton<SavePuzzleService>();
        injector.mapSingleton<DeletePuzzleService>();
        connections += injector.getInstance<ConfigLoadSignal>()->add(
            [this](const std::string& stage) { stages.push_back(stage); });
        connections += injector.getInstance<PuzzleDeletedSignal>()->add(
            [this](const std::string& id) { deleted.push_back(id); });
    }

    // Runs the load chain with a catalogue of these items.
    void startWith(const std::vector<std::string>& itemIds) {
        std::vector<Json::Value> items;
        for (const auto& id : itemIds) items.push_back(serverItem(id));
        config->init();
        http->respondToUrl(kCatalogueUrl, completed(serverReply(1, items)));
        drain();
    }
    std::shared_ptr<PuzzleItemVO> catalogueItem(const std::string& id) const {
        for (const auto& item : config->puzzleConfigVO()->puzzles())
            if (item->storeKitProductID == id) return item;
        return nullptr;
    }
    std::vector<std::string> listedIds() const {
        std::vector<std::string> ids;
        if (config->saveFileArray())
            for (const auto& game : *config->saveFileArray()) ids.push_back(game->storedId());
        return ids;
    }
    std::shared_ptr<SelectedPuzzleVO> listed(const std::string& id) const {
        for (const auto& game : config->saveFileArray().value())
            if (game->storedId() == id) return game;
        return nullptr;
    }
    template <class SignalT, class Payload>
    void dispatch(const Payload& payload) {
        injector.getInstance<SignalT>()->dispatch(payload);
    }

    platform::wiring::Injector injector;
    platform::wiring::CommandMap commands{injector};
    std::shared_ptr<Config> config;
    std::vector<std::string> stages;
    std::vector<std::string> deleted;
    platform::wiring::ConnectionSet connections;
};

}  // namespace tarvo::puzzle::test
