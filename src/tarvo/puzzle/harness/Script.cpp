/*
 * Reads the text of a play script into a list of commands, one for each line that is neither blank
 * nor a comment. A line is trimmed and split into words; the first word picks a branch, which
 * checks the word count and the numbers and fills the fields its kind uses. Texts that may hold
 * blanks are cut from the line itself, not joined from the words. The first bad line ends the
 * reading, and the commands before it are dropped. ScriptRunner relies on these checks, such as
 * the least number of frames, and does not repeat them.
 */
#include "tarvo/puzzle/harness/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace tarvo::puzzle::harness {

namespace {

// Finite numbers only: "nan" and "inf" would make a wait that never ends.
bool toDouble(const std::string& s, double& out) {
    // The whole word must be used up, so "1.5" and "1e3" pass and "1.5px" fails.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Zero passes here; the callers that need at least one or two frames check that themselves.
bool toFrames(const std::string& s, int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out >= 0;
}

// Dropping '\r' lets scripts with Windows line ends work, since getline cuts only at '\n'.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The rest of the line after the first `words` words.
std::string restAfter(const std::string& line, int words) {
    // Each turn skips blanks and then one word. For "expect text New  game" and 2 words the rest
    // is "New  game", with its inner blanks kept. A line that ends within the counted words gives
    // an empty text.
    std::size_t pos = 0;
    for (int i = 0; i < words; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    return trim(line.substr(pos));
}

}  // namespace

std::optional<Script> Script::parse(const std::string& source, std::string& error) {
    using Kind = ScriptCommand::Kind;
    if (source.size() > kMaxBytes) {
        error = "longer than " + std::to_string(kMaxBytes) + " bytes";
        return std::nullopt;
    }
    Script script;
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
        // '#' starts a comment only at the head of a line: "tap 10 20 # start" has five words and
        // fails. Skipped lines are counted too, so error messages carry the line number of the
        // source text.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;  // blanks that trim() keeps, such as a vertical tab

        ScriptCommand c;
        c.line = lineNo;
        // Returns std::nullopt, which becomes parse()'s own result, so a branch can set the error
        // and leave in one statement.
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNo) + ": " + why + ": '" + line + "'";
            return std::nullopt;
        };
        // A missing word gives false rather than a read past the end. Surplus words are not
        // noticed here, so the callers also compare w.size().
        auto numbers = [&](std::size_t from, std::size_t count, double* out) {
            for (std::size_t i = 0; i < count; ++i)
                if (from + i >= w.size() || !toDouble(w[from + i], out[i])) return false;
            return true;
        };
        const std::string& verb = w[0];
        if (verb == "wait") {
            c.kind = Kind::Wait;
            if (w.size() != 2) return fail("wait takes one value: frames, or seconds like 1.5s");
            // "1.5s" is 1.5 seconds and "90" is 90 frames. A lone "s" is too short for this branch
            // and then fails as a frame count.
            if (w[1].size() > 1 && w[1].back() == 's') {
                c.waitInSeconds = true;
                if (!toDouble(w[1].substr(0, w[1].size() - 1), c.seconds) || c.seconds < 0)
                    return fail("bad number of seconds");
            } else if (!toFrames(w[1], c.frames)) {
                return fail("bad number of frames");
            }
        } else if (verb == "tap") {
            c.kind = Kind::Tap;
            double v[2];
            if (w.size() != 3 || !numbers(1, 2, v)) return fail("tap takes X Y");
            c.x1 = v[0];
            c.y1 = v[1];
        } else if (verb == "drag" || verb == "pinch" || verb == "pan") {
            c.kind = verb == "drag" ? Kind::Drag : verb == "pinch" ? Kind::Pinch : Kind::Pan;
            double v[4];
            if ((w.size() != 5 && w.size() != 6) || !numbers(1, 4, v))
                return fail(verb == "drag"    ? "drag takes X1 Y1 X2 Y2 [FRAMES]"
                            : verb == "pinch" ? "pinch takes CX CY D1 D2 [FRAMES]"
                                              : "pan takes CX CY DX DY [FRAMES]");
            // The last two values are finger distances for a pinch, so they can't be negative. For
            // a drag or a pan they are a position or a movement, where a minus sign is fine.
            if (verb == "pinch" && (v[2] < 0 || v[3] < 0)) return fail("pinch takes CX CY D1 D2 [FRAMES]");
            c.x1 = v[0];
            c.y1 = v[1];
            c.x2 = v[2];
            c.y2 = v[3];
            c.frames = 10;
            // At least one frame, because ScriptRunner divides by this count to place the fingers.
            if (w.size() == 6 && (!toFrames(w[5], c.frames) || c.frames < 1)) return fail("bad number of frames");
        } else if (verb == "key") {
            c.kind = Kind::Key;
            if (w.size() < 2) return fail("key takes an SDL key name");
            // Taken from the line, since a key name may hold a blank, as "Left Shift" does.
            c.text = restAfter(line, 1);
        } else if (verb == "screenshot") {
            c.kind = Kind::Screenshot;
            if (w.size() != 2) return fail("screenshot takes one PATH.png");
            c.text = w[1];
        } else if (verb == "expect" || verb == "wait-for") {
            const bool waits = verb == "wait-for";
            if (w.size() < 3) return fail(verb + " takes 'screen ID' or 'text TEXT'");
            if (w[1] == "screen") {
                c.kind = waits ? Kind::WaitForScreen : Kind::ExpectScreen;
                // "expect screen" takes exactly three words; only the waiting form may add a
                // time-out as a fourth.
                if (w.size() > 4 || (!waits && w.size() != 3)) return fail("too many words");
                c.text = w[2];
                c.seconds = 10;
                if (w.size() == 4 && (!toDouble(w[3], c.seconds) || c.seconds <= 0))
                    return fail("bad number of seconds");
            } else if (w[1] == "text") {
                c.kind = waits ? Kind::WaitForText : Kind::ExpectText;
                // The text runs to the end of the line, which leaves no room for a time-out:
                // "wait-for text Done 5" looks for "Done 5" for up to 10 seconds.
                c.text = restAfter(line, 2);
                c.seconds = 10;
            } else if (w[1] == "object" && waits) {
                // A shown display object of that name: what arrives from the network.
                c.kind = Kind::WaitForObject;
                if (w.size() > 4) return fail("too many words");
                c.text = w[2];
                c.seconds = 10;
                if (w.size() == 4 && (!toDouble(w[3], c.seconds) || c.seconds <= 0))
                    return fail("bad number of seconds");
            } else if (w[1] == "selected" && !waits) {
                // A shown piece-count or language button of that name that is selected.
                c.kind = Kind::ExpectSelected;
                if (w.size() != 3) return fail("expect selected takes one button name");
                c.text = w[2];
            } else {
                return fail(verb + (waits ? " checks 'screen', 'text' or 'object'" : " checks 'screen', 'text' or 'selected'"));
            }
        } else if (verb == "board" && w.size() > 1 && w[1] == "cut") {
            // This branch must come before the plain board, which would try to read "cut" as its
            // column count.
            c.kind = Kind::Board;
            double pieces = 0;
            if (w.size() < 3 || !toDouble(w[2], pieces) || pieces < 1 || pieces != std::floor(pieces) ||
                (w.size() > 3 && !toFrames(w[3], c.frames)))
                return fail("board cut takes PIECES [ON_BOARD [PICTURE]]");
            c.cut = w[2];
            // The four words skipped are board, cut, PIECES and ON_BOARD, so a picture can be
            // given only after an ON_BOARD count. "board cut 48 5 my cat.png" gives the picture
            // "my cat.png", and "board cut 48" gives an empty one.
            c.text = restAfter(line, 4);
        } else if (verb == "board") {
            c.kind = Kind::Board;
            double v[2];
            // The comparison with floor() lets "4" through and refuses "4.5". Without ON_BOARD,
            // frames keeps its default of 0 pieces.
            if (w.size() < 3 || !numbers(1, 2, v) || v[0] < 1 || v[1] < 1 || v[0] != std::floor(v[0]) ||
                v[1] != std::floor(v[1]) || (w.size() > 3 && !toFrames(w[3], c.frames)))
                return fail("board takes COLUMNS ROWS [ON_BOARD [PICTURE]]");
            c.x1 = v[0];
            c.y1 = v[1];
            c.text = restAfter(line, 4);
        } else if (verb == "popup") {
            c.kind = Kind::Popup;
            if (w.size() != 2 || w[1] != "new-game") return fail("popup takes 'new-game'");
            c.text = w[1];
        } else if (verb == "game") {
            c.kind = Kind::Game;
            // Digits only, so a sign or a decimal point is refused. The unsigned char matters
            // because isdigit is undefined for negative values.
            if (w.size() != 2 || w[1].empty() || !std::all_of(w[1].begin(), w[1].end(), [](unsigned char ch) {
                    return std::isdigit(ch);
                }))
                return fail("game takes a piece count");
            c.text = w[1];
        } else if (verb == "drag-piece") {
            c.kind = Kind::DragPiece;
            c.frames = 30;
            // Two frames are the least that give both stages of the drag one frame each:
            // ScriptRunner then uses one for the sideways pull and one for the way to the place.
            if (w.size() < 2 || w.size() > 3 || w[1].empty() ||
                !std::all_of(w[1].begin(), w[1].end(), [](unsigned char ch) { return std::isdigit(ch); }) ||
                (w.size() == 3 && !toFrames(w[2], c.frames)) || c.frames < 2)
                return fail("drag-piece takes ID [FRAMES]");
            c.text = w[1];
        } else if (verb == "quit") {
            c.kind = Kind::Quit;
            if (w.size() != 1) return fail("quit takes nothing");
        } else {
            return fail("unknown command '" + verb + "'");
        }
        script.commands.push_back(c);
    }
    // A script with nothing but blanks and comments is valid and gives an empty list.
    return script;
}

}  // namespace tarvo::puzzle::harness
