#pragma once
// The play HUD's endless clock ("Endless Clock/Time"): the player's time in the endless map.
// `LoadData(true)` (the map not yet cleared) counts: each tick of the one-second ticker shows the
// time ("00:4:7", "1:2:3") and then adds a second to the player's entry on the leaderboard.
// `LoadData(false)` (cleared before) shows the final time once ("00h:4m:7s").
//
// The clock stops at the win: the score is the time to clear the map, so the seconds a player
// spends looking at the finished picture or the win popup do not count. The time is written to
// the store when the map is won and when the clock is disabled (the level is left), so leaving a
// level and having the app killed later keeps every counted second. It counts game seconds, never
// the calendar, so moving the device's clock neither adds nor takes any.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {
class Text;
}
class TimerSystem;

class ControllerCountEndless : public engine::Component {
  public:
    bool initTime = false;  // subscribed to the ticker
    engine::Text* textCount = nullptr;

    void LoadData(bool countTime);
    // One second of the clock.
    void Tick();
    bool counting() const { return counting_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void ShowFinal();

    bool counting_ = false;
    engine::Ref<TimerSystem> ticker_;
    engine::SignalHandle tick_{};
};
