/*
 * Runs the game from start-up to the last save: it makes and loads the long-lived controllers,
 * moves between the lobby and the play scenes, opens levels and writes progress. Awake publishes
 * the context and starts ReloadData, which loads the controllers over several frames and then
 * hands over to the loading screen. Consent, remote settings and analytics arrive as events around
 * that load, and shared flags such as startPlayCheck and loadingControllers_ make the paths meet
 * in one start of the game. The mode and index in `play` must be set before a level loads, since
 * loading, saving and the picture export read them.
 */
#include "game/core/GameManager.h"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Strings.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "game/core/GameConfigManager.h"
#include "game/core/ISavedController.h"
#include "game/core/ModeRules.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/hints/HintItemController.h"
#include "game/hints/KeyItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/levels/TutorialManager.h"
#include "game/modes/ControllerChallenge.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/modes/EventEndlessController.h"
#include "game/modes/EventGameController.h"
#include "game/modes/RankController.h"
#include "game/play/ButtonRewardItem.h"
#include "game/play/EffectManager.h"
#include "game/play/FinishedPicture.h"
#include "game/play/GameplayManager.h"
#include "game/play/MapDIY.h"
#include "game/play/UIGamePlay.h"
#include "game/rewards/DailyLoginRewardController.h"
#include "game/rewards/FreeKeyAllowance.h"
#include "game/rewards/OnlineRewardFindItemController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CollapsibleBanner.h"
#include "game/services/ControllerInfoLevelToLog.h"
#include "game/services/MediationController.h"
#include "game/services/QXEventManager.h"
#include "game/services/RequestConsent.h"
#include "game/services/SDKQXManager.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/loading/UILoading.h"
#include "game/ui/lobby/UILobbyController.h"
#include "game/ui/popups/UIGameplayController.h"
#include "game/ui/popups/UIPopupOpenChest.h"
#include "game/ui/sound/SoundManager.h"
#include "game/ui/toasts/ToastManager.h"
#include "game/util/HelperTool.h"
#include "game/util/TimerSystem.h"

using namespace engine;

namespace {
// The ad layer in use, when it is the mediation one (it holds the app-open rule).
MediationController* AdLayer() {
    SDKQXManager* services = SDKQXManager::Instance();
    AdsManager* ads = services ? services->GetAdsManager() : nullptr;
    // The cast gives null for any other ad layer, and callers then go on without an app-open ad.
    return ads ? dynamic_cast<MediationController*>(&ads->Ads()) : nullptr;
}

}  // namespace

// These have to exist before any event arrives, as OnRemoteConfigReady uses
// controllerInfoLevelToLog without a null check. The load makes both event controllers anew in
// frame 6 but keeps this level log.
GameManager::GameManager() {
    // Creation, part one: the controllers that exist from the start.
    NewEventController();
    controllerInfoLevelToLog = std::make_unique<ControllerInfoLevelToLog>();
    endlessEventController = std::make_unique<EventEndlessController>();
}

// Defined here, where the controller types are complete, because the unique_ptr members need the
// full types to delete their objects.
GameManager::~GameManager() = default;

// Takes ownership, destroying a tutorial adopted earlier. The rest of the class reads the raw
// tutorialManager pointer, so the two must be changed together.
void GameManager::AdoptTutorial(std::unique_ptr<TutorialManager> tutorial) {
    ownedTutorial_ = std::move(tutorial);
    tutorialManager = ownedTutorial_.get();
}

void GameManager::Awake() {
    LoadGameLobbySucceed = false;
    startGameCheck = false;
    initController = false;
    Instance = this;
    // Context runs again on each read, so a controller replaced later is seen at once. The lambda
    // holds this object, and OnDestroy withdraws it.
    GameContext::Provide([this] { return Context(); });
    // Made here and not in the load, whose frame 2 only calls LoadData on it. The quest
    // subscriptions and the rank controller's progress pointer refer to this one object, so a
    // reload must not replace it.
    controllerItemModeGame = std::make_unique<ControllerItemModeNormal>();
    // The challenge keeps its own record of the days won.
    controllerItemModeGame->IsDoneMapChallenge = [](int i) {
        return ControllerChallenge::IsDoneMapChallenge(i);
    };
    controllerItemModeGame->SetDoneMapChallenge = [](int i, bool done) {
        ControllerChallenge::SetDoneMapChallenge(i, done);
    };
    stateGame = EStateGame::InLobby;
    ChangeState.Raise();
    Engine::SetTargetFrameRate(90);
    // The root has to outlive the lobby and play scenes, because its own routines wait for those
    // scenes to load.
    DontDestroyOnLoad(gameObject());
    ReadConfigTime();
    StartRoutine(ReloadData());
    // Scene changes already release unreferenced assets; a low-memory warning does it at once.
    lowMemoryHandle_ = Engine::onLowMemory().Subscribe([] { Resources::UnloadUnusedAssets(); });
    consentHandle_ = RequestConsent::InitSuccess().Subscribe([this] { InitInfoAds(); });
    // Pausing saves as well as quitting, since a mobile system can end an app in the background
    // without any quit call.
    pauseHandle_ = Engine::onApplicationPause().Subscribe([this](bool paused) {
        if (paused) SaveDataController(-1);
    });
    quitHandle_ = Engine::onApplicationQuit().Subscribe([this] { SaveDataController(-1); });
    savingStoppedHandle_ = Prefs::onSavingStopped().Subscribe([this] { ShowSaveProblem(); });
    WireRewardEffects();
}

