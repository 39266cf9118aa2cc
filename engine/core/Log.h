#pragma once
// The one place diagnostics go. Every line the game prints for a person (a missing asset, a damaged
// save, a bad argument) goes through here with a level and the subsystem that speaks ("prefs", "map",
// "Resources"). The desktop sink writes "tag: text" to stderr, which keeps each message's wording
// exactly as documented; a phone build swaps in a sink that feeds the platform log, and tests swap in
// one that records.
//
// Safe to call from the map loader's threads: writes are serialised.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel level, std::string_view tag, std::string_view text)>;

    template <typename... Args>
    static void Debug(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Debug, tag, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Info(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, tag, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, tag, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, tag, format, std::forward<Args>(args)...);
    }

    // One finished line (no trailing newline). An empty tag prints the text alone.
    static void Write(LogLevel level, std::string_view tag, std::string_view text);

    // An empty sink restores the stderr sink. Lines below the minimum level are dropped before
    // formatting reaches the sink (Debug is off by default).
    static void SetSink(Sink sink);
    static void SetMinLevel(LogLevel level);
    static bool Enabled(LogLevel level);

    // Back to the stderr sink and the Info level.
    static void Reset();

    // The stderr sink's form of a line: "tag: text", or the text alone for an empty tag.
    static std::string Line(std::string_view tag, std::string_view text);

  private:
    template <typename... Args>
    static void Format(LogLevel level, std::string_view tag, fmt::format_string<Args...> format,
                       Args&&... args) {
        if (!Enabled(level)) return;
        Write(level, tag, fmt::format(format, std::forward<Args>(args)...));
    }
};

}  // namespace engine
