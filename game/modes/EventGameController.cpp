/*
 * Switches an event between open and closed as the UTC clock moves through a time window. LoadData
 * picks a usable window and sets the state, then subscribes GetTimeCountDown while the end is
 * still ahead. Ticks open the event when its start arrives and close it after its end, which also
 * drops the subscription. Subscribe and Unsubscribe both test initTimer, so repeated loads do not
 * double the tick.
 */
#include "game/modes/EventGameController.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/util/TimerSystem.h"

EventGameController::~EventGameController() {
    Unsubscribe();
}

ConfigEvent EventGameController::UsableWindow(const char* key, const ConfigEvent& read,
                                              const char* defaultText) {
    const char* why = nullptr;
    // Each time is checked on its own first, so the length below cannot overflow.
    if (read.StartTime < 0 || read.StartTime > GameConfigManager::Range::kTimeMax || read.EndTime < 0 ||
        read.EndTime > GameConfigManager::Range::kTimeMax)
        why = "has a time outside 1970..9999";
    else if (read.EndTime < read.StartTime)
        why = "ends before it starts";
    else if (read.EndTime - read.StartTime > kMaxWindowSeconds)
        why = "is longer than a year";
    if (!why) return read;
    // Keyed by the two times alone and shared by all calls: the same bad pair is logged once per
    // run, a different one again.
    static std::set<std::pair<int64_t, int64_t>> reported;  // the setting is read again on each arrival
    if (reported.emplace(read.StartTime, read.EndTime).second)
        engine::Log::Warning("event", "remote setting {} {} ({} to {}); using the built-in window", key, why,
                             read.StartTime, read.EndTime);
    return HelperTool::JsonToObject<ConfigEvent>(defaultText).value_or(ConfigEvent{});
}

void EventGameController::LoadData() {
    UTCNow = TimerSystem::UTCNow();
    EventConfig = UsableWindow(GameConfigManager::Key::PRG_CONFIG_EVENT, GameConfigManager::GetConfigEvent(),
                               GameConfigManager::Default::PRG_CONFIG_EVENT);
    timeStartEvent_ = EventConfig.TimeStart();
    timeEndEvent = EventConfig.TimeEnd();
    if (UTCNow < timeStartEvent_ || UTCNow > timeEndEvent) {
        // Close drops the subscription, so Subscribe must come after it; the other way round, the
        // start would pass unnoticed.
        Close();
        // A window still ahead is watched, so that it opens on time.
        if (UTCNow < timeStartEvent_) Subscribe();
        return;
    }
    eventState = EStateEvent::OPEN;
    TimecountDown = timeEndEvent - UTCNow;
    Subscribe();
}

void EventGameController::GetTimeCountDown() {
    const UtcDateTime now = TimerSystem::UTCNow();
    TimecountDown = timeEndEvent - now;
    if (now > timeEndEvent) {
        // If the clock jumps over the whole window between two ticks, the event never opened, so
        // the watch ends without a CloseEvent.
        if (eventState == EStateEvent::OPEN)
            Close();
        else
            Unsubscribe();
        return;
    }
    if (eventState != EStateEvent::OPEN && !(now < timeStartEvent_)) {
        eventState = EStateEvent::OPEN;
        OpenEvent.Raise();
    }
}

void EventGameController::Close() {
    // State and subscription are settled before the signal, so a listener that asks EventOpen gets
    // false.
    eventState = EStateEvent::CLOSE;
    Unsubscribe();
    CloseEvent.Raise();
}

void EventGameController::Subscribe() {
    // Without a ticker initTimer stays false, so the next load can try again.
    if (initTimer || !TimerSystem::Instance) return;
    initTimer = true;
    ticker_ = TimerSystem::Instance;
    tickHandle_ = ticker_->OnValueChange.Subscribe([this] { GetTimeCountDown(); });
}

void EventGameController::Unsubscribe() {
    if (!initTimer) return;
    initTimer = false;
    // The ticker lives with the start-up scene; once it is gone there is nothing to leave.
    if (ticker_ && ticker_ == TimerSystem::Instance) ticker_->OnValueChange.Unsubscribe(tickHandle_);
    ticker_ = nullptr;
    tickHandle_ = {};
}
