#pragma once
// Tweens: a value animated from its current state to an end state over a duration, bound to the
// game object it animates (its owner). Build one with a static builder and configure it with the
// fluent setters; it starts playing on the next `Tweens::Update`:
//
//   Tween::Move(icon->transform(), target, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// Rules that callers can rely on:
// - A tween reads its start value when it starts, i.e. on its first update after its delay.
// - When it ends it sets exactly its end value (after a Yoyo with an even number of loops: exactly
//   its start value), then calls OnComplete. Completions in one frame run in creation order.
// - It dies silently (no OnComplete) once its owner, or an object above it, is destroyed or being
//   destroyed; it keeps running while the owner is inactive.
// - Callbacks may create and kill tweens; tweens created during an update start on the next one.
// - The default ease is OutQuad.
//
// `Tween` is a weak handle: copying it is cheap, and once the tween has ended or been killed every
// operation on it is a no-op and `IsActive()` is false. A default-constructed handle is empty.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Transform;
class Sequence;

namespace detail {
class TweenCore;
}

enum class LoopType { Restart, Yoyo };

class Tween {
  public:
    Tween() = default;

    // Transform tweens; the owner is the transform's object.
    static Tween Move(Transform& target, Vec2 toWorld, float duration);
    static Tween MoveLocal(Transform& target, Vec2 toLocal, float duration);
    static Tween Scale(Transform& target, Vec2 toLocalScale, float duration);
    static Tween Scale(Transform& target, float toUniformScale, float duration);
    static Tween Rotate(Transform& target, float toLocalDegrees, float duration);

    // A float from `from` to `to`, handed to `setter` every update.
    static Tween Value(GameObject* owner, float from, float to, float duration,
                       std::function<void(float)> setter);
    // A property read through `getter` when the tween starts and written through `setter`.
    // T is float, Vec2 or Color.
    template <class T>
    static Tween To(GameObject* owner, std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>,
                      "tweens animate float, Vec2 or Color");
        return ToValue(owner, std::move(getter), std::move(setter), end, duration);
    }
    // Calls `fn` after `seconds` (an empty tween with a completion callback).
    static Tween DelayedCall(GameObject* owner, float seconds, std::function<void()> fn);

    Tween& SetEase(Ease ease);
    Tween& SetEase(std::function<float(float)> curve);  // progress 0..1 -> eased progress
    Tween& SetEase(const AnimationCurve& curve);        // evaluated over 0..1
    Tween& SetDelay(float seconds);
    // `loops` passes in total; -1 repeats forever (then OnComplete never runs by itself).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advance with unscaled time (ignores the time scale, e.g. while the game is paused).
    Tween& SetUpdate(bool unscaledTime);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);        // after each update that moved the value
    Tween& OnStepComplete(std::function<void()> fn);  // at the end of each loop pass

    // Stops the tween. With `complete`, first jumps to the end (of the current pass when looping
    // forever) and runs OnComplete; without it no callback runs.
    void Kill(bool complete = false);
    bool IsActive() const;
    bool IsPlaying() const;  // active and not paused
    void Pause();
    void Play();
    // Delay plus every loop pass; a negative value when it loops forever. 0 for an empty handle.
    float Duration() const;

  protected:
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}
    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }

  private:
    static Tween ToValue(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter,
                         float end, float duration);
    static Tween ToValue(GameObject* owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                         Vec2 end, float duration);
    static Tween ToValue(GameObject* owner, std::function<Color()> getter, std::function<void(Color)> setter,
                         Color end, float duration);

    friend class Sequence;
    friend class Tweens;
    std::weak_ptr<detail::TweenCore> core_;
};

// The tween runner. `Update` is called once a frame by the frame loop, after routines and
// before LateUpdate.
class Tweens {
  public:
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween (including sequences) owned by `owner`; returns how many.
    static int Kill(GameObject* owner, bool complete = false);
    static void KillAll();  // no callbacks
    // Running top-level tweens and sequences whose owner still exists (not counting their contents;
    // one whose owner is gone is dropped at the next update without a callback).
    static int ActiveCount();
    static void Reset();  // drops everything without callbacks (tests)
};

}  // namespace engine
