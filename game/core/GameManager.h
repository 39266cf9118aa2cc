#pragma once
// The root controller: lives for the whole run (kept across scene loads), loads every long-lived
// controller at start one group per frame, decides where a player starts (main level 0 for a new
// player, the lobby otherwise), moves between the lobby and the play scenes, and saves progress
// when a level is left, when the app goes to the background and when it quits.
//
// Scene fields (wired by the start-up scene's builder): timerSystem, dataSystem, soundManager,
// toastManager, effectManager, uILoading, uILoading2, fxEvent, and the ChangeState listeners.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"
#include "game/core/GameContext.h"
#include "game/core/GameVocabulary.h"
#include "game/core/PrefKeys.h"
#include "game/core/RemoteConfigRecords.h"
#include "game/core/RootNotifications.h"
#include "game/core/SceneNames.h"
#include "game/util/Singletons.h"

namespace engine {
struct AsyncOperation;
class GameObject;
class Transform;
}  // namespace engine
class TimerSystem;
class DataSystem;
class SoundManager;
class TutorialManager;
class ToastManager;
class EffectManager;
class UILoading;
class ControllerItemModeNormal;
class HintItemController;
class KeyItemController;
class DailyLoginRewardController;
class FreeKeyAllowance;
class OnlineRewardFindItemController;
class EventGameController;
class ControllerInfoLevelToLog;
class EventEndlessController;
class RankController;
class ControllerItemDIY;
class ControllerChallenge;
class ISavedController;

class GameManager : public engine::Component, public IGameRoot {
  public:
    static constexpr const char* SCENE_GAME_PLAY = scenes::kGamePlay;
    static constexpr const char* SCENE_GAME_DIY = scenes::kGamePlayDIY;
    static constexpr const char* SCENE_LOBBY = scenes::kLobby;
    static constexpr const char* SCENE_LOADING = scenes::kLoading;
    static constexpr const char* Count_Play = PrefKeys::COUNT_PLAY_LEVEL;
    // Where saved pictures go, under the pictures folder.
    static constexpr const char* kPictureFolder = "Pagora Varnel Studio";

    static inline GameManager* Instance = nullptr;

    static inline const bool instanceRegistered_ = singletons::Register("GameManager", &Instance);

    // Static notifications connecting inventories, rewards and lobby widgets; they live in
    // RootNotifications so the widgets need not include the root.
    static inline engine::Signal<>& EV_ADD_KEY_ITEM = RootNotifications::EV_ADD_KEY_ITEM;
    static inline engine::Signal<>& EV_ADD_GEM_ITEM = RootNotifications::EV_ADD_GEM_ITEM;
    static inline engine::Signal<>& EV_CLAIM_DAILY_LOGIN = RootNotifications::EV_CLAIM_DAILY_LOGIN;
    static inline engine::Signal<>& EV_CLAIM_FIND_ITEM_REWARD = RootNotifications::EV_CLAIM_FIND_ITEM_REWARD;
    static inline engine::Signal<>& EV_FIND_ITEM_UPDATE_UI = RootNotifications::EV_FIND_ITEM_UPDATE_UI;
    static inline engine::Signal<>& EV_RELOAD_EVENT_REMOTE_EVENT =
        RootNotifications::EV_RELOAD_EVENT_REMOTE_EVENT;
    static inline engine::Signal<>& EV_VIEW_ADS_KEY = RootNotifications::EV_VIEW_ADS_KEY;

    GameManager();
    ~GameManager() override;

    // Scene fields.
    bool isTester = false;
    TimerSystem* timerSystem = nullptr;
    DataSystem* dataSystem = nullptr;
    SoundManager* soundManager = nullptr;
    TutorialManager* tutorialManager = nullptr;
    ToastManager* toastManager = nullptr;
    EffectManager* effectManager = nullptr;
    UILoading* uILoading = nullptr;
    UILoading* uILoading2 = nullptr;
    engine::Signal<> ChangeState;
    engine::GameObject* fxEvent = nullptr;

