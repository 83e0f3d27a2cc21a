#pragma once

#include <cstdio>
#include <cstdlib>

// Misuse of the platform (drawing a disposed texture, listening to a disposed object,
// a recording opened inside itself) stops debug and sanitizer builds at once, with the
// place it happened; release builds carry on as the code below the check allows.
#if defined(PELMOR_CHECKS) || !defined(NDEBUG)
#define PLATFORM_CHECK(condition, message) \
    ((condition) ? void(0) : ::platform::wiring::misuse(message, __FILE__, __LINE__))
#else
#define PLATFORM_CHECK(condition, message) void(0)
#endif

namespace platform::wiring {

#if defined(PELMOR_CHECKS) || !defined(NDEBUG)
inline constexpr bool kChecksEnabled = true;
#else
inline constexpr bool kChecksEnabled = false;
#endif

[[noreturn]] inline void misuse(const char* message, const char* file, int line) {
    std::fprintf(stderr, "misuse: %s (%s:%d)\n", message, file, line);
    std::abort();
}

}  // namespace platform::wiring
