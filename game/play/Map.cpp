/*
 * Applies gameplay events to the items, bonus popups and background of one level's picture.
 * InitMap restores the stored progress without animation; after that, find, open, close and win
 * events arrive through the subscriptions made in OnEnable. A win runs as the routine WaitWin,
 * which times the camera, the colour reveal and the win popup. StartBackgroundColour and
 * MakeBackgroundColour share colourOnItsWay_: the first begins the coloured background on a
 * worker, the second collects it or makes it on the spot.
 */
#include "game/play/Map.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ModeRules.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/play/GameplayManager.h"
#include "game/play/ItemInMap.h"
#include "game/play/PlayServices.h"
#include "game/play/PopupBonusItem.h"
#include "game/play/UIGamePlay.h"

void Map::OnEnable() {
    // initEvent is true exactly while the four handles are subscribed. It prevents double
    // subscription, and lets OnDisable and OnDestroy both call Unsubscribe without removing the
    // handles twice.
    if (initEvent) return;
    initEvent = true;
    findHandle_ = GameplayManager::EV_FIND_ITEM.Subscribe([this](int index) { SelectItem(index); });
    openHandle_ =
        GameplayManager::EV_OPEN_POPUP_BONUS.Subscribe([this](int index) { OpenPopupBosnus(index); });
    closeHandle_ = GameplayManager::EV_CLOSE_POPUP_BONUS.Subscribe([this] { HidePopupBosnus(); });
    winHandle_ = GameplayManager::EV_WIN_ACTION.Subscribe([this](bool isWin) { WinMap(isWin); });
}

void Map::OnDisable() {
    Unsubscribe();
    StopAllRoutines();
    // Stopping the routines can cut WaitWin off before it clears this flag itself.
    winRunning_ = false;
}

void Map::OnDestroy() {
    Unsubscribe();
}

void Map::Unsubscribe() {
    if (!initEvent) return;
    initEvent = false;
    GameplayManager::EV_FIND_ITEM.Unsubscribe(findHandle_);
    GameplayManager::EV_OPEN_POPUP_BONUS.Unsubscribe(openHandle_);
    GameplayManager::EV_CLOSE_POPUP_BONUS.Unsubscribe(closeHandle_);
    GameplayManager::EV_WIN_ACTION.Unsubscribe(winHandle_);
}

void Map::InitMap() {
    ControllerItemModeNormal* store = PlayServices::Store();
    const EModeGamePlay mode = PlayServices::Mode();
    bool allFound = false;
    if (ModeRules::Of(mode).clearedByChallengeDays && store && store->IsDoneMapChallenge &&
        store->levelCurrent)
        allFound = store->IsDoneMapChallenge(store->levelCurrent->index);
    // Without a store the items are shown as found, although the level itself does not count as
    // cleared below.
    for (ItemInMap* item : lstItem)
        if (item) item->SetIconFull(allFound || !store || store->IsFindItem(item->index), true);

    const bool cleared = store && store->levelCurrent && store->IsClearMap(mode, store->levelCurrent->index);
    // Comes before SetIconFull, which switches the renderer on but does not give it a sprite.
    if (cleared) MakeBackgroundColour();
    if (itemBGMap) itemBGMap->SetIconFull(cleared, true);
    for (PopupBonusItem* popup : lstPopup)
        if (popup) popup->Hide();
    ShowOnWin(cleared);
}

void Map::SelectItem(int index) {
    if (ItemInMap* item = GetItemIndex(index)) item->SetIconFull(true, false);
}

void Map::OpenPopupBosnus(int index) {
    for (PopupBonusItem* popup : lstPopup) {
        if (popup && popup->indexBonusPopup == index) {
            popup->Show();
            return;
        }
    }
}

void Map::HidePopupBosnus() {
    for (PopupBonusItem* popup : lstPopup)
        if (popup) popup->Hide();
}

void Map::WinMap(bool isWin) {
    StartRoutine(WaitWin(isWin));
}

void Map::ShowOnWin(bool isWin) {
    for (engine::GameObject* object : lstBGShowOnWin)
        if (object) object->SetActive(isWin);
    for (engine::GameObject* object : lstBGShowOffWin)
        if (object) object->SetActive(!isWin);
}

ItemInMap* Map::GetItemIndex(int index) const {
    // Tries the list position first, which fits when items are stored in index order. Otherwise it
    // scans: if the item with index 5 sits at position 3, position 5 fails the check and the loop
    // finds it.
    if (index >= 0 && index < static_cast<int>(lstItem.size()) && lstItem[index] &&
        lstItem[index]->index == index)
        return lstItem[index];
    for (ItemInMap* item : lstItem)
        if (item && item->index == index) return item;
    return nullptr;
}

