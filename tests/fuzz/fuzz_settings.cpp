// libFuzzer target over the settings file and the deployment settings, as the game reads
// them from files.
//
// Input: one mode byte (0 settings file, 1 deployment settings), then the file.
#include "FuzzInput.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Json.h"
#include "tarvo/puzzle/enum/FileConstants.h"
#include "tarvo/puzzle/model/Config.h"
#include "tarvo/puzzle/model/DeploySettings.h"

using platform::runtime::Json;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto file = fuzz::text(data + 1, size - 1);
    if (data[0] % 2 == 0) {
        if (!platform::runtime::Files::writeText(fuzz::storage / tarvo::puzzle::FileConstants::APP_SETTINGS, file))
            fuzz::fail("cannot write the settings file");
        if (const auto settings = tarvo::puzzle::Config::readSettingsFile())
            if (!Json::parse(Json::write(settings->toJSON()))) fuzz::fail("settings do not write JSON that reads back");
        return 0;
    }
    const auto path = fuzz::storage / "deploy.json";
    if (!platform::runtime::Files::writeText(path, file)) fuzz::fail("cannot write the deployment settings");
    std::string error;
    auto settings = tarvo::puzzle::DeploySettings::load(path.string(), error);
    settings.useServer("http://127.0.0.1:8765/");
    return 0;
}
