/*
 * Decides from a configured window and the UTC clock whether an event is open, and tracks the time
 * to its end. LoadData sets the state and, the first time it finds the event open with a ticker
 * present, subscribes GetTimeCountDown to it. Ticks can only close the event; opening takes
 * another LoadData. The subscription outlives a close and serves a later reopening.
 */
#include "game/modes/EventEndlessController.h"

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"
#include "game/util/TimerSystem.h"

EventEndlessController::~EventEndlessController() {
    // The subscribed lambda holds `this`, so it must be removed before the controller goes away.
    if (TimerSystem* ticker = ticker_.Get()) ticker->OnValueChange.Unsubscribe(tick_);
}

bool EventEndlessController::InWindow(UtcDateTime now) const {
    return now >= EventConfig.TimeStart() && now <= EventConfig.TimeEnd();
}

void EventEndlessController::LoadData() {
    UTCNow = TimerSystem::UTCNow();
    EventConfig = GameConfigManager::GetConfigEventEndless();
    timeEndEvent = EventConfig.TimeEnd();
    const int64_t length = EventConfig.EndTime - EventConfig.StartTime;
    bool refused = false;
    if (EventConfig.StartTime <= 0 || EventConfig.EndTime <= 0) {
        engine::Log::Warning("endless", "the event window has no start or end time; the event stays closed");
        refused = true;
    } else if (EventConfig.StartTime > GameConfigManager::Range::kTimeMax ||
               EventConfig.EndTime > GameConfigManager::Range::kTimeMax) {
        engine::Log::Warning("endless",
                             "the event window ({} .. {}) lies past the year 9999; the event stays closed",
                             EventConfig.StartTime, EventConfig.EndTime);
        refused = true;
    } else if (length < 0) {
        engine::Log::Warning("endless",
                             "the event window ends before it starts ({} .. {}); the event stays closed",
                             EventConfig.StartTime, EventConfig.EndTime);
        refused = true;
    } else if (length > int64_t{kMaxWindowDays} * 86400) {
        // Exactly 366 days, 31622400 seconds, still passes; one second more is refused.
        engine::Log::Warning("endless",
                             "the event window lasts {} days, more than {}; the event stays closed",
                             length / 86400, kMaxWindowDays);
        refused = true;
    }
    // Each load that ends up closed raises CloseEvent, even if the event was closed before, so
    // listeners must bear repeats.
    if (refused || !InWindow(UTCNow)) {
        eventState = EStateEvent::CLOSE;
        CloseEvent.Raise();
    } else {
        eventState = EStateEvent::OPEN;
    }
    TimecountDown = timeEndEvent - UTCNow;
    // initTimer stays set, so repeated loads do not add a second tick. Without a ticker it stays
    // false and a later load tries again.
    if (eventState == EStateEvent::OPEN && !initTimer && TimerSystem::Instance) {
        initTimer = true;
        ticker_ = TimerSystem::Instance;
        tick_ = TimerSystem::Instance->OnValueChange.Subscribe([this] { GetTimeCountDown(); });
    }
}

void EventEndlessController::GetTimeCountDown() {
    const UtcDateTime now = TimerSystem::UTCNow();
    TimecountDown = timeEndEvent - now;
    // The state test keeps later ticks from raising CloseEvent again after the close.
    if (eventState == EStateEvent::OPEN && !InWindow(now)) Close();
}

void EventEndlessController::Close() {
    eventState = EStateEvent::CLOSE;
    CloseEvent.Raise();
}

bool EventEndlessController::IsClaimedQuestIndex(int index) const {
    return QXPlayerPrefs::GetInt(PrefKeys::Format(PrefKeys::CLAIMED_ENDLESS_QUEST_FMT, index), 0) != 0;
}

void EventEndlessController::SetClaimedQuestIndex(int index, bool claimed) {
    QXPlayerPrefs::SetInt(PrefKeys::Format(PrefKeys::CLAIMED_ENDLESS_QUEST_FMT, index), claimed ? 1 : 0);
}