    // Long-lived controllers, owned here.
    std::unique_ptr<ControllerItemModeNormal> controllerItemModeGame;
    std::unique_ptr<HintItemController> hintItemController;
    std::unique_ptr<KeyItemController> keyController;
    std::unique_ptr<DailyLoginRewardController> dailyLoginController;
    std::unique_ptr<FreeKeyAllowance> freeKeyAllowance;   // the shop's free-key offers of the day
    std::unique_ptr<FreeKeyAllowance> chestKeyAllowance;  // the chest popup's, kept apart
    std::unique_ptr<OnlineRewardFindItemController> dailyFindItemController;
    std::unique_ptr<EventGameController> eventController;
    std::unique_ptr<ControllerInfoLevelToLog> controllerInfoLevelToLog;
    std::unique_ptr<EventEndlessController> endlessEventController;
    std::unique_ptr<RankController> rankController;
    std::unique_ptr<ControllerItemDIY> controllerItemDIY;
    std::unique_ptr<ControllerChallenge> challengeController;

    EStateGame stateGame = EStateGame::InLobby;
    // The mode and level being played (modeGame, IndexCurrent); the rest of the game sees them
    // as the context's level.
    struct PlayState {
        EModeGamePlay modeGame = EModeGamePlay::NONE;
        int IndexCurrent = 0;
    };
    PlayState play;
    bool isLogOnDevice = false;
    bool initController = false;
    AdsConfigTime configTime;
    bool InitEvent = false;
    bool startGameCheck = false;
    bool isShowPopupEventNoel = false;
    bool isShowPopupBannerEventNoel = false;
    int CountMap = 0;
    bool initConsentSucceed = false;
    bool startPlayCheck = false;
    bool loadAoaSucceed = false;
    bool LoadGameLobbySucceed = false;

    EStateGame CurrentState() const override { return stateGame; }
    EModeGamePlay CurrentMode() const { return play.modeGame; }
    EModeGamePlay& modeGame() { return play.modeGame; }
    int& IndexCurrent() { return play.IndexCurrent; }

    void ChangeStateGame(EStateGame state);
    // What the root hands the rest of the game: its controllers, catalogue, ticker, ads, flow and
    // the level being played, as they are now (provided as GameContext::Current while it lives).
    GameContext Context();
    void SelectModePlay(EModeGamePlay mode) override { play.modeGame = mode; }
    void SelectCurrentIndex(int index) override { play.IndexCurrent = index; }
    bool LobbyLoaded() const override { return LoadGameLobbySucceed; }
    bool IsTester() const override { return isTester; }
    void SetTester() override { isTester = true; }
    bool EventInviteShown() const override { return isShowPopupEventNoel; }
    void SetEventInviteShown() override { isShowPopupEventNoel = true; }
    void ShowTransitionLoading(float seconds) override;
    bool LoadingShown() const override;
    bool BannerEventDue() const override;

    // A locked level of a mode that keeps unlock records never opens, whoever asks: each of
    // these refuses it with one line and returns false. Callers that unlock first (the win
    // popup's next level, a level paid for) unlock in memory before they call, so they pass.
    // Modes without unlock records (random, challenge, DIY) follow their own rules.
    bool IsLevelOpen(EModeGamePlay mode, int index) const;
    bool PlayLevelNormal(EModeGamePlay mode, int index) override;
    // Buys a locked collection level for `price` keys: the keys and the unlock are written in
    // one store transaction, so a crash can neither take the keys and leave the level locked
    // nor open it unpaid. Too few keys change nothing. Returns whether the level is now open.
    bool UnlockLevelForKeys(EModeGamePlay mode, int index, int price) override;
    bool PlayLevelPreview(EModeGamePlay mode, int index) override;
    bool PlayLevelReset(EModeGamePlay mode, int index) override;
    void PlayLevelRandom(EModeGamePlay mode, int index) override;
    void PlayLevelTut(EModeGamePlay mode, int index);
    void LoadSceneGamePlay(int index, bool isResetMapWin, bool isTutLoad);
    void LoadSceneLobby() override;
    void SaveData(int index) override;
    void SaveDataController(int index);
    void SetWinLevelMax() override;
    void ShowLogLevelWin() override;
    bool IsShowRate(int index) const override;
    void SetShowRate(bool show) override;
    void DownloadImage(const std::string& placement) override;
    void LoadData();
    // The challenge introduction, once per installation, when a lobby is there to show it.
    void ShowIntroduceChallege() override;
    // The seasonal-event banner, once per run, when a lobby is there and the event is open.
    // Returns whether it opened now.
    bool ShowBannerEventOnce() override;

