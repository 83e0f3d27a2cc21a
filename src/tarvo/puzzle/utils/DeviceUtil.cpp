/*
 * Looks for "android" in the lowercased manufacturer text; characters pass as unsigned char
 * because std::tolower is undefined for other negative values.
 */
#include "tarvo/puzzle/utils/DeviceUtil.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/runtime/DeviceInfo.h"

namespace tarvo::puzzle {

bool DeviceUtil::isAndroid() {
    std::string text = platform::runtime::DeviceInfo::manufacturer();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find("android") != std::string::npos;
}

}  // namespace tarvo::puzzle
