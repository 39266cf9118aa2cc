#pragma once
// The seasonal event: a window of time, from the remote setting "PRG_CONFIG_EVENT", during which
// the game wears its seasonal look (`DataSystem::GetEventCurrent` hands out the season's art
// theme, the lobby plays its music, the win popup invites to the event map) and the lobby shows
// the event banner once per run. It has no score and no progress of its own.
//
// The state is decided at each `LoadData` (at start and when remote settings arrive): `OPEN`
// while the game's UTC clock lies within [start, end], else `CLOSE` (raising `CloseEvent`).
// Until the window has ended the one-second ticker follows the clock: it keeps `TimecountDown`
// while open, opens the event (raising `OpenEvent`) once the start is reached, and closes it
// (raising `CloseEvent`) once the end has passed, so a run that sees midnight on the first day
// of the season opens it then, not at the next start. A window that cannot be a season — unreadable, ending
// before it starts, or longer than `kMaxWindowSeconds` — is replaced by the built-in default window, with one
// line on stderr.

#include <cstdint>

#include "engine/core/Signal.h"
#include "game/core/GameVocabulary.h"
#include "game/core/ISavedController.h"
#include "game/core/RemoteConfigRecords.h"
#include "game/util/HelperTool.h"

class TimerSystem;

class EventGameController : public ISavedController {
  public:
    // A season lasts weeks; a window of more than a year is a typing error, not an event.
    static constexpr int64_t kMaxWindowSeconds = 366LL * 24 * 3600;

    EventGameController() = default;
    ~EventGameController();
    EventGameController(const EventGameController&) = delete;
    EventGameController& operator=(const EventGameController&) = delete;

    EStateEvent eventState = EStateEvent::CLOSE;
    TimeSpan TimecountDown{0};  // left until the end, as of the last tick or load
    ConfigEvent EventConfig;
    UtcDateTime UTCNow{};  // the moment of the last load
    UtcDateTime timeEndEvent{};
    bool initTimer = false;  // subscribed to the one-second ticker
    engine::Signal<> CloseEvent;
    engine::Signal<> OpenEvent;  // the window opened on the clock (not at a load)

    void LoadData() override;
    bool EventOpen() const { return eventState == EStateEvent::OPEN; }
    // The per-second tick while open.
    void GetTimeCountDown();

    // `read` (the record parsed from the setting `key`) when it is a usable window, else the
    // record of `defaultText`; says why on stderr once per distinct bad window.
    static ConfigEvent UsableWindow(const char* key, const ConfigEvent& read, const char* defaultText);

  private:
    void Close();
    void Subscribe();
    void Unsubscribe();
    UtcDateTime timeStartEvent_{};
    TimerSystem* ticker_ = nullptr;
    engine::SignalHandle tickHandle_;
};