    // The picture-save step of DownloadImage, after the reward: writes the finished picture of
    // the current level to the pictures folder. Returns the file written, or empty on failure
    // (the error toast has been shown).
    std::string SaveLevelPicture();
    // The current level's finished picture (a DIY background with its stickers), drawn from its
    // map at FinishedPicture::kLongSide; empty with one line when there is no map to draw.
    engine::Image DrawLevelPicture() const;
    // A level's display name made safe as a file name: no path separators, no "..", no control
    // characters; never empty; at most 120 bytes, cut before a character, never inside one.
    static std::string SafeFileName(const std::string& name);
    // The toast shown once a run when progress cannot be saved (the reason is on stderr).
    static constexpr const char* kToastCannotSave = "Your progress cannot be saved right now.";
    // The toasts of saving a finished picture.
    static constexpr const char* kToastSaved = "Photo saved to gallery";
    static constexpr const char* kToastSaveError =
        "The image downloading process encountered an error.\n Please try again later.";
    // Their keys in the string table (the texts above are the English entries).
    static constexpr const char* kToastCannotSaveKey = "toast.cannot_save";
    static constexpr const char* kToastSavedKey = "toast.saved";
    static constexpr const char* kToastSaveErrorKey = "toast.save_error";

    // Gifts and the quest's stars in the play scene (the effects are EffectManager's).
    void ShowGiftInPos(engine::Vec2 position) override;
    void ShowGiftFlyInPos(engine::Vec2 position);
    // Five stars fly from `from` (interface space) to `end`; the HUD's reward animation plays
    // when the last arrives.
    void ShowFxStar(engine::Vec2 from, engine::Transform* end) override;

    // The start-up scene hands over the tutorial state it made (the scene field points at it).
    void AdoptTutorial(std::unique_ptr<TutorialManager> tutorial);

    // Start-up steps, public for tests and the services layer.
    void InitInfoAds();
    void LoadGameStart();
    // Whether start-up sends the player to the lobby: once the whole tutorial is done.
    bool StartsInLobby() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine ReloadData();
    engine::Routine LoadDataController();
    engine::Routine StartForceWhenDone();
    engine::Routine WaitHideLoading();
    engine::Routine LoadSceneGamePlayRoutine(int index, bool isResetMapWin, bool isTutLoad);
    engine::Routine LoadSceneLobbyRoutine();
    engine::Routine BannerWhenLoaded(std::shared_ptr<engine::AsyncOperation> op);
    engine::Routine SavePictureRoutine();
    void LoadAdsStartGame();
    void ReadConfigTime();
    void OnRemoteConfigReady();
    void OnAnalyticsReady();
    void LoadDataEvent();
    // Makes the seasonal controller and follows its opening and closing on the clock.
    void NewEventController();
    // The seasonal effect, music and banner for the event's state (after it was `wasOpen`).
    void ShowEventLook(bool wasOpen);
    // The lobby's self-opening popups get their turn (the seasonal banner among them).
    void ShowFirstVisitPopups();
    void SendLevelStart(EModeGamePlay mode, int index, int playCount);
    bool OpenOrRefuse(EModeGamePlay mode, int index) const;

    // Tells the player, once, that the preference store is not saving (from the start, or since
    // a write failed), as soon as the toasts are there.
    void ShowSaveProblem();
    // The quest counts the store's finds and drops its gifts through this root.
    void WireFindItemQuest();
    // The shell's video rewards restart the play scene's ad-break count.
    void WireRewardEffects();

    // One entry of the load order: `prepare` makes and wires a controller and returns what to
    // load now (null: nothing, or a step that is not a controller); `saved` returns what the
    // root's save writes (null: nothing). Entries load in the start-up frame they name.
    struct ControllerEntry {
        int frame;
        std::function<ISavedController*()> prepare;
        std::function<const ISavedController*()> saved;
    };
    void RegisterControllers();
    void Register(int frame, std::function<ISavedController*()> prepare,
                  std::function<const ISavedController*()> saved);
    // A start-up step that is not a controller (a scene component's load, a wiring).
    void Step(int frame, std::function<void()> step);
    // A controller made afresh in `slot` at each load (after `wire` when given), saved from it.
    template <class T>
    void Own(int frame, std::unique_ptr<T>& slot, std::function<void()> wire = {});

    std::vector<ControllerEntry> controllers_;
    std::unique_ptr<TutorialManager> ownedTutorial_;
    engine::SignalHandle pauseHandle_, quitHandle_, lowMemoryHandle_, consentHandle_, savingStoppedHandle_;
    bool loadingControllers_ = false;
    bool reloadingEvent_ = false;  // LoadDataEvent refreshes the lobby itself
    bool saveProblemShown_ = false;
    engine::SignalHandle findOneHandle_, findPosHandle_;
    bool questWired_ = false;
};
