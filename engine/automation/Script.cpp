/*
 * Turns script text into a list of commands, and keeps the table of named conditions that `wait`
 * can refer to. ParseScript takes one line at a time: Tokenize splits it, a chain of verb tests
 * picks the command's kind, and ParseTarget and ParseNumber read the arguments. Nothing is
 * executed here; each command carries its line number and source text along. The condition table
 * is shared by all callers and consulted during parsing, so a condition must be registered before
 * a script that names it is parsed.
 */
#include "engine/automation/Script.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace engine {

namespace {
// The map is built on the first call, so conditions can be registered even from static
// initialisers in other files.
std::map<std::string, ScriptCondition>& Conditions() {
    static std::map<std::string, ScriptCondition> conditions;
    return conditions;
}
}  // namespace

void RegisterScriptCondition(const std::string& name, ScriptCondition condition) {
    if (condition)
        Conditions()[name] = std::move(condition);
    else
        Conditions().erase(name);
}

// The pointer leads into the map itself: it stays good while other names come and go, and dangles
// once this name is erased.
const ScriptCondition* FindScriptCondition(const std::string& name) {
    auto it = Conditions().find(name);
    return it == Conditions().end() ? nullptr : &it->second;
}
namespace {

// Splits a line into tokens; "quoted text" and @"quoted names" are single tokens.
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string tok;
        bool at = false;
        if (line[i] == '@' && i + 1 < line.size() && line[i + 1] == '"') {
            at = true;
            ++i;
        }
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "unterminated quote";
                return false;
            }
            // The quotes stay on the token, since later checks have to tell quoted text from a
            // bare word; Unquote or ParseTarget takes them off.
            tok = (at ? "@\"" : "\"") + line.substr(i + 1, end - i - 1) + "\"";
            i = end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
            tok = line.substr(i, end - i);
            i = end;
        }
        out.push_back(tok);
    }
    return true;
}

// The whole string has to be a finite number: "1.5s", "+2", "inf" and "" are refused. A refused
// string may still have changed `out`, as "1.5s" leaves 1.5 there.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && std::isfinite(out);
}

std::string Unquote(const std::string& tok) {
    if (tok.size() >= 2 && tok.front() == '"' && tok.back() == '"') return tok.substr(1, tok.size() - 2);
    return tok;
}

}  // namespace

std::string ScriptTarget::text() const {
    if (isPoint) {
        std::ostringstream o;
        o << point.x << "," << point.y;
        return o.str();
    }
    return name.find(' ') == std::string::npos ? "@" + name : "@\"" + name + "\"";
}

// A leading @ is tested first, so @"a,b" is a name despite its comma. Other text is cut at its
// first comma and both halves must be numbers: 120,45.5 is a point, while 1,2,3 fails on "2,3".
std::optional<ScriptTarget> ParseTarget(const std::string& tok) {
    ScriptTarget t;
    if (tok.size() > 1 && tok[0] == '@') {
        std::string name = tok.substr(1);
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        if (name.empty()) return std::nullopt;
        t.name = name;
        return t;
    }
    size_t comma = tok.find(',');
    if (comma == std::string::npos) return std::nullopt;
    double x, y;
    if (!ParseNumber(tok.substr(0, comma), x) || !ParseNumber(tok.substr(comma + 1), y)) return std::nullopt;
    t.isPoint = true;
    t.point = {static_cast<float>(x), static_cast<float>(y)};
    return t;
}

