// The desktop entry of the game: reads the command line and runs the game.
#include <iostream>

#include "platform/runtime/Files.h"
#include "tarvo/puzzle/harness/DesktopGame.h"
#include "tarvo/puzzle/model/DeploySettings.h"

using namespace tarvo::puzzle::harness;

// Returns 2 when the command line, the settings or the script is unusable, 1 when the game cannot
// be created, and otherwise what run() returns.
int main(int argc, char** argv) {
    std::string error;
    auto options = LaunchOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "pelmor: " << error << "\n" << LaunchOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << LaunchOptions::usage();
        return 0;
    }
    // Named deployment settings that cannot be read would start a game on other servers.
    if (!options->deployPath.empty()) {
        // Failure is judged by the error text alone, not by a return value.
        tarvo::puzzle::DeploySettings::load(options->deployPath, error);
        if (!error.empty()) {
            std::cerr << "pelmor: " << error << "\n";
            return 2;
        }
    }
    // The script is read and parsed before the game is created, so a bad one ends the program
    // before any screen opens. Without a script path this stays empty.
    std::optional<Script> script;
    if (!options->scriptPath.empty()) {
        auto source = platform::runtime::Files::readText(options->scriptPath, &error, Script::kMaxBytes);
        if (!source) {
            // The path is printed only when readText left no error text.
            std::cerr << "pelmor: cannot read script " << (error.empty() ? options->scriptPath : error) << "\n";
            return 2;
        }
        script = Script::parse(*source, error);
        if (!script) {
            std::cerr << "pelmor: " << options->scriptPath << ": " << error << "\n";
            return 2;
        }
    }
    auto game = DesktopGame::create(*options, std::move(script), error);
    if (!game) {
        std::cerr << "pelmor: cannot open the game's screen: " << error << "\n";
        // The hint is left out when the game was already started headless.
        if (!options->headless) std::cerr << "pelmor: without a display, run it with --headless\n";
        return 1;
    }
    return game->run();
}
