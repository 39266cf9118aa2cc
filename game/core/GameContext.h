#pragma once
// How game code reaches the long-lived things of a run: the controllers the root controller owns,
// the level catalogue, the one-second ticker, the ads, the root's own level flow and the level
// being played, as one value of non-owning pointers. The root (GameManager) owns everything and
// provides the context while it lives; a run without a root (a test, a tool) installs its own, and
// with neither every pointer reads null, which callers treat as "not there" and carry on.
//
// Read it where it is needed (GameContext::Current()) and pass it down rather than keeping it:
// the root makes some controllers afresh when the remote settings arrive.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "game/core/GameVocabulary.h"
#include "game/core/RemoteConfigRecords.h"

namespace engine {
class Transform;
}
class ControllerItemModeNormal;
class HintItemController;
class KeyItemController;
class DailyLoginRewardController;
class FreeKeyAllowance;
class OnlineRewardFindItemController;
class EventGameController;
class EventEndlessController;
class RankController;
class ControllerItemDIY;
class ControllerChallenge;
class ControllerInfoLevelToLog;
class TutorialManager;
class DataSystem;
class TimerSystem;
class AdsManager;

// The level being played: a mode and an index in that mode's list.
struct PlayLevel {
    EModeGamePlay mode = EModeGamePlay::NONE;
    int index = 0;
    friend bool operator==(const PlayLevel&, const PlayLevel&) = default;
};

// What the rest of the game asks of the root controller: its scene moves and level flow. The
// root (GameManager) implements these under the same names; see GameManager.h for each rule.
class IGameRoot {
  public:
    virtual EStateGame CurrentState() const = 0;
    virtual bool PlayLevelNormal(EModeGamePlay mode, int index) = 0;
    virtual bool PlayLevelPreview(EModeGamePlay mode, int index) = 0;
    virtual bool PlayLevelReset(EModeGamePlay mode, int index) = 0;
    virtual void PlayLevelRandom(EModeGamePlay mode, int index) = 0;
    virtual bool UnlockLevelForKeys(EModeGamePlay mode, int index, int price) = 0;
    virtual void LoadSceneLobby() = 0;
    virtual void SaveData(int index) = 0;
    virtual void SetWinLevelMax() = 0;
    virtual void ShowLogLevelWin() = 0;
    virtual bool IsShowRate(int index) const = 0;
    virtual void SetShowRate(bool show) = 0;
    virtual void DownloadImage(const std::string& placement) = 0;
    virtual void ShowIntroduceChallege() = 0;
    virtual bool ShowBannerEventOnce() = 0;
    virtual void ShowGiftInPos(engine::Vec2 position) = 0;
    virtual void ShowFxStar(engine::Vec2 from, engine::Transform* end) = 0;

    // The root's run state as the shell reads and sets it. A root that does not keep one (a
    // test's) reads false and ignores the setting.
    virtual void SelectModePlay(EModeGamePlay) {}
    virtual void SelectCurrentIndex(int) {}
    // The lobby has finished loading (LoadGameLobbySucceed).
    virtual bool LobbyLoaded() const { return false; }
    // The tester's tools are shown (isTester); once set, for the rest of the run.
    virtual bool IsTester() const { return false; }
    virtual void SetTester() {}
    // The seasonal event's invitation above the win popup was shown since the root last cleared
    // it (isShowPopupEventNoel; cleared every third level start).
    virtual bool EventInviteShown() const { return false; }
    virtual void SetEventInviteShown() {}
    // The transition loading screen (uILoading) for `seconds`, with no callbacks.
    virtual void ShowTransitionLoading(float) {}
    // A loading screen (the start-up or the transition one) covers the scene.
    virtual bool LoadingShown() const { return false; }
    // ShowBannerEventOnce would open the seasonal banner now.
    virtual bool BannerEventDue() const { return false; }

  protected:
    ~IGameRoot() = default;
};

struct GameContext {
    IGameRoot* root = nullptr;
    ControllerItemModeNormal* store = nullptr;  // progress: levels found, unlocks
    HintItemController* hints = nullptr;
    KeyItemController* keys = nullptr;
    DailyLoginRewardController* dailyLogin = nullptr;
    FreeKeyAllowance* freeKeys = nullptr;
    OnlineRewardFindItemController* findItemQuest = nullptr;
    EventGameController* event = nullptr;
    EventEndlessController* endless = nullptr;
    RankController* rank = nullptr;
    ControllerItemDIY* diy = nullptr;
    ControllerChallenge* challenge = nullptr;
    ControllerInfoLevelToLog* levelLog = nullptr;
    TutorialManager* tutorial = nullptr;
    DataSystem* catalogue = nullptr;
    TimerSystem* ticker = nullptr;
    AdsManager* ads = nullptr;
    bool hasConfigTime = false;  // configTime is the root's copy of PRG_CONFIG_ADS_TIME
    AdsConfigTime configTime;
    PlayLevel level;

    // The context in force: the root's while it lives, else the installed one, else empty.
    static GameContext Current();
    // The root provides its context while it lives (empty function: none).
    static void Provide(std::function<GameContext()> provider);
    // A run without a root installs its own (null: none). The caller keeps it alive.
    static void Install(const GameContext* context);
};
