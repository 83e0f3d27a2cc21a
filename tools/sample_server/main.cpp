// The local sample server: serves the sample catalogue and its pictures on 127.0.0.1.
// Its first line on standard output is its address; it runs until SIGINT or SIGTERM,
// or for --lifetime seconds.

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "SampleServer.h"

namespace {

// Goes to standard output for --help, and to standard error after an unknown option or a missing
// value.
constexpr const char* kUsage = R"(usage: pelmor-sample-server [options]
  --port P           listen on 127.0.0.1:P (0, the default, picks a free port)
  --content DIR      the sample folder holding pictures/ (default: the build's sample folder)
  --delay-ms N       every answer waits N milliseconds
  --fail             every answer is an HTTP 500
  --drop             every answer is cut off after its headers
  --not-json         the catalogue is an HTML page
  --version-bump N   add N to the catalogue's version
  --hostile H        a hostile reply: deepJson, oversized or gzipBomb for the catalogue,
                     pictureBomb for every picture
  --lifetime S       stop after S seconds (0, the default: run until interrupted)
  --crosssell R      the cross-sell reply: three (default), none, one, internal, notifications,
                     noResult, notJson, fail, missingPicture
  --crosssell-delay-ms N   the cross-sell reply waits N milliseconds
  --deploy FILE      the game's deployment settings, whose backend digest key and device-id
                     salt the backend stand-in checks (default: the build's app/deploy.json)
  --backend-store F  keep the backend stand-in's players, games and challenges in file F
The switches can also be set while it runs: POST /_control with e.g. {"delayMs": 2000, "fail": true},
the cross-sell stand-in's on /_control/crosssell with e.g. {"reply": "one", "delayMs": 3000}, and the
backend stand-in's on /_control/backend with e.g. {"reorder": true, "errorCode": 500}.
The social-network stand-in lives below /graph/: POST /graph/oauth/login {"user": "100022"} logs a
fixture user in (100011 to 100077) and hands out the token its graph and the backend's register take.
)";

// The backend's digest key and salt from the game's deployment settings.
bool readDeploySettings(const std::string& path, sample_server::BackendStandIn::Options& backend) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Parsing doesn't throw: a malformed file gives a discarded value and so a false return. The
    // options are written only after that check, so a failure leaves them as they were.
    const auto json = nlohmann::ordered_json::parse(std::string(std::istreambuf_iterator<char>(in), {}), nullptr, false);
    if (!json.is_object()) return false;
    // A key that is absent or holds something other than a string gives an empty string, and the
    // function still returns true.
    const auto text = [&](const char* key) {
        const auto it = json.find(key);
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    backend.digestKey = text("backendDigestKey");
    backend.deviceSalt = text("backendDeviceSalt");
    return true;
}

// Ends the process with status 2 on bad input, so callers can use the result without a check.
// Negative numbers pass; options that can't take them are tested in main.
int toInt(std::string_view flag, const char* text) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // strtol stops at the first character it can't use, so "12x" leaves end on the x. Empty text
    // also leaves end on a terminator, hence its own test. Numbers too big for a long come back as
    // its largest or smallest value, which the bounds reject; they also make the cast to int
    // lossless.
    if (*text == '\0' || *end != '\0' || v < -1000000000L || v > 1000000000L) {
        std::cerr << "pelmor-sample-server: " << flag << " wants a whole number, not \"" << text << "\"\n";
        std::exit(2);
    }
    return static_cast<int>(v);
}

}  // namespace

