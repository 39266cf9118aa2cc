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
    timeEndEvent = EventConfig.TimeEnd();
    if (UTCNow < EventConfig.TimeStart() || UTCNow > timeEndEvent) {
        Close();
        return;
    }
    eventState = EStateEvent::OPEN;
    TimecountDown = timeEndEvent - UTCNow;
    if (!initTimer && TimerSystem::Instance) {
        initTimer = true;
        ticker_ = TimerSystem::Instance;
        tickHandle_ = ticker_->OnValueChange.Subscribe([this] { GetTimeCountDown(); });
    }
}

void EventGameController::GetTimeCountDown() {
    const UtcDateTime now = TimerSystem::UTCNow();
    TimecountDown = timeEndEvent - now;
    if (eventState == EStateEvent::OPEN && now > timeEndEvent) Close();
}

void EventGameController::Close() {
    eventState = EStateEvent::CLOSE;
    Unsubscribe();
    CloseEvent.Raise();
}

void EventGameController::Unsubscribe() {
    if (!initTimer) return;
    initTimer = false;
    // The ticker lives with the start-up scene; once it is gone there is nothing to leave.
    if (ticker_ && ticker_ == TimerSystem::Instance) ticker_->OnValueChange.Unsubscribe(tickHandle_);
    ticker_ = nullptr;
    tickHandle_ = {};
}
