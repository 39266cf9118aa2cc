#pragma once
// A clean store and a clock the test moves, for the reward controllers: each "start" is a fresh
// controller loading from the store, as a new launch of the game would.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Time.h"
#include "game/levels/DataRewardTables.h"
#include "support/GameTest.h"

namespace rewards_test {

constexpr int64_t kDay = 86400;
// 2026-12-24 00:00:00 UTC.
constexpr int64_t kChristmasEve = 1798070400;

inline int64_t At(int day, int hour = 9, int minute = 0) {
    return kChristmasEve + day * kDay + hour * 3600 + minute * 60;
}

class RewardsFixture : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Time::SetUtcClock([this] { return nowSeconds * 1000; });
        ladder.questFindItem = {{10}, {30}, {60}};
        for (int i = 0; i < 7; ++i) ladder.lstReward.push_back({i, {i == 1 ? 1 : 0, 0, 2 * (i + 1), 0}});
    }

    int64_t nowSeconds = At(0);
    DataDailyLoginReward ladder;
};

}  // namespace rewards_test
