/*
 * Places a sprite's rectangle around its pivot and draws it as one textured quad. LocalBounds
 * feeds both culling and drawing, so the two agree on the size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    if (!drawSize) return sprite->bounds();
    // A `drawSize` of 2 x 4 with a centred pivot gives {-1, -2, 2, 4}.
    return {-sprite->pivot.x * drawSize->x, -sprite->pivot.y * drawSize->y, drawSize->x, drawSize->y};
}

bool SpriteRenderer::WorldBounds(Rect& out) const {
    if (!sprite) return false;
    out = TransformedBounds(transform().LocalToWorld(), LocalBounds());
    return true;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    const Rect r = LocalBounds();
    const Mat3 m = ctx.worldToScreen * transform().LocalToWorld();
    // Local y is up, so the rectangle's top edge is yMax.
    const Vec2 corners[4] = {m.Apply({r.x, r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
                             m.Apply({r.xMax(), r.y}), m.Apply({r.x, r.y})};
    Rect uv = sprite->uv();
    // Mirrors by walking the texture backwards: {0, 0, 1, 1} becomes {1, 0, -1, 1}, leaving the
    // corners in place.
    if (flipX) uv = {uv.xMax(), uv.y, -uv.w, uv.h};
    if (flipY) uv = {uv.x, uv.yMax(), uv.w, -uv.h};
    ctx.device.DrawQuad(sprite->texture.get(), corners, uv, color);
}

}  // namespace engine
