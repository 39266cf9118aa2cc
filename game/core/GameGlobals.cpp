/*
 * Empties the listener lists, hooks and installed pointers that the game keeps in statics, and
 * lists the Instance pointers still set. Order of calls matters outside: objects go first, because
 * their own teardown still uses these lists.
 */
#include "game/core/GameGlobals.h"

#include "game/core/ComfortSettings.h"
#include "game/core/GameContext.h"
#include "game/core/GameManager.h"
#include "game/core/IRemoteValues.h"
#include "game/core/RootNotifications.h"
#include "game/modes/ControllerItemDIY.h"
#include "game/modes/RankController.h"
#include "game/play/ButtonRewardItem.h"
#include "game/play/GameplayManager.h"
#include "game/play/PlayServices.h"
#include "game/services/AnalyticsStarter.h"
#include "game/services/QXEventManager.h"
#include "game/services/RemoteConfigReader.h"
#include "game/services/RequestConsent.h"
#include "game/ui/kit/RewardGrant.h"
#include "game/ui/popups/UIPopupOpenChest.h"
#include "game/util/Singletons.h"

namespace game {

void ResetGlobals() {
    singletons::ResetAll();
    RankController::GoToShop.Clear();

    RootNotifications::ClearAll();
    ComfortSettings::Reset();
    GameplayManager::EV_SELECT_ITEM_IN_BAR.Clear();
    GameplayManager::EV_FIND_ITEM.Clear();
    GameplayManager::EV_OPEN_POPUP_BONUS.Clear();
    GameplayManager::EV_WIN_ACTION.Clear();
    GameplayManager::EV_CLOSE_POPUP_BONUS.Clear();
    ControllerItemDIY::EV_ADD_NEW_STICKER.Clear();
    ControllerItemDIY::EV_UNLOCK_LEVEL.Clear();
    RequestConsent::InitSuccess().Clear();
    // These hooks are single function slots rather than lists, so they are set to null; the root's
    // wiring assigns them again in the next run.
    ButtonRewardItem::NotiButtonDaily = nullptr;
    UIPopupOpenChest::FreeKeyOffersLeft = nullptr;
    UIPopupOpenChest::UseFreeKeyOffer = nullptr;
    rewardgrant::EV_REWARD_RECEIVED.Clear();
    rewardgrant::RestartAdBreakCount = nullptr;

    // Both sources of the context are emptied. Clearing the provider alone would let
    // GameContext::Current fall through to a context installed earlier.
    GameContext::Provide({});
    GameContext::Install(nullptr);
    PlayServices::InstallStore(nullptr);
    PlayServices::InstallTutorial(nullptr);
    PlayServices::InstallHints(nullptr);
    PlayServices::InstallDIY(nullptr);
    IRemoteValues::Install(nullptr);
    QXEventManager::Reset();
    RemoteConfigReader::Reset();
    AnalyticsStarter::AnalyticsInstallId.clear();
}

std::vector<std::string> LiveInstances() {
    return singletons::Live();
}

}  // namespace game
