#pragma once
// A timeline of tweens and callbacks played as one tween: popups' open/close motions, idle loops.
//
//   Sequence::Create(go)
//       .Append(Tween::Scale(t, 1.1f, 0.2f))        // 0.0 .. 0.2
//       .Join(Tween::Rotate(t, 10, 0.2f))            // 0.0 .. 0.2, with the one before
//       .AppendInterval(0.5f)                        // 0.2 .. 0.7
//       .AppendCallback([] { ... })                  // at 0.7
//       .Append(Tween::Scale(t, 1.0f, 0.2f))         // 0.7 .. 0.9
//       .SetLoops(-1, LoopType::Yoyo);
//
// Tweens put in a sequence stop running on their own; the sequence drives them (their delay and
// finite loops count inside their slot, loops forever become one pass). A tween starts, and reads
// its start value, when the sequence's playhead reaches it. Callbacks, and the contents'
// OnComplete, run each pass while playing forward; on Yoyo's backward passes and when rewinding
// for a Restart loop the contents are only rendered, the earliest tween's start winning.
// The sequence's own ease is ignored (it plays linearly). Contents cannot be added once it has
// started. Killing the sequence kills its contents.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() = default;
    static Sequence Create(GameObject* owner);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);  // at the start of the last appended item
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

    // The Tween setters, returning the sequence so that building can go on.
    Sequence& SetDelay(float seconds) { return Again(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Again(Tween::SetLoops(loops, type));
    }
    Sequence& SetUpdate(bool unscaledTime) { return Again(Tween::SetUpdate(unscaledTime)); }
    Sequence& OnComplete(std::function<void()> fn) { return Again(Tween::OnComplete(std::move(fn))); }
    Sequence& OnUpdate(std::function<void()> fn) { return Again(Tween::OnUpdate(std::move(fn))); }
    Sequence& OnStepComplete(std::function<void()> fn) { return Again(Tween::OnStepComplete(std::move(fn))); }

  private:
    explicit Sequence(const std::shared_ptr<detail::TweenCore>& core) : Tween(core) {}
    Sequence& Again(Tween&) { return *this; }
    Sequence& Add(const char* what, double at, const Tween* tween, std::function<void()> fn, double length,
                  bool isAppend);
};

}  // namespace engine
