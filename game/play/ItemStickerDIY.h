#pragma once
// A sticker placed on a DIY background, for good: its picture (`iconFull`) over a soft shadow
// of the same shape (`iconMono`). Placed stickers stack in order of placement.
//
// Object layout (made by Create): "DIY Item <n>" with "Icon" holding "IconMono" and "IconFull".

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/modes/ControllerItemDIY.h"

namespace engine {
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace engine

class ItemStickerDIY : public engine::Component {
  public:
    // Draw order of the first sticker; each placement draws above the ones before it.
    static constexpr int kFirstOrder = 100;

    MapDIYSaveKey::InfoItem itemCache;
    engine::SpriteRenderer* iconFull = nullptr;
    engine::SpriteRenderer* iconMono = nullptr;

    int SortingOrder() const { return kFirstOrder + 2 * itemCache.index + 1; }

    // The sprite a sticker picture is drawn with at `height` world units (the background's
    // density: the DIY camera never zooms).
    static std::shared_ptr<engine::Sprite> LoadIcon(const std::string& path, float height);
    // The same at another density (screen pixels per world unit): a saved picture's.
    static std::shared_ptr<engine::Sprite> LoadIcon(const std::string& path, float height,
                                                    float pixelsPerUnit);

    // A placed sticker for `item` under `parent` at its spot, `height` world units high; the
    // picture `icon` may be null (nothing is drawn, the sticker still counts).
    static ItemStickerDIY* Create(engine::Transform* parent, const MapDIYSaveKey::InfoItem& item,
                                  const std::shared_ptr<engine::Sprite>& icon, float height);
};
