/*
 * Keeps the two comfort switches in atomics backed by the preference store, raising Changed() only
 * when a setter alters the value.
 */
#include "game/core/ComfortSettings.h"

#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"

void ComfortSettings::Load(bool systemReducesMotion) {
    reduceMotion_ = QXPlayerPrefs::GetBool(PrefKeys::PREF_REDUCE_MOTION, systemReducesMotion);
    highContrast_ = QXPlayerPrefs::GetBool(PrefKeys::PREF_HIGH_CONTRAST, false);
}

void ComfortSettings::SetReduceMotion(bool on) {
    // exchange returns the old value, so setting true over true saves again but raises nothing.
    const bool changed = reduceMotion_.exchange(on) != on;
    QXPlayerPrefs::SetBool(PrefKeys::PREF_REDUCE_MOTION, on);
    if (changed) Changed().Raise();
}

void ComfortSettings::SetHighContrast(bool on) {
    const bool changed = highContrast_.exchange(on) != on;
    QXPlayerPrefs::SetBool(PrefKeys::PREF_HIGH_CONTRAST, on);
    if (changed) Changed().Raise();
}

// Leaves the saved choices alone, so a later Load brings them back.
void ComfortSettings::Reset() {
    reduceMotion_ = false;
    highContrast_ = false;
    Changed().Clear();
}
