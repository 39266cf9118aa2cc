#include "game/util/Singletons.h"

#include <algorithm>

namespace singletons {
namespace {

struct Slot {
    std::string name;
    std::function<bool()> live;
    std::function<void()> reset;
};

// Built on first use: classes register from their own translation units' static initialisers,
// in no particular order.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}

}  // namespace

bool Register(const char* name, std::function<bool()> live, std::function<void()> reset) {
    Slots().push_back({name, std::move(live), std::move(reset)});
    return true;
}

void ResetAll() {
    for (Slot& slot : Slots()) slot.reset();
}

std::vector<std::string> Live() {
    std::vector<std::string> live;
    for (const Slot& slot : Slots())
        if (slot.live()) live.push_back(slot.name);
    std::sort(live.begin(), live.end());
    return live;
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Slot& slot : Slots()) names.push_back(slot.name);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace singletons
