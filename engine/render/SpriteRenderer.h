#pragma once
// Draws a sprite at its object's transform: the sprite's rectangle around its pivot, in world
// units (pixels / pixelsPerUnit, or `drawSize` when set), tinted by `color`.

#include <memory>
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> drawSize;  // world units; unset: the sprite's own size

    // The drawn rectangle in local space (relative to the transform), empty without a sprite.
    Rect LocalBounds() const;
    void Draw(RenderContext& ctx) override;
    bool WorldBounds(Rect& out) const override;
};

}  // namespace engine
