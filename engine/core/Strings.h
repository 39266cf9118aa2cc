#pragma once
// The string table: every text a player reads, looked up by a stable key in the language being
// shown. Each language is one flat JSON object in "assets/i18n/<code>.json" ({"key": "text"}),
// the key-value form translators' tools (Weblate, Crowdin, POEditor) open and save as it is.
// A plural is two or more keys, "key.one" and "key.other" ("key.zero" too where a language needs
// it); "{0}", "{1}"... in a text are the arguments of Format.
//
// English is always loaded and fills any key the shown language lacks; a key in neither comes
// back as the key itself, with one log line, so a missing text is visible and never a crash.
// Changing the language raises Changed() and moves Version() on: a Text showing a key redraws in
// the new language at its next frame, and owners of formatted texts listen to Changed().

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

// A key of the string table, given where a text is expected (uishell::MakeText, Text::SetKey).
struct TextKey {
    const char* key;
    constexpr explicit TextKey(const char* k) : key(k) {}
};

class Strings {
  public:
    // The shipped languages, English first: "en", "de", "fr", "es", "pt-BR".
    static const std::vector<std::string>& Languages();
    // The language's name in its own language ("Deutsch").
    static std::string NativeName(std::string_view code);
    // The shipped language a locale asks for: "de_AT.UTF-8", "de-CH" -> "de"; "pt", "pt_PT",
    // "pt-BR" -> "pt-BR"; "EN" -> "en". Empty when none is shipped.
    static std::string Match(std::string_view locale);

    // Where the table files are (the assets' "i18n" folder); read again by the next SetLanguage.
    static void SetDirectory(const std::string& dir);
    // Where the tables are when no folder was set: the asset root's (engine/resources installs it).
    static std::function<std::string()>& DefaultDirectory() {
        static std::function<std::string()> directory;
        return directory;
    }
    // Loads English and `code` (a Match()-able name). False, with one log line, when the code is
    // not shipped or its file is missing or broken: the language shown stays as it was (English
    // at first).
    static bool SetLanguage(std::string_view code);
    static const std::string& Language() { return language_; }

    // The text of `key` in the shown language, else in English, else the key itself.
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
    // Get(key), or `fallback` when no table has the key (code that also runs without the tables).
    static std::string GetOr(std::string_view key, std::string_view fallback);
    // Get(key) with "{0}", "{1}"... replaced by the arguments.
    static std::string Format(std::string_view key, std::initializer_list<std::string> args);
    // The plural form of `key` for `n` ("key.one" or "key.other"), with "{0}" the number as
    // Number() writes it.
    static std::string Plural(std::string_view key, int64_t n);
    // A whole number grouped in thousands the language's way: 12,345 / 12.345 / 12 345.
    static std::string Number(int64_t n);

    // Raised after the shown language changed.
    static Signal<>& Changed() { return changed_; }
    static uint64_t Version() { return version_; }

    // Reads a table file into `out`: a JSON object of strings. False with the reason otherwise.
    static bool ReadTable(const std::string& path, std::unordered_map<std::string, std::string>& out,
                          std::string& why);
    // Back to English with nothing loaded (tests).
    static void Reset();

  private:
    static void EnsureEnglish();
    static std::string PluralForm(std::string_view code, int64_t n);
    static inline std::string dir_;
    static inline std::string language_ = "en";
    static inline std::unordered_map<std::string, std::string> english_, shown_;
    static inline bool triedEnglish_ = false;
    static inline Signal<> changed_;
    static inline uint64_t version_ = 1;
};

}  // namespace engine
