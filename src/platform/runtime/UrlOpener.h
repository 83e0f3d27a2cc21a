#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wiring/ScopedInstall.h"

namespace platform::runtime {

// Opens web pages in the system browser. Only absolute http and https addresses go out;
// anything else is refused with a trace line, so a bad setting can never start a local
// program. Scripted runs and tests switch to Recording: the address is kept, not opened.
class UrlOpener {
public:
    enum class Mode { System, Recording };

    UrlOpener() = delete;

    static Mode mode();
    static void setMode(Mode mode);

    // True when the address was handed to the browser (or recorded).
    static bool open(const std::string& url);

    // How System mode hands an address on; the backend sets it. Without one nothing opens.
    using Browser = std::function<bool(const std::string& url)>;
    static void setBrowser(Browser browser);

    // The addresses taken in Recording mode, oldest first.
    static const std::vector<std::string>& recorded();
    static void clearRecorded();

    // What an app opens with: its mode, its browser and the addresses it recorded. The
    // calls above act on the installed one, else on one of the process's own.
    struct Setup {
        Mode mode = Mode::System;
        Browser browser;
        std::vector<std::string> recorded;
    };
    // Makes `setup` the opener's for as long as the handle lives: an app's own.
    static wiring::ScopedInstall<Setup*> install(Setup& setup);
};

}  // namespace platform::runtime
