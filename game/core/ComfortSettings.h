#pragma once
// Two comfort settings of the settings popup, each saved as a 0/1 integer:
//   Reduce motion (PrefKeys::PREF_REDUCE_MOTION): the sticking animation lays the sticker flat at
//     once instead of uncurling it. Until the player chooses, it follows the system's wish for
//     less motion where the platform tells it (the browser's prefers-reduced-motion in the web
//     build; the desktop says nothing).
//   High-contrast silhouettes (PrefKeys::PREF_HIGH_CONTRAST): missing stickers are drawn as a dark
//     fill with a white rim and a white number, from the next level loaded.
// The values are read on the map art's worker threads too, so they are kept as atomics.

#include <atomic>

class ComfortSettings {
  public:
    // Reads the saved choices (the system's wish where none was made).
    static void Load(bool systemReducesMotion);
    static bool ReduceMotion() { return reduceMotion_.load(std::memory_order_relaxed); }
    static bool HighContrast() { return highContrast_.load(std::memory_order_relaxed); }
    // The player's choice: applied and saved.
    static void SetReduceMotion(bool on);
    static void SetHighContrast(bool on);

  private:
    static inline std::atomic<bool> reduceMotion_{false};
    static inline std::atomic<bool> highContrast_{false};
};
