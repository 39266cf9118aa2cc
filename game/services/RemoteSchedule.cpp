/*
 * Turns repeating event rules inside a JSON object of settings into concrete start and end times,
 * and hooks that step into the local remote-config service. Serve parses the text and passes each
 * key through ExpandValue, which hands a rule to ExpandRule; Periodic then finds the window for
 * days and weeks, Yearly for dates. The helpers keep no state, so a result depends on the text and
 * `now` alone. A failure travels back as a reason in `error`; Serve drops that key, collects the
 * reason, and the installed callbacks log it.
 */
#include "game/services/RemoteSchedule.h"

#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/FileReader.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/sdk/RemoteConfig.h"

namespace {

using Json = nlohmann::ordered_json;

// Unix time counts no leap seconds, so days and weeks have a fixed length and can be found by
// division alone.
constexpr int64_t kDay = 86400;
constexpr int64_t kWeek = 7 * kDay;
// 1970-01-05, the first Monday of the Unix clock: weeks run Monday to Sunday.
constexpr int64_t kFirstMonday = 4 * kDay;
// The index is the number of days after Monday; ParseWeekMoment multiplies it by kDay, so the
// order matters.
constexpr std::array<const char*, 7> kWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// Rounds down where C++ division rounds toward zero, so moments before an anchor land in the
// period that holds them: FloorDiv(-1, 86400) is -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date; a day past the month's end runs on.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps it out of the month arithmetic.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // Months run from March = 0 to February = 11. The fraction gives the days before the month:
    // May is 2, and (153 * 2 + 2) / 5 = 61, the 31 of March plus the 30 of April.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years of 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 the era is 4 and doe 135080, which gives 0.
    return era * 146097 + doe - 719468;
}

// The reverse of DaysFromCivil, for the year only. Day 0 gives yoe 369 in era 4 and mp 10, so 1969
// + 1 = 1970.
int64_t CivilYear(int64_t days) {
    days += 719468;
    const int64_t era = FloorDiv(days, 146097);
    const int64_t doe = days - era * 146097;
    // Takes the leap days out of the day count first, so that dividing by 365 gives whole years.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    // Months 10 and 11 counted from March are January and February, which belong to the next
    // calendar year.
    return yoe + era * 400 + (mp >= 10 ? 1 : 0);
}

