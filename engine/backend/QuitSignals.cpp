/*
 * The first SIGTERM or SIGINT stores its number in one atomic, which quitSignalled() reads, and
 * starts an alarm whose handler ends the process if that number is still set.
 */
#include "engine/backend/QuitSignals.h"

#include <atomic>
#include <csignal>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define PEELWORKS_POSIX_SIGNALS 1
#endif

namespace engine {

namespace {

// Written by the handlers: lock-free atomics are safe to touch from a signal handler.
std::atomic<int> g_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

#if defined(PEELWORKS_POSIX_SIGNALS)
extern "C" void OnQuitSignal(int signo) {
    int none = 0;
    // The exchange fails once a number is stored, so SIGINT (2) after SIGTERM (15) exits with 128
    // + 15 = 143.
    if (!g_signal.compare_exchange_strong(none, signo)) _exit(128 + g_signal.load());
    alarm(kQuitGraceSeconds);
}

extern "C" void OnQuitDeadline(int) {
    const int signo = g_signal.load();
    if (signo != 0) _exit(128 + signo);
}
#endif

}  // namespace

void InstallQuitSignals() {
#if defined(PEELWORKS_POSIX_SIGNALS)
    static const bool installed = [] {
        struct sigaction action = {};
        sigemptyset(&action.sa_mask);
        action.sa_handler = OnQuitSignal;
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
        action.sa_handler = OnQuitDeadline;
        sigaction(SIGALRM, &action, nullptr);
        return true;
    }();
    (void)installed;
#endif
}

bool quitSignalled() {
    return g_signal.load() != 0;
}

void ResetQuitSignal() {
#if defined(PEELWORKS_POSIX_SIGNALS)
    // Cancelled before the number is cleared: the other way round, a signal landing between the
    // two would stay recorded but lose its deadline.
    alarm(0);
#endif
    g_signal.store(0);
}

}  // namespace engine
