#pragma once
// Timed routines: C++20 coroutines owned by a component.
//
//   Routine Blink() {
//       co_await WaitSeconds(0.5f);
//       co_await NextFrame();
//       co_await WaitUntil([&] { return ready; });
//       co_await OtherRoutine();   // runs it now; continues when it ends
//   }
//   StartRoutine(Blink());
//
// A routine runs at once until its first wait, then resumes in the frame loop's routine pass
// (or, for EndOfFrame, after rendering). It stops, and its frame is destroyed, when its
// component's object is deactivated or the component is destroyed, or when stopped by handle.

#include <coroutine>
#include <cstdint>
#include <functional>

namespace engine {

class Component;
struct RoutineState;

enum class WaitKind { None, NextFrame, Frames, Seconds, SecondsRealtime, Until, EndOfFrame, Child };

class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;  // set by the scheduler when started
        WaitKind wait = WaitKind::None;
        double until = 0;    // Seconds: resume at this Time::time (or unscaled time)
        int64_t frames = 0;  // Frames: resume at this frame count
        std::function<bool()> predicate;
        RoutineState* child = nullptr;
        std::coroutine_handle<> continuation;  // a parent awaiting this routine

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over (to the scheduler).
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // `co_await routine` inside another routine: start it now, continue when it ends.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first routine pass at which at least `seconds` of scaled time have passed.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    return {WaitKind::Seconds, seconds, {}};
}
inline detail::WaitAwaiter WaitSecondsRealtime(float seconds) {
    return {WaitKind::SecondsRealtime, seconds, {}};
}
inline detail::WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame, 0, {}};
}
// Resumes `n` frames later (n <= 0 behaves as NextFrame).
inline detail::WaitAwaiter WaitFrames(int n) {
    return {WaitKind::Frames, static_cast<double>(n), {}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> pred) {
    return {WaitKind::Until, 0, std::move(pred)};
}
inline detail::WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame, 0, {}};
}

class Routines {
  public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle handle);
    static void StopAll(const Component* owner);
    static bool IsRunning(RoutineHandle handle);
    static size_t RunningCount();

    // Called by the frame loop.
    static void Tick();            // the routine pass, after Update
    static void TickEndOfFrame();  // after rendering
    static void Reset();
};

}  // namespace engine
