#pragma once

#include <memory>

#include "platform/display/Engine.h"
#include "platform/wiring/Connection.h"

namespace platform::display {
class NativeStage;
}
namespace platform::runtime {
class Application;
class Scheduler;
}  // namespace platform::runtime

namespace tarvo::puzzle {

class InitView;
class PuzzleAppStartup;

// The runtime entry: sizes the logical stage, lays the native splash over the screen,
// creates the GPU engine with the root view and follows the application's activation.
class PuzzleAppMain {
public:
    PuzzleAppMain(platform::display::NativeStage& nativeStage, platform::runtime::Application& application,
                  platform::runtime::Scheduler& scheduler);
    ~PuzzleAppMain();
    PuzzleAppMain(const PuzzleAppMain&) = delete;
    PuzzleAppMain& operator=(const PuzzleAppMain&) = delete;

    platform::display::Engine& engine() { return *_engine; }
    // Null until the engine's first frame.
    InitView* root() const;
    bool splashShown() const { return _splash != nullptr; }

private:
    void onContextCreated();

    platform::runtime::Scheduler& _scheduler;
    std::unique_ptr<PuzzleAppStartup> _splash;
    std::unique_ptr<platform::display::Engine> _engine;
    platform::wiring::ConnectionSet _connections;
};

}  // namespace tarvo::puzzle
