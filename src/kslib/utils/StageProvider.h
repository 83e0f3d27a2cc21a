#pragma once

namespace platform::display {
class NativeStage;
}

namespace kslib::utils {

// The runtime's native stage, set once at start-up by the entry object.
struct StageProvider {
    static inline platform::display::NativeStage* stage = nullptr;
};

}  // namespace kslib::utils
