/*
 * Carries a sticker from a bar to the picture and judges the drop. The bar's event starts a drag,
 * Update moves the floating sticker while the pointer is held, and Release picks the finding or
 * the DIY drop test by the mode's rules. Both tests share `ray` and `hit`, filled by CastDropRay
 * from the floating sticker's position, so the sticker must stay in place until the test is over.
 * The last two methods play the sticking animation and pass on the caller's `done`.
 */
#include "game/play/TouchSelectController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ModeRules.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/TutorialManager.h"
#include "game/play/AnimSticker.h"
#include "game/play/CameraController.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/ItemSelect.h"
#include "game/play/ItemSelectDIY.h"
#include "game/play/ItemStickerDIY.h"
#include "game/play/MapDIY.h"
#include "game/play/PlayServices.h"
#include "game/play/XNoneButton.h"
#include "game/ui/sound/SoundManager.h"
#include "game/util/HelperTool.h"

using namespace engine;

namespace {

// Null without a gameplay manager; the callers then fall back to a zoom of 1 and to raw screen
// positions.
CameraController* Cam() {
    GameplayManager* play = GameplayManager::Instance;
    return play ? play->cameraController : nullptr;
}

bool FirstItemTutorialActive() {
    TutorialManager* tut = PlayServices::Tutorial();
    return tut && tut->IsActive(EStateTutorial::SELECT_ITEM_FIRST);
}

void ClearBarHighlights() {
    if (GameplayManager::Instance) GameplayManager::Instance->SelectIndex(0, false);
}

}  // namespace

void TouchSelectController::OnEnable() {
    // Guards against a second subscription, whose handle would replace the first one and make each
    // bar press start the drag twice.
    if (!initEvent) {
        initEvent = true;
        selectHandle_ =
            GameplayManager::EV_SELECT_ITEM_IN_BAR.Subscribe([this](int slot) { SelectItem(slot); });
    }
    // The floating sticker shows during a drag only.
    if (itemSelect) itemSelect->gameObject()->SetActive(false);
}

void TouchSelectController::OnDisable() {
    Unsubscribe();
}

void TouchSelectController::OnDestroy() {
    Unsubscribe();
}

// Safe to call twice, as happens when disabling is followed by destruction: the flag lets only the
// first call through.
void TouchSelectController::Unsubscribe() {
    if (!initEvent) return;
    initEvent = false;
    GameplayManager::EV_SELECT_ITEM_IN_BAR.Unsubscribe(selectHandle_);
}

// The offset is divided by the zoom: an offset of 150 gives 1.5 units at size 1 and 3 units at
// size 0.5. A size of zero or less counts as 1, which avoids a division by zero.
Vec2 TouchSelectController::StickerPositionFor(Vec2 screen) const {
    CameraController* cam = Cam();
    Camera* ui = cam ? cam->UiCamera() : nullptr;
    Vec2 p = ui ? ui->ScreenToWorldPoint(screen) : screen;
    float size = cam ? cam->sizeCamera() : 1;
    if (size <= 0) size = 1;
    return p + Vec2{offsetTouch.x * 0.01f / size, offsetTouch.y * 0.01f / size};
}

void TouchSelectController::SelectItem(int slot) {
    // The event's number means a bar slot in the finding modes but a sticker id in the DIY mode,
    // so the mode has to be checked before the number is used.
    if (ModeRules::Of(PlayServices::Mode()).diy) {
        SelectItemDiy(slot);
        return;
    }
    if (!itemSelect) return;
    GameplayManager* play = GameplayManager::Instance;
    if (play) play->SelectIndex(slot, true);

    SelectingItem = true;
    CameraController* cam = Cam();
    if (cam) cam->breakCamera = true;

    itemSelect->gameObject()->SetActive(true);
    // Forgets the last drag's target first. If the slot turns out to have no item, the drop cannot
    // be matched against the earlier one.
    itemSelect->indexCache = -1;
    if (ItemInMap* item = play ? play->GetItemInMapIndex(slot) : nullptr) {
        itemSelect->InitItem(item);
        itemSelect->InitItem2Cache(item, cam);
    }
    // Placed at once, so the sticker starts under the finger and not where the last drag left it.
    itemSelect->transform().SetPosition(StickerPositionFor(Input::pointerPosition()));
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundSelectBar();
}

