#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/resources/ParallelFor.h"

using namespace engine;

// Every piece of work runs once; each is finished on the calling thread after it ran, whatever
// the number of threads, including one and more threads than work.
TEST(ParallelFor, RunsEachPieceOnceAndFinishesItOnTheCallingThread) {
    for (unsigned threads : {1u, 3u, 16u}) {
        SCOPED_TRACE(threads);
        const size_t count = 9;
        std::vector<std::atomic<int>> ran(count);
        std::vector<int> finished(count, 0);
        std::vector<bool> ranBeforeFinish(count, false);
        const std::thread::id caller = std::this_thread::get_id();
        bool finishedElsewhere = false;
        ParallelFor(
            count, [&](size_t i) { ran[i]++; },
            [&](size_t i) {
                finishedElsewhere = finishedElsewhere || std::this_thread::get_id() != caller;
                ranBeforeFinish[i] = ran[i] == 1;
                ++finished[i];
            },
            threads);
        for (size_t i = 0; i < count; ++i) {
            EXPECT_EQ(ran[i], 1) << i;
            EXPECT_EQ(finished[i], 1) << i;
            EXPECT_TRUE(ranBeforeFinish[i]) << i;
        }
        EXPECT_FALSE(finishedElsewhere);
    }
    ParallelFor(0, [](size_t) { FAIL() << "no work"; });
}