std::vector<ItemInMap*> Map::Get3Item() const {
    std::vector<ItemInMap*> result;
    ControllerItemModeNormal* store = PlayServices::Store();
    if (!store) return result;
    for (int index : store->Get3ItemIndex([this](int i) { return GetItemIndex(i) != nullptr; }))
        result.push_back(GetItemIndex(index));
    return result;
}

ItemInMap* Map::GetItemHint() const {
    const ItemInMap* missing = nullptr;
    for (ItemInMap* item : lstItem) {
        if (item && !item->checkFind) {
            missing = item;
            break;
        }
    }
    if (!missing) return nullptr;
    // An item inside a popup cannot be pointed at on the map, so the hint goes to its container: a
    // missing item with indexParentPopup 2 yields the container whose indexPopup is 2, or null if
    // there is none.
    if (!missing->OnPopup) return const_cast<ItemInMap*>(missing);
    for (ItemInMap* item : lstItem)
        if (item && item->containPopup && item->indexPopup == missing->indexParentPopup) return item;
    return nullptr;
}

bool Map::BackgroundColourWanted() const {
    // Turns false once the renderer has a sprite, so later requests for the colour picture neither
    // load it again nor replace it.
    return itemBGMap && itemBGMap->IconFull && !itemBGMap->IconFull->sprite && !backgroundSource.full.empty();
}

MapArtSource Map::BackgroundColourSource() const {
    // The flags are changed on a copy, so backgroundSource keeps its own settings.
    MapArtSource source = backgroundSource;
    source.colourLater = false;
    source.fullOnly = true;
    return source;
}

void Map::StartBackgroundColour() {
    if (colourOnItsWay_ || !BackgroundColourWanted()) return;
    std::string reason;
    colourOnItsWay_ = MapArt::LoadLater({BackgroundColourSource()}, {backgroundDensity}, reason);
    // A failed start is not final: with no batch pending, MakeBackgroundColour loads the picture
    // directly.
    if (!colourOnItsWay_) engine::Log::Warning("map", "cannot make the background in colour: {}", reason);
}

void Map::MakeBackgroundColour() {
    std::vector<ItemArt> art;
    std::string reason;
    bool made = false;
    if (auto batch = std::move(colourOnItsWay_)) {
        made = MapArt::Finish(*batch, art, reason);
    } else {
        if (!BackgroundColourWanted()) return;
        made = MapArt::Load({BackgroundColourSource()}, {backgroundDensity}, art, reason);
    }
    if (!made || art.empty() || !art[0].full) {
        engine::Log::Warning("map", "cannot make the background in colour: {}", reason);
        return;
    }
    if (BackgroundColourWanted()) itemBGMap->IconFull->sprite = art[0].full;
}

engine::Routine Map::WaitWin(bool isWin) {
    // Timeline from the start, leaving out loading time: the camera glides at 0.5 s, the picture
    // turns to colour at 1.5 s, the camera is unlocked at 2 s and the win popup opens at 3 s.
    winRunning_ = true;
    // Rasterised on a worker while the last sticker settles and the camera moves to the whole
    // picture (a picture the size of several screens: a frame that made it would stall).
    if (isWin) StartBackgroundColour();
    GameplayManager* manager = GameplayManager::Instance;
    // A level finished inside a bonus close-up: the close-up closes as the win starts, so the
    // colour reveal and the glide are seen, not played behind it.
    if (manager && manager->isExistPopup) manager->HidePopupBonus();
    if (manager) manager->SetCameraLocked(true);
    co_await engine::WaitSeconds(0.5f);
    // Fetched again after the wait, as the manager may have gone or been replaced while the
    // routine was suspended.
    manager = GameplayManager::Instance;
    if (manager && centerMap) manager->MoveCameraToWin(centerMap->position());
    co_await engine::WaitSeconds(1.0f);
    // Must finish before SetIconFull below starts the reveal, or there would be no coloured sprite
    // to show.
    if (isWin) MakeBackgroundColour();
    ShowOnWin(isWin);
    // With isWin false this just clears checkFind, since SetIconFull returns before any animation.
    if (itemBGMap) itemBGMap->SetIconFull(isWin, false);
    // The empty bar would cover the finished picture: it leaves as the picture turns to colour.
    manager = GameplayManager::Instance;
    if (manager && manager->uiGamePlay) manager->uiGamePlay->HideBarOnWin();
    co_await engine::WaitSeconds(0.5f);
    manager = GameplayManager::Instance;
    if (manager) manager->SetCameraLocked(false);
    co_await engine::WaitSeconds(1.0f);
    winRunning_ = false;
    if ((manager = GameplayManager::Instance)) manager->OpenWinPopup();
}
