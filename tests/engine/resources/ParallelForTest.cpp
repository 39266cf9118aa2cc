#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

#include "engine/backend/QuitSignals.h"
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

// A background task runs its work once, off the calling thread, while the caller goes on; waiting
// (again, or by dropping it) hands over what it wrote.
TEST(BackgroundTask, RunsOnceElsewhereWhileTheCallerGoesOn) {
    std::atomic<bool> release{false};
    int runs = 0;
    std::thread::id where;
    {
        BackgroundTask task([&] {
            while (!release.load()) std::this_thread::yield();
            ++runs;
            where = std::this_thread::get_id();
        });
        EXPECT_FALSE(task.done());  // held until the caller lets it go: the caller was not held
        release = true;
        task.Wait();
        EXPECT_TRUE(task.done());
        EXPECT_EQ(runs, 1);
        EXPECT_NE(where, std::this_thread::get_id());
        task.Wait();
    }
    EXPECT_EQ(runs, 1);
    std::vector<int> out;
    {
        BackgroundTask dropped([&out] { out.assign(1000, 7); });
    }  // dropped unwaited: waited for
    EXPECT_EQ(out.size(), 1000u);
}

namespace {

// SIGTERM (or SIGINT) while pictures load: what has not started is left undone, so the frame
// loop gets to its quit at once; every done(i) still runs, on the results it has.
TEST(ParallelForQuit, AQuitSignalLeavesTheRestUndone) {
    engine::InstallQuitSignals();
    std::atomic<int> worked{0}, finished{0};
    engine::ParallelFor(
        100,
        [&](size_t i) {
            ++worked;
            if (i == 0) std::raise(SIGTERM);
        },
        [&](size_t) { ++finished; }, 1);
    const bool signalled = engine::quitSignalled();
    engine::ResetQuitSignal();  // and the deadline it set
    EXPECT_TRUE(signalled);
    EXPECT_EQ(worked, 1);
    EXPECT_EQ(finished, 100);
    // Without a signal everything runs again.
    worked = 0;
    engine::ParallelFor(10, [&](size_t) { ++worked; });
    EXPECT_EQ(worked, 10);
}

// A load that cannot stop (a helper thread stuck in a decoder) does not keep the process: it
// ends a few seconds after the signal, with the signal's exit status; a second signal ends it at
// once.
TEST(ParallelForQuitDeathTest, AStuckLoadEndsAfterTheGraceAndASecondSignalAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto stuck = [](int signals) {
        engine::InstallQuitSignals();
        engine::ParallelFor(
            2,
            [signals](size_t i) {
                if (i != 0) return;
                for (int s = 0; s < signals; ++s) std::raise(SIGTERM);
                for (;;) pause();
            },
            {}, 2);
    };
    EXPECT_EXIT(stuck(1), testing::ExitedWithCode(128 + SIGTERM), "");
    EXPECT_EXIT(stuck(2), testing::ExitedWithCode(128 + SIGTERM), "");
}

}  // namespace
