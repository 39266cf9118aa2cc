/*
 * Runs the play scene: loads a level map or a DIY background, connects it to the camera, HUD, item
 * store and play log, and paces the scene by the second. StartMap and StartMapDIY keep two
 * callbacks and start a coroutine; when the template arrives the map is built and initialised, and
 * one of the callbacks reports the outcome. A one-second tick drives the ad-break count, the
 * floating reward and the play time. Store signals are passed on as EV_ events until the manager
 * is disabled or destroyed.
 */
#include "game/play/GameplayManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameStats.h"
#include "engine/render/Camera.h"
#include "game/core/GameConfigManager.h"
#include "game/core/ModeRules.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/play/CameraController.h"
#include "game/play/ControllerTurnHeartUI.h"
#include "game/play/HandleButtonRewardIngame.h"
#include "game/play/ItemInMap.h"
#include "game/play/Map.h"
#include "game/play/MapDIY.h"
#include "game/play/MapLoader.h"
#include "game/play/PlayServices.h"
#include "game/play/UIGamePlay.h"
#include "game/services/AdsManager.h"
#include "game/services/ControllerInfoLevelToLog.h"
#include "game/ui/kit/UIBase.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupLoseChallege.h"
#include "game/ui/popups/UIPopupNewSticker.h"
#include "game/util/HelperTool.h"
#include "game/util/TimerSystem.h"

namespace {
constexpr const char* kPrefShowPopupBonusTut = PrefKeys::PREF_SHOW_POPUP_BONUS_TUT;
constexpr float kDefaultMaxZoomOut = 25;
}  // namespace

// --- Lifecycle --------------------------------------------------------------------------------

void GameplayManager::Awake() {
    Instance = this;
    isExistPopup = false;
    showAdsInter = false;
    timeCount = 0;
    SubscribeTick();
    CountAds = true;
    // Hearts are set up just for modes that lose one on a miss. Clearing `isFirstLose` here makes
    // the next loss count as the first.
    if (ModeRules::Of(PlayServices::Mode()).heartsOnMiss) {
        CountTurnModeChallenge = 3;
        isFirstLose = false;
    }
    configFlyIngame = GameConfigManager::GetConfigShowObjectFlyInGame();
}

// Runs again whenever the object is enabled, so both subscriptions are made to tolerate repeats.
// The ad timing is read again here too, so a changed configuration takes effect at the next
// enable.
void GameplayManager::OnEnable() {
    showAdsInter = false;
    timeCount = 0;
    LoadDataInter();
    CountAds = true;
    if (handSelectCustom) handSelectCustom->SetActive(false);
    SubscribeTick();
    SubscribeStore();
}

void GameplayManager::OnDisable() {
    showAdsInter = false;
    timeCount = 0;
    UnsubscribeTick();
    UnsubscribeStore();
}

void GameplayManager::OnDestroy() {
    showAdsInter = false;
    timeCount = 0;
    UnsubscribeTick();
    UnsubscribeStore();
    // Another manager may have published itself already; its `Instance` must not be cleared by the
    // old one going away.
    if (Instance == this) Instance = nullptr;
}

void GameplayManager::SubscribeTick() {
    // `checkInitTick` keeps Awake and OnEnable from subscribing twice, which would count every
    // second double. It is set after the ticker is found, so a failed try can be repeated later.
    if (checkInitTick) return;
    TimerSystem* ticker = PlayServices::Ticker();
    if (!ticker) return;
    checkInitTick = true;
    tickHandle_ = ticker->OnValueChange.Subscribe([this] { Tick(); });
}

void GameplayManager::UnsubscribeTick() {
    if (!checkInitTick) return;
    checkInitTick = false;
    if (TimerSystem* ticker = PlayServices::Ticker()) ticker->OnValueChange.Unsubscribe(tickHandle_);
    tickHandle_ = {};
}

void GameplayManager::SubscribeStore() {
    ControllerItemModeNormal* store = PlayServices::Store();
    // Subscribing again to the same store is a no-op. When the store has been replaced,
    // UnsubscribeStore just forgets the old pointer without touching it, and the new store is then
    // subscribed.
    if (!store || store == subscribedStore_) return;
    UnsubscribeStore();
    subscribedStore_ = store;
    storeFindHandle_ = store->onFindItem.Subscribe([](int index) { EV_FIND_ITEM.Raise(index); });
    storeStopAdsHandle_ = store->onStopCountAds.Subscribe([this] { CountAds = false; });
    storeWinHandle_ = store->onWinAction.Subscribe([](bool isWin) { EV_WIN_ACTION.Raise(isWin); });
}