// InitEvent keeps a second enable from subscribing twice. OnDisable clears it only after removing
// the same two callbacks, so the component can be switched off and on again.
void GameManager::OnEnable() {
    if (InitEvent) return;
    InitEvent = true;
    QXEventManager::StartListening(EventName::EV_INIT_REMOTE_CONFIG_SUCCESS,
                                   QXCallback(this, &GameManager::OnRemoteConfigReady));
    QXEventManager::StartListening(EventName::EV_INIT_ANALYTICS_SUCCESS,
                                   QXCallback(this, &GameManager::OnAnalyticsReady));
}

void GameManager::OnDisable() {
    QXEventManager::StopListening(EventName::EV_INIT_REMOTE_CONFIG_SUCCESS,
                                  QXCallback(this, &GameManager::OnRemoteConfigReady));
    QXEventManager::StopListening(EventName::EV_INIT_ANALYTICS_SUCCESS,
                                  QXCallback(this, &GameManager::OnAnalyticsReady));
    InitEvent = false;
}

// The consent, pause, quit and saving-stopped handlers capture this object and would run on freed
// memory if they stayed subscribed.
void GameManager::OnDestroy() {
    Engine::onLowMemory().Unsubscribe(lowMemoryHandle_);
    RequestConsent::InitSuccess().Unsubscribe(consentHandle_);
    Engine::onApplicationPause().Unsubscribe(pauseHandle_);
    Engine::onApplicationQuit().Unsubscribe(quitHandle_);
    Prefs::onSavingStopped().Unsubscribe(savingStoppedHandle_);
    // The two handles mean something only once WireFindItemQuest has subscribed, hence the check
    // of questWired_.
    if (questWired_ && controllerItemModeGame) {
        controllerItemModeGame->onFind1Item.Unsubscribe(findOneHandle_);
        controllerItemModeGame->onFindItemPos.Unsubscribe(findPosHandle_);
    }
    ButtonRewardItem::NotiButtonDaily = nullptr;
    rewardgrant::RestartAdBreakCount = nullptr;
    // Only the current root clears the shared pointer and the provider. If a newer root has
    // already taken both over in its Awake, they stay with that one.
    if (Instance == this) {
        Instance = nullptr;
        GameContext::Provide({});
    }
}

void GameManager::ReadConfigTime() {
    configTime = GameConfigManager::GetAdsConfigTime();
}

// A snapshot of what exists at this moment. During the first frames of the load several pointers
// are still null; rank, for one, is filled only in frame 6.
GameContext GameManager::Context() {
    GameContext context;
    context.root = this;
    context.store = controllerItemModeGame.get();
    context.hints = hintItemController.get();
    context.keys = keyController.get();
    context.dailyLogin = dailyLoginController.get();
    context.freeKeys = freeKeyAllowance.get();
    context.findItemQuest = dailyFindItemController.get();
    context.event = eventController.get();
    context.endless = endlessEventController.get();
    context.rank = rankController.get();
    context.diy = controllerItemDIY.get();
    context.challenge = challengeController.get();
    context.levelLog = controllerInfoLevelToLog.get();
    context.tutorial = tutorialManager;
    context.catalogue = dataSystem;
    context.ticker = timerSystem;
    SDKQXManager* services = SDKQXManager::Instance();
    context.ads = services ? services->GetAdsManager() : nullptr;
    context.hasConfigTime = true;
    context.configTime = configTime;
    context.level = {play.modeGame, play.IndexCurrent};
    return context;
}

void GameManager::ShowTransitionLoading(float seconds) {
    if (uILoading) uILoading->Loading(seconds, nullptr, nullptr, nullptr);
}

bool GameManager::LoadingShown() const {
    for (const UILoading* screen : {uILoading, uILoading2})
        if (screen && screen->gameObject()->activeInHierarchy()) return true;
    return false;
}

void GameManager::ChangeStateGame(EStateGame state) {
    stateGame = state;
    ChangeState.Raise();
}

// ---- start-up ----

Routine GameManager::ReloadData() {
    // The controllers load first, so the loading screen's callbacks find them in place. Without
    // that screen the routine ends here, and starting the game is left to InitInfoAds.
    co_await LoadDataController();
    if (!uILoading2) co_return;
    uILoading2->LoadingStartGame(
        8.0f,
        [this] {
            // Without consent the app-open ad is skipped, but WaitHideLoading still lifts the
            // screen and still starts the game.
            if (initConsentSucceed) LoadAdsStartGame();
            StartRoutine(WaitHideLoading());
        },
        [this] {
            // Once a second of the start-up screen: the app-open ad, as soon as consent is done
            // and one has loaded; then the screen goes and the game starts beneath it.
            if (!initConsentSucceed || loadAoaSucceed) return;
            MediationController* layer = AdLayer();
            // The flag is set only after the ad was really shown. A failed attempt leaves it
            // clear, and the next tick tries again.
            if (!layer || !layer->IsReadyAppOpen() || !layer->ShowAdIfReady()) return;
            loadAoaSucceed = true;
            StartRoutine(WaitHideLoading());
        },
        [this] {
            // InitInfoAds, WaitHideLoading and this callback share startPlayCheck: whichever comes
            // first sets it and starts the game, and the others leave the start alone.
            if (!startPlayCheck) {
                startPlayCheck = true;
                LoadGameStart();
            }
        });
}

