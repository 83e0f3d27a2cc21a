#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>

#include "platform/runtime/UrlOpener.h"
#include "tarvo/puzzle/harness/LaunchOptions.h"
#include "tarvo/puzzle/model/DeploySettings.h"
#include "tarvo/puzzle/harness/Script.h"

namespace platform::display {
class NativeStage;
}
namespace platform::motion {
class Juggler;
}
namespace platform::runtime {
class Application;
class FrameLoop;
}  // namespace platform::runtime
namespace platform::sdl {
class EventPump;
}

namespace tarvo::puzzle {
class PuzzleAppMain;
}

namespace tarvo::puzzle::harness {

class ScriptRunner;

// The game on a desktop: the device screen, the frame loop and the app, wired in the
// frame order input, completions, timers, tweens, frame events, drawing, script.
class DesktopGame {
public:
    ~DesktopGame();

    // Null with `error` when the screen can't be made.
    static std::unique_ptr<DesktopGame> create(const LaunchOptions& options, std::optional<Script> script,
                                               std::string& error);

    // Runs until the player quits, the script ends or the frame limit; the process's exit code.
    int run();

    platform::runtime::FrameLoop& loop() { return *_loop; }
    PuzzleAppMain& app() { return *_app; }
    // The navigator's active screen id, or "" before the navigation view exists.
    std::string activeScreenId() const;
    // The "popup" line of a play script: the new-game popup of the catalogue's first puzzle,
    // filled from Config as the library fills it, over the whole screen.
    bool openPopup(const std::string& kind);
    // The "game" line: a new game of the catalogue's first puzzle with that piece count,
    // opened as the library opens one (the game to SettingsModel, then the screen "puzzle").
    bool openGame(const std::string& pieces);

private:
    DesktopGame() = default;

    LaunchOptions _options;
    std::unique_ptr<platform::display::NativeStage> _nativeStage;
    std::unique_ptr<platform::runtime::FrameLoop> _loop;
    std::unique_ptr<platform::sdl::EventPump> _events;
    std::unique_ptr<platform::runtime::Application> _application;
    std::unique_ptr<platform::motion::Juggler> _juggler;
    std::mt19937 _random{std::random_device{}()};
    platform::runtime::UrlOpener::Setup _urlOpener;
    DeploySettings _deploy;
    std::unique_ptr<PuzzleAppMain> _app;
    std::unique_ptr<ScriptRunner> _runner;
    bool _audio = false;
};

}  // namespace tarvo::puzzle::harness
