#pragma once
// A rectangle of a texture with a pivot, measured in world units through pixelsPerUnit.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderDevice.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // pixels of the texture, origin top-left
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rect, origin bottom-left
    float pixelsPerUnit = 100;
    std::shared_ptr<Image> pixels;  // optional CPU copy (silhouettes, hit masks)

    Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }  // world units
    // The sprite's local rectangle in world units, relative to the pivot.
    Rect bounds() const {
        Vec2 s = size();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
    Rect uv() const {
        if (!texture) return {0, 0, 1, 1};
        return {rect.x / texture->width(), rect.y / texture->height(), rect.w / texture->width(),
                rect.h / texture->height()};
    }
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> tex, float ppu = 100,
                                          Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace engine