// `prepare` makes or finds the controller and returns it for LoadData, or returns null when there
// is nothing to load; `saved` is asked at each save, so it gives the object in use by then. Add
// entries in rising frame order: the load does not step back, so a frame 3 entry placed after one
// of frame 5 would load in frame 5.
void GameManager::Register(int frame, std::function<ISavedController*()> prepare,
                           std::function<const ISavedController*()> saved) {
    controllers_.push_back({frame, std::move(prepare), std::move(saved)});
}

// For work that needs a place in the load order but has no controller behind it: both functions
// return null, so neither the load nor the save loop calls anything more.
void GameManager::Step(int frame, std::function<void()> step) {
    Register(
        frame,
        [step = std::move(step)]() -> ISavedController* {
            step();
            return nullptr;
        },
        [] { return nullptr; });
}

template <class T>
void GameManager::Own(int frame, std::unique_ptr<T>& slot, std::function<void()> wire) {
    // Each load makes a new T, destroying the one in the slot, and wires it before LoadData runs.
    // The slot is captured by reference because its object changes, so it must be a member that
    // lives as long as the list.
    Register(
        frame,
        [&slot, wire = std::move(wire)] {
            slot = std::make_unique<T>();
            if (wire) wire();
            return slot.get();
        },
        [&slot] { return slot.get(); });
}

// The long-lived controllers and scene components in load order, one start-up frame per group.
// The load (LoadDataController) and the save (SaveDataController) are loops over this list; a
// new controller is one line here.
void GameManager::RegisterControllers() {
    controllers_.clear();
    // Frame 1: the scene components and the tutorial state.
    Step(1, [this] {
        if (timerSystem) TimerSystem::Instance = timerSystem;
        if (!dataSystem) return;
        dataSystem->LoadData();
        // Looks the root up when asked instead of capturing it, so the catalogue gets false, not a
        // dangling pointer, once the root is gone.
        dataSystem->EventOpen = [] {
            const GameManager* root = GameManager::Instance;
            return root && root->eventController && root->eventController->EventOpen();
        };
    });
    Step(1, [this] {
        if (toastManager) toastManager->LoadData();
        // A saving failure that came before the toasts were ready was held back; this call shows
        // it now.
        ShowSaveProblem();
    });
    Step(1, [this] {
        if (effectManager) effectManager->LoadData();
    });
    Register(
        1, [this] { return tutorialManager; }, [this] { return tutorialManager; });
    // The store's records are saved with the level (SaveData), not in the loop.
    Register(
        2, [this] { return controllerItemModeGame.get(); }, [] { return nullptr; });
    Own(3, hintItemController);
    Own(4, keyController);
    Register(
        5,
        [this] {
            // Kept if it is already there, unlike the entries made through Own, and given the
            // tutorial before its LoadData runs.
            if (!dailyLoginController) dailyLoginController = std::make_unique<DailyLoginRewardController>();
            dailyLoginController->tutorial = tutorialManager;
            return dailyLoginController.get();
        },
        [this] { return dailyLoginController.get(); });
    Own(5, freeKeyAllowance);
    // The chest's free keys have their own allowance: a video watched at the chest never takes
    // the shop's free claim.
    Register(
        5,
        [this] {
            chestKeyAllowance = std::make_unique<FreeKeyAllowance>(FreeKeyAllowance::kChest);
            UIPopupOpenChest::FreeKeyOffersLeft = [] {
                const GameManager* root = GameManager::Instance;
                return root && root->chestKeyAllowance ? root->chestKeyAllowance->countFreeAdsKey : 0;
            };
            UIPopupOpenChest::UseFreeKeyOffer = [] {
                if (GameManager* root = GameManager::Instance; root && root->chestKeyAllowance)
                    root->chestKeyAllowance->ViewAdsKey();
            };
            return chestKeyAllowance.get();
        },
        [this] { return chestKeyAllowance.get(); });
    Own(5, dailyFindItemController);
    // The challenge counts its own days, by the same rule as the login calendar.
    Register(
        5,
        [this] {
            if (!challengeController) challengeController = std::make_unique<ControllerChallenge>();
            return challengeController.get();
        },
        [this] { return challengeController.get(); });
    // Has to follow the quest controller's entry above: the drop hook is set on that object, and
    // each reload makes a new one that needs the hook again.
    Step(5, [this] { WireFindItemQuest(); });
    // The season's controller is made by NewEventController, which wires its open and close.
    Register(
        6,
        [this] {
            NewEventController();
            return eventController.get();
        },
        [this] { return eventController.get(); });
    Own(6, endlessEventController);
    // The wiring runs before LoadData, so the rank has its progress store and data first. Its late
    // frame matters too: the catalogue is loaded in frame 1 and the store in frame 2.
    Own(6, rankController, [this] {
        rankController->progress = controllerItemModeGame.get();
        rankController->data = dataSystem ? &dataSystem->DataRank : nullptr;
        rankController->Init();
    });
    // A DIY collection made earlier (a test's, or a previous load's) is kept as it is.
    Register(
        6,
        [this]() -> ISavedController* {
            // Returning null skips LoadData, so an existing collection is not read over from the
            // store. The second function still returns it, so it is saved with the others.
            if (controllerItemDIY) return nullptr;
            controllerItemDIY = std::make_unique<ControllerItemDIY>();
            return controllerItemDIY.get();
        },
        [this] { return controllerItemDIY.get(); });
}

