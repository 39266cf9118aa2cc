#pragma once
// The controller of the play scene ("GamePlay", and "GamePlay DIY" for the DIY mode). The root
// controller loads the scene and calls StartMap (or StartMapDIY); this loads the level's map
// template, places it, points the camera at it, hands its items to the progress store and sets
// up the HUD. It owns the scene-wide notifications, paces ad breaks and the floating reward,
// counts play time and keeps the challenge lives.
//
// Scene fields (wired by the scene builder): touchController, uiGamePlay, cameraController,
// handleButton, handSelectCustom.
//
// The progress store raises its own signals for a find and a win; this controller forwards them
// as EV_FIND_ITEM and EV_WIN_ACTION while it is active, and stops the ad-break count on a win.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"
#include "game/core/RemoteConfigRecords.h"
#include "game/levels/DataSystem.h"
#include "game/util/Singletons.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class TouchSelectController;
class UIGamePlay;
class CameraController;
class HandleButtonRewardIngame;
class Map;
class MapDIY;
class ItemInMap;
class ItemSelectDIY;
class ControllerItemModeNormal;

class GameplayManager : public engine::Component {
  public:
    // Notifications of the play scene (subscribers add themselves in OnEnable, leave in OnDisable).
    static inline engine::Signal<int> EV_SELECT_ITEM_IN_BAR;  // bar slot pressed (slot index)
    static inline engine::Signal<int> EV_FIND_ITEM;           // item found (its index in the map)
    static inline engine::Signal<int> EV_OPEN_POPUP_BONUS;    // bonus popup opened (its index)
    static inline engine::Signal<bool> EV_WIN_ACTION;         // the level is won (always true)
    static inline engine::Signal<> EV_CLOSE_POPUP_BONUS;

    static inline GameplayManager* Instance = nullptr;

    static inline const bool instanceRegistered_ = singletons::Register("GameplayManager", &Instance);

    TouchSelectController* touchController = nullptr;
    UIGamePlay* uiGamePlay = nullptr;
    CameraController* cameraController = nullptr;
    HandleButtonRewardIngame* handleButton = nullptr;
    Map* map = nullptr;
    MapDIY* mapDIY = nullptr;
    std::function<void()> LoadMapSucced, LoadMapError;
    bool isExistPopup = false;
    float timeCountConfig = 60;
    float timeCountConfigMax = 200;
    float timeCount = 0;
    float timeCountFly = 0;
    bool showAdsInter = false;
    ConfigShowObjectFlyInGame configFlyIngame;
    bool handleItemInTouch = false;
    bool checkInitTick = false;
    bool CountAds = true;
    int CountTurnModeChallenge = 3;
    bool isFirstLose = false;
    engine::GameObject* handSelectCustom = nullptr;

    bool HandleItemInTouch() const { return handleItemInTouch; }
    void SetHandleItemInTouch(bool value) { handleItemInTouch = value; }

    void StartMap(int index, bool isResetMapWin, std::function<void()> loadMapSucced,
                  std::function<void()> LoadError);
    void StartMapDIY(int index, bool isResetMapWin, std::function<void()> loadMapSucced,
                     std::function<void()> LoadError);
    void InitMap(int index, bool isResetMapWin);
    void InitMapDIY(int index);
    void Tick();
    void ShowAdsBreak();
    // A popup of the play scene is open (the ad break, when due, waits for it to close).
    bool PopupOpen() const;
    void ResetAdsCount();
    void LoadDataInter();
    void ResetTurnMapChallenge();
    void PickErrorItem();
    void SelectPopupBonus(int index);
    void HidePopupBonus();
    // A bonus popup was closed during this frame (a press that closed it opens nothing else).
    bool PopupClosedThisFrame() const;
    bool IsClickPopupBonusTut() const;
    void SetClickBonus(bool check);
    void SetHandToObject(engine::Transform* target);
    void ClickTransformHand();
    void SelectIndex(int slot, bool check);
    ItemInMap* GetItemInMapIndex(int slot);
    // The DIY bar's entries of sticker `id`: lifted out while dragged / the entry / all back.
    void SelectIndexDIY(int id, bool check);
    ItemSelectDIY* GetItemInMapDIY(int id);
    void MouseUpDIY();
    // Hands over the stickers won since the last DIY visit, one new-sticker popup after another.
    void ShowNewStickers();
    void ShowUIFly();

    // The popups this controller opens and the ad readiness it asks about. Empty: the play
    // registry and the ads manager (an ad-break popup and a challenge lose popup only open once
    // the registry offers them). Tests and tools put their own here.
    std::function<bool()> isInterstitialReady;
    std::function<void(std::function<void()> close)> openAdsBreakPopup;
    std::function<void(EModeGamePlay mode, int level, bool is1stLose)> openLoseChallengePopup;
    // How the lose popup's replay starts the day again; empty: the root's PlayLevelNormal.
    std::function<void(EModeGamePlay mode, int level)> replayLevel;

    // Helpers the map uses: the camera lock, the win glide and the win popup.
    void SetCameraLocked(bool locked);
    void MoveCameraToWin(engine::Vec2 target);
    void OpenWinPopup();
    // The scale at which a bonus popup keeps its size on screen (2 at the widest zoom).
    static float SizeCameraInPopup();

    // Places `mapTemplate` (named `source` in messages) as the scene's map, replacing any earlier
    // one; null when it does not build.
    Map* PlaceMap(const MapTemplate& mapTemplate, const std::string& source);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine GenerateMap(int index, bool isResetMapWin);
    engine::Routine GenerateMapDIY(int index);
    void MapDIYLoaded(int index, const std::shared_ptr<MapTemplate>& mapTemplate);
    void MapLoaded(int index, bool isResetMapWin, const std::shared_ptr<MapTemplate>& mapTemplate);
    void FailLoad();
    // The scene parts this controller drives (each does nothing while its part is absent).
    void InitUIGame();
    bool OpenAdsBreak(std::function<void()> close);
    void OpenLoseChallenge(EModeGamePlay mode, int level, bool is1stLose);
    void RefreshHearts();
    void ShowFlyReward();
    void SubscribeTick();
    void UnsubscribeTick();
    void SubscribeStore();
    void UnsubscribeStore();

    engine::SignalHandle tickHandle_;
    ControllerItemModeNormal* subscribedStore_ = nullptr;
    engine::SignalHandle storeFindHandle_, storeStopAdsHandle_, storeWinHandle_;
    engine::RoutineHandle generateRoutine_;
    int64_t popupClosedFrame_ = -1;
    std::chrono::steady_clock::time_point loadStarted_;  // the level load under way (for --stats)
};
