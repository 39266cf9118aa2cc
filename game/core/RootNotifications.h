#pragma once
// The static notifications of the long-lived state the root controller owns: the inventories
// (keys, gems), the daily rewards, the find-item quest, the seasonal event's remote reload and the
// free-key offers. The controllers raise them and the lobby's and the play scene's widgets follow
// them, without either reaching into the root. The root names the same lists as its own
// (`GameManager::EV_ADD_KEY_ITEM` is `RootNotifications::EV_ADD_KEY_ITEM`). Cleared by the game's
// reset (game/core/GameGlobals).

#include "engine/core/Signal.h"

struct RootNotifications {
    static inline engine::Signal<> EV_ADD_KEY_ITEM;
    static inline engine::Signal<> EV_ADD_GEM_ITEM;
    static inline engine::Signal<> EV_CLAIM_DAILY_LOGIN;
    static inline engine::Signal<> EV_CLAIM_FIND_ITEM_REWARD;
    static inline engine::Signal<> EV_FIND_ITEM_UPDATE_UI;
    static inline engine::Signal<> EV_RELOAD_EVENT_REMOTE_EVENT;
    static inline engine::Signal<> EV_VIEW_ADS_KEY;

    static void ClearAll() {
        EV_ADD_KEY_ITEM.Clear();
        EV_ADD_GEM_ITEM.Clear();
        EV_CLAIM_DAILY_LOGIN.Clear();
        EV_CLAIM_FIND_ITEM_REWARD.Clear();
        EV_FIND_ITEM_UPDATE_UI.Clear();
        EV_RELOAD_EVENT_REMOTE_EVENT.Clear();
        EV_VIEW_ADS_KEY.Clear();
    }
};
