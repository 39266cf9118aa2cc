#pragma once
// A bag of items with weights: each draw picks one item with probability weight / total.
// Draws use the game's shared random numbers (engine::Random), so a seeded run repeats.

#include <utility>
#include <vector>

#include "engine/core/Random.h"

template <class T>
class WeightedRandomBag {
  public:
    struct Entry {
        T item;
        float accumulatedWeight;  // this entry's own weight
    };

    std::vector<Entry> entries;   // in the order added
    float accumulatedWeight = 0;  // sum of all weights added

    void AddEntry(T item, float weight) {
        accumulatedWeight += weight;
        entries.push_back(Entry{std::move(item), weight});
    }

    // An item drawn by weight; T's default when the bag is empty or the draw lands on the very
    // end of the range.
    T GetRandom() const {
        float r = engine::Random::Value() * accumulatedWeight;
        for (const Entry& entry : entries) {
            if (r < entry.accumulatedWeight) return entry.item;
            r -= entry.accumulatedWeight;
        }
        return T{};
    }
};