Routine GameManager::LoadDataController() {
    loadingControllers_ = true;
    GameConfigManager::Init();
    co_await NextFrame();

    // The list is filled once. A later load walks the same entries again, and those made through
    // Own then build new objects.
    if (controllers_.empty()) RegisterControllers();
    int frame = 1;
    for (const ControllerEntry& entry : controllers_) {
        // Waits one frame for each step up in number: after the frame 2 entry the count is 2, so
        // the frame 3 entry waits once, while the entries of frame 5 share a single frame.
        for (; frame < entry.frame; ++frame) co_await NextFrame();
        if (ISavedController* controller = entry.prepare()) controller->LoadData();
    }
    // Until the first load gets here, SaveData and SaveDataController return at once, so a pause
    // in the middle of it cannot write half-loaded controllers over the stored progress.
    initController = true;
    if (soundManager) soundManager->PlaySoundBG();
    co_await NextFrame();

    if (fxEvent) fxEvent->SetActive(eventController->EventOpen());
    loadingControllers_ = false;
}

void GameManager::WireFindItemQuest() {
    if (dailyFindItemController) {
        dailyFindItemController->onDropGift = [this](Vec2 position, bool flying) {
            if (!flying) {
                ShowGiftInPos(position);
                return;
            }
            ShowGiftFlyInPos(position);
            if (GameplayManager::Instance) GameplayManager::Instance->ShowUIFly();
        };
    }
    ButtonRewardItem::NotiButtonDaily = [this] {
        return dailyFindItemController && dailyFindItemController->NotiButtonDaily();
    };
    // The store stays the same object across reloads, so it is subscribed to once; a second
    // subscription would count each found item twice. The quest controller can be replaced in
    // between, which is why the handlers look it up when called.
    if (questWired_ || !controllerItemModeGame) return;
    questWired_ = true;
    // Every item found in any mode counts; the store reports it whoever placed the sticker.
    findOneHandle_ = controllerItemModeGame->onFind1Item.Subscribe([this] {
        if (dailyFindItemController) dailyFindItemController->Find1Item();
    });
    findPosHandle_ = controllerItemModeGame->onFindItemPos.Subscribe([this](Vec2 position) {
        if (dailyFindItemController) dailyFindItemController->FindItemCountToGift(position.x, position.y, 0);
    });
}

void GameManager::WireRewardEffects() {
    // Rewards fly to their counters by the effects' own subscription (EffectManager); the root
    // only lends the play scene's ad-break count to the shell's video rewards.
    rewardgrant::RestartAdBreakCount = [] {
        if (GameplayManager::Instance) GameplayManager::Instance->ResetAdsCount();
    };
}

void GameManager::ShowGiftInPos(Vec2 position) {
    if (effectManager) effectManager->ShowGift(position, false);
}

void GameManager::ShowGiftFlyInPos(Vec2 position) {
    if (effectManager) effectManager->ShowGift(position, true);
}

void GameManager::ShowFxStar(Vec2 from, Transform* end) {
    if (!effectManager) return;
    // The last callback runs later, when the play scene may already be gone, so it checks for the
    // manager and its UI again.
    effectManager->ShowEffectEarnStar(from, end, 5, nullptr, [] {
        if (GameplayManager::Instance && GameplayManager::Instance->uiGamePlay)
            GameplayManager::Instance->uiGamePlay->AnimReward();
    });
}

// Consent can finish before, during or after the start-up load. The flag lets the loading screen's
// callbacks show the app-open ad, and if nothing has started the game yet, this does.
void GameManager::InitInfoAds() {
    initConsentSucceed = true;
    if (!startPlayCheck) {
        startPlayCheck = true;
        StartRoutine(StartForceWhenDone());
    }
}

Routine GameManager::StartForceWhenDone() {
    // The start-up load may still be running (consent can finish first): wait for it rather than
    // load every controller a second time over the first.
    if (loadingControllers_)
        co_await WaitUntil([this] { return !loadingControllers_; });
    else if (!initController)
        co_await LoadDataController();
    LoadGameStart();
}

Routine GameManager::WaitHideLoading() {
    // The game is set going before the screen is hidden, so its first scene has about a second to
    // load underneath; another second passes before the lobby counts as loaded.
    if (!startPlayCheck) {
        startPlayCheck = true;
        StartRoutine(StartForceWhenDone());
    }
    co_await WaitSeconds(1);
    if (uILoading2) uILoading2->ForceLoaddingHide();
    co_await WaitSeconds(1);
    LoadGameLobbySucceed = true;
}

bool GameManager::StartsInLobby() const {
    if (tutorialManager && tutorialManager->IsDoneAllTut) return true;
    // A player who cleared the first level with the glass lesson still to do is not sent back
    // into that finished picture, where there is nothing to play: the lesson waits for the next
    // level they pick.
    return controllerItemModeGame && controllerItemModeGame->IsClearMap(EModeGamePlay::MAIN, 0);
}

void GameManager::LoadGameStart() {
    if (StartsInLobby()) {
        LoadSceneLobby();
        return;
    }
    // Keeps LoadAdsStartGame, if it runs later, from bringing up the banners over a new player's
    // first level.
    startGameCheck = true;
    // Mode and index are set before the load, because its routine chooses the scene from
    // play.modeGame.
    play.modeGame = EModeGamePlay::MAIN;
    play.IndexCurrent = 0;
    LoadSceneGamePlay(0, false, true);
    SendLevelStart(EModeGamePlay::MAIN, 0, 1);
}

