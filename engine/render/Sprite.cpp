/*
 * Makes a sprite covering a whole texture, or null without a texture.
 */
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> tex, float ppu, Vec2 pivot) {
    if (!tex) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    // The size is read before `tex` is moved from below.
    sprite->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    sprite->texture = std::move(tex);
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = ppu > 0 ? ppu : 100;
    return sprite;
}

}  // namespace engine
