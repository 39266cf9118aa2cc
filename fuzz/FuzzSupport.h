#pragma once
// What every fuzz target shares: the input as text, the game's diagnostics kept quiet (a fuzzer
// feeds thousands of bad inputs a second, each worth a line to a person but not to the run), and
// a failed property reported on stdout before the abort that libFuzzer records as a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void QuietLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
}

[[noreturn]] inline void Fail(const char* property, std::string_view detail) {
    std::printf("fuzz: %s\n  %.*s\n", property, static_cast<int>(detail.size()), detail.data());
    std::fflush(stdout);
    std::abort();
}

}  // namespace fuzz