// Stops at the first bad line; the commands parsed before it stay in the result, so look at
// `error` before running them.
ScriptParseResult ParseScript(const std::string& source) {
    using K = ScriptCommand::Kind;
    ScriptParseResult result;
    std::istringstream in(source);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Line ends of other systems, also doubled by a second conversion ("\r\r\n"), are not part
        // of the last word.
        while (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> tok;
        std::string err;
        auto fail = [&](const std::string& why) {
            result.error = "line " + std::to_string(lineNo) + ": " + why + ": " + line;
        };
        if (!Tokenize(line, tok, err)) {
            fail(err);
            return result;
        }
        // Tokens are never empty (a quoted one holds at least its two quotes), so reading the
        // first character is in bounds. A # makes a comment only at the start of the line's first
        // token; further on it counts as an argument.
        if (tok.empty() || tok[0][0] == '#') continue;

        ScriptCommand c;
        c.line = lineNo;
        c.source = line;
        const std::string& verb = tok[0];
        auto args = [&](size_t lo, size_t hi) { return tok.size() - 1 >= lo && tok.size() - 1 <= hi; };
        // Does not check the index, so a test of the token count has to come before it in each &&
        // chain.
        auto target = [&](size_t i, ScriptTarget& out) {
            auto t = ParseTarget(tok[i]);
            if (!t) return false;
            out = *t;
            return true;
        };

        bool ok = true;
        // The named forms of `wait` are tried before the numeric one, which would refuse their
        // words as bad numbers.
        if (verb == "wait" && tok.size() == 2 && tok[1] == "network") {
            c.kind = K::WaitNetwork;
        } else if (verb == "wait" && tok.size() >= 2 && FindScriptCondition(tok[1])) {
            // A named condition, with an optional limit in seconds.
            c.kind = K::WaitFor;
            c.text = tok[1];
            // Set before the optional limit is parsed, so it stands when none is given.
            c.number = kWaitForDefaultSeconds;
            ok = args(1, 2) && (tok.size() == 2 || (ParseNumber(tok[2], c.number) && c.number >= 0));
        } else if (verb == "wait" || verb == "frames") {
            c.kind = verb == "wait" ? K::Wait : K::Frames;
            // A frame count must be whole: "wait 2.5" passes, "frames 2.5" does not.
            ok = args(1, 1) && ParseNumber(tok[1], c.number) && c.number >= 0 &&
                 (c.kind == K::Wait || c.number == std::floor(c.number));
        } else if (verb == "press" || verb == "move" || verb == "tap" || verb == "locate") {
            c.kind = verb == "press"  ? K::Press
                     : verb == "move" ? K::Move
                     : verb == "tap"  ? K::Tap
                                      : K::Locate;
            ok = args(1, 1) && target(1, c.a);
        } else if (verb == "release" || verb == "pause" || verb == "resume" || verb == "quit") {
            c.kind = verb == "release"  ? K::Release
                     : verb == "pause"  ? K::Pause
                     : verb == "resume" ? K::Resume
                                        : K::Quit;
            ok = args(0, 0);
        } else if (verb == "drag") {
            c.kind = K::Drag;
            c.number = 0.3;
            ok = args(2, 3) && target(1, c.a) && target(2, c.b) &&
                 (tok.size() == 3 || (ParseNumber(tok[3], c.number) && c.number >= 0));
        } else if (verb == "wheel" || verb == "pinch") {
            c.kind = verb == "wheel" ? K::Wheel : K::Pinch;
            // A wheel amount may be zero or negative; a pinch amount must be above zero.
            ok = args(2, 2) && target(1, c.a) && ParseNumber(tok[2], c.number) &&
                 (c.kind == K::Wheel || c.number > 0);
        } else if (verb == "key") {
            c.kind = K::Key;
            ok = args(1, 1);
            if (ok) c.text = Unquote(tok[1]);
            ok = ok && !c.text.empty();
        } else if (verb == "section") {
            c.kind = K::Section;
            ok = args(1, 1);
            if (ok) c.text = Unquote(tok[1]);
            ok = ok && !c.text.empty();
        } else if (verb == "type") {
            c.kind = K::Type;
            // Text to type must be quoted, unlike the argument of `key` or `section`, where quotes
            // are optional.
            ok = args(1, 1) && tok[1].size() >= 2 && tok[1].front() == '"';
            if (ok) c.text = Unquote(tok[1]);
            ok = ok && !c.text.empty();
        } else if (verb == "screenshot") {
            c.kind = K::Screenshot;
            ok = args(1, 1);
            if (ok) c.text = Unquote(tok[1]);
            // Asking for more than 4 characters refuses a bare ".png" and keeps the subtraction
            // from wrapping on shorter names.
            ok = ok && c.text.size() > 4 && c.text.substr(c.text.size() - 4) == ".png";
        } else if (verb == "expect") {
            if (tok.size() < 2) {
                ok = false;
            } else if (tok[1] == "scene") {
                c.kind = K::ExpectScene;
                ok = tok.size() == 3;
                if (ok) c.text = Unquote(tok[2]);
            } else if (tok[1] == "visible" || tok[1] == "hidden") {
                c.kind = tok[1] == "visible" ? K::ExpectVisible : K::ExpectHidden;
                ok = tok.size() == 3 && target(2, c.a) && !c.a.isPoint;
            } else if (tok[1] == "text") {
                c.kind = K::ExpectText;
                // The expected text must be quoted but may be empty: "" is accepted here, though
                // `type` refuses it.
                ok = tok.size() == 4 && target(2, c.a) && !c.a.isPoint && tok[3].front() == '"';
                if (ok) c.text = Unquote(tok[3]);
            } else {
                ok = false;
            }
        } else {
            fail("unknown command '" + verb + "'");
            return result;
        }
        if (!ok) {
            fail("bad arguments for '" + verb + "'");
            return result;
        }
        result.commands.push_back(std::move(c));
    }
    return result;
}

}  // namespace engine
