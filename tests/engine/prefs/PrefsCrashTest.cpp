// Kills a process that is writing preferences at random moments and checks that everything it
// had acknowledged is still there, and that the database is intact.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "PrefsTestUtil.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/PrefsCrashPattern.h"

extern char** environ;

using engine::Prefs;
using namespace prefs_test;

namespace {

struct ChildRun {
    int lastAck = -1;     // highest key acknowledged
    bool inOrder = true;  // acks arrived as FIRST, FIRST+1, ...
    bool killed = false;  // ended by our SIGKILL (not by finishing or failing)
};

// Starts the child writing keys from `first`, lets it run for `runFor`, kills it, and collects
// every acknowledgement it printed before dying.
ChildRun RunAndKill(const std::string& path, int first, std::chrono::microseconds runFor) {
    ChildRun run;
    run.lastAck = first - 1;
    int fds[2];
    if (pipe(fds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::string firstText = std::to_string(first);
    std::string count = "1000000";
    std::string program = PEELWORKS_PREFS_CHILD;
    char* argv[] = {program.data(), const_cast<char*>(path.c_str()), firstText.data(), count.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        ADD_FAILURE() << "cannot start " << program << ": " << rc;
        return run;
    }

    std::string pending;
    auto consume = [&](const char* data, ssize_t n) {
        pending.append(data, static_cast<size_t>(n));
        size_t nl;
        while ((nl = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (line.rfind("ack ", 0) != 0) continue;
            int n2 = std::atoi(line.c_str() + 4);
            if (n2 != run.lastAck + 1) run.inOrder = false;
            run.lastAck = n2;
        }
    };
    char buf[4096];
    const auto deadline = std::chrono::steady_clock::now() + runFor;
    bool open = true;
    while (open) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() < 0) break;
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0)
            open = false;
        else
            consume(buf, n);
    }
    kill(pid, SIGKILL);
    // Whatever it printed before the kill was acknowledged; read it all.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        consume(buf, n);
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}

uint32_t TestSeed() {
    if (const char* s = std::getenv("PEELWORKS_TEST_SEED"))
        return static_cast<uint32_t>(std::strtoul(s, nullptr, 10));
    return std::random_device{}();
}

TEST(PrefsDurability, AcknowledgedWritesSurviveSigkill) {
    engine::Prefs::Close();
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    const uint32_t seed = TestSeed();
    std::printf("prefs durability seed %u (set PEELWORKS_TEST_SEED to repeat)\n", seed);
    RecordProperty("seed", std::to_string(seed));
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Kill anywhere from before the store is open to well into a run of writes.
    std::uniform_int_distribution<int> runMicros(0, 250000);

    const int kTrials = 40;
    int acked = 0;  // keys 0 .. acked-1 are acknowledged over all trials so far
    int killedMidRun = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        ChildRun run = RunAndKill(path, acked, std::chrono::microseconds(runMicros(rng)));
        ASSERT_TRUE(run.inOrder);
        EXPECT_TRUE(run.killed) << "the child ended before it was killed";
        if (run.lastAck + 1 > acked) ++killedMidRun;
        acked = std::max(acked, run.lastAck + 1);

        if (fs::exists(path)) {
            RawDb raw(path);
            ASSERT_TRUE(raw.ok());
            EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
        } else {
            ASSERT_EQ(acked, 0) << "acknowledged writes but no database file";
        }
        ASSERT_TRUE(Prefs::Open(path));
        for (int i = 0; i < acked; ++i) {
            const std::string key = prefs_crash::Key(i);
            switch (prefs_crash::Kind(i)) {
                case 0:
                    ASSERT_EQ(Prefs::GetInt(key, -1), prefs_crash::IntValue(i)) << key;
                    break;
                case 1:
                    ASSERT_EQ(Prefs::GetFloat(key, -1), prefs_crash::FloatValue(i)) << key;
                    break;
                default:
                    ASSERT_EQ(Prefs::GetString(key, "absent"), prefs_crash::StringValue(i)) << key;
                    break;
            }
        }
        Prefs::Close();
        EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.db.corrupt-").empty()) << "a kill damaged the store";
    }
    std::printf("%d keys acknowledged over %d trials, %d of which acknowledged something\n", acked, kTrials,
                killedMidRun);
    // Most runs last long enough to write; if none did, the test checked nothing.
    EXPECT_GT(killedMidRun, 0);
    EXPECT_GT(acked, 0);
}

}  // namespace
