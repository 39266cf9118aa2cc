/*
 * Turns a label's string into coloured runs, measures and wraps them through the shared
 * rasterizer, and draws the result as one textured quad. A draw refreshes the keyed text first,
 * then builds a cache key from what shapes the pixels, and rasterises again when that key differs
 * or no texture is held. The measuring methods read `text` as it stands, so after a language
 * change RefreshKey or a draw has to run before they see the new words.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<TextRun> Text::Runs(const std::string& s, Color rgb) const {
    if (!richText) return {{s, rgb}};
    return ParseRichText(s, rgb);
}

void Text::SetPlural(const std::string& key, int64_t n) {
    // Not through SetKey: the bare key has no text of its own, only its ".one" / ".other" forms.
    textKey_ = key;
    keyArgs_.clear();
    plural_ = true;
    pluralN_ = n;
    // Makes the refresh below look the text up even in an unchanged language; this relies on
    // Strings::Version() not being 0.
    keyVersion_ = 0;
    text.clear();
    keyedText_.clear();
    RefreshKey();
}

void Text::SetKey(const std::string& key, std::vector<std::string> args) {
    textKey_ = key;
    keyArgs_ = std::move(args);
    plural_ = false;
    keyVersion_ = 0;
    // Emptied as a pair, because RefreshKey takes a difference between the two for a hand edit and
    // would drop the key just set.
    text.clear();
    keyedText_.clear();
    RefreshKey();
}

void Text::RefreshKey() {
    if (textKey_.empty()) return;
    if (text != keyedText_) {  // written by hand since: the key no longer speaks for it
        textKey_.clear();
        return;
    }
    if (keyVersion_ == Strings::Version()) return;
    keyVersion_ = Strings::Version();
    std::string shown;
    if (plural_) {
        shown = Strings::Plural(textKey_, pluralN_);
    } else {
        shown = Strings::Get(textKey_);
        for (size_t i = 0; i < keyArgs_.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            // The search resumes after the inserted argument, so an argument that contains its own
            // mark is not replaced without end.
            for (size_t at = shown.find(mark); at != std::string::npos;
                 at = shown.find(mark, at + keyArgs_[i].size()))
                shown.replace(at, mark.size(), keyArgs_[i]);
        }
    }
    // The equal copy lets the next call recognise the text as the key's own; writing the very same
    // string by hand goes unnoticed.
    text = keyedText_ = shown;
}

std::string Text::PlainText() const {
    std::string out;
    for (const TextRun& run : Runs(text, color)) out += run.text;
    return out;
}

float Text::WidthOf(const std::string& s) const {
    TextRasterizer* r = TextRasterizer::Get();
    if (!r || s.empty() || fontSize <= 0) return 0;
    // The rasterizer takes whole pixels, so the result is scaled back: size 40.4 measures at 40
    // and is multiplied by 1.01.
    int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    return r->Measure(Runs(s, color), font, px).x * (fontSize / px);
}

Vec2 Text::PreferredSize() const {
    TextRasterizer* r = TextRasterizer::Get();
    if (!r || text.empty() || fontSize <= 0) return {};
    int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    Vec2 m = r->Measure(Runs(text, color), font, px);
    return m * (fontSize / px);
}

Vec2 Text::PreferredSize(float maxWidth) const {
    TextRasterizer* r = TextRasterizer::Get();
    if (!wrap || !r || text.empty() || fontSize <= 0 || maxWidth <= 0) return PreferredSize();
    int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    const float unitsPerPx = fontSize / px;
    std::vector<TextRun> runs = Runs(text, color);
    if (r->Measure(runs, font, px).x * unitsPerPx > maxWidth)
        runs = WrapRuns(runs, *r, font, px, maxWidth / unitsPerPx);
    return r->Measure(runs, font, px) * unitsPerPx;
}

std::vector<TextRun> Text::RunsFor(TextRasterizer& rasterizer, Color rgb, int px, Vec2 box) const {
    std::vector<TextRun> runs = Runs(text, rgb);
    if (!wrap || box.x <= 0) return runs;
    const Vec2 one = rasterizer.Measure(runs, font, px);
    if (one.x <= box.x) return runs;
    std::vector<TextRun> wrapped = WrapRuns(runs, rasterizer, font, px, box.x);
    const Vec2 lines = rasterizer.Measure(wrapped, font, px);
    // How far each form must shrink to fit the box: the one that shrinks less shows larger.
    auto fit = [box](Vec2 size) {
        float k = 1;
        if (size.x > 0) k = std::min(k, box.x / size.x);
        if (box.y > 0 && size.y > 0) k = std::min(k, box.y / size.y);
        return k;
    };
    // In a 200 x 50 box, one line of 400 x 40 shrinks to 0.5 and two lines of 190 x 80 to 0.625,
    // so the wrapped form wins. A tie keeps one line.
    return fit(lines) > fit(one) ? wrapped : runs;
}

void Text::DrawGraphic(RenderDevice& device, const Mat3& m, Color tint) {
    RefreshKey();
    TextRasterizer* rasterizer = TextRasterizer::Get();
    if (!rasterizer || text.empty() || fontSize <= 0) return;
    // Window pixels per local unit (vertical): the text is rasterised at its on-screen size.
    float scale = Vec2{m.c, m.d}.Length();
    if (scale <= 1e-6f) return;
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    // Alpha stays out of the cached colour and is applied by the quad's tint, so fading a label
    // reuses its texture.
    Color rgb{color.r, color.g, color.b, 1};
    Rect r = rectTransform()->rect();
    CacheKey key{text, font, px, 0, 0, rgb, &device, richText};
    if (wrap) {
        key.boxWidth = static_cast<int>(std::lround(r.w * scale));
        key.boxHeight = static_cast<int>(std::lround(r.h * scale));
    }
    if (!(key == key_) || !texture_) {
        key_ = key;
        texture_.reset();
        texWidth_ = texHeight_ = 0;
        const Vec2 box{static_cast<float>(key.boxWidth), static_cast<float>(key.boxHeight)};
        Image img = rasterizer->Render(RunsFor(*rasterizer, rgb, px, box), font, px);
        if (!img.empty()) {
            texture_ = device.CreateTexture(img);
            texWidth_ = img.width;
            texHeight_ = img.height;
        }
    }
    if (!texture_) {
        drawnSize_ = {};
        return;
    }

    float w = texWidth_ / scale, h = texHeight_ / scale;
    if (shrinkToFit) {
        float k = 1;
        if (r.w > 0 && w > r.w) k = r.w / w;
        // The height is tested after the width's shrink: 400 x 100 in a 200 x 40 rect gives 0.5,
        // still 50 tall, so k becomes 0.4.
        if (r.h > 0 && h * k > r.h) k = r.h / h;
        w *= k;
        h *= k;
        drawnScale_ = k;
    } else {
        drawnScale_ = 1;
    }
    drawnSize_ = {w, h};
    // Relies on TextAnchor listing three columns per row from the top: MiddleRight is 5, so column
    // 2, row 1.
    int a = static_cast<int>(alignment);
    int col = a % 3, row = a / 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) / 2 : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.h - h) / 2 : r.y;
    Vec2 c[4] = {m.Apply({x, y + h}), m.Apply({x + w, y + h}), m.Apply({x + w, y}), m.Apply({x, y})};
    // Unrotated text lands on whole pixels so it stays crisp.
    if (std::abs(m.b) < 1e-6f && std::abs(m.c) < 1e-6f) {
        // One corner's offset moves all four, which keeps the quad's size; rounding each corner
        // alone could stretch the text.
        Vec2 snap{std::round(c[0].x) - c[0].x, std::round(c[0].y) - c[0].y};
        for (Vec2& p : c) p += snap;
    }
    device.DrawQuad(texture_.get(), c, {0, 0, 1, 1}, {1, 1, 1, tint.a});
}

}  // namespace engine
