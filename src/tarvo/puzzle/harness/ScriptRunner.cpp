/*
 * Plays the commands of a script as touches, key events, screenshots and checks on the display
 * tree. step() runs once per frame and hands the current command to runCommand(), which does one
 * frame's share and tells whether the command is done. Between frames only the frame count, the
 * two start times and the points of a piece drag are kept, so a gesture works out its finger
 * positions afresh on each call. Checks search the tree below the stage. A failed command records
 * its reason and ends the loop, as does the end of the script.
 */
#include "tarvo/puzzle/harness/ScriptRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Engine.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/FrameLoop.h"
#include "tarvo/puzzle/harness/BoardScene.h"
#include "tarvo/puzzle/view/components/DifficultyButton.h"
#include "tarvo/puzzle/view/components/RadioButton.h"
#include "tarvo/puzzle/view/puzzle/PuzzleView.h"
#include "tarvo/puzzle/view/puzzle/components/PuzzlePiece.h"
#include "tarvo/puzzle/view/puzzle/tray/PuzzleTray.h"

namespace tarvo::puzzle::harness {

using Kind = ScriptCommand::Kind;
using platform::display::DisplayObject;
using platform::display::DisplayObjectContainer;

namespace {
// Touch ids of scripted fingers, apart from the mouse's and real fingers'.
constexpr int kFinger1 = 9001;
// Only the two-finger gestures, Pinch and Pan, use this one. A gesture lifts its fingers before
// the next command starts, so the same ids serve the whole script.
constexpr int kFinger2 = 9002;
}  // namespace

// The loop and the engine are held by reference and must outlive the runner. Either opener may be
// empty, and its command then fails with a message; activeScreenId is called unchecked, so it must
// be set for scripts that check a screen.
ScriptRunner::ScriptRunner(Script script, platform::runtime::FrameLoop& loop, platform::display::Engine& engine,
                           std::function<std::string()> activeScreenId, PopupOpener openPopup,
                           GameOpener openGame)
    : _script(std::move(script)),
      _loop(loop),
      _engine(engine),
      _activeScreenId(std::move(activeScreenId)),
      _openPopup(std::move(openPopup)),
      _openGame(std::move(openGame)) {}

// Takes the script's board off the stage, so that it does not stay there after the runner is gone.
ScriptRunner::~ScriptRunner() {
    if (_board) _board->removeFromParent(true);
}

// Only records the failure and asks the loop to end; the caller still has to return. What
// runCommand() returns after this does not matter, because step() looks at _failed first.
void ScriptRunner::fail(const ScriptCommand& c, const std::string& why) {
    _failed = true;
    _failure = "script line " + std::to_string(c.line) + " failed: " + why;
    std::cerr << _failure << '\n';
    _loop.quit();
}

void ScriptRunner::step() {
    // Frames that still run after a failure do nothing, so the first reason is kept.
    if (_failed) return;
    while (_next < _script.commands.size()) {
        const auto& c = _script.commands[_next];
        // A negative start marks a command that has not begun. Both clocks are read on its first
        // call, so time spent in earlier commands does not count towards its wait.
        if (_commandStartMs < 0) {
            _commandStartMs = _loop.clock().nowMs();
            _commandStartWall = std::chrono::steady_clock::now();
        }
        const bool done = runCommand(c);
        // Has to come before the test of `done`, since a failed command may return either value.
        if (_failed) return;
        if (!done) {
            // Rises only while a command is unfinished. Its first call therefore sees 0, which the
            // gestures take as the moment to put the fingers down.
            ++_framesInCommand;
            return;
        }
        // The next command starts with a fresh count and fresh clocks. After a check the loop goes
        // on in the same frame, so "expect" followed by "screenshot" sees one and the same
        // picture; after other commands the next one waits for the next frame.
        ++_next;
        _framesInCommand = 0;
        _commandStartMs = -1;
        // Checks and screenshots take no frame of their own; input and waits do.
        if (c.kind != Kind::Screenshot && c.kind != Kind::ExpectScreen && c.kind != Kind::ExpectText &&
            c.kind != Kind::ExpectSelected)
            return;
    }
    // Reached when no command is left; an empty script ends the loop on the first step.
    _loop.quit();
}

bool ScriptRunner::runCommand(const ScriptCommand& c) {
    auto& touches = _engine.touchProcessor();
    const double elapsedMs = _loop.clock().nowMs() - _commandStartMs;
    // A wait-for gives up once its time has passed on the game's clock and on the wall clock.
    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _commandStartWall).count();
    // The smaller of the two decides. If a headless run has played 600 frames of 1/60 s in 2 real
    // seconds, the game's clock says 10 s but only 2 s count, so a server still has time to
    // answer.
    const double waitedMs = std::min(elapsedMs, wallMs);
    switch (c.kind) {
        case Kind::Wait:
            // A plain wait goes by the game's clock alone, so a fast headless run does not sit it
            // out in real time.
            if (c.waitInSeconds) return elapsedMs >= c.seconds * 1000.0;
            // "wait 3" sees the counts 0, 1, 2 and 3 and is done on the fourth call; "wait 0" is
            // done on its first.
            return _framesInCommand >= c.frames;
        case Kind::Tap:
            // The finger goes down in one frame and up in the next, so that the game gets a frame
            // in which it is held.
            if (_framesInCommand == 0) {
                touches.beginTouch(kFinger1, static_cast<float>(c.x1), static_cast<float>(c.y1));
                return false;
            }
            touches.endTouch(kFinger1, static_cast<float>(c.x1), static_cast<float>(c.y1));
            return true;
        case Kind::Drag: {
            const int n = _framesInCommand;
            if (n == 0) {
                touches.beginTouch(kFinger1, static_cast<float>(c.x1), static_cast<float>(c.y1));
                return false;
            }
            // The finger goes down at n = 0 and comes up at n = frames, so 10 frames take 11
            // calls. From x 100 to 200, call n = 5 has t = 0.5 and x = 150, and the last has t = 1
            // and lifts exactly at the target.
            const double t = std::min(1.0, static_cast<double>(n) / c.frames);
            const auto x = static_cast<float>(c.x1 + (c.x2 - c.x1) * t);
            const auto y = static_cast<float>(c.y1 + (c.y2 - c.y1) * t);
            if (n < c.frames) {
                touches.moveTouch(kFinger1, x, y);
                return false;
            }
            touches.endTouch(kFinger1, x, y);
            return true;
        }
        case Kind::Pinch: {
            const int n = _framesInCommand;
            const double t = std::min(1.0, static_cast<double>(n) / c.frames);
            // Half the current distance, set off to each side of the centre. With centre x 500 and
            // distances 100 -> 300, half way gives a distance of 200, so the fingers are at 400
            // and 600. Both stay at the height of the centre.
            const double half = (c.x2 + (c.y2 - c.x2) * t) / 2;
            const auto ax = static_cast<float>(c.x1 - half), bx = static_cast<float>(c.x1 + half);
            const auto y = static_cast<float>(c.y1);
            if (n == 0) {
                touches.beginTouch(kFinger1, ax, y);
                touches.beginTouch(kFinger2, bx, y);
                return false;
            }
            if (n < c.frames) {
                touches.moveTouch(kFinger1, ax, y);
                touches.moveTouch(kFinger2, bx, y);
                return false;
            }
            touches.endTouch(kFinger1, ax, y);
            touches.endTouch(kFinger2, bx, y);
            return true;
        }
        case Kind::Pan: {
            // Two fingers 100 apart about the centre, moving together.
            const int n = _framesInCommand;
            const double t = std::min(1.0, static_cast<double>(n) / c.frames);
            // x2 and y2 are a movement here, not an end point: centre 500 with movement 100 is at
            // 550 half way, with the fingers at 500 and 600. The gap never changes, so the gesture
            // has no pinch in it.
            const auto x = static_cast<float>(c.x1 + c.x2 * t), y = static_cast<float>(c.y1 + c.y2 * t);
            if (n == 0) {
                touches.beginTouch(kFinger1, x - 50, y);
                touches.beginTouch(kFinger2, x + 50, y);
                return false;
            }
            if (n < c.frames) {
                touches.moveTouch(kFinger1, x - 50, y);
                touches.moveTouch(kFinger2, x + 50, y);
                return false;
            }
            touches.endTouch(kFinger1, x - 50, y);
            touches.endTouch(kFinger2, x + 50, y);
            return true;
        }
        case Kind::Board: {
            BoardScene::Options options;
            // For a "board cut" line the parser leaves columns and rows at 0 and gives the piece
            // count in `cut`.
            options.columns = static_cast<int>(c.x1);
            options.rows = static_cast<int>(c.y1);
            // For a board, frames holds a number of pieces, not a time.
            options.onBoard = c.frames;
            options.picturePath = c.text;
            options.cut = c.cut;
            std::string error;
            // The old board leaves the stage before its pointer is overwritten, so there is one
            // script board at most, and none if the new one can't be made.
            if (_board) _board->removeFromParent(true);
            _board = BoardScene::create(options, error);
            if (!_board) {
                fail(c, "no board: " + error);
                return true;
            }
            _engine.stage().addChild(_board);
            return true;
        }
        case Kind::Key: {
            const SDL_Keycode key = SDL_GetKeyFromName(c.text.c_str());
            if (key == SDLK_UNKNOWN) {
                fail(c, "unknown key name '" + c.text + "'");
                return true;
            }
            // Press and release go into SDL's event queue together and reach the game when it next
            // reads events. SDL copies the event, so the local variable may end with each turn.
            for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
                SDL_Event e{};
                e.type = type;
                e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.key.keysym.sym = key;
                e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
                SDL_PushEvent(&e);
            }
            return true;
        }
        case Kind::Screenshot: {
            const std::filesystem::path path(c.text);
            std::error_code ec;
            // A bare file name has no parent and needs no folder. A folder that already exists is
            // no error, and with `ec` a failure is reported here instead of thrown.
            if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
            if (ec) fail(c, "cannot make the folder of screenshot " + c.text + ": " + ec.message());
            else if (!_engine.saveScreenshot(c.text)) fail(c, "cannot write screenshot " + c.text);
            return true;
        }
        case Kind::ExpectScreen:
        case Kind::WaitForScreen: {
            const std::string shown = _activeScreenId();
            // The match is tested before the time, so a screen that appears just as the time runs
            // out still passes.
            if (shown == c.text) return true;
            if (c.kind == Kind::ExpectScreen || waitedMs >= c.seconds * 1000.0)
                fail(c, "expected screen '" + c.text + "', shown '" + shown + "'");
            // For a wait this means another look in the next frame; for a failed check step()
            // stops on _failed.
            return false;
        }
        case Kind::ExpectText:
        case Kind::WaitForText: {
            // Looks first and times out second, like the screen check; ExpectText gets this one
            // look only.
            if (textVisible(_engine.stage(), c.text)) return true;
            if (c.kind == Kind::ExpectText || waitedMs >= c.seconds * 1000.0)
                fail(c, "no visible text '" + c.text + "'");
            return false;
        }
        case Kind::WaitForObject: {
            if (objectVisible(_engine.stage(), c.text)) return true;
            if (waitedMs >= c.seconds * 1000.0) fail(c, "no visible object '" + c.text + "'");
            return false;
        }
        case Kind::ExpectSelected:
            if (!buttonSelected(_engine.stage(), c.text)) fail(c, "no selected button '" + c.text + "'");
            return true;
        case Kind::Popup:
            // Tests the opener before calling it, since calling an empty std::function throws.
            if (!_openPopup || !_openPopup(c.text)) fail(c, "cannot open the popup '" + c.text + "'");
            return true;
        case Kind::DragPiece: {
            const int n = _framesInCommand;
            if (n == 0) {
                std::string why;
                // The piece is looked up once, before the finger goes down. Later frames use the
                // saved points, so it does not matter if the game moves the piece to another
                // parent during the drag.
                if (!locatePiece(std::stoi(c.text), why)) {
                    fail(c, why);
                    return true;
                }
                touches.beginTouch(kFinger1, _pieceFrom[0], _pieceFrom[1]);
                return false;
            }
            // A third of the way pulls the piece sideways, as a finger takes one out of the tray.
            const int pull = std::max(1, c.frames / 3);
            // Picks the stage of the way and the share of it done. With 30 frames `pull` is 10: n
            // = 5 is half way along the sideways pull, n = 10 at its end, n = 20 half way from
            // there to the place, and n = 30 on it. The parser's minimum of 2 frames keeps frames
            // - pull at 1 or more.
            const float* a = n <= pull ? _pieceFrom : _pieceVia;
            const float* b = n <= pull ? _pieceVia : _pieceTo;
            const float t = n <= pull ? float(n) / float(pull) : float(n - pull) / float(c.frames - pull);
            const float x = a[0] + (b[0] - a[0]) * std::min(1.f, t), y = a[1] + (b[1] - a[1]) * std::min(1.f, t);
            if (n < c.frames) {
                touches.moveTouch(kFinger1, x, y);
                return false;
            }
            touches.endTouch(kFinger1, x, y);
            return true;
        }
        case Kind::Game:
            if (!_openGame || !_openGame(c.text)) fail(c, "cannot open a game of " + c.text + " pieces");
            return true;
        case Kind::Quit:
            // step() adds one more to _next, which its `<` test allows for. The loop is ended by
            // the step of the next frame, which finds no command left.
            _next = _script.commands.size();
            return true;
    }
    return true;
}

