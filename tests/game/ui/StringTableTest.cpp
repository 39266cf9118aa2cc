// The shipped string tables: every language has every English key with the same "{n}" marks and
// no text left in English; every key the game's code names is in the English table; the English
// entries are the texts the code and its tests know by name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "game/core/GameManager.h"
#include "game/play/UIGamePlay.h"
#include "game/ui/kit/UiShellStyle.h"
#include "game/ui/popups/UINoInternet.h"

using engine::Strings;

namespace {

const std::filesystem::path kSource = PEELWORKS_SOURCE_DIR;
// Built from kSource, which therefore has to stay defined above it: globals in one file are
// initialised in order.
const std::filesystem::path kTables = kSource / "assets" / "i18n";

// Reads a table straight from its file, without switching the current language. A failed read is
// reported with the reason but does not stop the caller, which goes on with whatever was read.
std::unordered_map<std::string, std::string> Table(const std::string& code) {
    std::unordered_map<std::string, std::string> t;
    std::string why;
    EXPECT_TRUE(Strings::ReadTable((kTables / (code + ".json")).string(), t, why)) << code << ": " << why;
    return t;
}

// Being a set, the result ignores order and repeats: "x{0} {1}" and "{1} x{0}" both give {0} and
// {1}. A translation may therefore move its marks around but not lose or invent one.
std::set<std::string> Marks(const std::string& s) {
    std::set<std::string> out;
    static const std::regex mark(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), mark); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// Words each language writes as English does (loanwords, units, brand-like labels).
const std::map<std::string, std::set<std::string>> kSameAsEnglish = {
    {"de",
     {"NORMAL", "Vibration", "SHOP", "Shop", "OK", "DEV", "VIDEO", "Challenge", "x{0} {1}", "h", "m", "s",
      // "Sticker" is German too.
      "<color=#FFBF00> Sticker: </color>{0}/{1}", "<color=#FFBF00> Sticker: </color>{0}",
      // Sticker names German spells as English does.
      "Ball", "Palette", "Asteroid", "Basketball", "Bus", "Croissant", "Donut", "Flamingo", "Giraffe",
      "Hammer", "Hamster", "Husky", "Laptop", "Macaron", "Magnet", "Nest", "Panda", "Pizza", "Planet",
      "Popcorn", "Rose", "Shampoo", "Tiger", "Triceratops", "Ufo", "Zebra"}},
    {"fr",
     {"NORMAL", "Vibration", "OK", "DEV", "Collection", "x{0} {1}", "h", "s",
      // Sticker names French spells as English does.
      "Table", "Cactus", "Palette", "Globe", "Bouquet", "Crocodile", "Croissant", "Dragon", "Hamster",
      "Hibiscus", "Husky", "Iceberg", "Igloo", "Jetpack", "Lion", "Macaron", "Maracas", "Microscope", "Panda",
      "Piano", "Pizza", "Potion", "Robot", "Rose", "Satellite", "Train", "Xylophone"}},
    {"es",
     {"NORMAL", "No", "DEV", "x{0} {1}", "d", "h", "s", "Cactus", "Husky", "Iceberg", "Maracas", "Panda",
      "Piano", "Pizza", "Pretzel", "Robot"}},
    {"pt-BR", {"NORMAL",  "OK",        "DEV",      "x{0} {1}", "d",       "h",       "s",
               "Banana",  "Croissant", "Flamingo", "Hamster",  "Husky",   "Iceberg", "Macaron",
               "Maracas", "Panda",     "Piano",    "Pizza",    "Pretzel", "Zebra"}},
};

TEST(StringTable, EveryLanguageHasEveryKeyTranslated) {
    const auto en = Table("en");
    // An unreadable or nearly empty English table would leave the loops below with nothing to
    // check, and the test would pass for no reason.
    ASSERT_GT(en.size(), 100u);
    for (const std::string& code : Strings::Languages()) {
        if (code == "en") continue;
        SCOPED_TRACE(code);
        const auto t = Table(code);
        for (const auto& [key, english] : en) {
            auto it = t.find(key);
            if (it == t.end()) {
                ADD_FAILURE() << "no " << key;
                // Goes on to the next key, since `it` points past the end here; this way one run
                // lists all the missing keys.
                continue;
            }
            EXPECT_FALSE(it->second.empty()) << key;
            EXPECT_EQ(Marks(it->second), Marks(english)) << key << ": " << it->second;
            if (it->second == english) {
                // at() throws for a language with no entry in kSameAsEnglish, so a new language
                // needs one as soon as any of its texts equals the English.
                EXPECT_TRUE(kSameAsEnglish.at(code).count(english)) << key << " is English";
            }
        }
        // The reverse check: a key left behind after its English entry was renamed or removed is
        // reported here.
        for (const auto& [key, text] : t) EXPECT_TRUE(en.count(key)) << key << " is not an English key";
    }
}

TEST(StringTable, EveryKeyTheCodeNamesIsInTheEnglishTable) {
    const auto en = Table("en");
    // TextKey("k"), SetKey("k"...), SetPlural("k"...), Strings::Get("k"), GetOr("k"..., and keys
    // kept in tables of the code ("ads_break.offer_key").
    static const std::regex named(
        R"re((?:TextKey\(|TextKey\{|SetKey\(|SetPlural\(|Strings::Get\(|GetOr\(|Key = )"([a-z_]+(?:\.[a-z0-9_]+)+)")re");
    // Catches a quoted key by its family name wherever it stands, without a call around it. A key
    // such as "shop.x" inside TextKey( matches both patterns and is simply checked twice.
    static const std::regex listed(
        R"re("((?:ads_break|lobby|badge|shop|popup_[a-z_]+|ad_screens)\.[a-z0-9_]+)")re");
    int found = 0;
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream ss;
            ss << in.rdbuf();
            // Must be a named string that outlives the loop, because the regex iterators point
            // into it.
            const std::string text = ss.str();
            for (const std::regex* re : {&named, &listed}) {
                for (auto it = std::sregex_iterator(text.begin(), text.end(), *re);
                     it != std::sregex_iterator(); ++it) {
                    const std::string key = (*it)[1];
                    ++found;
                    // A plural is named in code by its stem, while the table holds the stem with
                    // ".one" and ".other"; both forms must exist for the stem to count as present.
                    const bool plural = en.count(key + ".one") && en.count(key + ".other");
                    EXPECT_TRUE(en.count(key) || plural)
                        << entry.path().lexically_relative(kSource) << " names " << key;
                }
            }
        }
    }
    // Counts matches, not distinct keys. It guards the patterns themselves: if the code's way of
    // naming keys changed and they stopped matching, nothing would be checked.
    EXPECT_GT(found, 100);
}

