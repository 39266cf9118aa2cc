#pragma once
// Which language the game speaks: the one given on the command line (for this run only), else
// the one the player chose in the settings (saved under PrefKeys::PREF_LANGUAGE), else the first
// of the system's preferred locales the game ships, else English.

#include <string>
#include <vector>

class LanguageSettings {
  public:
    // Points the string table at "<assetRoot>/i18n" and shows the language picked as above.
    // `systemLocales` most wanted first (engine::SystemLocales()).
    static void Start(const std::string& assetRoot, const std::string& forced,
                      const std::vector<std::string>& systemLocales);
    // The language Start shows, without showing it.
    static std::string Pick(const std::string& forced, const std::vector<std::string>& systemLocales);
    // The player's choice from the settings: shown at once on every open screen and saved.
    static bool Choose(const std::string& code);
    // The next shipped language after the shown one (the settings' language button).
    static std::string Next();
};
