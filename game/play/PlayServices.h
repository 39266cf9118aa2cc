#pragma once
// The long-lived things the play scene works with, found in one place: the progress store, the
// level log, the tutorial state, the ads and the one-second ticker. They come from the root
// controller and the service root when those exist. A scene run without them (tests, tools)
// can install its own progress store; everything else then reads as absent and the play scene
// carries on without it.

#include <string>

#include "engine/core/Math.h"
#include "game/core/GameVocabulary.h"
#include "game/core/RemoteConfigRecords.h"

class ControllerItemModeNormal;
class ControllerInfoLevelToLog;
class TutorialManager;
class HintItemController;
class AdsManager;
class TimerSystem;
class DataSystem;
class ControllerItemDIY;
namespace engine {
class Transform;
}

namespace PlayServices {

// The root's progress store, or the installed one when there is no root.
ControllerItemModeNormal* Store();
void InstallStore(ControllerItemModeNormal* store);  // null: back to the root's

ControllerInfoLevelToLog* LevelLog();
// The root's tutorial state and hint inventory, or the installed ones when there is no root.
TutorialManager* Tutorial();
void InstallTutorial(TutorialManager* tutorial);
HintItemController* Hints();
void InstallHints(HintItemController* hints);
// The root's DIY collection, or the installed one when there is no root.
ControllerItemDIY* DIY();
void InstallDIY(ControllerItemDIY* diy);
AdsManager* Ads();
TimerSystem* Ticker();
DataSystem* Catalogue();

// The mode and level being played (NONE / 0 when no root publishes them).
EModeGamePlay Mode();
int IndexCurrent();
// The ad-break pacing: the root's copy of PRG_CONFIG_ADS_TIME, else the remote value.
AdsConfigTime ConfigTime();
// The current level (mode, IndexCurrent) is cleared in the store; false without a store.
bool IsCurrentLevelCleared();

// The root controller's scene moves, asked from the play scene; nothing happens without a root.
void LoadSceneLobby();
// Starts `mode` level `index` afresh (the root's PlayLevelNormal); false without a root.
bool PlayLevelNormal(EModeGamePlay mode, int index);
void DownloadImage(const std::string& placement);
// The root's gifts and the quest's stars (nothing without a root).
void ShowGiftInPos(engine::Vec2 position);
void ShowFxStar(engine::Vec2 fromInterface, engine::Transform* end);
// Every rung of today's find-item quest is reached (true without a root: no stars to send).
bool IsQuestDoneAll();

}  // namespace PlayServices