void GameplayManager::UnsubscribeStore() {
    if (!subscribedStore_) return;
    // The store outlives the play scene (the root owns it), unless it was replaced meanwhile.
    if (subscribedStore_ == PlayServices::Store()) {
        // Reached only while the kept pointer equals the current store, so a store that has been
        // replaced is never dereferenced through it.
        subscribedStore_->onFindItem.Unsubscribe(storeFindHandle_);
        subscribedStore_->onStopCountAds.Unsubscribe(storeStopAdsHandle_);
        subscribedStore_->onWinAction.Unsubscribe(storeWinHandle_);
    }
    subscribedStore_ = nullptr;
}

// --- Map loading ------------------------------------------------------------------------------

void GameplayManager::StartMap(int index, bool isResetMapWin, std::function<void()> loadMapSucced,
                               std::function<void()> LoadError) {
    // The callbacks are replaced before the old routine is stopped, so any result from here on is
    // reported to the newest caller. The start time is kept for the load statistics.
    LoadMapSucced = std::move(loadMapSucced);
    LoadMapError = std::move(LoadError);
    loadStarted_ = std::chrono::steady_clock::now();
    SubscribeStore();
    StopRoutine(generateRoutine_);
    generateRoutine_ = StartRoutine(GenerateMap(index, isResetMapWin));
    // An inactive component cannot run a routine, so the failure is reported at once instead of
    // leaving the caller waiting. A null handle on an active component is not taken as a failure.
    if (!generateRoutine_ && !isActiveAndEnabled()) FailLoad();
}

// The unnamed flag is ignored: a DIY background has no win to reset here.
void GameplayManager::StartMapDIY(int index, bool, std::function<void()> loadMapSucced,
                                  std::function<void()> LoadError) {
    LoadMapSucced = std::move(loadMapSucced);
    LoadMapError = std::move(LoadError);
    loadStarted_ = std::chrono::steady_clock::now();
    StopRoutine(generateRoutine_);
    generateRoutine_ = StartRoutine(GenerateMapDIY(index));
    if (!generateRoutine_ && !isActiveAndEnabled()) FailLoad();
}

engine::Routine GameplayManager::GenerateMapDIY(int index) {
    DataSystem* catalogue = PlayServices::Catalogue();
    if (!catalogue) {
        engine::Log::Warning("play", "no level catalogue to load DIY background {} from", index);
        FailLoad();
        co_return;
    }
    // The template may arrive after the scene has been destroyed. The Ref then tests false and the
    // callback does nothing.
    engine::Ref<GameplayManager> self(this);
    co_await catalogue->GetMapDIY(index, EModeGamePlay::MODE_DIY,
                                  [self, index](std::shared_ptr<MapTemplate> mapTemplate) {
                                      if (self) self->MapDIYLoaded(index, mapTemplate);
                                  });
}

// The new background is built before anything old is destroyed, so a missing template or a failed
// build leaves the present map as it was and reports through FailLoad.
void GameplayManager::MapDIYLoaded(int index, const std::shared_ptr<MapTemplate>& mapTemplate) {
    MapDIY* placed =
        mapTemplate ? MapDIY::Build(mapTemplate->json,
                                    DataSystem::MapPathDIY(EModeGamePlay::MODE_DIY, index) + ".json", index)
                    : nullptr;
    if (!placed) {
        FailLoad();
        return;
    }
    // A level map and a DIY background are not kept together: whichever was on screen goes, and
    // `map` is cleared so later calls do not reach a destroyed object.
    if (map) engine::Destroy(map->gameObject());
    map = nullptr;
    if (mapDIY) engine::Destroy(mapDIY->gameObject());
    mapDIY = placed;
    InitMapDIY(index);
    engine::Engine::stats().AddLevelLoad(
        ModeName(EModeGamePlay::MODE_DIY), index,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStarted_).count());
    // The callback is moved out and the member cleared before the call. It therefore runs once,
    // and if it starts another load, the callbacks set by that load are not wiped afterwards.
    if (auto succeed = std::move(LoadMapSucced)) {
        LoadMapSucced = nullptr;
        succeed();
    }
    ShowNewStickers();
}

