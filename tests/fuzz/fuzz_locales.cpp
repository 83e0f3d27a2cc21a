// libFuzzer target over the locale texts: the document read as the app reads its own, and
// a text looked up in every language.
#include "FuzzInput.h"
#include "tarvo/puzzle/enum/TextIDConstants.h"
#include "tarvo/puzzle/model/Config.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarvo::puzzle::Config config;
    config.buildLocales(fuzz::text(data, size));
    for (const char* locale : {"en", "nl", "de", "fr"}) {
        config.setLocale(locale);
        config.getTextById(tarvo::puzzle::TextIDConstants::GEN_START_PUZZLE);
    }
    return 0;
}
