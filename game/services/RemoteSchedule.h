#pragma once
// The remote settings a desktop game serves itself when no remote-settings server is given: a
// designer file of remote values, some of them event windows written as rules that repeat (every
// weekend, every December), worked out against the game's UTC clock at each fetch, the way a live
// server schedules its events.
//
// The file is one JSON object, key -> value, as a server would serve it. A value that is an object
// holding a "$window" member has that member replaced, in its place, by "StartTime" and "EndTime"
// (Unix seconds, UTC) of the rule's occurrence that holds the moment of the fetch (ends included),
// else of its next one:
//
//   "PRG_CONFIG_EVENT_ENDLESS": {"IsOn": true, "$window": {"every": "week", "from": "Sat", "to": "Mon"}}
//
// A rule: "every" is "day", "week" or "year"; "from" and "to" are moments in that period, "HH:MM"
// for a day, "Ddd" or "Ddd HH:MM" for a week (Mon .. Sun), "MM-DD" or "MM-DD HH:MM" for a year,
// the time 00:00 when left out. A "to" at or before "from" lies in the next period (so "12-01" to
// "01-06" crosses the year). 29 February is the 28th in years without it; a year in which the
// window comes out empty has none. Other members of a rule, equal "from" and "to", or a "$window"
// beside "StartTime" or "EndTime" are mistakes: that key is left out (its built-in default holds),
// said in one line. A file that cannot be read or is not a JSON object serves no keys at all, said
// in one line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RemoteSchedule {
  public:
    struct Window {
        int64_t start = 0;  // Unix seconds, UTC
        int64_t end = 0;
        bool operator==(const Window&) const = default;
    };

    // The occurrence of the rule (the JSON text of a "$window" value) that holds `now` (Unix
    // seconds), else the next one; nullopt with the reason when the rule is malformed.
    static std::optional<Window> Expand(const std::string& ruleJson, int64_t now, std::string& error);

    // The object the server answers for the designer file's text at `now`: its plain values as
    // they are and every window worked out. A malformed file gives "{}"; every problem (the file,
    // or a key left out) adds one line to `problems`.
    static std::string Serve(const std::string& fileText, int64_t now, std::vector<std::string>& problems);

    // The designer file's resource path.
    static constexpr const char* kResourcePath = "data/remote_schedule";

    // Makes the designer file the local remote-settings server: each fetch reads it from the
    // asset folder and works it out at the game's UTC clock. Said on stderr: a missing or
    // malformed file, a key left out. A server file, when one is set, still comes first.
    static void Install();
    // Works out, in the same way, the windows of what a remote-settings server answers over HTTP
    // (LocalRemoteConfigService::SetServerUrl), at the game's UTC clock at each fetch; a key left
    // out is said in one line.
    static void InstallAnswerFilter();
};
