/*
 * Settles which language is shown and keeps the player's own choice. Start gets a code from Pick,
 * which tries each source against the string table in turn, and then shows it without writing the
 * preference. Choose does write it, so a forced language leaves the saved one alone.
 */
#include "game/core/LanguageSettings.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"

using engine::Strings;

std::string LanguageSettings::Pick(const std::string& forced, const std::vector<std::string>& systemLocales) {
    if (std::string code = Strings::Match(forced); !code.empty()) return code;
    if (QXPlayerPrefs::HasKey(PrefKeys::PREF_LANGUAGE)) {
        // A saved value no longer shipped (or damaged) falls through to the system's.
        if (std::string code = Strings::Match(QXPlayerPrefs::GetString(PrefKeys::PREF_LANGUAGE, ""));
            !code.empty())
            return code;
    }
    for (const std::string& locale : systemLocales)
        if (std::string code = Strings::Match(locale); !code.empty()) return code;
    return "en";
}

void LanguageSettings::Start(const std::string& assetRoot, const std::string& forced,
                             const std::vector<std::string>& systemLocales) {
    Strings::SetDirectory(assetRoot + "/i18n");
    const std::string code = Pick(forced, systemLocales);
    // English is the fallback when the picked language can't be shown; if English itself failed,
    // it is not tried again.
    if (!Strings::SetLanguage(code) && code != "en") Strings::SetLanguage("en");
}

bool LanguageSettings::Choose(const std::string& code) {
    if (!Strings::SetLanguage(code)) return false;
    // Written only after the switch succeeded, so a refused code leaves the earlier preference in
    // place.
    QXPlayerPrefs::SetString(PrefKeys::PREF_LANGUAGE, Strings::Language());
    return true;
}

std::string LanguageSettings::Next() {
    const std::vector<std::string>& all = Strings::Languages();
    auto it = std::find(all.begin(), all.end(), Strings::Language());
    // The last language, or one not in the list, wraps round to the first; the list must not be
    // empty.
    if (it == all.end() || ++it == all.end()) return all.front();
    return *it;
}