// Exits with 2 for a bad command line, 1 when the server can't start, and 0 after --help or a
// normal stop.
int main(int argc, char** argv) {
    sample_server::SampleServer::Options options{sample_server::SampleServer::defaultContentDir(), 0, {}};
    int lifetime = 0;
    std::string deployPath;
    // Where an option is repeated, the last value wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i on to the value, so it may be called only once per option, and only in the
        // branch that matched. For "--port 8080" it leaves i on 8080, and the loop's own step then
        // goes past it. The next argument is taken whatever it looks like: "--content --fail"
        // names a folder "--fail".
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::cerr << "pelmor-sample-server: " << arg << " needs a value\n" << kUsage;
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--port") options.port = toInt(arg, value());
        else if (arg == "--content") options.content = value();
        else if (arg == "--delay-ms") options.switches.delayMs = toInt(arg, value());
        else if (arg == "--fail") options.switches.fail = true;
        else if (arg == "--drop") options.switches.drop = true;
        else if (arg == "--not-json") options.switches.notJson = true;
        else if (arg == "--version-bump") options.switches.versionBump = toInt(arg, value());
        else if (arg == "--lifetime") lifetime = toInt(arg, value());
        else if (arg == "--hostile") {
            options.switches.hostile = value();
            // knownHostile accepts an empty name as "no fault", so the flag has to rule that out
            // itself.
            if (options.switches.hostile.empty() || !sample_server::SampleSwitches::knownHostile(options.switches.hostile)) {
                std::cerr << "pelmor-sample-server: unknown hostile reply \"" << options.switches.hostile << "\"\n";
                return 2;
            }
        }
        else if (arg == "--crosssell") {
            options.crossSell.reply = value();
            if (!sample_server::CrossSellSwitches::knownReply(options.crossSell.reply)) {
                std::cerr << "pelmor-sample-server: unknown cross-sell reply \"" << options.crossSell.reply << "\"\n";
                return 2;
            }
        } else if (arg == "--crosssell-delay-ms") {
            options.crossSell.delayMs = toInt(arg, value());
            if (options.crossSell.delayMs < 0) {
                std::cerr << "pelmor-sample-server: --crosssell-delay-ms wants a number >= 0\n";
                return 2;
            }
        }
        else if (arg == "--deploy") deployPath = value();
        else if (arg == "--backend-store") options.backend.storeFile = value();
        else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "pelmor-sample-server: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
    }
    // These are judged after the loop, on the final values: "--port -1 --port 80" is accepted. The
    // version bump is left out because it may be negative.
    if (options.port < 0 || options.port > 65535 || options.switches.delayMs < 0 || lifetime < 0) {
        std::cerr << "pelmor-sample-server: port, delay and lifetime must be in range\n";
        return 2;
    }

    if (!readDeploySettings(deployPath.empty() ? PELMOR_DEPLOY_FILE : deployPath, options.backend)) {
        std::cerr << "pelmor-sample-server: cannot read the deployment settings "
                  << (deployPath.empty() ? PELMOR_DEPLOY_FILE : deployPath) << "\n";
        // Only a file named with --deploy is fatal. When the default file can't be read, the
        // message is printed and the server starts with the backend options' own defaults for key
        // and salt.
        if (!deployPath.empty()) return 2;
    }

    // Blocked before the server's threads start, so they inherit the mask and only
    // sigwait below sees the signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A signal that arrives while the server is still starting stays pending, and the wait below
    // then returns at once.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // The server answers from here until the end of the try block, where its destructor stops
        // it. A port that can't be had throws here and ends in the handler below.
        const sample_server::SampleServer server(options);
        // The flush matters when output goes to a pipe: without it the address could sit in the
        // buffer while the process waits, and a program reading that line would hang.
        std::cout << server.baseUrl() << std::endl;
        if (lifetime > 0) {
            const timespec limit{lifetime, 0};
            // Returns on either signal or when the time is up. The result is ignored because both
            // lead to the same shutdown.
            sigtimedwait(&stopSignals, nullptr, &limit);
        } else {
            int signal = 0;
            // sigwait has to be given somewhere to store the signal number, though SIGINT and
            // SIGTERM are treated alike.
            sigwait(&stopSignals, &signal);
        }
    } catch (const std::exception& e) {
        std::cerr << "pelmor-sample-server: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
