/*
 * Turns the argument strings into a LaunchOptions value, or into an error text and an empty
 * result. The parser walks the arguments once from left to right, and an option that takes a value
 * uses up the argument after it. Numbers and sizes go through small helpers that accept a text
 * only as a whole. The first problem ends the parsing, so later mistakes are not reported.
 */
#include "tarvo/puzzle/harness/LaunchOptions.h"

#include <charconv>

#include "platform/runtime/WebAddress.h"

namespace tarvo::puzzle::harness {

namespace {

// The check on `end` refuses leftovers: "30" passes, while "30x" and an empty text fail. A number
// too large for T fails through `ec`. `out` may already be written when the result is false, as
// with "30x".
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because "600x2" is
// not a whole number.
bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 && h > 0 &&
           w <= 16384 && h <= 16384;
}

}  // namespace

const char* LaunchOptions::usage() {
    return "usage: pelmor [options]\n"
           "  --screen WxH      simulated device screen in device pixels (default 1024x768)\n"
           "  --headless        no window: offscreen rendering, dummy audio, fixed 1/60 s frames\n"
           "  --frames N        end the run after N frames\n"
           "  --script FILE     drive the game with a script (taps, drags, pinches, checks)\n"
           "  --storage DIR     application storage directory\n"
           "  --locale CODE     device language (en, nl, de, fr, ...)\n"
           "  --seed N          seed of the random source\n"
           "  --deploy FILE     deployment settings (JSON)\n"
           "  --server URL      point every server address at a local sample server\n"
           "  --social-user ID  the social-network user who logs in (a sample server's fixture user)\n"
           "  --help            this text\n";
}

std::optional<LaunchOptions> LaunchOptions::parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            // Moving `i` on keeps the loop from reading the value as an option. The next argument
            // is taken whatever it looks like, so "--script --headless" names a script file
            // "--headless".
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.screenWidth, o.screenHeight)) {
                error = "--screen wants WIDTHxHEIGHT in pixels, e.g. 2048x1536, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            // 0 stands for no limit in maxFrames, so an explicit 0 is refused.
            if (!parseNumber(v, o.maxFrames) || o.maxFrames <= 0) {
                error = "--frames wants a positive whole number, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            unsigned seed = 0;
            if (!parseNumber(v, seed)) {
                error = "--seed wants a whole number, not '" + v + "'";
                return std::nullopt;
            }
            // Set only when the option is given, which keeps "--seed 0" apart from no seed at all.
            o.seed = seed;
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return std::nullopt;
        } else if (a == "--storage") {
            if (!value(o.storageDir)) return std::nullopt;
        } else if (a == "--locale") {
            if (!value(o.locale)) return std::nullopt;
        } else if (a == "--deploy") {
            if (!value(o.deployPath)) return std::nullopt;
        } else if (a == "--server") {
            if (!value(o.serverUrl)) return std::nullopt;
            if (!platform::runtime::isWebAddress(o.serverUrl)) {
                error = "--server wants an http or https address, not '" + o.serverUrl + "'";
                return std::nullopt;
            }
        } else if (a == "--social-user") {
            if (!value(o.socialUser)) return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    // When an option is repeated, the last value wins. --help does not stop the loop, so a bad
    // option after it still gives an error.
    return o;
}

}  // namespace tarvo::puzzle::harness
