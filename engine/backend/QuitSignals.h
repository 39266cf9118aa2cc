#pragma once
// SIGTERM and SIGINT as a request to quit. The first one asks the frame loop to end the way
// closing the window does (the game saves on its way out); work that runs for a while on the
// main thread (pictures loading on several cores) checks quitSignalled() and stops early. Should
// the process still run a few seconds later (a load that cannot stop), it ends there and then:
// every saved value is already durable when it is written, so only what the way out would have
// saved is lost. A second signal ends it at once.

namespace engine {

// Installs the handlers (once; later calls do nothing). The SDL backend calls it before SDL's
// own, which would only queue a quit event that nobody reads while a load runs.
void InstallQuitSignals();
// Whether SIGTERM or SIGINT has come since the start (or the last ResetQuitSignal).
bool quitSignalled();
// Forgets a signal that came (tests), and the deadline it set.
void ResetQuitSignal();

// Seconds between the first signal and the forced end.
constexpr unsigned kQuitGraceSeconds = 3;

}  // namespace engine
