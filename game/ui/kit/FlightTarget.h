#pragma once
// Where a reward's icons land. A counter on screen (the top bar's keys and gems, the shop page's
// hint tiles, the play HUD's hint buttons and counters) carries a `FlightTarget` of the kind it
// counts; while it is active it is on the list the earn effect asks. The most recently enabled
// target of a kind wins, so a popup's own counter (the mini shop's) takes the icons while it is
// open. Gems fall back to the key counter where no gem counter is shown.

#include <vector>

#include "engine/core/Component.h"

enum class FlightKind { Glass, Compass, Key, Gem };

class FlightTarget : public engine::Component {
  public:
    FlightKind kind = FlightKind::Key;

    // Icons that have landed here (the effect calls Landed at each arrival).
    int landings() const { return landings_; }
    void Landed() { ++landings_; }

    // The target of `kind` that receives icons now, or null when none is shown.
    static FlightTarget* Find(FlightKind kind);
    // Targets listed now (for the game-wide reset's check).
    static size_t LiveCount() { return live_.size(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Forget();

    int landings_ = 0;
    static inline std::vector<FlightTarget*> live_;  // enabled targets, oldest first
};
