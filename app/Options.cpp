/*
 * Turns the command-line words into an Options value, or into a single line saying what is wrong.
 * ParseOptions walks the words once from left to right, handing numbers to ParseInt and the start
 * time to ParseIsoUtc, which builds on Digits. Each branch judges its own value. Rules that join
 * several options wait until every word is read, so the order of options doesn't matter. The
 * caller should use the Options only after a true result, because fields set before a failure stay
 * set.
 */
#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "engine/core/Strings.h"
#include "engine/sdk/Http.h"

namespace {

// The whole text must be one number: from_chars stops at the first character it can't use, so
// "12x" leaves p short of the end and fails. Leading spaces, a plus sign and values too large for
// T fail too. On failure `out` may already hold the leading digits.
template <class T>
bool ParseInt(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Reads exactly n digits at a fixed place, so "09" gives 9 and "9-" fails. The length test comes
// first and keeps every s[i] inside the text.
bool Digits(const std::string& s, size_t pos, size_t n, int& out) {
    if (pos + n > s.size()) return false;
    out = 0;
    for (size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

// Returns false so that a caller can set the message and leave in one statement.
bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

}  // namespace

std::optional<int64_t> ParseIsoUtc(const std::string& s) {
    // YYYY-MM-DDTHH:MM[:SS[.fff]][Z]
    int year, month, day, hour, minute, second = 0, millis = 0;
    // The size test has to stand before the first s[4]: the later indexes rely on at least 16
    // characters being there.
    if (!Digits(s, 0, 4, year) || s.size() < 16 || s[4] != '-' || !Digits(s, 5, 2, month) || s[7] != '-' ||
        !Digits(s, 8, 2, day) || (s[10] != 'T' && s[10] != ' ') || !Digits(s, 11, 2, hour) || s[13] != ':' ||
        !Digits(s, 14, 2, minute))
        return std::nullopt;
    // 16 is the length of "YYYY-MM-DDTHH:MM", so i starts at the first optional character.
    size_t i = 16;
    if (i < s.size() && s[i] == ':') {
        if (!Digits(s, i + 1, 2, second)) return std::nullopt;
        i += 3;
        if (i < s.size() && s[i] == '.') {
            size_t start = ++i;
            // Each digit is worth a tenth of the one before: ".25" adds 200 and 50. From the
            // fourth digit on scale is 0, so finer digits are accepted but dropped, not rounded.
            int scale = 100;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
                millis += (s[i] - '0') * scale;
                scale /= 10;
                ++i;
            }
            if (i == start) return std::nullopt;
        }
    }
    if (i < s.size() && s[i] == 'Z') ++i;
    // Anything left over is refused, so an offset such as "+02:00" is never silently read as UTC.
    if (i != s.size()) return std::nullopt;
    // Hour, minute and second need no lower bound, since Digits can't give a negative number.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // timegm takes the fields as UTC, so the machine's time zone plays no part. It also carries a
    // day past the month's end into the next month: 2026-02-30 comes back as 2 March, and 2
    // differs from 30.
    time_t t = timegm(&tm);
    std::tm back{};
    gmtime_r(&t, &back);
    if (back.tm_mday != day) return std::nullopt;  // 2026-02-30 and the like
    return static_cast<int64_t>(t) * 1000 + millis;
}

// A repeated option keeps its last value. --help doesn't end the walk, so a bad word after it
// still fails.
bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on, so the loop doesn't read the value as an option. The next word is taken
        // whatever it looks like, even with leading dashes. `a` stays bound to the option's own
        // name, which the messages rely on.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--dump-prefs") {
            o.dumpPrefs = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--ads") {
            if (!value(o.ads)) return false;
            if (o.ads != "fill" && o.ads != "nofill" && o.ads != "slow" && o.ads != "offline")
                return Fail(error, "--ads wants fill, nofill, slow or offline, not '" + o.ads + "'");
        } else if (a == "--consent") {
            if (!value(o.consent)) return false;
            if (o.consent != "given" && o.consent != "denied" && o.consent != "ask")
                return Fail(error, "--consent wants given, denied or ask, not '" + o.consent + "'");
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
            // main takes an empty dataDir as not given and would fall back to the user's usual
            // folder.
            if (o.dataDir.empty()) return Fail(error, "--data-dir needs a folder");
        } else if (a == "--import-prefs") {
            if (!value(o.importPrefsPath)) return false;
        } else if (a == "--remote-config") {
            if (!value(o.remoteConfigPath)) return false;
        } else if (a == "--remote-url" || a == "--analytics-url") {
            // Both options share one check; the reference picks the field that value() fills.
            std::string& url = a == "--remote-url" ? o.remoteUrl : o.analyticsUrl;
            if (!value(url)) return false;
            std::string why;
            if (!engine::Http::IsUsableUrl(url, why)) return Fail(error, a + " '" + url + "': " + why);
        } else if (a == "--frames") {
            if (!value(v)) return false;
            // Zero is refused because frames == 0 stands for "not given" in the headless check
            // below.
            if (!ParseInt(v, o.frames) || o.frames <= 0)
                return Fail(error, "--frames wants a positive whole number, not '" + v + "'");
        } else if (a == "--size") {
            if (!value(v)) return false;
            // "540x960" splits into "540" and "960". With a second x, as in "540x960x2", the right
            // part isn't a number and fails. A missing x must be tested before x + 1 is used.
            size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) ||
                w < 64 || h < 64 || w > 8192 || h > 8192)
                return Fail(error, "--size wants WIDTHxHEIGHT between 64 and 8192, not '" + v + "'");
            o.width = w;
            o.height = h;
        } else if (a == "--now") {
            if (!value(v)) return false;
            o.nowMs = ParseIsoUtc(v);
            if (!o.nowMs)
                return Fail(error,
                            "--now wants an ISO-8601 UTC time like 2026-12-24T09:30:00Z, not '" + v + "'");
        } else if (a == "--stats") {
            if (!value(o.statsPath)) return false;
            if (o.statsPath.empty()) return Fail(error, "--stats needs a file");
        } else if (a == "--fps") {
            if (!value(v)) return false;
            int fps = 0;
            // 0 is a real answer here (uncapped); the optional keeps it apart from no --fps at
            // all.
            if (!ParseInt(v, fps) || fps < 0 || fps > 1000)
                return Fail(error, "--fps wants a whole number from 0 (uncapped) to 1000, not '" + v + "'");
            o.fps = fps;
        } else if (a == "--draw-every") {
            if (!value(v)) return false;
            int frames = 0;
            if (!ParseInt(v, frames) || frames < 1 || frames > 90)
                return Fail(error,
                            "--draw-every wants a whole number of frames from 1 to 90, not '" + v + "'");
            o.drawEvery = frames;
        } else if (a == "--lang") {
            if (!value(v)) return false;
            o.lang = engine::Strings::Match(v);
            if (o.lang.empty()) return Fail(error, "--lang wants en, de, fr, es or pt-BR, not '" + v + "'");
        } else if (a == "--seed") {
            if (!value(v)) return false;
            // Read only after ParseInt succeeds, which sets it. Being unsigned, it makes "-1"
            // fail.
            uint64_t seed;
            if (!ParseInt(v, seed)) return Fail(error, "--seed wants a whole number, not '" + v + "'");
            o.seed = seed;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // --help excuses this and the next check, so the usage text can still be shown.
    if (o.drawEvery && !o.headless && !o.help) {
        error = "--draw-every is for headless runs (a window draws every frame)";
        return false;
    }
    // A headless run needs something to end it: a script or a frame count. A dump exits before the
    // frame loop starts.
    if (o.headless && o.scriptPath.empty() && o.frames == 0 && !o.dumpPrefs && !o.help) {
        error = "--headless needs --script FILE or --frames N";
        return false;
    }
    return true;
}

