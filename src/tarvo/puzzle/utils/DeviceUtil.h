#pragma once

namespace tarvo::puzzle {

struct DeviceUtil {
    // True when the device's manufacturer text mentions "android", in any case.
    static bool isAndroid();
};

}  // namespace tarvo::puzzle
