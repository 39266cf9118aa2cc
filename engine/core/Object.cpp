/*
 * Maps index-and-generation ids to live object pointers, which is how a weak handle notices that
 * its object is gone. An Object takes a slot when constructed and gives it back when destroyed,
 * and resolving compares the id's generation with the slot's. The table is shared by the whole
 * process and has no lock.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace detail {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used
    return slots;
}
std::vector<uint32_t>& FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}
}  // namespace

HandleId AcquireHandle(Object* object) {
    auto& slots = Slots();
    uint32_t index;
    // A reused slot keeps the generation its last release left, which differs from the one in the
    // ids given out before.
    if (!FreeSlots().empty()) {
        index = FreeSlots().back();
        FreeSlots().pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ReleaseHandle(HandleId id) {
    auto& slots = Slots();
    // Ignoring stale ids also keeps a slot from entering the free list twice.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // Wrapping round skips 0, which is reserved for empty handles.
    if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
    FreeSlots().push_back(id.index);
}

Object* ResolveHandle(HandleId id) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size()) return nullptr;
    const Slot& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}
}  // namespace detail

Object::Object() : handle_(detail::AcquireHandle(this)) {}
Object::~Object() {
    detail::ReleaseHandle(handle_);
}

}  // namespace engine
