#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "tarvo/puzzle/harness/Script.h"

namespace platform::display {
class DisplayObject;
class Engine;
}  // namespace platform::display
namespace platform::runtime {
class FrameLoop;
}

namespace tarvo::puzzle::harness {

class BoardScene;

// Plays a script against the running game, one step per frame, after the frame has been
// drawn: touches it starts are seen by the next frame, as real input would be.
class ScriptRunner {
public:
    // Opens a popup of that kind over the screen, as the game would; false when it cannot.
    using PopupOpener = std::function<bool(const std::string& kind)>;
    // Opens a new game of that many pieces, as the library would; false when it cannot.
    using GameOpener = std::function<bool(const std::string& pieces)>;

    ScriptRunner(Script script, platform::runtime::FrameLoop& loop, platform::display::Engine& engine,
                 std::function<std::string()> activeScreenId, PopupOpener openPopup = {}, GameOpener openGame = {});

    ~ScriptRunner();

    // The frame phase; ends the loop when the script is over or a check failed.
    void step();

    bool failed() const { return _failed; }
    const std::string& failure() const { return _failure; }

    // True when a visible text field on the stage shows exactly `text`.
    static bool textVisible(const platform::display::DisplayObject& root, const std::string& text);
    // True when a visible object of that name is on the stage.
    static bool objectVisible(const platform::display::DisplayObject& root, const std::string& name);
    // True when a visible piece-count or language button of that name is selected.
    static bool buttonSelected(const platform::display::DisplayObject& root, const std::string& name);

private:
    void fail(const ScriptCommand& c, const std::string& why);
    bool runCommand(const ScriptCommand& c);  // true when the command is done
    // Where the game shows piece `id` (it must be under the finger there) and where its
    // place on the board is, on the stage; false with the reason.
    bool locatePiece(int id, std::string& why);

    Script _script;
    platform::runtime::FrameLoop& _loop;
    platform::display::Engine& _engine;
    std::function<std::string()> _activeScreenId;
    // The board that a "board" line put over the screen.
    std::shared_ptr<BoardScene> _board;
    PopupOpener _openPopup;
    GameOpener _openGame;

    // A "drag-piece" line's way: from the piece, sideways out of the tray, to its place.
    float _pieceFrom[2] = {}, _pieceVia[2] = {}, _pieceTo[2] = {};

    std::size_t _next = 0;
    int _framesInCommand = 0;
    double _commandStartMs = -1;
    // A headless run's clock outruns the wall clock; a server answers in wall-clock time.
    std::chrono::steady_clock::time_point _commandStartWall;
    bool _failed = false;
    std::string _failure;
};

}  // namespace tarvo::puzzle::harness
