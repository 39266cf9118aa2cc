/*
 * Filters lines by level and sends them to the installed sink, or to stderr when there is none.
 * One mutex guards both the sink and the writing.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Built on first use, so logging also works while other files' globals are being constructed.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

// Atomic, so Enabled can check the level without taking the lock.
std::atomic<int> minLevel{static_cast<int>(LogLevel::Info)};

}  // namespace

std::string Log::Line(std::string_view tag, std::string_view text) {
    if (tag.empty()) return std::string(text);
    std::string line;
    line.reserve(tag.size() + 2 + text.size());
    line.append(tag).append(": ").append(text);
    return line;
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view text) {
    if (!Enabled(level)) return;
    // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
    // recursive.
    std::lock_guard<std::mutex> lock(SinkMutex());
    if (CurrentSink()) {
        CurrentSink()(level, tag, text);
        return;
    }
    std::string line = Line(tag, text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

void Log::SetMinLevel(LogLevel level) {
    minLevel = static_cast<int>(level);
}

bool Log::Enabled(LogLevel level) {
    return static_cast<int>(level) >= minLevel.load();
}

void Log::Reset() {
    SetSink({});
    SetMinLevel(LogLevel::Info);
}

}  // namespace engine