void GameManager::LoadAdsStartGame() {
    // At most one app-open ad a start: one the loading screen has not shown yet is shown now if
    // ready (otherwise the layer asks for one).
    if (!loadAoaSucceed)
        if (MediationController* layer = AdLayer()) loadAoaSucceed = layer->ShowAdIfReady();
    if (!startGameCheck) {
        startGameCheck = true;
        SDKQXManager* services = SDKQXManager::Instance();
        if (AdsManager* ads = services ? services->GetAdsManager() : nullptr) ads->ActiveBanner(false);
        if (CollapsibleBanner* banner = services ? services->GetCollapsibleBanner() : nullptr)
            banner->ShowAd();
    }
}

void GameManager::OnRemoteConfigReady() {
    ReadConfigTime();
    LoadDataEvent();
    if (dailyFindItemController) {
        dailyFindItemController->LoadDataRemote();
    } else {
        // Reached only when the settings arrive before frame 5 of the load. This object has no
        // drop hook yet; the load then replaces it and wires the new one.
        dailyFindItemController = std::make_unique<OnlineRewardFindItemController>();
    }
    controllerInfoLevelToLog->LoadDataRemoteSwitch();
}

void GameManager::OnAnalyticsReady() {
    AnalyticsManager::InitProperty();
}

void GameManager::LoadDataEvent() {
    if (!eventController) NewEventController();
    // Read before LoadData, which can open or close the season. While reloadingEvent_ is set, the
    // controller's own open and close notices are ignored, so one reload refreshes the look and
    // raises the event once instead of twice.
    const bool wasOpen = eventController->EventOpen();
    reloadingEvent_ = true;
    eventController->LoadData();
    reloadingEvent_ = false;
    ShowEventLook(wasOpen);
    if (endlessEventController) endlessEventController->LoadData();
    EV_RELOAD_EVENT_REMOTE_EVENT.Raise();
}

void GameManager::NewEventController() {
    eventController = std::make_unique<EventGameController>();
    // The season opening or closing on the clock dresses the game at once, as a load does; the
    // controller dies with this root, and its notifications with it.
    auto changed = [this](bool wasOpen) {
        if (reloadingEvent_) return;
        ShowEventLook(wasOpen);
        EV_RELOAD_EVENT_REMOTE_EVENT.Raise();
    };
    // An opening passes false and a closing passes true, the state before the change, which
    // ShowEventLook compares with the state now to decide on the music.
    eventController->OpenEvent.Subscribe([changed] { changed(false); });
    eventController->CloseEvent.Subscribe([changed] { changed(true); });
}

void GameManager::ShowEventLook(bool wasOpen) {
    // The effect follows the season on each call, but the music restarts only on a real change and
    // after the load is done; before that, LoadDataController starts it itself.
    if (fxEvent) fxEvent->SetActive(eventController->EventOpen());
    // The lobby's music is the season's while the event is on.
    if (soundManager && initController && wasOpen != eventController->EventOpen())
        soundManager->PlaySoundBG();
    ShowFirstVisitPopups();
}

void GameManager::ShowFirstVisitPopups() {
    // The banner takes its turn in the lobby's first-visit queue.
    if (UILobbyController::Instance) UILobbyController::Instance->PumpFirstVisit();
}

bool GameManager::BannerEventDue() const {
    return !isShowPopupBannerEventNoel && UILobbyController::Instance && eventController &&
           eventController->EventOpen();
}

bool GameManager::ShowBannerEventOnce() {
    if (!BannerEventDue()) return false;
    // Marked before the banner opens, so a call made while it is opening finds nothing due.
    isShowPopupBannerEventNoel = true;
    UILobbyController::Instance->OpenUIBannerEvent();
    return true;
}

void GameManager::ShowIntroduceChallege() {
    // The mark is stored only when there is a lobby to show the introduction; without one, a later
    // call gets another chance.
    if (ControllerChallenge::CheckTut1stSelectMap() || !UILobbyController::Instance) return;
    ControllerChallenge::SetTut1stSelectMap(true);
    UILobbyController::Instance->ShowIntroduceChallenge();
}

void GameManager::LoadData() {
    StartRoutine(ReloadData());
}

// ---- playing levels ----

void GameManager::SendLevelStart(EModeGamePlay mode, int index, int playCount) {
    AnalyticsManager::LogLevelStart(mode, index, playCount);
}

// A mode the store has no table for counts as open, and so does every mode while there is no
// store; only modes with a table can refuse a level.
bool GameManager::IsLevelOpen(EModeGamePlay mode, int index) const {
    if (!controllerItemModeGame || !controllerItemModeGame->TableOf(mode)) return true;
    return controllerItemModeGame->IsUnlockMap(mode, index);
}

bool GameManager::PlayLevelNormal(EModeGamePlay mode, int index) {
    // A DIY background opens once bought: whichever button asked, the player is offered it.
    if (ModeRules::Of(mode).diy &&
        !ControllerItemDIY::IsMapOpen(index, dataSystem ? &dataSystem->DataDIY : nullptr)) {
        if (UILobbyController::Instance) UILobbyController::Instance->OpenUIBuyMapDIY(index);
        return false;
    }
    if (!OpenOrRefuse(mode, index)) return false;
    // Reached only after the checks, so a locked or unbought level leaves the current mode and
    // index untouched. The selections come before the load, whose routine reads them from `play`.
    SelectModePlay(mode);
    SelectCurrentIndex(index);
    LoadSceneGamePlay(index, false, false);
    SendLevelStart(mode, index, 1);
    return true;
}

