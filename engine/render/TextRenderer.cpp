/*
 * Rasterises a label's text into an image and draws it as one textured quad. Refresh compares a
 * key of everything the pixels depend on with the stored one, and only a difference rebuilds
 * pending_ and the raster size. Draw uploads pending_ to the current device and then releases it,
 * so the size is kept apart for the bounds. Each query of size or bounds goes through Refresh
 * first, so it may rasterise.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {}  // namespace

// `lineHeights` needs an entry for each line. A line takes the larger of that entry and its
// image's height, so a blank line, which has no pixels, still leaves its gap.
Image ComposeTextLines(const std::vector<Image>& lines, const std::vector<int>& lineHeights,
                       TextAlignment alignment) {
    int width = 0, height = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        width = std::max(width, lines[i].width);
        height += std::max(lineHeights[i], lines[i].height);
    }
    if (width <= 0 || height <= 0) return {};
    Image out(width, height);
    int y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Image& line = lines[i];
        int x = 0;
        // With a widest line of 100 pixels, a line of 60 starts at x = 20 when centred and at 40
        // when right-aligned.
        if (alignment == TextAlignment::Center) x = (width - line.width) / 2;
        if (alignment == TextAlignment::Right) x = width - line.width;
        for (int row = 0; row < line.height; ++row)
            std::memcpy(out.At(x, y + row), line.At(0, row), static_cast<size_t>(line.width) * 4);
        y += std::max(lineHeights[i], line.height);
    }
    return out;
}

// pixelsPerUnit and pivot are left out because they only scale and place the finished raster. A
// new field that changes the pixels must be added here, or the old texture stays in use.
TextRenderer::Key TextRenderer::CurrentKey() const {
    Color opaque = color;
    opaque.a = 1;  // alpha is applied when drawing
    return {text, fontPath, pixelSize, opaque, alignment, richText};
}

void TextRenderer::Refresh() {
    Key key = CurrentKey();
    if (hasKey_ && key == key_) return;
    key_ = key;
    hasKey_ = true;
    texture_.reset();
    pending_ = {};
    rasterWidth_ = rasterHeight_ = 0;
    TextRasterizer* rasterizer = TextRasterizer::Get();
    if (!rasterizer || text.empty() || pixelSize <= 0) return;

    ++rasterizeCount_;
    std::vector<TextRun> runs =
        richText ? ParseRichText(text, key.color) : std::vector<TextRun>{{text, key.color}};
    std::vector<Image> lines;
    std::vector<int> heights;
    // A blank line has nothing to render, so its height comes from measuring a single space.
    const int emptyLineHeight =
        static_cast<int>(rasterizer->Measure({{" ", key.color}}, fontPath, pixelSize).y);
    for (const auto& lineRuns : SplitTextLines(runs)) {
        lines.push_back(lineRuns.empty() ? Image{} : rasterizer->Render(lineRuns, fontPath, pixelSize));
        heights.push_back(emptyLineHeight);
    }
    pending_ = ComposeTextLines(lines, heights, alignment);
    rasterWidth_ = pending_.width;
    rasterHeight_ = pending_.height;
}

Vec2 TextRenderer::size() {
    Refresh();
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return {rasterWidth_ / ppu, rasterHeight_ / ppu};
}

Rect TextRenderer::LocalBounds() {
    Vec2 s = size();
    // With a pivot of (0.5, 0.5), a block of 2 by 1 units gives the rectangle x = -1, y = -0.5,
    // centred on the transform.
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

bool TextRenderer::WorldBounds(Rect& out) const {
    // The size is known once rasterised: a label new or changed is rasterised here (as its first
    // Draw would) rather than drawn unculled, so one outside the view is neither uploaded nor
    // submitted. Only the cache changes; a renderer is never made const.
    const_cast<TextRenderer*>(this)->Refresh();
    if (!hasKey_) return false;
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    Vec2 s{rasterWidth_ / ppu, rasterHeight_ / ppu};
    out = TransformedBounds(transform().LocalToWorld(), {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y});
    return true;
}

void TextRenderer::Draw(RenderContext& ctx) {
    Refresh();
    if (rasterWidth_ <= 0 || color.a <= 0) return;
    if (!texture_ || textureDevice_ != &ctx.device) {
        if (pending_.empty()) {
            // Uploaded to another device before: rasterise again for this one.
            hasKey_ = false;
            Refresh();
        }
        texture_ = ctx.device.CreateTexture(pending_);
        textureDevice_ = &ctx.device;
        pending_ = {};
        if (!texture_) return;
    }
    const Rect r = LocalBounds();
    const Mat3 m = ctx.worldToScreen * transform().LocalToWorld();
    const Vec2 corners[4] = {m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                             m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.y})};
    // The text colour is already in the pixels, so the tint is white and carries only the alpha.
    ctx.device.DrawQuad(texture_.get(), corners, {0, 0, 1, 1}, {1, 1, 1, color.a});
}

}  // namespace engine
