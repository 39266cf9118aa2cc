/*
 * Writes the preference store as text lines and loads such lines back. DumpPrefs escapes each key
 * and value, so a raw tab only separates and a raw newline only ends an entry; ImportPrefsDump
 * splits on those, undoes the escapes and writes to the store after the last line has been
 * checked.
 */
#include "app/PrefsDump.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace {

std::string Escape(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\\') out += "\\\\";
        else out += c;
    }
    return out;
}

bool Unescape(const std::string& s, std::string& out) {
    out.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text is refused, like an
        // unknown escape.
        if (++i >= s.size()) return false;
        if (s[i] == 't') out += '\t';
        else if (s[i] == 'n') out += '\n';
        else if (s[i] == '\\') out += '\\';
        else return false;
    }
    return true;
}

bool WholeInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A leading zero would be lost in an int, so 007 and -05 stay strings, while 0 itself passes.
    return ec == std::errc() && p == s.data() + s.size() && !(s.size() > 1 && s[0] == '0') &&
           !(s.size() > 2 && s[0] == '-' && s[1] == '0');
}

}  // namespace

std::string DumpPrefs() {
    std::string out;
    for (const auto& e : engine::Prefs::All()) out += Escape(e.key) + "\t" + Escape(e.text) + "\n";
    return out;
}

bool ImportPrefsDump(const std::string& text, std::string& error) {
    struct Line {
        std::string key, value;
    };
    std::vector<Line> lines;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted too, so the number in an error matches the file.
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t tab = line.find('\t');
        Line l;
        // Only the first tab splits. An empty key is refused, an empty value is not.
        if (tab == std::string::npos || tab == 0 || !Unescape(line.substr(0, tab), l.key) ||
            !Unescape(line.substr(tab + 1), l.value)) {
            error = "line " + std::to_string(n) + " is not key<TAB>value";
            return false;
        }
        lines.push_back(std::move(l));
    }
    // Everything or nothing: the lines were all checked before the first write.
    engine::Prefs::Batch batch;
    for (const auto& l : lines) {
        int v;
        if (WholeInt(l.value, v)) engine::Prefs::SetInt(l.key, v);
        else engine::Prefs::SetString(l.key, l.value);
    }
    return true;
}
