/*
 * Serves translated texts from two static maps, the shown language first and English behind it.
 * The first look-up loads English on demand, while SetLanguage reads every file it needs before
 * replacing either map, so a failed switch leaves the current texts in place. With English chosen
 * the shown map stays empty and look-ups fall through to the English one. Format and Plural then
 * fill the marks in whatever Get returned.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/FileReader.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"

namespace engine {

namespace {

constexpr size_t kMaxTableBytes = 1 << 20;

struct LanguageInfo {
    const char* code;
    const char* nativeName;
};
// Languages() keeps this order, and each code is also the table's file name. Match compares a
// lowercased language part with these codes, so one with a region, like "pt-BR", needs its own
// line there.
const LanguageInfo kLanguages[] = {
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt-BR", "Português (Brasil)"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for negative values, which bytes above 127 give
    // where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

const std::vector<std::string>& Strings::Languages() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> v;
        for (const LanguageInfo& l : kLanguages) v.emplace_back(l.code);
        return v;
    }();
    return codes;
}

std::string Strings::NativeName(std::string_view code) {
    for (const LanguageInfo& l : kLanguages)
        if (code == l.code) return l.nativeName;
    return std::string(code);
}

// "PT_pt.UTF-8" is cut to "PT_pt", becomes "pt-pt", and its part before the dash, "pt", selects
// "pt-BR". An empty locale matches nothing.
std::string Strings::Match(std::string_view locale) {
    // "de_AT.UTF-8@euro" -> "de", region "at".
    std::string s = Lower(locale.substr(0, locale.find_first_of(".@")));
    std::replace(s.begin(), s.end(), '_', '-');
    const std::string lang = s.substr(0, s.find('-'));
    if (lang == "pt") return "pt-BR";  // the one Portuguese shipped
    for (const LanguageInfo& l : kLanguages)
        if (lang == l.code) return l.code;
    return "";
}

void Strings::SetDirectory(const std::string& dir) {
    if (dir == dir_) return;
    dir_ = dir;
    // English from the new folder at the next look-up; the shown language stays until chosen again.
    english_.clear();
    // Without this, EnsureEnglish would return early and never read the new folder.
    triedEnglish_ = false;
}

void Strings::EnsureEnglish() {
    if (!english_.empty() || triedEnglish_) return;
    // Set before the folder is known, so a failed load is not repeated at each look-up. A folder
    // must therefore be available before the first one.
    triedEnglish_ = true;
    if (dir_.empty() && DefaultDirectory()) dir_ = DefaultDirectory()();
    if (dir_.empty()) return;
    std::string why;
    if (!ReadTable(dir_ + "/en.json", english_, why))
        Log::Error("strings", "cannot read {}/en.json: {}", Printable(dir_), Printable(why));
    else
        ++version_;
}

bool Strings::ReadTable(const std::string& path, std::unordered_map<std::string, std::string>& out,
                        std::string& why) {
    std::string text;
    if (!FileReader::ReadAll(path, kMaxTableBytes, text, why)) return false;
    nlohmann::json value;
    if (JsonReader::Parse(text, value, why) != JsonParse::Ok) return false;
    // Must precede the loop, because it.key() throws for anything but an object.
    if (!value.is_object()) {
        why = "not a JSON object";
        return false;
    }
    // Filled apart from `out`, so a bad value halfway through leaves the caller's map untouched.
    std::unordered_map<std::string, std::string> table;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!it.value().is_string()) {
            why = "the value of \"" + it.key() + "\" is not a string";
            return false;
        }
        table[it.key()] = it.value().get<std::string>();
    }
    out = std::move(table);
    return true;
}

bool Strings::SetLanguage(std::string_view code) {
    if (dir_.empty() && DefaultDirectory()) dir_ = DefaultDirectory()();
    const std::string matched = Match(code);
    if (matched.empty()) {
        Log::Warning("strings", "no language {} in this game; showing {}", Printable(std::string(code)),
                     language_);
        return false;
    }
    std::string why;
    std::unordered_map<std::string, std::string> english, shown;
    if (!ReadTable(dir_ + "/en.json", english, why)) {
        Log::Error("strings", "cannot read {}/en.json: {}", Printable(dir_), Printable(why));
        return false;
    }
    if (matched != "en" && !ReadTable(dir_ + "/" + matched + ".json", shown, why)) {
        Log::Error("strings", "cannot read {}/{}.json: {}; showing {}", Printable(dir_), matched,
                   Printable(why), language_);
        return false;
    }
    // Nothing can fail from here on. The signal comes last so that listeners already see the new
    // texts, language and version.
    english_ = std::move(english);
    shown_ = std::move(shown);
    language_ = matched;
    ++version_;
    changed_.Raise();
    return true;
}

bool Strings::Has(std::string_view key) {
    EnsureEnglish();
    const std::string k(key);
    return shown_.count(k) || english_.count(k);
}

std::string Strings::Get(std::string_view key) {
    EnsureEnglish();
    const std::string k(key);
    if (auto it = shown_.find(k); it != shown_.end()) return it->second;
    if (auto it = english_.find(k); it != english_.end()) return it->second;
    // Said once per key, so a missing text in a screen redrawn every frame is one line.
    static std::unordered_set<std::string> told;
    // With no English table loaded this stays quiet, instead of logging a line for each key.
    if (!english_.empty() && told.insert(k).second)
        Log::Warning("strings", "no text for key {}", Printable(k));
    return k;
}

std::string Strings::GetOr(std::string_view key, std::string_view fallback) {
    // Asking Has first avoids the missing-key log line of Get.
    return Has(key) ? Get(key) : std::string(fallback);
}

std::string Strings::Format(std::string_view key, std::initializer_list<std::string> args) {
    std::string out = Get(key);
    size_t i = 0;
    for (const std::string& arg : args) {
        const std::string mark = "{" + std::to_string(i++) + "}";
        // The search resumes after the inserted text, so an argument that itself contains "{0}"
        // cannot loop forever.
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + arg.size()))
            out.replace(at, mark.size(), arg);
    }
    return out;
}

std::string Strings::PluralForm(std::string_view code, int64_t n) {
    // French and Brazilian Portuguese take the singular for 0 as well as 1.
    if (code == "fr" || code == "pt-BR") return (n == 0 || n == 1) ? "one" : "other";
    return n == 1 ? "one" : "other";
}

std::string Strings::Plural(std::string_view key, int64_t n) {
    std::string k = std::string(key) + "." + PluralForm(language_, n);
    // A table may leave out "key.one"; the "other" text then serves for 1 too.
    if (!Has(k)) k = std::string(key) + ".other";
    std::string out = Get(k);
    const std::string number = Number(n);
    for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + number.size()))
        out.replace(at, 3, number);
    return out;
}

std::string Strings::Number(int64_t n) {
    // English groups with commas; French with a no-break space; the others with points. Spanish
    // leaves four-digit numbers ungrouped.
    const char* sep = language_ == "en" ? "," : language_ == "fr" ? "\u00A0" : ".";
    const bool negative = n < 0;
    std::string digits = std::to_string(n);
    // The sign is cut from the text because negating the lowest int64_t would overflow.
    if (negative) digits.erase(0, 1);
    if (language_ == "es" && digits.size() <= 4) return (negative ? "-" : "") + digits;
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: in 12345 at i = 2, with 3
        // left, giving "12,345".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return (negative ? "-" : "") + out;
}

void Strings::Reset() {
    english_.clear();
    shown_.clear();
    triedEnglish_ = false;
    language_ = "en";
    // Counts on rather than restarting at 1, so a holder of an older version notices. The folder
    // and the listeners are kept.
    ++version_;
}

}  // namespace engine
