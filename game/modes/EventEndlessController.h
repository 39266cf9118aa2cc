#pragma once
// The timed endless event: open between the start and the end of its remote window
// ("PRG_CONFIG_EVENT_ENDLESS", Unix seconds UTC, on the game's UTC clock), closed otherwise. The
// root controller loads it at start and again whenever remote settings arrive. While open it
// follows the one-second ticker: `TimecountDown` is the time left, and when the end passes it
// closes and raises `CloseEvent` (the lobby hides its button, an open event popup closes).
//
// Windows that cannot be meant are refused, one line on stderr each load, and the event stays
// closed: no start or end time, an end before the start, or a window longer than kMaxWindowDays. A value that
// is not a window at all is the key's default (GameConfigManager says so).
//
// A clock moved back before the start while the event is open closes it as well; a clock moved
// into the window while it is closed opens it at the next load (start or remote settings), as a
// server would announce it. The milestones' claims are kept per index and never reset.

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"
#include "game/core/ISavedController.h"
#include "game/core/RemoteConfigRecords.h"
#include "game/util/HelperTool.h"

class TimerSystem;

class EventEndlessController : public ISavedController {
  public:
    static constexpr int kMaxWindowDays = 366;

    EStateEvent eventState = EStateEvent::CLOSE;
    TimeSpan TimecountDown{0};
    ConfigEvent EventConfig;
    UtcDateTime UTCNow{};
    UtcDateTime timeEndEvent{};
    engine::Signal<> CloseEvent;
    bool initTimer = false;

    EventEndlessController() = default;
    EventEndlessController(const EventEndlessController&) = delete;
    EventEndlessController& operator=(const EventEndlessController&) = delete;
    ~EventEndlessController();

    void LoadData() override;
    bool EventOpen() const { return eventState == EStateEvent::OPEN; }
    // One tick of the ticker: the time left, and the close once the window has passed.
    void GetTimeCountDown();
    bool IsClaimedQuestIndex(int index) const;
    void SetClaimedQuestIndex(int index, bool claimed);

  private:
    bool InWindow(UtcDateTime now) const;
    void Close();

    engine::Ref<TimerSystem> ticker_;
    engine::SignalHandle tick_{};
};
