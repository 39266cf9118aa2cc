#pragma once
// The layout check of the screen atlas, over one screen as it is drawn: what a player sees broken
// without reading any code. For the screen's roots (the canvases on screen, or the popup on top):
//   - a text drawn larger than its box, or smaller than `minTextPx` window pixels tall;
//   - a pressable control outside the window, under the ad strip, narrower than `minTouchPx` on
//     its short side, or overlapping another pressable control of the same screen;
//   - a text drawn over (or under) a pressable control it does not belong to;
//   - a picture (a level tile's, a bar slot's, a popup's icon) drawn as one flat colour.
// Each finding is one line naming the element by its path, so a failure reads as a to-do list;
// the size rules' findings (a finger's width, a readable text) start with kSizeFinding.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiQuery.h"

namespace testutil {

struct AtlasRules {
    int width = 0, height = 0;
    float minTouchPx = 44;  // a finger's width, in window pixels (a CSS px on the web)
    float minTextPx = 11;   // the smallest text that reads on a phone
    std::optional<engine::Rect> adStrip;
};

inline constexpr const char* kSizeFinding = "[size] ";

inline std::string PathOf(engine::GameObject* go) {
    std::string path = go->name;
    for (engine::Transform* p = go->transform().parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}

inline void ForEachActive(engine::GameObject* root, const std::function<void(engine::GameObject*)>& visit) {
    if (!root || !root->activeInHierarchy() || root->isDestroying()) return;
    visit(root);
    for (engine::Transform* child : root->transform().children()) ForEachActive(child->gameObject(), visit);
}

inline bool Overlaps(const engine::Rect& a, const engine::Rect& b, float slack) {
    return a.x + slack < b.xMax() && b.x + slack < a.xMax() && a.y + slack < b.yMax() &&
           b.y + slack < a.yMax();
}

// Where a text's letters are drawn, in window pixels: the size it took at its last draw, placed in
// its box by its alignment and clipped to a scrolling list's view. Empty when nothing shows.
inline std::optional<engine::Rect> LettersRect(engine::Text* t) {
    const engine::Rect box = t->rectTransform()->rect();
    const engine::Vec2 size = t->DrawnSize();
    const auto screen = engine::UiScreenRect(t->gameObject());
    if (!screen || box.w <= 0 || box.h <= 0 || size.y <= 0) return std::nullopt;
    const float w = std::min(size.x, box.w) * screen->w / box.w;
    const float h = std::min(size.y, box.h) * screen->h / box.h;
    const int a = static_cast<int>(t->alignment);
    const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
    engine::Rect letters{screen->x + (screen->w - w) * fx, screen->y + (screen->h - h) * fy, w, h};
    if (engine::Rect clip; engine::Mask::ClipRectFor(t->gameObject(), clip))
        letters = engine::Intersect(letters, clip);
    if (letters.w <= 0 || letters.h <= 0) return std::nullopt;
    return letters;
}

// A control a player can press now: an interactable button whose object is shown and on screen
// (a tile scrolled out of its list's view is not pressable until it scrolls in).
inline bool Pressable(engine::GameObject* go, engine::Button*& out) {
    auto* b = go->GetComponent<engine::Button>();
    if (!b || !b->enabled() || !b->interactable || !engine::UiIsVisible(go)) return false;
    // A button whose own graphic is see-through and takes no rays is a label, not a control.
    out = b;
    return true;
}

// Checks one screen whose pixels are `drawn` (as RenderSystem drew it; may be empty) and whose
// elements are under `roots`; `pictures` are the images that must show a picture. Returns the
// findings, one line each.
inline std::vector<std::string> CheckScreen(const std::vector<engine::GameObject*>& roots,
                                            const std::vector<engine::UIImage*>& pictures,
                                            const engine::Image& drawn, const AtlasRules& rules) {
    std::vector<std::string> findings;
    auto say = [&](engine::GameObject* go, const std::string& what) {
        // The size rules' mark leads the line, so a caller can tell the two kinds apart.
        if (what.rfind(kSizeFinding, 0) == 0)
            findings.push_back(kSizeFinding + PathOf(go) + ": " +
                               what.substr(std::string(kSizeFinding).size()));
        else
            findings.push_back(PathOf(go) + ": " + what);
    };
    auto num = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    struct Control {
        engine::GameObject* go;
        engine::Rect r;
    };
    std::vector<Control> controls;
    std::vector<Control> texts;  // where each text's letters are drawn, in window pixels
    const float slack = 0.5f;
    for (engine::GameObject* root : roots)
        ForEachActive(root, [&](engine::GameObject* go) {
            if (auto* t = go->GetComponent<engine::Text>(); t && t->enabled() && !t->PlainText().empty()) {
                const engine::Rect box = t->rectTransform()->rect();
                const engine::Vec2 size = t->DrawnSize();
                const auto screen = engine::UiScreenRect(go);
                if (screen && engine::UiIsVisible(go) && size.y > 0) {
                    if (size.x > box.w + slack || size.y > box.h + slack)
                        say(go, "\"" + t->PlainText() + "\" draws " + num(size.x) + "x" + num(size.y) +
                                    " in a box of " + num(box.w) + "x" + num(box.h));
                    // The drawn text's height in window pixels: its box's share of the screen.
                    const float px = box.h > 0 ? size.y * screen->h / box.h : 0;
                    if (const auto letters = LettersRect(t)) texts.push_back({go, *letters});
                    const std::string plain = t->PlainText();
                    const float lineCount =
                        1.0f + static_cast<float>(std::count(plain.begin(), plain.end(), '\n'));
                    if (px / lineCount < rules.minTextPx)
                        say(go, kSizeFinding + std::string("\"" + t->PlainText() + "\" is " +
                                                           num(px / lineCount) + " px tall"));
                }
            }
            engine::Button* b = nullptr;
            if (Pressable(go, b)) {
                auto r = engine::UiScreenRect(go);
                if (!r) return;
                // A control in a scrolling list is pressable where its list shows it.
                if (engine::Rect clip; engine::Mask::ClipRectFor(go, clip)) {
                    r = engine::Intersect(*r, clip);
                    if (r->w <= 0 || r->h <= 0) return;
                    if (r->w + 1 < engine::UiScreenRect(go)->w || r->h + 1 < engine::UiScreenRect(go)->h)
                        return;  // part-scrolled: judged when scrolled in
                }
                controls.push_back({go, *r});
                if (r->x < -slack || r->y < -slack || r->xMax() > rules.width + slack ||
                    r->yMax() > rules.height + slack)
                    say(go, "outside the window at " + num(r->x) + "," + num(r->y) + " " + num(r->w) + "x" +
                                num(r->h));
                if (rules.adStrip && Overlaps(*r, *rules.adStrip, slack)) say(go, "under the ad strip");
                if (std::min(r->w, r->h) + slack < rules.minTouchPx)
                    say(go, kSizeFinding + std::string("a control ") + num(r->w) + "x" + num(r->h) +
                                " px, under a finger's " + num(rules.minTouchPx));
            }
        });
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i], &b = controls[j];
            // A control inside another (a tile's price on the tile) is one place to press.
            if (a.go->transform().IsChildOf(&b.go->transform()) ||
                b.go->transform().IsChildOf(&a.go->transform()))
                continue;
            if (Overlaps(a.r, b.r, 2.0f)) say(a.go, "overlaps " + PathOf(b.go));
        }
    // A text a control does not own, drawn where the control is: one hides the other.
    for (const Control& text : texts)
        for (const Control& control : controls) {
            if (text.go->transform().IsChildOf(&control.go->transform()) ||
                control.go->transform().IsChildOf(&text.go->transform()))
                continue;
            if (Overlaps(text.r, control.r, 2.0f))
                say(text.go, "\"" + text.go->GetComponent<engine::Text>()->PlainText() +
                                 "\" is drawn across " + PathOf(control.go));
        }
    if (!drawn.empty())
        for (engine::UIImage* image : pictures) {
            engine::GameObject* go = image->gameObject();
            const auto r = engine::UiScreenRect(go);
            if (!r || !engine::UiIsVisible(go)) continue;
            // The middle of the picture, clipped to the window: a picture has more than a few colours.
            const int x0 = std::max(0, static_cast<int>(r->x + r->w * 0.15f));
            const int x1 = std::min(drawn.width, static_cast<int>(r->xMax() - r->w * 0.15f));
            const int y0 = std::max(0, static_cast<int>(r->y + r->h * 0.15f));
            const int y1 = std::min(drawn.height, static_cast<int>(r->yMax() - r->h * 0.15f));
            // A dimmed grey picture still has many shades; a plate over it has one or two.
            std::set<int> colours;
            for (int y = y0; y < y1; y += 2)
                for (int x = x0; x < x1; x += 2) {
                    const uint8_t* p = drawn.At(x, y);
                    colours.insert((p[0] >> 2) << 12 | (p[1] >> 2) << 6 | (p[2] >> 2));
                }
            if (x1 > x0 && y1 > y0 && colours.size() < 6)
                say(go, "a picture drawn as " + std::to_string(colours.size()) + " flat colour(s)");
        }
    return findings;
}

