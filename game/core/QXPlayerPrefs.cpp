/*
 * Passes reads and writes on to the engine's preference store and follows each write or delete
 * with a save. Bools go through the integer calls and floats through the string calls, so they get
 * that save without asking for it themselves. Reading a float accepts more spellings than writing
 * one produces.
 */
#include "game/core/QXPlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

int QXPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue);
}

void QXPlayerPrefs::SetInt(const std::string& key, int value) {
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
}

bool QXPlayerPrefs::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void QXPlayerPrefs::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::string QXPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return engine::Prefs::GetString(key, defaultValue);
}

void QXPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
    engine::Prefs::Save();
}

float QXPlayerPrefs::GetFloat(const std::string& key) {
    return ParseFloat(GetString(key, "0"));
}

void QXPlayerPrefs::SetFloat(const std::string& key, float val) {
    SetString(key, FormatFloat(val));
}

bool QXPlayerPrefs::HasKey(const std::string& key) {
    return engine::Prefs::HasKey(key);
}

void QXPlayerPrefs::DeleteKey(const std::string& key) {
    engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}

std::string QXPlayerPrefs::FormatFloat(float value) {
    // Shortest text that reads back as the same float, always with a point.
    return fmt::format("{}", value);
}

float QXPlayerPrefs::ParseFloat(const std::string& text) {
    std::string s = text;
    // Takes text written with a decimal comma: "0,5" becomes "0.5".
    std::replace(s.begin(), s.end(), ',', '.');
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t begin = 0, end = s.size();
    while (begin < end && isSpace(s[begin])) ++begin;
    while (end > begin && isSpace(s[end - 1])) --end;
    // from_chars accepts no leading plus, so one is skipped here. "+-5" keeps its plus and fails
    // to parse instead of reading as -5.
    if (begin + 1 < end && s[begin] == '+' && s[begin + 1] != '-') ++begin;
    float value = 0;
    auto [stop, ec] = std::from_chars(s.data() + begin, s.data() + end, value);
    // The whole trimmed text has to be used up, so "1.5x" gives 0 and not 1.5. Empty text and
    // values out of a float's range also give 0.
    if (ec != std::errc() || stop != s.data() + end || begin == end) return 0;
    return value;
}

void QXPlayerPrefs::ReportBadRecord(const std::string& key, const std::string& why) {
    engine::Log::Warning("QXPlayerPrefs", "the record under \"{}\" is not readable ({}); using its default",
                         key, why);
}
