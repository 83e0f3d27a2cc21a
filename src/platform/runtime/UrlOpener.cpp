#include "platform/runtime/UrlOpener.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/runtime/WebAddress.h"

namespace platform::runtime {

namespace {
UrlOpener::Mode currentMode = UrlOpener::Mode::System;
std::vector<std::string> taken;
UrlOpener::Browser browser;

bool isControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == 0x7f; }

}  // namespace

UrlOpener::Mode UrlOpener::mode() { return currentMode; }

void UrlOpener::setMode(Mode mode) { currentMode = mode; }

bool UrlOpener::open(const std::string& url) {
    if (!isWebAddress(url)) {
        // Control characters of a refused address are not written to the terminal.
        std::string shown = url;
        std::replace_if(shown.begin(), shown.end(), isControl, '?');
        std::fprintf(stderr, "[runtime] not a web address, not opened: \"%s\"\n", shown.c_str());
        return false;
    }
    if (currentMode == Mode::Recording) {
        taken.push_back(url);
        std::fprintf(stderr, "[runtime] web page recorded: %s\n", url.c_str());
        return true;
    }
    if (!browser) {
        std::fprintf(stderr, "[runtime] no browser to open %s\n", url.c_str());
        return false;
    }
    return browser(url);
}

void UrlOpener::setBrowser(Browser b) { browser = std::move(b); }

const std::vector<std::string>& UrlOpener::recorded() { return taken; }

void UrlOpener::clearRecorded() { taken.clear(); }

}  // namespace platform::runtime