// Follows PlayLevelNormal but sends no level-start event and makes no offer to buy a DIY
// background.
bool GameManager::PlayLevelPreview(EModeGamePlay mode, int index) {
    if (!OpenOrRefuse(mode, index)) return false;
    SelectModePlay(mode);
    SelectCurrentIndex(index);
    LoadSceneGamePlay(index, false, false);
    return true;
}

bool GameManager::PlayLevelReset(EModeGamePlay mode, int index) {
    if (!OpenOrRefuse(mode, index)) return false;
    SelectModePlay(mode);
    SelectCurrentIndex(index);
    LoadSceneGamePlay(index, true, false);
    // One counter serves all modes and levels, so the number sent is the running total and not the
    // count for this level: from a stored 4, the event carries 5.
    const int count = HelperTool::SaturatingAdd(QXPlayerPrefs::GetInt(Count_Play, 0), 1);
    QXPlayerPrefs::SetInt(Count_Play, count);
    SendLevelStart(mode, index, count);
    return true;
}

bool GameManager::UnlockLevelForKeys(EModeGamePlay mode, int index, int price) {
    if (!controllerItemModeGame || !keyController || !controllerItemModeGame->TableOf(mode)) return false;
    // An open level succeeds before any key is taken, so asking twice does not pay twice.
    if (controllerItemModeGame->IsUnlockMap(mode, index)) return true;
    // The batch covers both saves below, so the spent keys and the unlocked level are committed
    // together and one is not stored without the other.
    Prefs::Batch batch;
    if (!keyController->TrySpendKeys(price)) return false;
    keyController->SaveData();
    controllerItemModeGame->SetUnlockMap(mode, index);
    controllerItemModeGame->SaveDataUnlock(mode, index);
    return true;
}

bool GameManager::OpenOrRefuse(EModeGamePlay mode, int index) const {
    if (IsLevelOpen(mode, index)) return true;
    engine::Log::Warning("game", "{} level {} is locked; not opening it", ModeName(mode), index);
    return false;
}

// The index passed in is ignored in favour of a draw over lstDataLevelNormal, whatever the mode,
// and no lock check is made on the level drawn.
void GameManager::PlayLevelRandom(EModeGamePlay mode, int) {
    int count = dataSystem ? static_cast<int>(dataSystem->lstDataLevelNormal.size()) : 0;
    int drawn = Random::Range(0, count);  // [0, count): never the count itself
    SelectModePlay(mode);
    SelectCurrentIndex(drawn);
    LoadSceneGamePlay(drawn, false, false);
    SendLevelStart(mode, drawn, 1);
}

// Loads with isTutLoad set, so no transition screen covers the change, and does not ask whether
// the level is open.
void GameManager::PlayLevelTut(EModeGamePlay mode, int index) {
    SelectModePlay(mode);
    SelectCurrentIndex(index);
    LoadSceneGamePlay(index, false, true);
    SendLevelStart(mode, index, 1);
}

void GameManager::LoadSceneGamePlay(int index, bool isResetMapWin, bool isTutLoad) {
    StartRoutine(LoadSceneGamePlayRoutine(index, isResetMapWin, isTutLoad));
}

Routine GameManager::LoadSceneGamePlayRoutine(int index, bool isResetMapWin, bool isTutLoad) {
    const ModeRule& rule = ModeRules::Of(play.modeGame);
    const bool diy = rule.diy;
    if (!isTutLoad && uILoading) uILoading->Loading(rule.transitionSeconds, nullptr, nullptr, nullptr);
    // Two waits follow: one for the load itself and one for a GameplayManager to publish its
    // Instance, without which nothing could start the map.
    auto op = SceneManager::LoadSceneAsync(diy ? SCENE_GAME_DIY : SCENE_GAME_PLAY);
    if (!op) co_return;
    while (!op->isDone) co_await NextFrame();
    while (!GameplayManager::Instance) co_await NextFrame();
    Resources::UnloadUnusedAssets();
    co_await NextFrame();  // the frame a garbage collector would take
    co_await NextFrame();

    ChangeStateGame(EStateGame::InGame);
    LoadGameLobbySucceed = false;
    // Fetched after the two frames given up above, in which the scene could have gone again; in
    // that case no map is started.
    GameplayManager* gm = GameplayManager::Instance;
    if (!gm) co_return;
    // A map that fails to start sends the player back to the lobby. The handler looks the root up
    // when called, as the failure may come after the root is gone.
    auto onError = [] {
        if (GameManager::Instance) GameManager::Instance->LoadSceneLobby();
    };
    if (diy) {
        gm->StartMapDIY(
            index, false, [] {}, onError);
    } else {
        gm->StartMap(
            index, isResetMapWin, [] {}, onError);
        // The counter runs 1, 2, 3, and the third start sets it back to 0 and clears the flag, so
        // the event's invitation can appear again. DIY starts do not count.
        if (++CountMap > 2) {
            CountMap = 0;
            isShowPopupEventNoel = false;
        }
    }
}

