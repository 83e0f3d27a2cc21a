/*
 * Checks an address, then records it or hands it to the browser, as the current Setup says. The
 * calls reach that Setup through the pointer held by current(), which begins at a fallback shared
 * by the process and which install() replaces while its handle lives.
 */
#include "platform/runtime/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/runtime/WebAddress.h"

namespace platform::runtime {

namespace {
UrlOpener::Setup*& current() {
    static UrlOpener::Setup fallback;
    static UrlOpener::Setup* setup = &fallback;
    return setup;
}

// The cast matters where char is signed: bytes from 0x80 up would be negative and count as control
// characters.
bool isControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7f; }

}  // namespace

UrlOpener::Mode UrlOpener::mode() { return current()->mode; }

void UrlOpener::setMode(Mode mode) { current()->mode = mode; }

bool UrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        // Control characters of a refused address are not written to the terminal.
        std::string shown = url;
        std::replace_if(shown.begin(), shown.end(), isControl, '?');
        std::fprintf(stderr, "[runtime] not a web address, not opened: \"%s\"\n", shown.c_str());
        return false;
    }
    auto& setup = *current();
    // Decided before the browser is looked at, so recording works with none set.
    if (setup.mode == Mode::Recording) {
        setup.recorded.push_back(url);
        std::fprintf(stderr, "[runtime] web page recorded: %s\n", url.c_str());
        return true;
    }
    if (!setup.browser) {
        std::fprintf(stderr, "[runtime] no browser to open %s\n", url.c_str());
        return false;
    }
    return setup.browser(url);
}

void UrlOpener::setBrowser(Browser b) { current()->browser = std::move(b); }

const std::vector<std::string>& UrlOpener::recorded() { return current()->recorded; }

void UrlOpener::clearRecorded() { current()->recorded.clear(); }

// Only the pointer is installed, so setup must outlive the handle.
wiring::ScopedInstall<UrlOpener::Setup*> UrlOpener::install(Setup& setup) { return {current(), &setup}; }

}  // namespace platform::runtime