// Shows the waiting stickers one popup at a time. Each call takes one id and opens its popup,
// whose closing calls this again; a negative id means none is left and ends the chain. With ids 4
// and 7 waiting, 7 is taken only once the popup for 4 has closed.
void GameplayManager::ShowNewStickers() {
    ControllerItemDIY* diy = PlayServices::DIY();
    UIGameplayController* popups = UIGameplayController::Instance;
    if (!diy || !popups) return;
    const int id = diy->TakeNewSticker();
    if (id < 0) return;
    UIBase* popup = popups->OpenUIStickerGranted(id);
    if (!popup) return;
    engine::Ref<GameplayManager> self(this);
    popup->AnimationCloseDone.Subscribe([self](UIBase*) {
        if (self) self->ShowNewStickers();
    });
}

void GameplayManager::InitMapDIY(int index) {
    // The saved layout is loaded first, since the HUD and the background are both initialised
    // after it.
    if (ControllerItemDIY* diy = PlayServices::DIY()) diy->LoadDataMap(index);
    // DIY has no play log: the record of the level played before is stored as it stands and let
    // go, so time spent decorating never counts toward that level's play time.
    if (ControllerInfoLevelToLog* log = PlayServices::LevelLog()) {
        if (log->IsLog) log->SaveData();
        log->DropLevelCurrent();
    }
    InitUIGame();
    if (mapDIY) mapDIY->InitMap();
    // The camera never pans or zooms in DIY: it shows the whole background clear of the HUD and
    // the DIY bar, whatever the window's shape (laid out above, so the bar is read where it is).
    if (mapDIY && cameraController) cameraController->FrameWhole(mapDIY->LeftDownPos, mapDIY->UpRightPos);
    CountAds = true;
}

// Same steps as GenerateMapDIY, but the mode comes from PlayServices both for the template and,
// later in MapLoaded, for the source path used in messages.
engine::Routine GameplayManager::GenerateMap(int index, bool isResetMapWin) {
    DataSystem* catalogue = PlayServices::Catalogue();
    if (!catalogue) {
        engine::Log::Warning("play", "no level catalogue to load map {} from", index);
        FailLoad();
        co_return;
    }
    engine::Ref<GameplayManager> self(this);
    co_await catalogue->GetMap(index, PlayServices::Mode(),
                               [self, index, isResetMapWin](std::shared_ptr<MapTemplate> mapTemplate) {
                                   if (self) self->MapLoaded(index, isResetMapWin, mapTemplate);
                               });
}

void GameplayManager::MapLoaded(int index, bool isResetMapWin,
                                const std::shared_ptr<MapTemplate>& mapTemplate) {
    if (!mapTemplate) {
        FailLoad();
        return;
    }
    // PlaceMap also stores the result in `map`, which is why the lines below read `map` and not
    // `placed`.
    Map* placed = PlaceMap(*mapTemplate, DataSystem::MapPath(PlayServices::Mode(), index) + ".json");
    if (!placed) {
        FailLoad();
        return;
    }
    // The camera gets the new map's bounds, zoom range and collider before InitMap and before any
    // move, so that it does not work with the limits of the map just destroyed.
    if (cameraController) {
        cameraController->SetLimitPos(map->LeftDownPos->position(), map->UpRightPos->position());
        cameraController->SetZoomLimits(map->maxZoomIn, map->maxZoomOut);
        cameraController->SetColliderConfider(map->ColliderMap);
    }
    InitMap(index, isResetMapWin);
    // A finished picture opened to be looked at is shown whole, as at its win.
    if (cameraController && PlayServices::IsCurrentLevelCleared()) cameraController->ShowWholePicture();
    // The time in milliseconds runs from StartMap to this point: fetching the template, building
    // and initialising, but not the caller's success callback.
    engine::Engine::stats().AddLevelLoad(
        ModeName(PlayServices::Mode()), index,
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStarted_).count());
    if (auto succeed = std::move(LoadMapSucced)) {
        LoadMapSucced = nullptr;
        succeed();
    }
}

