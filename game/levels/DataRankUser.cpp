/*
 * Reads the made-up leaderboard players and the moment their times start to grow. Read fills the
 * date fields and keeps the valid players, but leaves TimeStart alone; LoadDataDate has to run
 * afterwards to set it, from the fields or from the caller's fallback. The two steps are linked by
 * hasStart and by the value -1, which Read stores for an unusable date member and HasValidStart
 * refuses.
 */
#include "game/levels/DataRankUser.h"

#include <chrono>
#include <set>

#include "engine/core/Log.h"

namespace {

// On failure `out` keeps its value, so callers decide what a missing or wrong member means.
// Fractions are refused, even 3.0, because JSON stores them as floating point.
bool ReadInt(const Json& entry, const char* name, int& out) {
    const Json* member = json_detail::FindMember(entry, name);
    if (!member || !member->is_number_integer()) return false;
    // Taken as 64 bits first, so that 3000000000 is refused by the range test instead of being cut
    // down to some other int.
    const int64_t value = member->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

bool DataRankUser::HasValidStart() const {
    using namespace std::chrono;
    // Building the date checks nothing; ok() below does the calendar test, which refuses
    // 2023-02-29 and accepts 2024-02-29.
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // The -1 left by Read is below each lower limit here, so a single bad member voids the whole
    // moment.
    return y >= 1970 && y <= 9999 && m >= 1 && d >= 1 && date.ok() && hour >= 0 && hour < 24 && minute >= 0 &&
           minute < 60 && second >= 0 && second < 60;
}

void DataRankUser::LoadDataDate(UtcDateTime fallback) {
    using namespace std::chrono;
    // No start in the file is a normal case and takes the fallback silently; only a start that is
    // present but wrong is logged.
    if (!hasStart) {
        TimeStart = fallback;
        return;
    }
    if (!HasValidStart()) {
        engine::Log::Warning("catalogue",
                             "DataRankUser: start moment {}-{}-{} {}:{}:{} is not a real moment; using the "
                             "endless event's start",
                             y, m, d, hour, minute, second);
        TimeStart = fallback;
        return;
    }
    const sys_days date{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
    // Whole days since 1970 plus the time of day: 1970-01-02 01:00:00 becomes 90000 seconds,
    // stored as 90000000 milliseconds.
    TimeStart = time_point_cast<milliseconds>(date + hours{hour} + minutes{minute} + seconds{second});
}

DataRankUser DataRankUser::Read(std::string_view text, const std::string& source) {
    DataRankUser data;
    std::optional<Json> root = json_detail::Parse(text);
    if (!root || !root->is_object()) {
        engine::Log::Warning("catalogue", "{}: not a JSON object; no made-up players", source);
        return data;
    }
    for (auto [name, field] : {std::pair{"y", &data.y},
                               {"m", &data.m},
                               {"d", &data.d},
                               {"hour", &data.hour},
                               {"minute", &data.minute},
                               {"second", &data.second}})
        if (!ReadInt(*root, name, *field)) *field = -1;  // not a moment: LoadDataDate says so
    // Decided by presence, not by value: a file with only `y` has a start, its other fields are
    // -1, and LoadDataDate warns and falls back.
    data.hasStart = false;
    for (const char* name : {"y", "m", "d", "hour", "minute", "second"})
        if (json_detail::FindMember(*root, name)) data.hasStart = true;

    const Json* list = json_detail::FindMember(*root, "lstUser");
    if (!list || !list->is_array()) {
        engine::Log::Warning("catalogue", "{}: lstUser is missing or not a list; no made-up players", source);
        return data;
    }
    std::set<int> seen;
    size_t dropped = 0;
    std::string first;
    for (size_t pos = 0; pos < list->size(); ++pos) {
        const Json& entry = (*list)[pos];
        UserDataRank user;
        std::string why;
        // Looked up only for objects; the chain below tests that first, so the later branches may
        // read members of `entry`.
        const Json* name = entry.is_object() ? json_detail::FindMember(entry, "Name") : nullptr;
        if (!entry.is_object()) {
            why = "not an object";
        } else if (!ReadInt(entry, "IDUser", user.IDUser) || user.IDUser < 1) {
            why = "IDUser is not a whole number of 1 or more";
        } else if (seen.count(user.IDUser)) {
            why = "IDUser " + std::to_string(user.IDUser) + " seen before";
        } else if (!name || !name->is_string() ||
                   name->get<std::string>().find_first_not_of(' ') == std::string::npos) {
            why = "Name is missing or blank";
        } else if (!ReadInt(entry, "Point", user.Point) || user.Point < 0 || user.Point > kMaxPoint) {
            why = "Point is not a time from 0 to " + std::to_string(kMaxPoint);
        } else if (!ReadInt(entry, "PointRandom", user.PointRandom) || user.PointRandom < 0 ||
                   user.PointRandom > kMaxPoint) {
            why = "PointRandom is not a time from 0 to " + std::to_string(kMaxPoint);
        }
        if (!why.empty()) {
            // Only the first reason is kept and the rest are counted, so a badly damaged list
            // still gives one warning.
            if (dropped++ == 0) first = "lstUser[" + std::to_string(pos) + "]: " + why;
            continue;
        }
        user.Name = name->get<std::string>();
        // An ID is marked as seen only once its entry is accepted. If the first entry with ID 7
        // has a blank name, a later valid one with ID 7 is still kept.
        seen.insert(user.IDUser);
        data.lstUser.push_back(std::move(user));
    }
    if (dropped > 0)
        engine::Log::Warning("catalogue", "{}: {} made-up player(s) left out (the first: {})", source,
                             dropped, first);
    return data;
}