// Unlike SelectItem it leaves breakCamera alone. The entry is looked up before its picture is
// lifted out of the bar, and a missing entry leaves indexCache at -1.
void TouchSelectController::SelectItemDiy(int id) {
    if (!itemSelect) return;
    SelectingItem = true;
    itemSelect->gameObject()->SetActive(true);
    itemSelect->indexCache = -1;
    GameplayManager* play = GameplayManager::Instance;
    if (ItemSelectDIY* entry = play ? play->GetItemInMapDIY(id) : nullptr)
        itemSelect->InitItemDIY(entry, MapDIY::StickerHeight(id), Cam());
    if (play) play->SelectIndexDIY(id, true);
    itemSelect->transform().SetPosition(StickerPositionFor(Input::pointerPosition()));
}

void TouchSelectController::Update() {
    if (!SelectingItem) return;
    // On the frame of the release the sticker is not moved any more: the drop counts where it was
    // last placed.
    if (!Input::pointerUp()) {
        if (itemSelect) itemSelect->transform().SetPosition(StickerPositionFor(Input::pointerPosition()));
        return;
    }
    Release();
}

// Ends the drag. The order matters: the drop tests read the position and indexCache of the
// floating sticker, so it is hidden last.
void TouchSelectController::Release() {
    SelectingItem = false;
    if (ModeRules::Of(PlayServices::Mode()).diy) {
        OnMouseUpModeDIY();
    } else {
        OnMouseUpSelect();
        CameraController* cam = Cam();
        // Checked after the drop test, which may have ended the tutorial step. While that step
        // still runs, the camera stays locked for its pointing hand.
        if (cam && !FirstItemTutorialActive()) cam->breakCamera = false;
    }
    if (GameplayManager::Instance) GameplayManager::Instance->handleItemInTouch = false;
    if (itemSelect) itemSelect->gameObject()->SetActive(false);
}

// Goes through two cameras: the sticker lives in interface units, so its pivot is turned into a
// screen point by the interface camera and then into a picture point by the main one. Without an
// interface camera the pointer's position stands in for the pivot.
void TouchSelectController::CastDropRay() {
    CameraController* cam = Cam();
    Camera* main = cam && cam->CameraMain ? cam->CameraMain : Camera::main();
    Camera* ui = cam ? cam->UiCamera() : nullptr;
    // The sticker's pivot, not the finger, decides where it lands.
    Vec2 pivot = itemSelect ? itemSelect->transform().position() : Vec2{};
    Vec2 screen = ui ? ui->WorldToScreenPoint(pivot) : Input::pointerPosition();
    ray.origin = main ? main->ScreenToWorldPoint(screen) : screen;
    ray.direction = {0, 0};  // an orthographic camera looks straight into the picture
    // Replaces the earlier hits with those on the layers of layerObjectCheck; with no direction
    // the ray tests a single point, so the length of 1000 has no bearing.
    hit = Physics2D::RaycastAll(ray.origin, ray.direction, 1000, layerObjectCheck);
}

// Relies on `ray` from a CastDropRay of the same drop. Sound and vibration go with the cross: if
// it cannot be spawned, there are none.
void TouchSelectController::ShowMiss() {
    if (auto* cross = HelperTool::Spawn<XNoneButton>(objectNone, ray.origin, 0)) {
        if (SoundManager* sound = SoundManager::Instance) {
            sound->PlaySoundMiss();
            sound->PlayVibration();
        }
        CameraController* cam = Cam();
        float s = cam ? cam->sizeCamera() : 1;
        // Scaled with the camera's size, so the cross keeps about the same size on the screen: at
        // 0.5 it is half as large in the picture, seen twice as close.
        cross->transform().localScale = {s, s};
        cross->startFade();
    }
}