// Finds the puzzle view, then the piece in it, and saves the three points of the drag in stage
// coordinates. The points change only on success.
bool ScriptRunner::locatePiece(int id, std::string& why) {
    // A std::function rather than a plain lambda, because it has to call itself. The search goes
    // depth first and takes the first view it meets.
    const std::function<PuzzleView*(DisplayObject&)> findView = [&](DisplayObject& object) -> PuzzleView* {
        if (auto* view = dynamic_cast<PuzzleView*>(&object)) return view;
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                if (auto* view = findView(*child)) return view;
        return nullptr;
    };
    auto* view = findView(_engine.stage());
    if (!view || !view->pieceLayer()) {
        why = "no game on the screen";
        return false;
    }
    // Searches the whole view, so a piece is found whether it lies in the tray or on the board.
    const std::function<PuzzlePiece*(DisplayObject&)> findPiece = [&](DisplayObject& object) -> PuzzlePiece* {
        if (auto* piece = dynamic_cast<PuzzlePiece*>(&object); piece && piece->id() == id) return piece;
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object))
            for (const auto& child : container->children())
                if (auto* piece = findPiece(*child)) return piece;
        return nullptr;
    };
    auto* piece = findPiece(*view);
    if (!piece || !piece->parent() || !piece->hasRecord()) {
        why = "no piece " + std::to_string(id) + " in the game";
        return false;
    }
    // A piece's x and y are in its parent's coordinates, so the parent must convert them.
    const auto from = piece->parent()->localToGlobal({piece->x(), piece->y()});
    // A touch goes to whatever lies on top at that point. If that is not this very piece, the drag
    // would move something else or nothing, so it is refused.
    if (_engine.stage().hitTest(from) != piece) {
        why = "piece " + std::to_string(id) + " is not under the finger at (" + std::to_string(int(from.x)) + ", " +
              std::to_string(int(from.y)) + "); the tray shows";
        // Adds the ids of the tray pieces that pass the same hit test, so that the script's writer
        // can pick one, as in "the tray shows 4 17".
        if (const auto& tray = view->tray())
            for (const auto& shown : tray->pieces())
                if (shown->parent() &&
                    _engine.stage().hitTest(shown->parent()->localToGlobal({shown->x(), shown->y()})) == shown.get())
                    why += " " + std::to_string(shown->id());
        return false;
    }
    const auto place = piece->finalPlace();
    // Taken before the drag starts, with the layer's position and scale of that moment; the target
    // does not follow later changes.
    const auto to = view->pieceLayer()->localToGlobal({float(place.x), float(place.y)});
    _pieceFrom[0] = from.x;
    _pieceFrom[1] = from.y;
    // The sideways pull goes 80 to the left at the same height: from (900, 400) by way of (820,
    // 400).
    _pieceVia[0] = from.x - 80;
    _pieceVia[1] = from.y;
    _pieceTo[0] = to.x;
    _pieceTo[1] = to.y;
    std::cout << "piece " << id << " from (" << int(from.x) << ", " << int(from.y) << ") to its place at ("
              << int(to.x) << ", " << int(to.y) << ")\n";
    return true;
}