bool IsLeap(int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// `m` must be 1 to 12, as it indexes the table; ParseYearMoment tests the month before it calls
// this.
int DaysInMonth(int64_t y, int m) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

bool TwoDigits(std::string_view t, size_t at, int& out) {
    // The length is tested before the characters are read, and the casts are needed because
    // isdigit is undefined for negative char values. `out` is written only on success.
    if (at + 2 > t.size() || !std::isdigit(static_cast<unsigned char>(t[at])) ||
        !std::isdigit(static_cast<unsigned char>(t[at + 1])))
        return false;
    out = (t[at] - '0') * 10 + (t[at + 1] - '0');
    return true;
}

// "HH:MM" as seconds into the day.
bool ParseClock(std::string_view t, int64_t& seconds) {
    int h = 0, m = 0;
    // The size test comes first so that t[2] exists. 24:00 is refused; the end of a day is written
    // 00:00.
    if (t.size() != 5 || t[2] != ':' || !TwoDigits(t, 0, h) || !TwoDigits(t, 3, m) || h > 23 || m > 59)
        return false;
    seconds = h * 3600 + m * 60;
    return true;
}

// "<date>" or "<date> HH:MM": splits off the time of day (00:00 when left out).
bool SplitClock(std::string_view t, std::string_view& date, int64_t& seconds) {
    seconds = 0;
    const size_t space = t.find(' ');
    date = t.substr(0, space);
    // Without a space the whole text is the date. A trailing space leaves an empty clock, which
    // ParseClock refuses.
    return space == std::string_view::npos || ParseClock(t.substr(space + 1), seconds);
}

// A moment of a year: month, day and seconds into the day, compared in that order.
struct YearMoment {
    int month = 1;
    int day = 1;
    int64_t seconds = 0;
    // Member order is the comparison order: Yearly uses it to see whether a window crosses the
    // year, ExpandRule to refuse equal moments.
    auto operator<=>(const YearMoment&) const = default;

    int64_t In(int64_t year) const {
        // 29 February is the last day of February in the years without it.
        const int d = day > DaysInMonth(year, month) ? DaysInMonth(year, month) : day;
        return DaysFromCivil(year, month, d) * kDay + seconds;
    }
};

bool ParseYearMoment(std::string_view t, YearMoment& out) {
    std::string_view date;
    if (!SplitClock(t, date, out.seconds) || date.size() != 5 || date[2] != '-' ||
        !TwoDigits(date, 0, out.month) || !TwoDigits(date, 3, out.day))
        return false;
    // Checked against a leap year, so that 29 February may be written.
    return out.month >= 1 && out.month <= 12 && out.day >= 1 && out.day <= DaysInMonth(2000, out.month);
}

// Seconds into the week (Monday 00:00 is 0).
bool ParseWeekMoment(std::string_view t, int64_t& out) {
    std::string_view date;
    int64_t seconds = 0;
    if (!SplitClock(t, date, seconds)) return false;
    // Names must match exactly, case included. "Sat" has index 5, so "Sat" alone gives 5 * 86400 =
    // 432000.
    for (size_t i = 0; i < kWeekdays.size(); ++i)
        if (date == kWeekdays[i]) {
            out = static_cast<int64_t>(i) * kDay + seconds;
            return true;
        }
    return false;
}

// A rule with a fixed period: the occurrence whose start is the latest at or before `now`, if
// it still holds `now`, else the one after it.
RemoteSchedule::Window Periodic(int64_t anchor, int64_t period, int64_t from, int64_t to, int64_t now) {
    // An end at or before the start belongs to the next period: 22:00 to 02:00 becomes 79200 to
    // 93600. Callers refuse equal moments, so a window is always shorter than its period.
    if (to <= from) to += period;
    // With that window and `now` at 3600 (01:00), FloorDiv(3600 - 79200, 86400) is -1, so the
    // start is -7200 and the end 7200: the window opened the evening before is found.
    const int64_t start = anchor + FloorDiv(now - anchor - from, period) * period + from;
    RemoteSchedule::Window w{start, start + (to - from)};
    // The end second still belongs to the window, so only a later `now` moves on by one period.
    if (now > w.end) w = {w.start + period, w.end + period};
    return w;
}

// Years differ in length, so the windows are built year by year instead of by division. For 12-01
// to 01-06 on 3 January 2024, the pass for 2023 gives the window that holds `now`, and the pass
// for 2024 gives the next one.
RemoteSchedule::Window Yearly(const YearMoment& from, const YearMoment& to, int64_t now) {
    const bool crosses = to <= from;
    const int64_t year = CivilYear(FloorDiv(now, kDay));
    RemoteSchedule::Window latest{}, next{};
    bool hasLatest = false;
    // From the year before (a window crossing into this year) on; an empty year (a window of
    // 28 to 29 February outside leap years) is passed over, and a leap year comes within eight.
    for (int64_t y = year - 1; y <= year + 9; ++y) {
        const RemoteSchedule::Window w{from.In(y), to.In(crosses ? y + 1 : y)};
        // Must come before the comparison with `now`, or an empty window could replace the last
        // real one or be returned as the next.
        if (w.end <= w.start) continue;
        if (w.start <= now) {
            latest = w;
            hasLatest = true;
        } else {
            next = w;
            break;
        }
    }
    // Starts rise with the year, so `latest` is the last window already begun; once it has ended,
    // `next` is the answer.
    return hasLatest && now <= latest.end ? latest : next;
}

// The clock's years 1 to 9999: far beyond any real clock, and the arithmetic cannot overflow.
constexpr int64_t kEarliest = -62135596800;  // 0001-01-01
constexpr int64_t kLatest = 253402300799;    // 9999-12-31 23:59:59

// Every path that returns nullopt sets `error` first. The clock is tested before any date
// arithmetic, which relies on that range.
std::optional<RemoteSchedule::Window> ExpandRule(const Json& rule, int64_t now, std::string& error) {
    if (now < kEarliest || now > kLatest) {
        error = "the clock (" + std::to_string(now) + ") is outside the years 1 to 9999";
        return std::nullopt;
    }
    if (!rule.is_object()) {
        error = "the window rule is not an object";
        return std::nullopt;
    }
    // Runs before the test for missing texts, so a misspelt "form" is reported by its name and not
    // just as a missing "from".
    for (auto it = rule.begin(); it != rule.end(); ++it)
        if (it.key() != "every" && it.key() != "from" && it.key() != "to") {
            error =
                "the window rule has an unknown member \"" + it.key() + "\" (it takes every, from and to)";
            return std::nullopt;
        }
    // A missing member and one that is not a string give the same nullopt, and so the same message
    // below.
    auto text = [&rule](const char* name) -> std::optional<std::string> {
        auto it = rule.find(name);
        if (it == rule.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    const std::optional<std::string> every = text("every"), from = text("from"), to = text("to");
    if (!every || !from || !to) {
        error = "the window rule needs the texts every, from and to";
        return std::nullopt;
    }
    auto bad = [&error](const std::string& what, const std::string& value, const char* form) {
        error = "the window's " + what + " \"" + value + "\" is not " + form;
        return std::nullopt;
    };
    if (*from == *to) {
        error = "the window starts and ends at the same moment (\"" + *from + "\")";
        return std::nullopt;
    }
    if (*every == "day") {
        int64_t f = 0, t = 0;
        if (!ParseClock(*from, f)) return bad("from", *from, "HH:MM");
        if (!ParseClock(*to, t)) return bad("to", *to, "HH:MM");
        return Periodic(0, kDay, f, t, now);
    }
    if (*every == "week") {
        int64_t f = 0, t = 0;
        if (!ParseWeekMoment(*from, f))
            return bad("from", *from, "a weekday (Mon .. Sun) with an optional HH:MM");
        if (!ParseWeekMoment(*to, t)) return bad("to", *to, "a weekday (Mon .. Sun) with an optional HH:MM");
        // The text comparison above misses two spellings of one moment, such as "Mon" and "Mon
        // 00:00".
        if (f == t) {
            error = "the window starts and ends at the same moment";
            return std::nullopt;
        }
        return Periodic(kFirstMonday, kWeek, f, t, now);
    }
    if (*every == "year") {
        YearMoment f, t;
        if (!ParseYearMoment(*from, f)) return bad("from", *from, "a date MM-DD with an optional HH:MM");
        if (!ParseYearMoment(*to, t)) return bad("to", *to, "a date MM-DD with an optional HH:MM");
        if (f == t) {
            error = "the window starts and ends at the same moment";
            return std::nullopt;
        }
        return Yearly(f, t, now);
    }
    error = "the window repeats every \"" + *every + "\"; it takes day, week or year";
    return std::nullopt;
}

// Only the value's own members are searched for "$window"; one nested deeper is served as written.
std::optional<Json> ExpandValue(const Json& value, int64_t now, std::string& error) {
    if (!value.is_object() || !value.contains("$window")) return value;
    if (value.contains("StartTime") || value.contains("EndTime")) {
        error = "a $window beside StartTime or EndTime";
        return std::nullopt;
    }
    std::optional<RemoteSchedule::Window> window = ExpandRule(value["$window"], now, error);
    if (!window) return std::nullopt;
    // The ordered JSON type keeps insertion order, so rebuilding the object member by member puts
    // the two times where "$window" stood.
    Json out = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() == "$window") {
            out["StartTime"] = window->start;
            out["EndTime"] = window->end;
        } else {
            out[it.key()] = it.value();
        }
    }
    return out;
}

}  // namespace

