#pragma once
// The made-up players of the endless event's leaderboard (designer data "data/DataRankUser", the
// catalogue's `DataRank`): each has a base clearing time that grows by a fixed number of seconds
// every hour from the board's start moment, so the board seems alive without a server.
//
// Reading it never fails: a user that is not a proper entry (not an object, an `IDUser` below 1 or
// seen before, a blank or non-text `Name`, a `Point` or `PointRandom` that is not a whole number
// from 0 to kMaxPoint) is left out, and a start moment that is not a real date and time gives way
// to the caller's fallback (the endless event's start), with one line on stderr saying what was
// dropped or replaced. A file without any start moment (no y, m, d, hour, minute, second) means
// the fallback: that is how the shipped board counts from each event's start.

#include <string>
#include <string_view>
#include <vector>

#include "game/util/HelperTool.h"

struct UserDataRank {
    int IDUser = 0;
    std::string Name;
    int Point = 0;        // base time in seconds
    int PointRandom = 0;  // seconds added per elapsed hour
};

struct DataRankUser {
    // The largest time a board row may hold (about 31 years); larger ones are held there.
    static constexpr int kMaxPoint = 999999999;

    std::vector<UserDataRank> lstUser;
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0;
    bool hasStart = true;  // the file names a start moment (false: none of its six members)
    // The start moment, set by LoadDataDate.
    UtcDateTime TimeStart{};

    // Builds TimeStart from y..second, or from `fallback` when they are not a real moment (one
    // line then). The moment is read on the game's clock, which is UTC.
    void LoadDataDate(UtcDateTime fallback);
    // Whether y..second name a real date and time.
    bool HasValidStart() const;

    static DataRankUser Read(std::string_view text, const std::string& source);
};