// A hidden or fully transparent object ends the search of its branch, so its children count as
// unseen even if they are visible themselves. Covered objects and objects outside the screen still
// count.
bool ScriptRunner::objectVisible(const DisplayObject& object, const std::string& name) {
    if (!object.visible() || object.alpha() <= 0) return false;
    if (object.name() == name) return true;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (objectVisible(*child, name)) return true;
    return false;
}

// The name alone is not enough: an unselected button or another kind of object with that name does
// not end the search, and its children and siblings are still tried.
bool ScriptRunner::buttonSelected(const DisplayObject& object, const std::string& name) {
    if (!object.visible()) return false;
    if (object.name() == name) {
        if (auto* count = dynamic_cast<const DifficultyButton*>(&object); count && count->isSelected()) return true;
        if (auto* language = dynamic_cast<const RadioButton*>(&object); language && language->isSelected()) return true;
    }
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (buttonSelected(*child, name)) return true;
    return false;
}

// Compares the whole text of a field, so "New" does not match "New game". Hidden and fully
// transparent parents rule out the fields below them, as in objectVisible().
bool ScriptRunner::textVisible(const DisplayObject& object, const std::string& text) {
    if (!object.visible() || object.alpha() <= 0) return false;
    if (auto* field = dynamic_cast<const platform::display::TextField*>(&object); field && field->text() == text)
        return true;
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children())
            if (textVisible(*child, text)) return true;
    return false;
}

}  // namespace tarvo::puzzle::harness