std::optional<RemoteSchedule::Window> RemoteSchedule::Expand(const std::string& ruleJson, int64_t now,
                                                             std::string& error) {
    Json rule;
    if (engine::JsonReader::Parse(ruleJson, rule, error) != engine::JsonParse::Ok) return std::nullopt;
    return ExpandRule(rule, now, error);
}

std::string RemoteSchedule::Serve(const std::string& fileText, int64_t now,
                                  std::vector<std::string>& problems) {
    Json file;
    std::string error;
    if (engine::JsonReader::Parse(fileText, file, error) != engine::JsonParse::Ok) {
        problems.push_back(error + "; serving no values");
        return "{}";
    }
    if (!file.is_object()) {
        problems.push_back("not a JSON object; serving no values");
        return "{}";
    }
    Json served = Json::object();
    for (auto it = file.begin(); it != file.end(); ++it) {
        error.clear();
        // A key that fails is left out on its own; the keys after it are still worked out.
        if (std::optional<Json> value = ExpandValue(it.value(), now, error))
            served[it.key()] = std::move(*value);
        else
            problems.push_back(it.key() + ": " + error + "; left out, its default holds");
    }
    // Writes compact text. Invalid UTF-8 becomes the replacement character, where the default
    // handler would throw.
    return served.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void RemoteSchedule::Install() {
    engine::LocalRemoteConfigService::SetServerFunction([](std::string& text, std::string& error) {
        std::string why;
        const std::string file = engine::Resources::Find(kResourcePath, {".json"}, why);
        std::string fileText;
        std::vector<std::string> problems;
        if (file.empty()) {
            problems.push_back(why + "; serving no values");
        } else if (!engine::FileReader::ReadAll(file, engine::LocalRemoteConfigService::kMaxServerBytes,
                                                fileText, why)) {
            problems.push_back(why + "; serving no values");
        }
        const std::string name = file.empty() ? std::string(kResourcePath) : file;
        // Serve runs only when the file was read. It may add problems of its own, so the logging
        // has to come after it.
        text = problems.empty() ? Serve(fileText, FloorDiv(engine::Time::UtcNowMs(), 1000), problems) : "{}";
        for (const std::string& problem : problems)
            engine::Log::Warning("remote schedule", "{}: {}", name, problem);
        // Success is reported even when the file is missing or malformed: the fetch then gets "{}"
        // and the reasons go to the log.
        error.clear();
        return true;
    });
}

void RemoteSchedule::InstallAnswerFilter() {
    engine::LocalRemoteConfigService::SetAnswerFilter([](const std::string& text) {
        std::vector<std::string> problems;
        // A server answer goes through the same Serve as the designer file, so one that is not a
        // JSON object is replaced by "{}".
        std::string served = Serve(text, FloorDiv(engine::Time::UtcNowMs(), 1000), problems);
        for (const std::string& problem : problems)
            engine::Log::Warning("remote schedule", "{}: {}", engine::LocalRemoteConfigService::serverUrl(),
                                 problem);
        return served;
    });
}
