/*
 * Creates the images and labels that the layouts are built from, all through Place, so each gets
 * its position and size the same way. It also turns designers' names into string table keys, with
 * DataNameKey as the single rule behind both ShowDataName and DataName, and reads hex colours from
 * text. Apart from the font path, resolved once, it keeps no state of its own.
 */
#include "game/ui/kit/UiShellStyle.h"

#include <cctype>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"
#include "game/ui/kit/HighContrastLook.h"

namespace uishell {

const std::string& Font() {
    // Resolved on the first call and kept for the whole run, so the returned reference stays
    // valid.
    static const std::string path = engine::Resources::FontPath("fonts/DejaVuSans-Bold");
    return path;
}

namespace {
engine::GameObject* Place(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* go = engine::CreateUiObject(name, parent);
    auto* rt = go->GetComponent<engine::RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
}
}  // namespace

engine::UIImage* MakeImage(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size,
                           engine::Color color) {
    auto* image = Place(name, parent, pos, size)->AddComponent<engine::UIImage>();
    image->color = color;
    return image;
}

engine::Text* MakeText(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size,
                       const std::string& text, float fontSize, engine::Color color) {
    auto* label = Place(name, parent, pos, size)->AddComponent<engine::Text>();
    label->text = text;
    label->font = Font();
    label->fontSize = fontSize;
    label->color = color;
    label->shrinkToFit = true;
    label->wrap = true;  // a message breaks into lines where its box is tall enough
    // The light inks deepen with high contrast, to read on the pale panels.
    if (color == kCoral) HighContrastLook::Add(label, HighContrastLook::kDeepCoral);
    // The colour is compared exactly, so a label in a slightly different blue gets no
    // high-contrast ink.
    if (color == kSky) HighContrastLook::Add(label, HighContrastLook::kDeepSky);
    return label;
}

engine::Text* MakeText(const char* name, engine::Transform* parent, engine::Vec2 pos, engine::Vec2 size,
                       engine::TextKey key, float fontSize, engine::Color color) {
    // Starts empty, then SetKey supplies the text, so a keyed label shares all the styling of a
    // plain one.
    engine::Text* label = MakeText(name, parent, pos, size, std::string(), fontSize, color);
    label->SetKey(key);
    return label;
}

// A separator is only remembered in `gap` and written when another letter or digit follows, so
// none appears at either end: " Morning - Garden!" with "level_name." gives
// "level_name.morning_garden".
std::string DataNameKey(const char* prefix, const std::string& name) {
    std::string key = prefix;
    bool gap = false;
    for (char c : name) {
        // std::isalnum needs a non-negative value, and a plain char may be negative for bytes
        // outside ASCII. Such bytes count as separators, so in UTF-8 "Café 2" ends up as "caf_2".
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) && u < 0x80) {
            // The length test is false until the first character has been added after the prefix,
            // which drops a leading separator.
            if (gap && key.size() > std::string(prefix).size()) key += '_';
            key += static_cast<char>(std::tolower(u));
            gap = false;
        } else {
            gap = true;
        }
    }
    return key;
}

void ShowDataName(engine::Text* text, const char* prefix, const std::string& name) {
    if (!text) return;
    const std::string key = DataNameKey(prefix, name);
    // An empty name would leave the bare prefix as the key, so it is shown as it is, without a
    // lookup.
    if (!name.empty() && engine::Strings::Has(key))
        text->SetKey(key);
    else
        text->text = name;
}

std::string DataName(const char* prefix, const std::string& name) {
    const std::string key = DataNameKey(prefix, name);
    return !name.empty() && engine::Strings::Has(key) ? engine::Strings::Get(key) : name;
}

bool ParseHexColor(const std::string& text, engine::Color& out) {
    // Seven characters are the hash and six digits, nine add the alpha pair; short forms such as
    // "#FFF" are refused.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return false;
        // Each digit shifts the earlier ones up by four bits: "FF" goes 15, then 15 * 16 + 15 =
        // 255. Eight digits just fill the 32 bits.
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    // Written only after every digit has passed, so a bad character late in the text leaves the
    // caller's colour as it was.
    out = engine::Color::FromHex(value, text.size() == 9);
    return true;
}

}  // namespace uishell
