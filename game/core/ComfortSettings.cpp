#include "game/core/ComfortSettings.h"

#include "game/core/PrefKeys.h"
#include "game/core/QXPlayerPrefs.h"

void ComfortSettings::Load(bool systemReducesMotion) {
    reduceMotion_ = QXPlayerPrefs::GetBool(PrefKeys::PREF_REDUCE_MOTION, systemReducesMotion);
    highContrast_ = QXPlayerPrefs::GetBool(PrefKeys::PREF_HIGH_CONTRAST, false);
}

void ComfortSettings::SetReduceMotion(bool on) {
    reduceMotion_ = on;
    QXPlayerPrefs::SetBool(PrefKeys::PREF_REDUCE_MOTION, on);
}

void ComfortSettings::SetHighContrast(bool on) {
    highContrast_ = on;
    QXPlayerPrefs::SetBool(PrefKeys::PREF_HIGH_CONTRAST, on);
}
