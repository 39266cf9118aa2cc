#pragma once
// The game's process-wide state put back in one place: the class-wide `Instance` pointers (each
// registered by its own class, game/util/Singletons.h), the static notification lists, and what
// is published for the play scene (the root play state, an installed progress store, the
// remote-values source, the event bus and the service start-up flags). Each lives next to its
// own class; this is where they are all put back, so a run of the game (a test, a tool's pass)
// starts as a fresh process does. Like GameManager, this file may know every subsystem. A new
// `Instance` registers itself next to its declaration; any other global joins ResetGlobals.

#include <string>
#include <vector>

namespace game {

// Clears every game global. Objects are not touched: destroy them first (engine::ResetAll), so
// that each component unsubscribes and clears its own pointer the normal way.
void ResetGlobals();

// The names of the registered class-wide `Instance` pointers that are set ("DataSystem",
// "GameManager"...), sorted. Empty once every object is destroyed: each component clears its
// own pointer when it goes.
std::vector<std::string> LiveInstances();

}  // namespace game
