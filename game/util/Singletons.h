#pragma once
// The game's class-wide `Instance` pointers, each registered by its own class next to the
// declaration, so that the game-wide reset and the leak check (game/core/GameGlobals) walk one
// list nobody keeps by hand:
//
//     static inline Foo* Instance = nullptr;
//     static inline const bool instanceRegistered_ = singletons::Register("Foo", &Instance);
//
// A class whose instance is held some other way (a weak handle) registers how to read and clear
// it. Registration happens during static initialisation; the list is read only at run time.

#include <functional>
#include <string>
#include <vector>

namespace singletons {

// Adds a class-wide slot under `name`: `live` says whether it is set, `reset` clears it.
// Returns true so that a static member can be initialised with the call.
bool Register(const char* name, std::function<bool()> live, std::function<void()> reset);

template <class T>
bool Register(const char* name, T** slot) {
    return Register(
        name, [slot] { return *slot != nullptr; }, [slot] { *slot = nullptr; });
}

// Clears every registered slot.
void ResetAll();
// The names of the registered slots that are set, sorted.
std::vector<std::string> Live();
// The names of every registered slot, sorted.
std::vector<std::string> Names();

}  // namespace singletons
