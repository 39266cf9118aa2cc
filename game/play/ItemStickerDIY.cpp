#include "game/play/ItemStickerDIY.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Layers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/play/MapLoader.h"

using namespace engine;

namespace {

// The shadow sits a little below and right of the sticker, a soft dark copy of its shape. It is
// a picture of its own rather than the sticker tinted: a tinted sprite costs the software
// renderer three times a plain one, and a background holds hundreds.
constexpr Vec2 kShadowOffset{0.06f, -0.08f};
constexpr Color kShadowColour{0.1f, 0.08f, 0.15f, 0.3f};

}  // namespace

std::shared_ptr<Sprite> ItemStickerDIY::LoadIcon(const std::string& path, float height) {
    return LoadIcon(path, height, MapLoader::PixelsPerUnitBackground());
}

std::shared_ptr<Sprite> ItemStickerDIY::LoadIcon(const std::string& path, float height, float pixelsPerUnit) {
    if (path.empty()) return nullptr;
    const int pixels =
        std::clamp(static_cast<int>(std::lround(height * pixelsPerUnit)), 16, MapLoader::kMaxRasterHeight);
    return Resources::LoadSprite(path, pixels, 100, true);  // its pixels make the shadow
}

ItemStickerDIY* ItemStickerDIY::Create(Transform* parent, const MapDIYSaveKey::InfoItem& item,
                                       const std::shared_ptr<Sprite>& icon, float height) {
    GameObject* root = GameObject::Create("DIY Item " + std::to_string(item.index), parent);
    root->layer = Layers::Map;
    root->transform().localPosition = {item.posX, item.posY};
    auto* sticker = root->AddComponent<ItemStickerDIY>();
    sticker->itemCache = item;

    GameObject* art = GameObject::Create("Icon", &root->transform());
    art->layer = Layers::Map;
    if (icon && icon->size().y > 0) {
        const float s = height / icon->size().y;
        art->transform().localScale = {s, s};
    }
    auto add = [&](const char* name, std::shared_ptr<Sprite> sprite, int order) {
        GameObject* go = GameObject::Create(name, &art->transform());
        go->layer = Layers::Map;
        auto* renderer = go->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->sortingOrder = order;
        return renderer;
    };
    sticker->iconMono = add("IconMono", icon ? MapLoader::Silhouette(icon, kShadowColour) : nullptr,
                            sticker->SortingOrder() - 1);
    const float s = art->transform().localScale.x;
    sticker->iconMono->transform().localPosition = s > 0 ? kShadowOffset * (1 / s) : kShadowOffset;
    sticker->iconFull = add("IconFull", icon, sticker->SortingOrder());
    return sticker;
}
