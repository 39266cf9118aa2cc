#pragma once
// The pixels of a placed sprite in world space, for the checks of the shipped maps that look at
// what a player sees: where a silhouette's opaque pixels are, and which colour a picture has at
// a world point. Maps built without a render device keep their pictures' pixels on the CPU.

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace play_test {

struct SpritePixels {
    const engine::Image* image = nullptr;
    engine::Mat3 pixelToWorld;  // pixel corner (x, y), origin top-left, y down -> world
    engine::Mat3 worldToPixel;

    // Null when the renderer has no sprite with CPU pixels.
    static std::optional<SpritePixels> Of(const engine::SpriteRenderer* renderer) {
        if (!renderer || !renderer->sprite || !renderer->sprite->pixels || renderer->sprite->pixels->empty())
            return std::nullopt;
        SpritePixels out;
        out.image = renderer->sprite->pixels.get();
        const engine::Rect r = renderer->LocalBounds();
        const float sx = r.w / out.image->width, sy = r.h / out.image->height;
        // Pixel rows run down, local y runs up; flips mirror the picture in its rectangle.
        engine::Mat3 toLocal{renderer->flipX ? -sx : sx,
                             0,
                             0,
                             renderer->flipY ? sy : -sy,
                             renderer->flipX ? r.xMax() : r.x,
                             renderer->flipY ? r.y : r.yMax()};
        out.pixelToWorld = renderer->transform().LocalToWorld() * toLocal;
        out.worldToPixel = out.pixelToWorld.Inverse();
        return out;
    }

    // The pixel under a world point, or null outside the picture.
    const uint8_t* At(engine::Vec2 world) const {
        const engine::Vec2 p = worldToPixel.Apply(world);
        const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
        if (x < 0 || y < 0 || x >= image->width || y >= image->height) return nullptr;
        return image->At(x, y);
    }

    // World bounding box of the pixels whose alpha is at least `minAlpha`; empty (w = 0) when none.
    engine::Rect OpaqueBox(uint8_t minAlpha = 128) const {
        int x0 = image->width, y0 = image->height, x1 = -1, y1 = -1;
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x)
                if (image->At(x, y)[3] >= minAlpha) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        const engine::Vec2 corners[4] = {
            pixelToWorld.Apply({static_cast<float>(x0), static_cast<float>(y0)}),
            pixelToWorld.Apply({static_cast<float>(x1 + 1), static_cast<float>(y0)}),
            pixelToWorld.Apply({static_cast<float>(x0), static_cast<float>(y1 + 1)}),
            pixelToWorld.Apply({static_cast<float>(x1 + 1), static_cast<float>(y1 + 1)})};
        engine::Vec2 lo = corners[0], hi = corners[0];
        for (const engine::Vec2& c : corners) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace play_test