// Reports a failed load at most once. The callback is cleared before it is called, so a second
// FailLoad for the same load does nothing, and a retry started from inside the callback keeps its
// own.
void GameplayManager::FailLoad() {
    if (auto error = std::move(LoadMapError)) {
        LoadMapError = nullptr;
        error();
    }
}

Map* GameplayManager::PlaceMap(const MapTemplate& mapTemplate, const std::string& source) {
    Map* placed = MapLoader::Build(mapTemplate.json, source);
    if (!placed) return nullptr;
    // The old map is destroyed only after the new one has been built, so a failed build returns
    // null with the old map still in place. For a moment both exist.
    if (map && map != placed) engine::Destroy(map->gameObject());
    map = placed;
    mapDIY = nullptr;
    return map;
}

void GameplayManager::InitMap(int index, bool isResetMapWin) {
    const EModeGamePlay mode = PlayServices::Mode();
    ControllerItemModeNormal* store = PlayServices::Store();
    if (store) {
        // The order matters: the level's data is loaded, then fitted to the number of items in the
        // map, then its win is reset if asked. The map and the HUD are initialised last, from data
        // that is already settled.
        store->LoadDataLevelCurrent(mode, index);
        if (map) store->FitLevelCurrent(static_cast<int>(map->lstItem.size()));
        if (isResetMapWin) store->ResetMapWin();
    }
    if (map) map->InitMap();
    InitUIGame();
    CountAds = true;
    // The play log follows the level on screen: a level not yet cleared gathers play time
    // toward its first win; a cleared one being looked at again logs nothing (and must not add
    // its time to the level played before it).
    if (ControllerInfoLevelToLog* log = PlayServices::LevelLog(); log && log->IsLog) {
        if (store && store->levelCurrent && !store->IsClearMap(mode, store->levelCurrent->index))
            log->LoadDataLevel(mode, index);
        else
            log->DropLevelCurrent();
    }
}

// --- Per-second pacing ------------------------------------------------------------------------

void GameplayManager::Tick() {
    // Counting stops once a break has been started and resumes when ResetAdsCount clears
    // `showAdsInter`. `CountAds` is cleared by the store's stop signal and set again by the next
    // map.
    if (!showAdsInter && CountAds) {
        timeCount += 1;
        // A due break waits for a sticker in the finger and for the player's popup (the mini
        // shop, a reward, the settings) to close: it is never laid over another popup.
        if ((timeCount > timeCountConfig || timeCount > timeCountConfigMax) && !handleItemInTouch &&
            !PopupOpen()) {
            showAdsInter = true;
            ShowAdsBreak();
        }
    }
    if (configFlyIngame.IsOn) {
        // Counted apart from the ads, so a stopped or pending ad break does not delay it. This
        // test includes the limit: with a TimeConfig of 30 the reward shows on every 30th tick.
        timeCountFly += 1;
        if (timeCountFly >= configFlyIngame.TimeConfig) {
            ShowFlyReward();
            timeCountFly = 0;
        }
    }
    if (ControllerInfoLevelToLog* log = PlayServices::LevelLog()) log->AddTime(1);
}

bool GameplayManager::PopupOpen() const {
    const UIGameplayController* registry = UIGameplayController::Instance;
    if (!registry) return false;
    // Popups may be kept and reused, so being in the list is not enough; one counts only while it
    // is active in the hierarchy. Empty entries are skipped.
    for (const auto& ui : registry->lstUI)
        if (ui && ui->gameObject()->activeInHierarchy()) return true;
    return false;
}

// Either opens the break or restarts the count, so `showAdsInter`, set by Tick, does not stay on
// without a popup to clear it. The hook from the scene builder is asked before the ads service.
void GameplayManager::ShowAdsBreak() {
    bool ready = false;
    if (isInterstitialReady)
        ready = isInterstitialReady();
    else if (AdsManager* ads = PlayServices::Ads())
        ready = ads->IsReadyInterstitial();
    TutorialManager* tutorial = PlayServices::Tutorial();
    const bool lesson = tutorial && tutorial->IsActive(EStateTutorial::SELECT_ITEM_FIRST);
    const int index = PlayServices::IndexCurrent();
    // The level index must be above the configured one: with a setting of 5, level 5 gets no break
    // and level 6 can. The first-item lesson and a level already cleared are left undisturbed.
    if (ready && !lesson && !PlayServices::IsCurrentLevelCleared() &&
        index > GameConfigManager::PRG_CONFIG_ADS_LEVEL()) {
        engine::Ref<GameplayManager> self(this);
        auto close = [self] {
            if (self) self->ResetAdsCount();
        };
        // On true the count stays stopped until the popup calls `close`, which restarts it from 0.
        // On false control falls through to the reset below.
        if (OpenAdsBreak(close)) return;
    }
    ResetAdsCount();
}

