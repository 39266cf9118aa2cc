#pragma once
// The look shared by the screens around play (loading screens, toasts, the plain lobby): the
// palette, the font, the canvas orders, and the two small builders every layout here uses.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace engine {
class Text;
class Transform;
class UIImage;
}  // namespace engine

namespace uishell {

// The reference a landscape window scales the lobby and the popups against: a portrait phone's
// 1080x1920 turned on its side, so their controls cover as many pixels on a phone held either way.
constexpr engine::Vec2 kLandscapeReference{1920, 1080};

constexpr engine::Color kCream = engine::Color::FromHex(0xFFF4E0);
constexpr engine::Color kCoral = engine::Color::FromHex(0xFF8A5B);
constexpr engine::Color kBrown = engine::Color::FromHex(0x5A3A1E);
constexpr engine::Color kSand = engine::Color::FromHex(0xEAD7B7);
constexpr engine::Color kSky = engine::Color::FromHex(0x3E8EDE);

// Above every popup; toasts sit above the loading screens.
constexpr int kLoadingSortingOrder = 1000;
constexpr int kToastSortingOrder = 1100;

inline constexpr const char* kStickerSprite = "ui/loading/Sticker";
inline constexpr const char* kStickerBGSprite = "ui/loading/StickerBG";

// The game's bold font file.
const std::string& Font();

// An image of `size` canvas units at `pos` from the parent's centre.
engine::UIImage* MakeImage(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size,
                           engine::Color color);
// A label in the game's font, centred in a rect of `size` at `pos`.
engine::Text* MakeText(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size,
                       const std::string& text, float fontSize, engine::Color color);

// The same, showing the string table's text for `key` in the shown language.
engine::Text* MakeText(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size,
                       engine::TextKey key, float fontSize, engine::Color color);

// Shows a name from the designers' data (a level's, a sticker's) in the shown language: the
// string table's `prefix` + the name in lower case with "_" for every run of other characters
// ("level_name.morning_garden"), or the name as written when the table has no such key.
void ShowDataName(engine::Text* text, const char* prefix, const std::string& name);
std::string DataNameKey(const char* prefix, const std::string& name);
// The text ShowDataName shows, for a name written into a longer text.
std::string DataName(const char* prefix, const std::string& name);
// The prefixes of the designers' names: levels, DIY stickers, DIY backgrounds.
inline constexpr const char* kLevelNamePrefix = "level_name.";
inline constexpr const char* kStickerNamePrefix = "sticker_name.";
inline constexpr const char* kBackgroundNamePrefix = "diy_bg_name.";

// "#RRGGBB" (or "#RRGGBBAA") into a colour; false, `out` untouched, for anything else.
bool ParseHexColor(const std::string& text, engine::Color& out);

}  // namespace uishell
