#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/RenderDevice.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::string Text::PlainText() const {
    std::string out;
    for (const TextRun& run : ParseRichText(text, color)) out += run.text;
    return out;
}

Vec2 Text::PreferredSize() const {
    TextRasterizer* r = TextRasterizer::Get();
    if (!r || text.empty() || fontSize <= 0) return {};
    int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    Vec2 m = r->Measure(ParseRichText(text, color), font, px);
    return m * (fontSize / px);
}

void Text::DrawGraphic(RenderDevice& device, const Mat3& m, Color tint) {
    TextRasterizer* rasterizer = TextRasterizer::Get();
    if (!rasterizer || text.empty() || fontSize <= 0) return;
    // Window pixels per local unit (vertical): the text is rasterised at its on-screen size.
    float scale = Vec2{m.c, m.d}.Length();
    if (scale <= 1e-6f) return;
    int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    Color rgb{color.r, color.g, color.b, 1};
    CacheKey key{text, font, px, rgb, &device};
    if (!(key == key_) || !texture_) {
        key_ = key;
        texture_.reset();
        texWidth_ = texHeight_ = 0;
        Image img = rasterizer->Render(ParseRichText(text, rgb), font, px);
        if (!img.empty()) {
            texture_ = device.CreateTexture(img);
            texWidth_ = img.width;
            texHeight_ = img.height;
        }
    }
    if (!texture_) return;

    Rect r = rectTransform()->rect();
    float w = texWidth_ / scale, h = texHeight_ / scale;
    if (shrinkToFit && w > r.w && r.w > 0) {
        float k = r.w / w;
        w *= k;
        h *= k;
    }
    int a = static_cast<int>(alignment);
    int col = a % 3, row = a / 3;
    float x = col == 0 ? r.x : col == 1 ? r.x + (r.w - w) / 2 : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.h - h) / 2 : r.y;
    Vec2 c[4] = {m.Apply({x, y + h}), m.Apply({x + w, y + h}), m.Apply({x + w, y}), m.Apply({x, y})};
    // Unrotated text lands on whole pixels so it stays crisp.
    if (std::abs(m.b) < 1e-6f && std::abs(m.c) < 1e-6f) {
        Vec2 snap{std::round(c[0].x) - c[0].x, std::round(c[0].y) - c[0].y};
        for (Vec2& p : c) p += snap;
    }
    device.DrawQuad(texture_.get(), c, {0, 0, 1, 1}, {1, 1, 1, tint.a});
}

}  // namespace engine
