#pragma once
// Internal to the tween module: the playing state shared by single tweens and sequences.
//
// Time model: a tween is positioned by `Goto(t)`, t being the seconds since it was started,
// including its delay. After the delay the time splits into loop passes of `PassDuration()`
// seconds; the current pass is rendered at its local time (reversed on odd passes of a Yoyo).
// Moving forward fires the callbacks crossed on the way; moving backward (a sequence rewinding
// its contents) only renders.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

class TweenCore {
  public:
    enum class State { Active, Completed, Killed };

    virtual ~TweenCore() = default;

    Ref<GameObject> owner;
    float delay = 0;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool paused = false;
    bool relative = false;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> customEase;
    std::function<void()> onComplete, onUpdate, onStepComplete;

    State state = State::Active;
    bool inSequence = false;
    bool started = false;
    double elapsed = 0;  // top-level tweens: seconds since the first update, delay included

    bool active() const { return state == State::Active; }
    // False once the owner, or an object above it, is gone or being destroyed.
    bool OwnerAlive() const {
        GameObject* go = owner.Get();
        if (!go) return false;
        for (const Transform* t = &go->transform(); t; t = t->parent())
            if (t->gameObject()->isDestroying()) return false;
        return true;
    }
    float Eased(float t) const { return customEase ? customEase(t) : EaseValue(ease, t); }

    virtual double PassDuration() const = 0;
    // Delay plus every pass; infinity when looping forever.
    double TotalDuration() const {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return delay + PassDuration() * loops;
    }
    // Where Kill(complete) jumps to: the end, or the end of the current pass when looping forever
    // (which then becomes the last pass).
    double EndTime();

    // Moves to `t`; returns true when the tween is at its end. Callbacks are only fired when `fire`
    // and moving forward; a callback may kill this tween (then it returns at once).
    bool Goto(double t, bool fire);

    // Kill/complete that also reaches a sequence's contents.
    virtual void MarkEnded(State how) { state = how; }

  protected:
    virtual void Start() {}                      // read start values
    virtual void BeginPass(int64_t /*pass*/) {}  // a new loop pass begins (not called for pass 0)
    // Renders local time `w` (0..PassDuration) of pass `pass_`; `fire` as in Goto.
    virtual void Render(double w, bool fire) = 0;
    bool reversed() const { return loopType == LoopType::Yoyo && (pass_ % 2) == 1; }

    int64_t pass_ = 0;
    double passTime_ = 0;
};

// Adds a freshly built tween to the runner.
void Register(const std::shared_ptr<TweenCore>& core);
// Ends a top-level tween: exact end reached, OnComplete called.
void Finish(TweenCore& core);

}  // namespace engine::detail
