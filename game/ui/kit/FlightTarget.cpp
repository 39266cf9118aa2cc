/*
 * Keeps enabled targets in one shared list and searches it from its newest end.
 */
#include "game/ui/kit/FlightTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void FlightTarget::OnEnable() {
    // Removing first keeps a target from being listed twice.
    Forget();
    live_.push_back(this);
}

void FlightTarget::OnDisable() {
    Forget();
}

void FlightTarget::Forget() {
    live_.erase(std::remove(live_.begin(), live_.end(), this), live_.end());
}

FlightTarget* FlightTarget::Find(FlightKind kind) {
    for (auto it = live_.rbegin(); it != live_.rend(); ++it)
        if ((*it)->kind == kind && (*it)->gameObject()->activeInHierarchy()) return *it;
    // Key has no fallback of its own, so this recursion goes one level deep at most.
    return kind == FlightKind::Gem ? Find(FlightKind::Key) : nullptr;
}
