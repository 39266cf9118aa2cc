// Every character of every shipped language is in the game's fonts: a text a translator adds
// with a letter the fonts lack fails here, instead of showing a box on a player's screen.

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

const std::filesystem::path kAssets = std::filesystem::path(PEELWORKS_SOURCE_DIR) / "assets";

// The code points of a UTF-8 text; an invalid byte is 0xFFFD, which no check lets through.
std::set<uint32_t> CodePoints(const std::string& s) {
    std::set<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) {
            out.insert(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.insert(cp);
        i += n;
    }
    return out;
}

TEST(FontCoverage, EveryCharacterOfEveryLanguageIsInEveryFont) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "i18n")) {
        if (entry.path().extension() != ".json") continue;
        ++tables;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json table = nlohmann::json::parse(text.str(), nullptr, false);
        ASSERT_TRUE(table.is_object()) << entry.path();
        std::set<uint32_t> used;
        for (const auto& [key, value] : table.items()) {
            ASSERT_TRUE(value.is_string()) << entry.path() << " " << key;
            for (uint32_t cp : CodePoints(value.get<std::string>())) used.insert(cp);
        }
        for (const char* font : {"DejaVuSans-Bold.ttf", "DejaVuSans.ttf"}) {
            TTF_Font* f = TTF_OpenFont((kAssets / "fonts" / font).string().c_str(), 32);
            ASSERT_NE(f, nullptr) << font << ": " << TTF_GetError();
            for (uint32_t cp : used) {
                if (cp == '\n') continue;
                EXPECT_TRUE(cp != 0xFFFD && TTF_GlyphIsProvided32(f, cp))
                    << entry.path().filename() << " uses U+" << std::hex << std::uppercase << cp << ", which "
                    << font << " does not have";
            }
            TTF_CloseFont(f);
        }
    }
    EXPECT_GE(tables, 5);
    TTF_Quit();
}

}  // namespace
