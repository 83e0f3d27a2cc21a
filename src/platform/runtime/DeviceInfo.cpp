/*
 * Answers questions about the device from process-wide values, falling back to the system where
 * nothing was set. An override is returned exactly as given, and even an empty text counts as set.
 * The system is asked again on each call that needs it, as results are not stored. The variables
 * have no lock, so setting and reading them from different threads needs outside ordering.
 */
#include "platform/runtime/DeviceInfo.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>

namespace platform::runtime {

namespace {

std::optional<std::string> languageOverride;
std::optional<std::string> preferredLanguage;
std::optional<std::string> osOverride;
std::optional<std::string> manufacturerOverride;
int screenW = 1024;
int screenH = 768;

// "de", "de_DE.UTF-8", "DE-at" -> "de"; "C", "POSIX", "deu" -> nothing.
std::optional<std::string> twoLetterCode(const char* text) {
    if (!text) return std::nullopt;
    std::string code;
    for (const char* p = text; *p && std::isalpha(static_cast<unsigned char>(*p)); ++p)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    if (code.size() != 2) return std::nullopt;
    return code;
}

// A file that is missing or cannot be read gives an empty string, which the callers replace with
// their own fallback. Trailing white space is cut.
std::string firstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

}  // namespace

std::string DeviceInfo::languageCode() {
    if (languageOverride) return *languageOverride;
    if (preferredLanguage) return *preferredLanguage;
    return twoLetterCode(std::getenv("LANG")).value_or("en");
}

void DeviceInfo::setLanguageCode(const std::string& code) { languageOverride = code; }

// A locale without a two-letter code also clears an earlier one, so languageCode() goes on to
// LANG.
void DeviceInfo::setSystemLanguage(const char* locale) { preferredLanguage = twoLetterCode(locale); }

std::string DeviceInfo::osText() {
    if (osOverride) return *osOverride;
    utsname u{};
    if (::uname(&u) != 0) return "Unknown";
    // The kernel's major.minor only: "6.1.0-13-amd64" -> "6.1".
    std::string release = u.release;
    const auto firstDot = release.find('.');
    if (firstDot != std::string::npos) {
        // In "6.1.0-13-amd64" the first dot is at 1 and the next non-digit at 3, so the first 3
        // characters stay. For "6.1" the search finds nothing and the whole text is kept.
        const auto end = release.find_first_not_of("0123456789", firstDot + 1);
        release = release.substr(0, end);
    }
    std::string model = firstLine("/sys/class/dmi/id/product_name");
    // Machines without that file, or with a blank name in it, report the hardware type, such as
    // "x86_64".
    if (model.empty()) model = u.machine;
    return std::string(u.sysname) + " " + release + " " + model;
}

void DeviceInfo::setOsText(const std::string& text) { osOverride = text; }

std::string DeviceInfo::manufacturer() {
    if (manufacturerOverride) return *manufacturerOverride;
    std::string vendor = firstLine("/sys/class/dmi/id/sys_vendor");
    return vendor.empty() ? "Unknown" : vendor;
}

void DeviceInfo::setManufacturer(const std::string& text) { manufacturerOverride = text; }

int DeviceInfo::screenWidth() { return screenW; }
int DeviceInfo::screenHeight() { return screenH; }

void DeviceInfo::setScreenSize(int width, int height) {
    // Taken as given, with no range check; zero and negative sizes are stored too.
    screenW = width;
    screenH = height;
}

}  // namespace platform::runtime
