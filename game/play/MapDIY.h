#pragma once
// A DIY background placed in the "GamePlay DIY" scene: the picture in full colour, the area a
// sticker may land on (a box collider over the template's corners), and the stickers placed on
// it ("DIY Item <n>", n from 0 in order of placement) under `parentSpawn`.
//
// The picture is built by MapLoader from the background's template ("MAP/MODE_DIY/Map_<i>", a
// map with no items); its corners bound where stickers may lie. InitMap shows the current layout
// of the DIY collection; SpawnItem adds a placement (recorded and written at once, then the
// peel-and-stick animation at the drop point, then the sticker for good).
//
// Object layout (made by Build): "Map DIY" (this component and the drop area's collider, on the
// map layer) with "Map" (the picture) and "Stickers".

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/levels/DataItemDIY.h"
#include "game/modes/ControllerItemDIY.h"

namespace engine {
class Transform;
}
class ItemSelectDIY;
class ItemStickerDIY;
class Map;

class MapDIY : public engine::Component {
  public:
    static constexpr const char* kObjectName = "Map DIY";
    // A placed sticker's height in world units (the picture is 20 high) when the catalogue does
    // not give the sticker's own: about the middle of what the level pictures use.
    static constexpr float kStickerHeight = 4.4f;
    // The height sticker `entry` is placed at: its own (the catalogue's Height) or the default.
    static float StickerHeight(const ItemDIYData& entry);
    static float StickerHeight(int id);  // looked up in the catalogue

    int index = 0;
    engine::Transform* parentSpawn = nullptr;
    Map* picture = nullptr;  // the background picture (no items)
    MapDIYSaveKey cacheMapData;
    engine::Vec2 LeftDownPos, UpRightPos, centerMap;

    // Shows every placed sticker of the current layout (stickers the catalogue no longer has and
    // spots outside the corners are dropped first, with one line).
    void InitMap();
    // Places sticker `entry` at (x, y): false (nothing placed) without a copy left, on a full
    // background or outside the corners.
    bool SpawnItem(float x, float y, ItemSelectDIY* entry);
    // The placed sticker for `item`, at its spot, without animation.
    ItemStickerDIY* SpawnSticker(const MapDIYSaveKey::InfoItem& item);
    bool Contains(engine::Vec2 p) const;

    // The background built from `mapTemplate` (named `source` in messages), or null with one line
    // when the template does not build.
    static MapDIY* Build(const nlohmann::json& mapTemplate, const std::string& source, int index);
};
