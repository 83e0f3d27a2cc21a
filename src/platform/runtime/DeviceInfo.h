#pragma once

#include <string>

namespace platform::runtime {

// What the app knows of the device. Every value can be set, so the desktop build
// can play a given device (--locale, --screen) and tests can fix them.
class DeviceInfo {
public:
    DeviceInfo() = delete;

    // Two lower-case letters: the code set, else the system's first preferred locale,
    // else LANG, else "en".
    static std::string languageCode();
    static void setLanguageCode(const std::string& code);
    // The system's first preferred locale as the backend reads it ("de_DE", "fr"); a
    // text with no two-letter language in front is ignored.
    static void setSystemLanguage(const char* locale);

    // "<system> <major.minor> <model>", e.g. "Linux 6.1 ThinkPad X1".
    static std::string osText();
    static void setOsText(const std::string& text);

    static std::string manufacturer();
    static void setManufacturer(const std::string& text);

    // Full-screen size in device pixels; 1024 x 768 unless set.
    static int screenWidth();
    static int screenHeight();
    static void setScreenSize(int width, int height);
};

}  // namespace platform::runtime
