#pragma once
// The challenge day lost ("Popup/UI Popup Lose Challenge"): every heart is gone. "Button Revive"
// watches a rewarded video ("rw_revive_challenge") and then gives the hearts back on the same
// map (`onRevive`); "Button Replay" watches one ("rw_replay_challenge") and then starts the day
// again from scratch (`onReplay`); "Button Home" goes back to the lobby after an interstitial
// ("inter_win_game") unless `ShowVid` is set. On the first loss of a scene `objLose1` shows and the
// home button waits 2 seconds, so a player in mid-drag does not leave by accident; later losses
// show `objLose2` with the home button at once.
//
// A video that cannot play grants nothing: no connection opens the no-connection notice, no
// video leaves the popup as it was.
//
// Object layout (RegisterPrefab): "UI Popup Lose Challenge" with its "Panel" holding "Title",
// "Lose 1", "Lose 2", "Button Revive", "Button Replay" and "Button Home".

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

enum class AdStatus;

class UIPopupLoseChallege : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Lose Challenge";
    static constexpr const char* kObjectName = "UI Popup Lose Challenge";
    static constexpr float kHomeDelay = 2.0f;

    engine::Button* btnRevive = nullptr;
    engine::Button* btnReplay = nullptr;
    engine::Button* btnGoHome = nullptr;
    engine::GameObject* objLose1 = nullptr;
    engine::GameObject* objLose2 = nullptr;
    bool ShowVid = false;  // going home skips the interstitial

    EModeGamePlay cacheMode = EModeGamePlay::NONE;
    int cacheLevel = 0;
    // What the paid buttons do once their video has paid; set by whoever opened the popup.
    std::function<void()> onRevive;
    std::function<void()> onReplay;
    // How a rewarded video is asked for (placement, reward action); empty: the game's ads.
    std::function<AdStatus(const std::string&, std::function<void()>)> showRewarded;

    void LoadData(EModeGamePlay mode, int level, bool is1stLose);
    void ReviveLevel();
    void ClickReplayLevel();
    void BackToHomeScreen();
    // The back key goes home, once the home button is there.
    void OnBackKey() override;

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void PaidAction(const char* placement, std::function<void()>& action);
    engine::Routine ShowHomeLater();
    engine::Routine HomeRoutine();
    bool leaving_ = false;
};
