#pragma once
// Stored counts of keys, gems and hint items are only ever written by the game, so one that is
// negative or beyond any count a player can reach is damage: it reads as 0, with one line.

#include <string>

namespace inventory {

constexpr int kMaxCount = 9'999'999;

// `count` when it is a count a player can hold; otherwise 0, saying so once for `what`.
int SaneCount(int count, const std::string& what);

// a + b held between 0 and kMaxCount, without overflow.
int AddClamped(int a, int b);

}  // namespace inventory
