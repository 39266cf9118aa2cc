#pragma once
// The game's random numbers: one generator, seeded from the command line (--seed) for
// reproducible runs, else from the clock.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static void Seed(uint64_t seed) { Engine().seed(seed); }
    // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
    }
    // Float in [min, max].
    static float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(Engine());
    }
    static float Value() { return Range(0.0f, 1.0f); }
    static std::mt19937_64& Engine() {
        static std::mt19937_64 engine{std::random_device{}()};
        return engine;
    }
};

}  // namespace engine