void GameManager::LoadSceneLobby() {
    if (stateGame != EStateGame::InGame) {
        StartRoutine(BannerWhenLoaded(SceneManager::LoadSceneAsync(SCENE_LOBBY)));
        return;
    }
    // Saves before the play scene is replaced. The branch above skips this because no level is
    // being played there, and it uses no transition screen either.
    SaveData(-1);
    StartRoutine(LoadSceneLobbyRoutine());
}

// The lobby entered from the start-up screen has no loading routine of its own; the banner's
// once-per-run check still follows its load.
Routine GameManager::BannerWhenLoaded(std::shared_ptr<AsyncOperation> op) {
    if (!op) co_return;
    while (!op->isDone) co_await NextFrame();
    co_await NextFrame();
    ShowFirstVisitPopups();
}

Routine GameManager::LoadSceneLobbyRoutine() {
    auto op = SceneManager::LoadSceneAsync(SCENE_LOBBY);
    // When the screen lifts, the lobby shows the page of the mode just played.
    if (uILoading)
        uILoading->Loading(
            2.0f,
            [] {
                if (UILobbyController::Instance && GameManager::Instance)
                    UILobbyController::Instance->GoToMainMode(GameManager::Instance->CurrentMode());
            },
            nullptr, nullptr);
    if (!op) co_return;
    while (!op->isDone) co_await NextFrame();
    LoadGameLobbySucceed = true;
    Resources::UnloadUnusedAssets();
    co_await NextFrame();
    co_await NextFrame();
    // Raised only after the lobby has loaded and two frames have passed, so listeners can reach
    // the lobby's objects.
    stateGame = EStateGame::InLobby;
    ChangeState.Raise();
    ShowFirstVisitPopups();
}

// ---- saving ----

void GameManager::SaveData(int index) {
    if (!initController) return;
    Prefs::Batch batch;  // one transaction: durable when it closes, far cheaper than a commit each
    controllerItemModeGame->SaveData();
    controllerItemModeGame->SaveDataUnlock(play.modeGame, index);
    if (controllerInfoLevelToLog->IsLog) controllerInfoLevelToLog->SaveData();
    if (controllerItemDIY) controllerItemDIY->SaveDataMap();
}

void GameManager::SaveDataController(int index) {
    if (!initController) return;
    Prefs::Batch batch;
    // Writes what the loop below leaves out: the store is registered with a `saved` function that
    // returns null. The loop then takes each entry's present object and skips empty slots.
    SaveData(-1);
    controllerItemModeGame->SaveData();
    controllerItemModeGame->SaveDataUnlock(play.modeGame, index);
    for (const ControllerEntry& entry : controllers_)
        if (const ISavedController* controller = entry.saved()) controller->SaveData();
}

// ---- shared services ----

void GameManager::SetWinLevelMax() {
    if (!ModeRules::Of(play.modeGame).recordsLevelReach) return;
    // Indices count from 0 and the reach from 1: winning index 4 makes the reach 5, while winning
    // index 1 afterwards changes nothing. The user property is sent in both cases.
    int reach = QXPlayerPrefs::GetInt(PrefKeys::LEVEL_REACH, 1);
    if (play.IndexCurrent + 1 > reach) {
        reach = play.IndexCurrent + 1;
        QXPlayerPrefs::SetInt(PrefKeys::LEVEL_REACH, reach);
    }
    AnalyticsManager::SetUserProperty("level_reach", std::to_string(reach));
}

void GameManager::ShowLogLevelWin() {
    controllerInfoLevelToLog->LogLevelWin();
}

// True means the rating popup counts as already shown. With the default IndexMap of 2 and no
// stored mark, index 1 gives true and index 2 gives false; a popup switched off gives true for
// each level. If the setting cannot be read, the stored mark alone decides.
bool GameManager::IsShowRate(int index) const {
    bool shown = QXPlayerPrefs::GetBool(PrefKeys::PREF_SHOW_RATE, false);
    auto config = HelperTool::JsonToObject<ConfigRate>(GameConfigManager::PRG_CONFIG_RATE_POPUP());
    if (config && (index < config->IndexMap || !config->IsOn)) return true;
    return shown;
}

void GameManager::SetShowRate(bool show) {
    QXPlayerPrefs::SetBool(PrefKeys::PREF_SHOW_RATE, show);
}

void GameManager::DownloadImage(const std::string& placement) {
    AdsManager* ads = SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
    if (!ads) return;
    // The picture is made in the callback, not here; the returned status only decides whether a
    // notice follows.
    const AdStatus status = ads->ShowRewardedAdsStatus(
        [this, placement] {
            AnalyticsManager::LogEventByName("PGR_DOWNLOAD_IMAGE_" + placement);
            StartRoutine(SavePictureRoutine());
        },
        ConstantString::rw_image_download);
    // A refused video grants nothing; the notice says why, in the lobby when one is up.
    if (status != AdStatus::NoVideo && status != AdStatus::NoInternet) return;
    const bool noInternet = status == AdStatus::NoInternet;
    if (UILobbyController::Instance)
        UILobbyController::Instance->OpenUINoInternet(noInternet);
    else if (UIGameplayController::Instance)
        UIGameplayController::Instance->OpenUINoInternet(noInternet);
}

