/*
 * Looks each service up in GameContext::Current() at the moment of the call, so nothing from the
 * context is cached here and the next call sees a changed context. Store, tutorial, hints and DIY
 * collection prefer the context's pointer and fall back to one installed here; ads, ticker and
 * catalogue fall back to their singletons. Scene moves and effects are forwarded to the context's
 * root and dropped when it is null.
 */
#include "game/play/PlayServices.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameContext.h"
#include "game/hints/HintItemController.h"
#include "game/levels/ControllerItemModeNormal.h"
#include "game/levels/DataSystem.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/rewards/OnlineRewardFindItemController.h"
#include "game/services/ControllerInfoLevelToLog.h"
#include "game/services/SDKQXManager.h"
#include "game/util/TimerSystem.h"

namespace PlayServices {
namespace {
// Borrowed pointers: nothing here deletes them, so whoever installs an object must install null
// before destroying it.
ControllerItemModeNormal* installedStore = nullptr;
TutorialManager* installedTutorial = nullptr;
HintItemController* installedHints = nullptr;
ControllerItemDIY* installedDIY = nullptr;
}  // namespace

ControllerItemModeNormal* Store() {
    // An installed store does not override the context's; it is returned only while the context
    // has none.
    if (ControllerItemModeNormal* store = GameContext::Current().store) return store;
    return installedStore;
}

void InstallStore(ControllerItemModeNormal* store) {
    installedStore = store;
}

ControllerInfoLevelToLog* LevelLog() {
    return GameContext::Current().levelLog;
}

TutorialManager* Tutorial() {
    if (TutorialManager* tutorial = GameContext::Current().tutorial) return tutorial;
    return installedTutorial;
}

void InstallTutorial(TutorialManager* tutorial) {
    installedTutorial = tutorial;
}

HintItemController* Hints() {
    if (HintItemController* hints = GameContext::Current().hints) return hints;
    return installedHints;
}

void InstallHints(HintItemController* hints) {
    installedHints = hints;
}

ControllerItemDIY* DIY() {
    if (ControllerItemDIY* diy = GameContext::Current().diy) return diy;
    return installedDIY;
}

void InstallDIY(ControllerItemDIY* diy) {
    installedDIY = diy;
}

AdsManager* Ads() {
    if (AdsManager* ads = GameContext::Current().ads) return ads;
    // The result can still be null, so callers must test it.
    return SDKQXManager::Instance() ? SDKQXManager::Instance()->GetAdsManager() : nullptr;
}

TimerSystem* Ticker() {
    if (TimerSystem* ticker = GameContext::Current().ticker) return ticker;
    return TimerSystem::Instance;
}

DataSystem* Catalogue() {
    if (DataSystem* catalogue = GameContext::Current().catalogue) return catalogue;
    return DataSystem::Instance;
}

EModeGamePlay Mode() {
    return GameContext::Current().level.mode;
}
int IndexCurrent() {
    return GameContext::Current().level.index;
}

AdsConfigTime ConfigTime() {
    const GameContext context = GameContext::Current();
    // The config is held by value and has no null to mark it absent, hence the separate flag. Flag
    // and value are read from the same copy of the context.
    return context.hasConfigTime ? context.configTime : GameConfigManager::GetAdsConfigTime();
}

bool IsCurrentLevelCleared() {
    ControllerItemModeNormal* store = Store();
    // Mode and index come from the context even when the store is the installed one.
    return store && store->IsClearMap(Mode(), IndexCurrent());
}

void LoadSceneLobby() {
    if (IGameRoot* root = GameContext::Current().root) root->LoadSceneLobby();
}

bool PlayLevelNormal(EModeGamePlay mode, int index) {
    IGameRoot* root = GameContext::Current().root;
    // False can mean no root or a root that declined; the caller cannot tell which.
    return root && root->PlayLevelNormal(mode, index);
}

void DownloadImage(const std::string& placement) {
    if (IGameRoot* root = GameContext::Current().root) root->DownloadImage(placement);
}

void ShowGiftInPos(engine::Vec2 position) {
    if (IGameRoot* root = GameContext::Current().root) root->ShowGiftInPos(position);
}

void ShowFxStar(engine::Vec2 fromInterface, engine::Transform* end) {
    if (IGameRoot* root = GameContext::Current().root) root->ShowFxStar(fromInterface, end);
}

bool IsQuestDoneAll() {
    const GameContext context = GameContext::Current();
    // The null tests come first because they guard the IsDoneAll call.
    return !context.root || !context.findItemQuest || context.findItemQuest->IsDoneAll();
}

}  // namespace PlayServices
