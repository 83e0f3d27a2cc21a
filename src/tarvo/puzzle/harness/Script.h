#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::puzzle::harness {

// One line of a play script. Coordinates are logical stage pixels.
struct ScriptCommand {
    enum class Kind {
        Wait, Tap, Drag, Pinch, Pan, Key, Screenshot, ExpectScreen, ExpectText, WaitForScreen, WaitForText, Board, Quit,
        WaitForObject, ExpectSelected, Popup, Game, DragPiece
    };
    Kind kind = Kind::Wait;
    int line = 0;
    int frames = 0;          // Wait (frames), Drag, Pinch, Pan, DragPiece; Board: the pieces put on the board
    double seconds = 0;      // Wait in seconds (when waitInSeconds), WaitFor time-out
    bool waitInSeconds = false;
    // Tap (x1, y1); Drag; Pinch: centre (x1, y1), distances x2 -> y2; Pan: centre (x1, y1),
    // movement (x2, y2); Board: columns x1, rows y1.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Key name, screenshot path, screen id, text, object or button name, popup kind; Game: the piece count; Board: the picture
    std::string text;
    // Board: the piece count of a board cut by the game's cutter (empty: plain pieces).
    std::string cut;
};

struct Script {
    // The longest script read: far beyond any run a test writes.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    std::vector<ScriptCommand> commands;

    // Fills `error` ("line N: ...") and returns nothing when a line is malformed (numbers
    // that are not finite, negative times and counts included) or the source is too long.
    static std::optional<Script> parse(const std::string& source, std::string& error);
};

}  // namespace tarvo::puzzle::harness