Routine GameManager::SavePictureRoutine() {
    co_await EndOfFrame();
    std::string file = SaveLevelPicture();
    // An empty name means SaveLevelPicture failed and has already put up its own message, so there
    // is no file to scan.
    if (file.empty()) co_return;
    co_await WaitSeconds(1);
    Platform::ScanMediaFile(file);
}

void GameManager::ShowSaveProblem() {
    if (saveProblemShown_ || Prefs::problem().empty()) return;
    if (!toastManager || ToastManager::Instance != toastManager) return;  // not yet: LoadData shows it
    // Set only once the toasts can be shown, so a failure that comes too early stays pending for
    // the load's call; after that the message is not repeated.
    saveProblemShown_ = true;
    toastManager->ShowMessage(engine::Strings::Get(kToastCannotSaveKey));
}

// Turns a display name into a single file name. "Level: ../a" loses the colon and slash, leaving
// "Level ..a", and the double dot shrinks to give "Level .a". A name of "..." shrinks to one dot,
// loses that as a leading dot and, being empty, becomes "Picture". Bytes from 0x80 up pass
// through, so UTF-8 names survive.
std::string GameManager::SafeFileName(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') continue;
        out += static_cast<char>(c);
    }
    // No ".." and no name made only of dots: those could name a folder rather than a file.
    size_t pos;
    while ((pos = out.find("..")) != std::string::npos) out.erase(pos, 1);
    while (!out.empty() && (out.front() == '.' || out.front() == ' ')) out.erase(out.begin());
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Cut before the character that would cross 120 bytes: back off over continuation bytes.
    if (out.size() > 120) {
        // If a three-byte character fills bytes 119 to 121, byte 120 is a continuation byte, so
        // the cut moves back to 119 and the whole character goes instead of leaving a broken half.
        size_t cut = 120;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
        while (!out.empty() && out.back() == ' ') out.pop_back();
    }
    if (out.empty()) out = "Picture";
    return out;
}

std::string GameManager::SaveLevelPicture() {
    // Failures leave through here: the player sees the message, if toasts exist, and the caller
    // gets the empty string it tests for.
    auto fail = [this] {
        if (toastManager) toastManager->ShowMessage(engine::Strings::Get(kToastSaveErrorKey));
        return std::string();
    };
    const auto started = std::chrono::steady_clock::now();
    const Image picture = DrawLevelPicture();
    if (picture.empty()) return fail();

    std::string folder = Platform::PicturesDirectory() + "/" + kPictureFolder;
    if (!Platform::EnsureDirectory(folder)) return fail();
    // The fallback when the catalogue has no name: index 3 is saved as "Map 3.png". The DIY
    // background's name is looked up only if the level table has no entry for this mode and index.
    std::string name = "Map " + std::to_string(play.IndexCurrent);
    if (dataSystem) {
        if (const InfoLevelShow* info =
                dataSystem->DataConfigLevelInfo.GetLevel(play.modeGame, play.IndexCurrent)) {
            if (!info->name.empty()) name = info->name;
        } else if (ModeRules::Of(play.modeGame).diy) {
            auto bg = dataSystem->DataDIY.DictBG.find(play.IndexCurrent);
            if (bg != dataSystem->DataDIY.DictBG.end() && !bg->second.Name.empty()) name = bg->second.Name;
        }
    }
    std::string file = folder + "/" + SafeFileName(name) + ".png";
    if (!Platform::WritePNG(file, picture, Platform::PngChannels::RGB)) return fail();
    Platform::OfferDownload(file);
    Log::Info("picture", "saved {} ({}x{}) in {:.0f} ms", file, picture.width, picture.height,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
    if (toastManager) toastManager->ShowMessage(engine::Strings::Get(kToastSavedKey));
    return file;
}

Image GameManager::DrawLevelPicture() const {
    const EModeGamePlay mode = play.modeGame;
    const int index = play.IndexCurrent;
    const bool diy = ModeRules::Of(mode).diy;
    // Outside DIY the catalogue first turns the list index into a map index; without a catalogue
    // the list index is used as it is.
    const std::string path =
        diy ? DataSystem::MapPathDIY(mode, index)
            : DataSystem::MapPath(mode, dataSystem ? dataSystem->MapIndexOf(mode, index) : index);
    auto mapTemplate = Resources::Load<MapTemplate>(path);
    if (!mapTemplate || !mapTemplate->json.is_object()) {
        Log::Warning("picture", "{}: no map to draw the picture from", path);
        return {};
    }
    if (!diy) return FinishedPicture::OfLevel(mapTemplate->json, path + ".json");
    // The player's layout is copied in only when the DIY map in hand is the one being drawn;
    // otherwise the picture is made from a default layout.
    MapDIYSaveKey layout;
    if (controllerItemDIY && controllerItemDIY->hasMapCurrent && controllerItemDIY->mapCurrent.ID == index)
        layout = controllerItemDIY->mapCurrent;
    const DataSystem* catalogue = dataSystem;
    return FinishedPicture::OfDIY(mapTemplate->json, path + ".json", layout, [catalogue](int id) {
        // An id the catalogue does not know gets a default StickerArt, so one missing sticker does
        // not end the lookup with an error.
        FinishedPicture::StickerArt art;
        if (!catalogue) return art;
        auto it = catalogue->DataDIY.DictItem.find(id);
        if (it == catalogue->DataDIY.DictItem.end()) return art;
        art.icon = it->second.Icon;
        art.height = MapDIY::StickerHeight(it->second);
        return art;
    });
}