// The text is a literal, so the pointer stays valid for the whole run. Nothing ties it to the
// parser: a changed option, range or default must be changed here by hand.
const char* UsageText() {
    return "usage: peelworks [options]\n"
           "  --headless            no window, no sound, fixed 1/90 s frames (needs --script or --frames)\n"
           "  --script FILE         run a scene script (exit 1 when an expect fails, 2 when a line is bad)\n"
           "  --frames N            stop after N frames\n"
           "  --size WxH            window size in pixels (default 540x960)\n"
           "  --data-dir DIR        where data is kept (default $XDG_DATA_HOME/peelworks)\n"
           "  --now ISO-8601        the UTC clock's start, e.g. 2026-12-24T09:30:00Z\n"
           "  --lang CODE           the language for this run: en, de, fr, es or pt-BR (not saved)\n"
           "  --seed N              seed of the game's random numbers\n"
           "  --remote-config FILE  JSON object standing in for the remote-settings server\n"
           "  --remote-url URL      the remote-settings server (http:// or https://)\n"
           "  --analytics-url URL   where analytics events are sent, in batches (default: nowhere)\n"
           "  --offline             the network is unreachable (implies --ads offline)\n"
           "  --ads MODE            the local ad network: fill (default), nofill, slow or offline\n"
           "  --consent ANSWER      given, denied or ask (default: ask in a window, given headless)\n"
           "  --dump-prefs          print every stored key<TAB>value, sorted, and exit\n"
           "  --import-prefs FILE   load a dump into the store before starting\n"
           "  --stats FILE          write the run's frame times, load times and peak memory as JSON\n"
           "  --fps N               frame-rate cap instead of the game's; 0: uncapped, no vsync\n"
           "  --draw-every N        headless: draw one frame in N (and each screenshot's); the rest\n"
           "                        run everything else (faster scripts)\n"
           "  --help                this text\n";
}