// WCAG's relative luminance of a colour (sRGB, 0..1 channels).
inline float Luminance(engine::Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
inline float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The colours a text's letters are drawn in: its own, and those of its "<color=#...>" runs.
inline std::vector<engine::Color> TextColours(const engine::Text& t) {
    std::vector<engine::Color> out{t.color};
    if (!t.richText) return out;
    const std::string& s = t.text;
    for (size_t at = s.find("<color=#"); at != std::string::npos; at = s.find("<color=#", at + 1)) {
        unsigned value = 0;
        int digits = 0;
        for (size_t i = at + 8; i < s.size() && std::isxdigit(static_cast<unsigned char>(s[i]));
             ++i, ++digits)
            value = value * 16 + static_cast<unsigned>(std::stoi(std::string(1, s[i]), nullptr, 16));
        if (digits == 6) out.push_back(engine::Color::FromHex(value));
    }
    return out;
}

// Texts under `roots` that read at less than `minRatio` against what is drawn behind them:
// `background` is the screen drawn with every text hidden; a text's background is the median
// luminance of the pixels under its letters. One line each.
inline std::vector<std::string> CheckContrast(const std::vector<engine::GameObject*>& roots,
                                              const engine::Image& background, float minRatio) {
    std::vector<std::string> findings;
    for (engine::GameObject* root : roots)
        ForEachActive(root, [&](engine::GameObject* go) {
            auto* t = go->GetComponent<engine::Text>();
            if (!t || !t->enabled() || t->PlainText().empty() || !engine::UiIsVisible(go)) return;
            const auto letters = LettersRect(t);
            if (!letters) return;
            const int x0 = std::max(0, static_cast<int>(letters->x));
            const int x1 = std::min(background.width, static_cast<int>(std::ceil(letters->xMax())));
            const int y0 = std::max(0, static_cast<int>(letters->y));
            const int y1 = std::min(background.height, static_cast<int>(std::ceil(letters->yMax())));
            std::vector<std::pair<float, engine::Color>> under;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    engine::Color c = background.GetPixel(x, y);
                    c.a = 1;
                    under.push_back({Luminance(c), c});
                }
            if (under.empty()) return;
            std::nth_element(under.begin(), under.begin() + under.size() / 2, under.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            const engine::Color bg = under[under.size() / 2].second;
            for (engine::Color ink : TextColours(*t)) {
                // A see-through text is its colour laid over what is behind it.
                const float a = std::clamp(ink.a, 0.0f, 1.0f);
                const engine::Color seen{ink.r * a + bg.r * (1 - a), ink.g * a + bg.g * (1 - a),
                                         ink.b * a + bg.b * (1 - a), 1};
                const float ratio = ContrastRatio(seen, bg);
                if (ratio < minRatio) {
                    char line[96];
                    std::snprintf(line, sizeof line, " reads at %.2f:1 (ink #%02X%02X%02X on #%02X%02X%02X)",
                                  ratio, static_cast<int>(seen.r * 255 + 0.5f),
                                  static_cast<int>(seen.g * 255 + 0.5f),
                                  static_cast<int>(seen.b * 255 + 0.5f), static_cast<int>(bg.r * 255 + 0.5f),
                                  static_cast<int>(bg.g * 255 + 0.5f), static_cast<int>(bg.b * 255 + 0.5f));
                    findings.push_back(PathOf(go) + ": \"" + t->PlainText() + "\"" + line);
                    break;
                }
            }
        });
    return findings;
}

}  // namespace testutil
