/*
 * Turns a DIY template into a scene object that stickers can be dropped on, and keeps what is
 * shown in step with the DIY controller's layout. Build makes the picture and the sticker parent,
 * InitMap then fits the saved layout to the corners and shows it, and SpawnItem records a new
 * placement first and shows its sticker afterwards. The catalogue and the controller come from
 * PlayServices; without them the code falls back to defaults or does nothing.
 */
#include "game/play/MapDIY.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Layers.h"
#include "game/levels/DataSystem.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemSelectDIY.h"
#include "game/play/ItemStickerDIY.h"
#include "game/play/Map.h"
#include "game/play/MapLoader.h"
#include "game/play/PlayServices.h"
#include "game/play/TouchSelectController.h"
#include "game/ui/sound/SoundManager.h"

using namespace engine;

namespace {

std::string IconOf(int id) {
    const DataSystem* catalogue = PlayServices::Catalogue();
    return catalogue ? catalogue->DataDIY.GetInfo(id).Icon : std::string();
}

}  // namespace

float MapDIY::StickerHeight(const ItemDIYData& entry) {
    return entry.Height > 0 ? entry.Height : kStickerHeight;
}

// Searches the dictionary itself, so an id the catalogue lacks gets the default height, as does an
// entry whose Height is zero or less.
float MapDIY::StickerHeight(int id) {
    const DataSystem* catalogue = PlayServices::Catalogue();
    if (!catalogue) return kStickerHeight;
    auto it = catalogue->DataDIY.DictItem.find(id);
    return it == catalogue->DataDIY.DictItem.end() ? kStickerHeight : StickerHeight(it->second);
}

MapDIY* MapDIY::Build(const nlohmann::json& mapTemplate, const std::string& source, int index) {
    GameObject* root = GameObject::Create(kObjectName);
    root->layer = Layers::Map;
    // MapLoader logs its own failure and returns null, so the root made above has to be destroyed
    // here or an empty object would stay in the scene.
    Map* picture = MapLoader::Build(mapTemplate, source, &root->transform(), MapLoader::Kind::DiyBackground);
    if (!picture) {
        Destroy(root);
        return nullptr;
    }
    auto* map = root->AddComponent<MapDIY>();
    map->index = index;
    map->picture = picture;
    map->LeftDownPos = picture->LeftDownPos->localPosition;
    map->UpRightPos = picture->UpRightPos->localPosition;
    map->centerMap = picture->centerMap->localPosition;
    // Nothing is found on a background: it shows in colour from the start.
    if (picture->itemBGMap) picture->itemBGMap->SetIconFull(true, true);
    auto* area = root->AddComponent<BoxCollider2D>();
    // Corners (-5, -10) and (5, 10) give offset (0, 0) and size (10, 20), the same rectangle
    // Contains tests.
    area->offset = (map->LeftDownPos + map->UpRightPos) * 0.5f;
    area->size = map->UpRightPos - map->LeftDownPos;
    GameObject* stickers = GameObject::Create("Stickers", &root->transform());
    stickers->layer = Layers::Map;
    map->parentSpawn = &stickers->transform();
    return map;
}

bool MapDIY::Contains(Vec2 p) const {
    return p.x >= LeftDownPos.x && p.x <= UpRightPos.x && p.y >= LeftDownPos.y && p.y <= UpRightPos.y;
}

void MapDIY::InitMap() {
    ControllerItemDIY* diy = PlayServices::DIY();
    if (!diy) return;
    // Fitting comes before the read below, so the cached copy and the stickers spawned from it
    // hold what survived the fit.
    if (const DataSystem* catalogue = PlayServices::Catalogue())
        diy->FitMapCurrent(catalogue->DataDIY, LeftDownPos, UpRightPos);
    cacheMapData = diy->GetMapCurrent();
    for (const MapDIYSaveKey::InfoItem& item : cacheMapData.LstItem) SpawnSticker(item);
}

ItemStickerDIY* MapDIY::SpawnSticker(const MapDIYSaveKey::InfoItem& item) {
    if (!parentSpawn) return nullptr;
    const float height = StickerHeight(item.ID);
    return ItemStickerDIY::Create(parentSpawn, item, ItemStickerDIY::LoadIcon(IconOf(item.ID), height),
                                  height);
}

bool MapDIY::SpawnItem(float x, float y, ItemSelectDIY* entry) {
    ControllerItemDIY* diy = PlayServices::DIY();
    if (!diy || !entry || !Contains({x, y})) return false;
    const int id = entry->itemCache.ID;
    if (!diy->PlaceItem(id, x, y)) return false;
    // Taken by value: done may run after the animation, when the list could have grown and a
    // reference into it would dangle.
    const MapDIYSaveKey::InfoItem placed = diy->GetMapCurrent().LstItem.back();
    cacheMapData.LstItem.push_back(placed);
    if (SoundManager* sound = SoundManager::Instance) sound->PlaySoundPaperItem();
    // The placement is saved already; the sticker itself shows once it has peeled onto the
    // picture (at once when there is no animation to play).
    Ref<MapDIY> self(this);
    auto done = [self, placed] {
        if (self) self->SpawnSticker(placed);
    };
    GameplayManager* play = GameplayManager::Instance;
    if (play && play->touchController)
        play->touchController->SelectItemDIY(entry, x, y, StickerHeight(id), done);
    else
        done();
    return true;
}