void TouchSelectController::OnMouseUpSelect() {
    // Dropped back on the bar or on a button: no find and no miss.
    if (CameraController::IsPointerOverUIObject()) {
        ClearBarHighlights();
        return;
    }
    CastDropRay();
    GameplayManager* play = GameplayManager::Instance;
    bool popupOpen = play && play->isExistPopup;
    int target = itemSelect ? itemSelect->indexCache : -1;
    bool matched = false;
    for (const RaycastHit2D& h : hit) {
        if (!h.collider) continue;
        ItemInMap* item = h.collider->gameObject()->GetComponent<ItemInMap>();
        // Other items under the pivot are passed over, not counted as errors, so a silhouette
        // overlapped by another one can still be found.
        if (!item || item->index != target) continue;
        // An open bonus popup covers the picture: only the items inside it can be reached.
        if (!item->OnPopup && popupOpen) continue;
        if (ControllerItemModeNormal* store = PlayServices::Store()) {
            store->FindItem(item->index);
            store->FindItemPos(item->transform().position());
        }
        matched = true;
    }
    hit.clear();

    // One miss per drop at most, however many wrong items were hit, and so at most one call of
    // PickErrorItem.
    if (!matched) {
        ShowMiss();
        if (ModeRules::Of(PlayServices::Mode()).heartsOnMiss && play) play->PickErrorItem();
    }
    ClearBarHighlights();
}

void TouchSelectController::OnMouseUpModeDIY() {
    GameplayManager* play = GameplayManager::Instance;
    // Comes before the early return below, so the bar's pictures are restored whatever becomes of
    // the drop.
    if (play) play->MouseUpDIY();
    // Dropped back on the bar or on a button: nothing is placed and nothing is missed.
    if (CameraController::IsPointerOverUIObject()) return;
    CastDropRay();
    // Looked up anew by id; without an entry no map is tried and the drop ends as a miss.
    ItemSelectDIY* entry = play && itemSelect ? play->GetItemInMapDIY(itemSelect->indexCache) : nullptr;
    bool matched = false;
    // Copied first: placing a sticker may add colliders, and the hits are this drop's alone.
    const std::vector<RaycastHit2D> hits = std::move(hit);
    // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly.
    hit.clear();
    for (const RaycastHit2D& h : hits) {
        if (!h.collider || matched) continue;
        MapDIY* map = h.collider->gameObject()->GetComponent<MapDIY>();
        // The first map that accepts the sticker ends the search, so one drop places one copy. If
        // SpawnItem refuses, the next hit is tried, and with none left the drop is a miss.
        if (map && entry) matched = map->SpawnItem(ray.origin.x, ray.origin.y, entry);
    }
    if (!matched) ShowMiss();
}

// Runs `done` at once if there is no icon, no template or no spawned animation. `done` is moved
// away only after a successful spawn, so the fallback at the end still holds it.
void TouchSelectController::SelectItemDIY(ItemSelectDIY* item, float x, float y, float worldHeight,
                                          std::function<void()> done) {
    if (item && item->icon && !fillIcon.empty()) {
        if (auto* anim = HelperTool::Spawn<AnimSticker>(fillIcon, Vec2{x, y}, 0)) {
            anim->gameObject()->layer = Layers::Map;
            if (anim->transformScale) anim->transformScale->gameObject()->layer = Layers::Map;
            // Scales width and height by one factor, which keeps the icon's proportions: an icon
            // of 2 by 4 with a worldHeight of 1 becomes 0.5 by 1.
            anim->SetupDIY(item->icon, item->icon->size() * (worldHeight / item->icon->size().y), 0,
                           ItemStickerDIY::kFirstOrder + 2 * ControllerItemDIY::kMaxItemsPerMap,
                           std::move(done));
            return;
        }
    }
    if (done) done();
}

// Follows the same pattern as SelectItemDIY, but takes the place from the item's own full picture
// and hands the item to Setup.
void TouchSelectController::SelectItemFill(ItemInMap* item, std::function<void()> done) {
    if (item && item->IconFull && item->IconFull->sprite && !fillIcon.empty()) {
        Vec2 at = item->IconFull->transform().position();
        if (auto* anim = HelperTool::Spawn<AnimSticker>(fillIcon, at, 0)) {
            anim->Setup(item->scaleOffset, *item, std::move(done));
            return;
        }
    }
    // Reached only if no animation took `done` over. The check is needed because calling an empty
    // std::function throws.
    if (done) done();
}
