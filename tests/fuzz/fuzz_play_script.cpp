// libFuzzer target over the play-script parser: a script it takes holds only finite,
// non-negative times and counts.
#include <cmath>

#include "FuzzInput.h"
#include "tarvo/puzzle/harness/Script.h"

using tarvo::puzzle::harness::Script;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto script = Script::parse(std::string(fuzz::text(data, size)), error);
    if (!script) {
        if (error.empty()) fuzz::fail("a refused script without a reason");
        return 0;
    }
    for (const auto& c : script->commands) {
        if (!std::isfinite(c.seconds) || c.seconds < 0 || c.frames < 0) fuzz::fail("a time or count that never ends");
        for (const double v : {c.x1, c.y1, c.x2, c.y2})
            if (!std::isfinite(v)) fuzz::fail("a position that is not finite");
    }
    return 0;
}