// The "name" / "Name" strings of one part of a designers' data file.
std::set<std::string> DataNames(const char* file, const char* part = nullptr) {
    std::ifstream in(kSource / "assets" / "data" / file);
    std::stringstream ss;
    ss << in.rdbuf();
    // The last argument turns exceptions off, so a malformed file comes back as a discarded value
    // and fails the test with the file's name.
    const nlohmann::json data = nlohmann::json::parse(ss.str(), nullptr, false);
    EXPECT_FALSE(data.is_discarded()) << file;
    std::set<std::string> names;
    if (data.is_discarded()) return names;
    // Held in a std::function because the lambda calls itself. It goes down through objects and
    // arrays at any depth, takes "name" and "Name" only where they hold a string, and passes over
    // other plain values.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& v) {
        if (v.is_object()) {
            for (const auto& [k, x] : v.items()) {
                if ((k == "name" || k == "Name") && x.is_string())
                    names.insert(x.get<std::string>());
                else
                    walk(x);
            }
        } else if (v.is_array()) {
            for (const auto& x : v) walk(x);
        }
    };
    // A part that is absent becomes a null value, which yields no names and so fails the caller's
    // minimum count.
    walk(part ? data.value(part, nlohmann::json()) : data);
    return names;
}

// Every name the designers' tables give a level (the lobby, the win and the play-again popups),
// a DIY sticker (the new-sticker popup) and a DIY background (the DIY page, the unlock popup) has
// its translations, and the English entry is the name itself.
TEST(StringTable, EveryDesignersNameIsTranslated) {
    // `part` limits the search to one top-level section, or the whole file when null; `atLeast` is
    // the fewest distinct names that count as a real read.
    struct Part {
        const char* file;
        const char* part;
        const char* prefix;
        size_t atLeast;
    };
    const Part parts[] = {{"DataConfigLevelInfo.json", nullptr, uishell::kLevelNamePrefix, 10},
                          {"DataItemDIY.json", "DictItem", uishell::kStickerNamePrefix, 40},
                          {"DataItemDIY.json", "DictBG", uishell::kBackgroundNamePrefix, 4}};
    const auto en = Table("en");
    for (const Part& p : parts) {
        SCOPED_TRACE(p.prefix);
        const std::set<std::string> names = DataNames(p.file, p.part);
        ASSERT_GE(names.size(), p.atLeast);
        for (const std::string& name : names) {
            const std::string key = uishell::DataNameKey(p.prefix, name);
            auto it = en.find(key);
            // This has to be an ASSERT: the next line reads through the iterator, which would be
            // past the end for a missing key.
            ASSERT_NE(it, en.end()) << name << " has no " << key;
            // Also catches two names that lead to one key: the entry can equal only one of them.
            EXPECT_EQ(it->second, name);
        }
    }
}

TEST(StringTable, TheEnglishEntriesAreTheTextsTheCodeKnows) {
    // Starts from a clean state and names the folder explicitly, so neither a language chosen by
    // an earlier test nor another folder can answer the lookups.
    Strings::Reset();
    Strings::SetDirectory(kTables.string());
    ASSERT_TRUE(Strings::SetLanguage("en"));
    const std::pair<const char*, const char*> known[] = {
        {UINoInternet::kNoInternetKey.key, UINoInternet::kNoInternet},
        {UINoInternet::kNoVideoKey.key, UINoInternet::kNoVideo},
        {GameManager::kToastCannotSaveKey, GameManager::kToastCannotSave},
        {GameManager::kToastSavedKey, GameManager::kToastSaved},
        {GameManager::kToastSaveErrorKey, GameManager::kToastSaveError},
        {UIGamePlay::kWarningTitleKey, UIGamePlay::kWarningTitle},
        {UIGamePlay::kWarningLeaveChallengeKey, UIGamePlay::kWarningLeaveChallenge},
    };
    // Goes through the same lookup the game uses, unlike the other tests here, which read the
    // table files directly.
    for (const auto& [key, text] : known) EXPECT_EQ(Strings::Get(key), text) << key;
    Strings::Reset();
}

}  // namespace
