/*
 * Runs coroutines from one shared list of states. Starting a routine gives it a state and runs it
 * at once to its first wait; the awaiter notes in the promise what it waits for, and the two frame
 * passes resume those whose wait is over. An awaited routine gets a state of its own, linked to
 * its parent. Stopping only sets flags: the frames are destroyed in the cleanup that ends a pass
 * or a reset, so a routine can stop itself while it runs.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

struct RoutineState {
    uint64_t id = 0;
    Ref<Component> owner;
    Routine::Handle handle;
    RoutineState* parent = nullptr;  // a routine waiting for this one to end
    RoutineState* child = nullptr;   // the routine this one waits for
    int64_t suspendFrame = 0;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

namespace {
struct Scheduler {
    std::vector<std::unique_ptr<RoutineState>> states;
    uint64_t lastId = 0;
};
Scheduler& Sch() {
    static Scheduler s;
    return s;
}

RoutineState* NewState(Component* owner, Routine::Handle h) {
    auto st = std::make_unique<RoutineState>();
    st->id = ++Sch().lastId;
    st->owner = owner;
    st->handle = h;
    h.promise().state = st.get();
    RoutineState* raw = st.get();
    // The list may reallocate here, but each state keeps its own heap address, so the raw pointers
    // in promises and links stay valid.
    Sch().states.push_back(std::move(st));
    return raw;
}

void MarkStopped(RoutineState* s) {
    for (; s; s = s->child) s->stopped = true;
}

// Runs a routine to its next wait. If it ends instead, its waiting parent runs next in the same
// loop, so a chain of endings needs neither recursion nor another frame.
void Resume(RoutineState* s) {
    while (s && !s->stopped && !s->done) {
        auto& p = s->handle.promise();
        p.wait = WaitKind::None;
        s->running = true;
        s->handle.resume();
        s->running = false;
        // Noted after the run, so NextFrame awaited in frame 10 is ready from frame 11, even when
        // the pass of frame 10 is still to come.
        s->suspendFrame = Time::frameCount();
        if (!s->handle.done()) return;
        s->done = true;
        // The awaiting routine continues right away.
        RoutineState* parent = s->parent;
        // A child that ends during its first run is not linked yet and its parent is still inside
        // await_suspend, which lets the parent go on itself.
        if (!parent || parent->child != s) return;
        parent->child = nullptr;
        s = parent;
    }
}

bool Ready(RoutineState* s) {
    auto& p = s->handle.promise();
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return Time::frameCount() > s->suspendFrame;
        case WaitKind::Frames:
            return Time::frameCount() >= p.frames;
        case WaitKind::Seconds:
            // The margin keeps a clock that is a rounding error short of the deadline from costing
            // one more frame.
            return Time::time() >= p.until - 1e-6;
        case WaitKind::SecondsRealtime:
            return Time::unscaledTime() >= p.until - 1e-6;
        case WaitKind::Until:
            return !p.predicate || p.predicate();
        // Polling resumes neither: TickEndOfFrame picks out the first kind, and the end of the
        // child wakes the second in Resume.
        case WaitKind::EndOfFrame:
        case WaitKind::Child:
            return false;
    }
    return false;
}

void Cleanup() {
    auto& v = Sch().states;
    for (auto& s : v) {
        if (!s->owner) MarkStopped(s.get());
    }
    std::vector<std::unique_ptr<RoutineState>> dead;
    for (auto it = v.begin(); it != v.end();) {
        RoutineState* s = it->get();
        // A routine that is still running keeps its frame until a later cleanup: destroying a
        // coroutine that is not suspended is undefined.
        if ((s->done || s->stopped) && !s->running) {
            dead.push_back(std::move(*it));
            it = v.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& s : dead) {
        for (auto& other : v) {
            if (other->parent == s.get()) other->parent = nullptr;
            if (other->child == s.get()) other->child = nullptr;
        }
        s->handle.destroy();
    }
}
}  // namespace

void Routine::promise_type::unhandled_exception() {
    Log::Error("fatal", "a routine threw an exception");
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

bool Routine::await_suspend(Handle parent) {
    RoutineState* ps = parent.promise().state;
    // The child takes over the parent's owner, so losing that owner stops both.
    RoutineState* cs = NewState(ps ? ps->owner.Get() : nullptr, Release());
    cs->parent = ps;
    Resume(cs);
    if (cs->done) return false;  // finished at once: the parent goes on without waiting
    if (ps) {
        ps->child = cs;
        parent.promise().wait = WaitKind::Child;
    }
    return true;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    switch (kind) {
        case WaitKind::Seconds:
            p.until = Time::time() + amount;
            break;
        case WaitKind::SecondsRealtime:
            p.until = Time::unscaledTime() + amount;
            break;
        case WaitKind::Frames:
            // At frame 10, WaitFrames(3) gives 13; zero or less gives 11.
            p.frames = Time::frameCount() + (amount < 1 ? 1 : static_cast<int64_t>(amount));
            break;
        case WaitKind::Until:
            p.predicate = std::move(predicate);
            break;
        default:
            break;
    }
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) return {};
    Routine::Handle h = routine.Release();
    if (!h) return {};
    Component::SetRoutineStopper(&Routines::StopAll);
    RoutineState* s = NewState(owner, h);
    uint64_t id = s->id;
    Resume(s);
    // A routine that ended before any wait still gets a non-zero id; IsRunning then says false.
    return {id};
}

// Ids start at 1 and are not reused, so an empty or outdated handle matches nothing.
void Routines::Stop(RoutineHandle handle) {
    for (auto& s : Sch().states)
        if (s->id == handle.id) MarkStopped(s.get());
}

void Routines::StopAll(const Component* owner) {
    for (auto& s : Sch().states)
        if (s->owner.Get() == owner || !s->owner) MarkStopped(s.get());
}

bool Routines::IsRunning(RoutineHandle handle) {
    for (auto& s : Sch().states)
        if (s->id == handle.id) return !s->done && !s->stopped;
    return false;
}

size_t Routines::RunningCount() {
    size_t n = 0;
    for (auto& s : Sch().states) n += (!s->done && !s->stopped) ? 1 : 0;
    return n;
}

void Routines::Tick() {
    auto& v = Sch().states;
    size_t count = v.size();  // routines started during this pass wait for the next one
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = v[i].get();
        if (s->done || s->stopped || s->running) continue;
        if (!s->owner) {
            MarkStopped(s);
            continue;
        }
        if (Ready(s)) Resume(s);
    }
    Cleanup();
}

void Routines::TickEndOfFrame() {
    auto& v = Sch().states;
    size_t count = v.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState* s = v[i].get();
        if (s->done || s->stopped || s->running || !s->owner) continue;
        // A routine that awaits EndOfFrame again has already been passed by the index, so it waits
        // for the next call.
        if (s->handle.promise().wait == WaitKind::EndOfFrame) Resume(s);
    }
    Cleanup();
}

void Routines::Reset() {
    for (auto& s : Sch().states) s->stopped = true;
    Cleanup();
}

// Component's routine helpers live here, next to the scheduler they use.
RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle& handle) {
    Routines::Stop(handle);
    handle = {};
}

}  // namespace engine
