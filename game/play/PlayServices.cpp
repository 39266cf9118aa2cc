/*
 * Resolves the play scene's shared objects at the moment of each call, so nothing found through
 * the root is cached here. The store, tutorial, hints and DIY lookups prefer the root controller's
 * object and fall back to an installed pointer; the ticker and catalogue fall back to their own
 * global instances. Actions on the root do nothing when it is absent, and queries answer with a
 * neutral value.
 */
#include "game/play/PlayServices.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameManager.h"
#include "game/hints/HintItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/levels/RootPlayState.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/rewards/OnlineRewardFindItemController.h"
#include "game/services/ControllerInfoLevelToLog.h"
#include "game/services/SDKQXManager.h"
#include "game/util/TimerSystem.h"

namespace PlayServices {
namespace {
// Plain pointers, not owned: nothing here deletes them. Whoever installs an object must install
// null before destroying it, or later lookups would return a dead pointer.
ControllerItemModeNormal* installedStore = nullptr;
TutorialManager* installedTutorial = nullptr;
HintItemController* installedHints = nullptr;
ControllerItemDIY* installedDIY = nullptr;
}  // namespace

ControllerItemModeNormal* Store() {
    // The member is tested as well as the root, so a root that has no store yet also falls through
    // to the installed one. While the root has its own, an installed store is ignored.
    if (GameManager::Instance && GameManager::Instance->controllerItemModeGame)
        return GameManager::Instance->controllerItemModeGame.get();
    return installedStore;
}

void InstallStore(ControllerItemModeNormal* store) {
    installedStore = store;
}

ControllerInfoLevelToLog* LevelLog() {
    // No installed fallback exists for the log, so callers must be ready for null.
    return GameManager::Instance ? GameManager::Instance->controllerInfoLevelToLog.get() : nullptr;
}

TutorialManager* Tutorial() {
    if (GameManager::Instance && GameManager::Instance->tutorialManager)
        return GameManager::Instance->tutorialManager;
    return installedTutorial;
}

void InstallTutorial(TutorialManager* tutorial) {
    installedTutorial = tutorial;
}

HintItemController* Hints() {
    if (GameManager::Instance && GameManager::Instance->hintItemController)
        return GameManager::Instance->hintItemController.get();
    return installedHints;
}

void InstallHints(HintItemController* hints) {
    installedHints = hints;
}

ControllerItemDIY* DIY() {
    if (GameManager::Instance && GameManager::Instance->controllerItemDIY)
        return GameManager::Instance->controllerItemDIY.get();
    return installedDIY;
}

void InstallDIY(ControllerItemDIY* diy) {
    installedDIY = diy;
}

AdsManager* Ads() {
    return SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
}

TimerSystem* Ticker() {
    if (GameManager::Instance && GameManager::Instance->timerSystem)
        return GameManager::Instance->timerSystem;
    return TimerSystem::Instance;
}

DataSystem* Catalogue() {
    if (GameManager::Instance && GameManager::Instance->dataSystem) return GameManager::Instance->dataSystem;
    return DataSystem::Instance;
}

EModeGamePlay Mode() {
    return RootPlayState::CurrentMode();
}
int IndexCurrent() {
    return RootPlayState::CurrentIndex();
}

AdsConfigTime ConfigTime() {
    if (GameManager::Instance) return GameManager::Instance->configTime;
    return GameConfigManager::GetAdsConfigTime();
}

bool IsCurrentLevelCleared() {
    ControllerItemModeNormal* store = Store();
    // Store() may answer with an installed store, but the mode and index still come from
    // RootPlayState, so a scene without a root is judged by whatever level is published there.
    return store && store->IsClearMap(Mode(), IndexCurrent());
}

void LoadSceneLobby() {
    if (GameManager::Instance) GameManager::Instance->LoadSceneLobby();
}

bool PlayLevelNormal(EModeGamePlay mode, int index) {
    // False covers both a missing root and a root that refuses the level.
    return GameManager::Instance && GameManager::Instance->PlayLevelNormal(mode, index);
}

void DownloadImage(const std::string& placement) {
    if (GameManager::Instance) GameManager::Instance->DownloadImage(placement);
}

void ShowGiftInPos(engine::Vec2 position) {
    if (GameManager::Instance) GameManager::Instance->ShowGiftInPos(position);
}

void ShowFxStar(engine::Vec2 fromInterface, engine::Transform* end) {
    if (GameManager::Instance) GameManager::Instance->ShowFxStar(fromInterface, end);
}

bool IsQuestDoneAll() {
    GameManager* root = GameManager::Instance;
    // A root without the quest controller also counts as done, so a caller that sends stars while
    // this is false sends none.
    return !root || !root->dailyFindItemController || root->dailyFindItemController->IsDoneAll();
}

}  // namespace PlayServices
