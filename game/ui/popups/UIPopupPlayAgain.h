#pragma once
// Opened from the lobby for a level already cleared ("Popup/UI Popup Play Again"): the finished
// picture with its name, "Button View" to look at the level as it was won, "Button Replay" to
// play it again from the start (after an interstitial try, none once the picture was saved) and
// "Button Download" to save the finished picture after a rewarded video, as the win popup does.

#include "engine/routine/Routine.h"
#include "game/core/GameVocabulary.h"
#include "game/levels/InfoLevelShow.h"
#include "game/ui/kit/UIBase.h"

namespace engine {
class Button;
class Text;
class UIImage;
}  // namespace engine

class UIPopupPlayAgain : public UIBase {
  public:
    static constexpr const char* kPath = "Popup/UI Popup Play Again";
    static constexpr const char* kObjectName = "UI Popup Play Again";
    static constexpr const char* kPlacementInter = ConstantString::inter_play_again;

    EModeGamePlay cacheMode = EModeGamePlay::NONE;
    int cacheLevel = 0;
    InfoLevelShow cacheLevelInfo;
    engine::UIImage* iconMap = nullptr;
    engine::Text* nameMap = nullptr;
    engine::Button* buttonView = nullptr;
    engine::Button* buttonReplay = nullptr;
    engine::Button* buttonDownload = nullptr;
    bool ShowVid = false;

    void LoadData(EModeGamePlay mode, int level);
    void ClickPreview();
    void ClickPlayAgain();
    void ClickDownloadMap();

    static void RegisterPrefab();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine ReplayRoutine();
    bool leaving_ = false;
};