void GameplayManager::ResetAdsCount() {
    showAdsInter = false;
    timeCount = 0;
}

void GameplayManager::LoadDataInter() {
    const AdsConfigTime config = PlayServices::ConfigTime();
    timeCountConfig = static_cast<float>(config.QuantityTimeInter);
    timeCountConfigMax = static_cast<float>(config.QuantityTimeMaxWait);
}

// --- Challenge lives --------------------------------------------------------------------------

void GameplayManager::ResetTurnMapChallenge() {
    CountTurnModeChallenge = 3;
    RefreshHearts();
}

// Takes one heart for a wrong pick. From 3 hearts, the first two misses leave 2 and 1 and return;
// the third leaves 0 and opens the lose popup. A call with 0 hearts takes nothing and opens the
// popup again.
void GameplayManager::PickErrorItem() {
    if (CountTurnModeChallenge > 0) {
        --CountTurnModeChallenge;
        RefreshHearts();
        if (CountTurnModeChallenge > 0) return;
    }
    ResetAdsCount();
    // `isFirstLose` is false until the first loss and true from then on, so the popup is told
    // "first" just once. A revive restores the hearts but leaves this flag set.
    const bool is1stLose = !isFirstLose;
    isFirstLose = true;
    OpenLoseChallenge(PlayServices::Mode(), PlayServices::IndexCurrent(), is1stLose);
}

// --- Bonus popups and the hand lesson ---------------------------------------------------------

void GameplayManager::SelectPopupBonus(int index) {
    // The flag is set before the event is raised, so a listener that reads it already sees the
    // popup as open. HidePopupBonus keeps the same order.
    isExistPopup = true;
    EV_OPEN_POPUP_BONUS.Raise(index);
}

void GameplayManager::HidePopupBonus() {
    isExistPopup = false;
    popupClosedFrame_ = engine::Time::frameCount();
    EV_CLOSE_POPUP_BONUS.Raise();
}

// True just for the rest of the frame in which HidePopupBonus ran, so code running later in that
// frame can tell that the popup has only now closed.
bool GameplayManager::PopupClosedThisFrame() const {
    return popupClosedFrame_ == engine::Time::frameCount();
}

bool GameplayManager::IsClickPopupBonusTut() const {
    return QXPlayerPrefs::GetBool(kPrefShowPopupBonusTut, false);
}

void GameplayManager::SetClickBonus(bool check) {
    QXPlayerPrefs::SetBool(kPrefShowPopupBonusTut, check);
}

// Points the hand at a target and brings the camera to it. The hand is shown even when there is no
// camera controller; a null target changes nothing.
void GameplayManager::SetHandToObject(engine::Transform* target) {
    if (!target) return;
    const engine::Vec2 at = target->position();
    if (handSelectCustom) {
        handSelectCustom->transform().SetPosition(at);
        handSelectCustom->SetActive(true);
    }
    if (!cameraController) return;
    engine::Ref<CameraController> camera(cameraController);
    // The camera is locked when the move ends, not before it. The Ref covers a controller
    // destroyed while the move is under way. ClickTransformHand releases the lock and hides the
    // hand.
    cameraController->MoveCamToPosHint(at, [camera] {
        if (camera) camera->breakCamera = true;
    });
}

void GameplayManager::ClickTransformHand() {
    if (cameraController) cameraController->breakCamera = false;
    if (handSelectCustom) handSelectCustom->SetActive(false);
}

// --- Camera and popups for the map ------------------------------------------------------------

void GameplayManager::SetCameraLocked(bool locked) {
    if (cameraController) cameraController->breakCamera = locked;
}

