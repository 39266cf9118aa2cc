#pragma once
// Two comfort settings of the settings popup, each saved as a 0/1 integer:
//   Reduce motion (PrefKeys::PREF_REDUCE_MOTION): nothing moves by itself or further than it
//     must. The sticking animation lays the sticker flat at once instead of uncurling it; found
//     stickers keep still (no idle wobble); the camera jumps where it would glide; reward icons
//     do not fly (the counters take them at once, each landing still counted); the lobby's
//     current-level ribbon does not beat and its tabs bring their page at once; popups fade in
//     without their bounce; toasts fade in where they stay instead of sliding; the items bar
//     shows at its size and fades where it stands; the floating reward button, the flying gift,
//     the challenge's icon and the chest's trail wait in one place for as long as they would
//     have travelled.
//     Until the player chooses, it follows the system's wish for less motion where the platform
//     tells it (the browser's prefers-reduced-motion in the web build; the desktop says nothing).
//   High-contrast silhouettes (PrefKeys::PREF_HIGH_CONTRAST): missing stickers are drawn as a dark
//     fill with a white rim and a white number, and the open level redraws them at once.
// The values are read on the map art's worker threads too, so they are kept as atomics; Changed()
// is raised on the main thread only.

#include <atomic>

#include "engine/core/Signal.h"

class ComfortSettings {
  public:
    // Reads the saved choices (the system's wish where none was made).
    static void Load(bool systemReducesMotion);
    static bool ReduceMotion() { return reduceMotion_.load(std::memory_order_relaxed); }
    static bool HighContrast() { return highContrast_.load(std::memory_order_relaxed); }
    // The player's choice: applied and saved.
    static void SetReduceMotion(bool on);
    static void SetHighContrast(bool on);
    // Raised after either setting changed (not by Load), so what is on screen follows at once.
    static engine::Signal<>& Changed() {
        static engine::Signal<> changed;
        return changed;
    }

    // Both off and nobody listening, as at start (the game-wide reset).
    static void Reset();

  private:
    static inline std::atomic<bool> reduceMotion_{false};
    static inline std::atomic<bool> highContrast_{false};
};