void GameplayManager::MoveCameraToWin(engine::Vec2 target) {
    if (cameraController) cameraController->MoveCamToWin(target);
}

// Static, so it also answers without a manager or a controller. The fallback scales with the main
// camera: an orthographic size of 10 gives 10 / 25 * 2 = 0.8. With no camera at all it is 1.
float GameplayManager::SizeCameraInPopup() {
    if (Instance && Instance->cameraController) return Instance->cameraController->sizeCameraInPopup();
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->orthographicSize / kDefaultMaxZoomOut * 2 : 1;
}

// --- HUD, bar and popup registry --------------------------------------------------------------

void GameplayManager::InitUIGame() {
    if (uiGamePlay) uiGamePlay->InitUIGame();
}

void GameplayManager::SelectIndex(int slot, bool check) {
    if (uiGamePlay) uiGamePlay->SelectIndex(slot, check);
}

ItemInMap* GameplayManager::GetItemInMapIndex(int slot) {
    if (uiGamePlay) return uiGamePlay->GetItemInMapIndex(slot);
    // Without a HUD (tools, tests): the item the bar would show in that slot.
    if (!map || slot < 0) return nullptr;
    std::vector<ItemInMap*> items = map->Get3Item();
    // A slot past the end of the list gives null, as happens when fewer items are left than the
    // bar has slots.
    return slot < static_cast<int>(items.size()) ? items[slot] : nullptr;
}

void GameplayManager::SelectIndexDIY(int id, bool check) {
    if (uiGamePlay) uiGamePlay->SelectIndexDIY(id, check);
}

ItemSelectDIY* GameplayManager::GetItemInMapDIY(int id) {
    return uiGamePlay ? uiGamePlay->GetItemInMapDIY(id) : nullptr;
}

void GameplayManager::MouseUpDIY() {
    if (uiGamePlay) uiGamePlay->MouseUpDIY();
}

void GameplayManager::ShowUIFly() {
    if (uiGamePlay) uiGamePlay->ShowUIFlyGift();
}

void GameplayManager::OpenWinPopup() {
    if (UIGameplayController* popups = UIGameplayController::Instance)
        popups->OpenUIPopupWin(PlayServices::Mode(), PlayServices::IndexCurrent());
}

// The ad-break popup, through the hook the scene builder sets (the play registry's scene-held
// popup); without a hook, as in tests and tools, the break is refused (and the count restarts),
// as when no ad is ready.
bool GameplayManager::OpenAdsBreak(std::function<void()> close) {
    if (!openAdsBreakPopup) return false;
    // From here the popup owns `close`. Returning true tells ShowAdsBreak not to restart the count
    // itself.
    openAdsBreakPopup(std::move(close));
    return true;
}

// The lose popup of the play registry, unless a test or tool put its own here. Its revive gives
// this scene its hearts back; its replay starts the day again.
void GameplayManager::OpenLoseChallenge(EModeGamePlay mode, int level, bool is1stLose) {
    if (openLoseChallengePopup) {
        openLoseChallengePopup(mode, level, is1stLose);
        return;
    }
    UIGameplayController* popups = UIGameplayController::Instance;
    UIPopupLoseChallege* popup = popups ? popups->OpenUIPopupLoseChallenge(mode, level, is1stLose) : nullptr;
    if (!popup) return;
    // The popup may outlive this manager, so its callbacks hold a Ref and test it before use.
    engine::Ref<GameplayManager> self(this);
    popup->onRevive = [self] {
        if (self) self->ResetTurnMapChallenge();
    };
    // Mode and level are captured by value, so the replay starts the level that was lost even if
    // the current one has changed. Without a live manager or a `replayLevel` hook, PlayServices
    // starts it.
    popup->onReplay = [self, mode, level] {
        if (self && self->replayLevel)
            self->replayLevel(mode, level);
        else
            PlayServices::PlayLevelNormal(mode, level);
    };
}

void GameplayManager::RefreshHearts() {
    if (uiGamePlay && uiGamePlay->heartUI) uiGamePlay->heartUI->UpdateUI(CountTurnModeChallenge);
}

// The floating in-play reward (`handleButton`) comes with the in-scene rewards.
void GameplayManager::ShowFlyReward() {
    if (handleButton) handleButton->InitShow();
}
