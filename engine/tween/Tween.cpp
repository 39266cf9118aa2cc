/*
 * Plays tweens: it turns frame time into positions, writes the values and runs the callbacks. The
 * static builders make a core, fill it in and register it with a runner, whose list owns it, while
 * handles hold weak references. Each frame Tweens::Update adds the frame time to `elapsed` and
 * calls Goto, which splits it into delay, loop pass and local time and has the core render that. A
 * tween at its end goes to Finish, and ended ones leave the list after the loop. A callback may
 * kill the tween it belongs to, so `active()` is checked again afterwards.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace detail {

// Changes `loops` when looping forever, so that the Goto that follows finds an end. In its fifth
// pass (pass_ is 4) a tween gets loops = 5; one still waiting gets 1. The cap keeps the count
// within an int.
double TweenCore::EndTime() {
    if (loops < 0) loops = started ? static_cast<int>(std::min<int64_t>(pass_ + 1, 1 << 30)) : 1;
    return TotalDuration();
}

bool TweenCore::Goto(double t, bool fire) {
    if (t < delay) {
        // Only a rewinding sequence moves a started tween back into its delay: show the start.
        if (started && (pass_ != 0 || passTime_ != 0)) {
            pass_ = 0;
            passTime_ = 0;
            Render(0, false);
        }
        return false;
    }
    // Start runs once in a tween's life, so rewinding and replaying it keeps the start value first
    // read.
    if (!started) {
        started = true;
        pass_ = 0;
        passTime_ = 0;
        Start();
        if (!active()) return false;
    }
    const double pass = PassDuration();
    const double u = t - delay;
    int64_t index = 0;
    double w = 0;
    bool atEnd = false;
    if (pass <= 0) {
        atEnd = true;  // an empty tween ends at once, whatever its loops
    } else {
        // With delay 0.5 and passes of 2 seconds, t = 5.5 gives u = 5, q = 2 and w = 1: halfway
        // through the third pass. With loops = 2 it is held at the end of pass 1 instead. A time
        // exactly on a boundary belongs to the next pass, unless the last one ends there.
        double q = std::floor(u / pass);
        if (loops >= 0 && q >= loops) {
            index = loops - 1;
            w = pass;
            atEnd = true;
        } else {
            index = static_cast<int64_t>(q);
            w = std::min(pass, u - q * pass);
        }
    }
    if (index < pass_ || (index == pass_ && w < passTime_)) {
        pass_ = index;
        passTime_ = w;
        Render(w, false);
        return atEnd;
    }
    // Going from pass 0 to pass 10 resumes at pass 8, so passes 8 and 9 are still played to their
    // ends; the skipped ones run no callbacks.
    if (index - pass_ > 3) {
        // A huge step (the app came back from the background): skip whole passes, keeping parity.
        pass_ = index - 2;
        passTime_ = 0;
        BeginPass(pass_);
    }
    // Each pass left behind is rendered at its exact end, so a long frame cannot cut it short.
    // pass_ moves on after that, since it sets the direction of Render, and before BeginPass,
    // which prepares the new pass.
    while (pass_ < index) {
        Render(pass, fire);
        if (!active()) return false;
        if (fire && onStepComplete) {
            onStepComplete();
            if (!active()) return false;
        }
        ++pass_;
        passTime_ = 0;
        BeginPass(pass_);
    }
    passTime_ = w;
    Render(w, fire);
    if (!active()) return false;
    // The loop above stops short of the last pass, so its step callback is run here.
    if (atEnd && fire && onStepComplete) {
        onStepComplete();
        if (!active()) return false;
    }
    return atEnd;
}

namespace {

struct Runner {
    std::vector<std::shared_ptr<TweenCore>> tweens;  // top level, in creation order
};
Runner& runner() {
    static Runner r;
    return r;
}

Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
float Add(float a, float b) {
    return a + b;
}
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}
float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// A value moving from a start to an end: every builder but DelayedCall makes one of these.
template <class T>
class ValueCore final : public TweenCore {
  public:
    std::function<T()> getter;  // empty: `from` is fixed
    std::function<void(T)> setter;
    // `target` is what the caller asked for and `to` is where the value ends: from 3 with a
    // relative target of 10, `to` is 13.
    T from{}, to{}, target{};
    float duration = 0;

    double PassDuration() const override { return duration; }

  protected:
    void Start() override {
        if (getter) from = getter();
        to = relative ? Add(from, target) : target;
    }
    void Render(double w, bool) override {
        // A zero duration counts as finished, which avoids dividing by zero. The fraction is
        // mirrored before easing, so a Yoyo's way back retraces the same curve: at 0.5 of 2
        // seconds, 0.25 becomes 0.75.
        double f = duration > 0 ? w / duration : 1.0;
        if (reversed()) f = 1 - f;
        // The ends are set exactly, not through the ease and the lerp.
        T value = f >= 1 ? to : f <= 0 ? from : Mix(from, to, Eased(static_cast<float>(f)));
        setter(value);
    }
};

// Renders nothing: Goto measures the time and onComplete does the work.
class WaitCore final : public TweenCore {
  public:
    float duration = 0;
    double PassDuration() const override { return duration; }

  protected:
    void Render(double, bool) override {}
};

void Complain(const char* what) {
    Log::Warning("tween", "{} ignored (no owner or no setter)", what);
}

// NaN, infinite and negative times become 0, so a bad duration ends the tween on its first update
// after the delay.
float Sanitize(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

template <class T>
std::shared_ptr<ValueCore<T>> MakeValue(GameObject* owner, float duration, std::function<void(T)> setter) {
    auto core = std::make_shared<ValueCore<T>>();
    core->owner = owner;
    core->duration = Sanitize(duration);
    core->setter = std::move(setter);
    return core;
}

}  // namespace

// Goes into the live list while Update walks a copy, so a tween made in a callback waits for the
// next update.
void Register(const std::shared_ptr<TweenCore>& core) {
    runner().tweens.push_back(core);
}

// The state changes first, so that the callback sees an ended tween and a Kill inside it does
// nothing. Moving the function out frees what it captured once it has run.
void Finish(TweenCore& core) {
    core.MarkEnded(TweenCore::State::Completed);
    if (core.onComplete) {
        auto fn = std::move(core.onComplete);
        core.onComplete = nullptr;
        fn();
    }
}

}  // namespace detail

using detail::TweenCore;

namespace detail {
namespace {
template <class T>
std::shared_ptr<TweenCore> MakeTo(GameObject* owner, std::function<T()> getter, std::function<void(T)> setter,
                                  T end, float duration) {
    if (!owner || !getter || !setter) {
        Complain("To");
        return nullptr;
    }
    auto core = MakeValue<T>(owner, duration, std::move(setter));
    core->getter = std::move(getter);
    core->target = end;
    Register(core);
    return core;
}
}  // namespace
}  // namespace detail

Tween Tween::ToValue(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter,
                     float end, float duration) {
    auto core = detail::MakeTo(owner, std::move(getter), std::move(setter), end, duration);
    return core ? Tween(core) : Tween();
}

Tween Tween::ToValue(GameObject* owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                     Vec2 end, float duration) {
    auto core = detail::MakeTo(owner, std::move(getter), std::move(setter), end, duration);
    return core ? Tween(core) : Tween();
}

Tween Tween::ToValue(GameObject* owner, std::function<Color()> getter, std::function<void(Color)> setter,
                     Color end, float duration) {
    auto core = detail::MakeTo(owner, std::move(getter), std::move(setter), end, duration);
    return core ? Tween(core) : Tween();
}

namespace detail {
namespace {
// Transform tweens reach their target through the owner, so they never touch a dead object.
template <class T>
Tween TransformTween(const char* what, Transform& target, T end, float duration,
                     std::function<T(Transform&)> get, std::function<void(Transform&, T)> set) {
    GameObject* go = target.gameObject();
    if (!go) {
        Complain(what);
        return {};
    }
    // Looked up again on each read and write, as the object may be destroyed while the tween is
    // still listed.
    Ref<GameObject> ref(go);
    return Tween::To<T>(
        go,
        [ref, get] {
            GameObject* g = ref.Get();
            return g ? get(g->transform()) : T{};
        },
        [ref, set](T v) {
            if (GameObject* g = ref.Get()) set(g->transform(), v);
        },
        end, duration);
}
}  // namespace
}  // namespace detail

Tween Tween::Move(Transform& target, Vec2 toWorld, float duration) {
    return detail::TransformTween<Vec2>(
        "Move", target, toWorld, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, Vec2 v) { t.SetPosition(v); });
}

Tween Tween::MoveLocal(Transform& target, Vec2 toLocal, float duration) {
    return detail::TransformTween<Vec2>(
        "MoveLocal", target, toLocal, duration, [](Transform& t) { return t.localPosition; },
        [](Transform& t, Vec2 v) { t.localPosition = v; });
}

Tween Tween::Scale(Transform& target, Vec2 toLocalScale, float duration) {
    return detail::TransformTween<Vec2>(
        "Scale", target, toLocalScale, duration, [](Transform& t) { return t.localScale; },
        [](Transform& t, Vec2 v) { t.localScale = v; });
}

Tween Tween::Scale(Transform& target, float toUniformScale, float duration) {
    return Scale(target, Vec2{toUniformScale, toUniformScale}, duration);
}

// Plain interpolation of the number, with no wrapping: from 350 to 10 turns back by 340 degrees.
// SetRelative with 20 goes on to 370 instead.
Tween Tween::Rotate(Transform& target, float toLocalDegrees, float duration) {
    return detail::TransformTween<float>(
        "Rotate", target, toLocalDegrees, duration, [](Transform& t) { return t.localRotation; },
        [](Transform& t, float v) { t.localRotation = v; });
}

Tween Tween::Value(GameObject* owner, float from, float to, float duration,
                   std::function<void(float)> setter) {
    if (!owner || !setter) {
        detail::Complain("Value");
        return {};
    }
    auto core = detail::MakeValue<float>(owner, duration, std::move(setter));
    core->from = from;
    core->target = to;
    detail::Register(core);
    return Tween(core);
}

Tween Tween::DelayedCall(GameObject* owner, float seconds, std::function<void()> fn) {
    if (!owner) {
        detail::Complain("DelayedCall");
        return {};
    }
    auto core = std::make_shared<detail::WaitCore>();
    core->owner = owner;
    core->duration = detail::Sanitize(seconds);
    // Runs through Finish like other completions: Kill(true) calls it early, Kill() drops it, and
    // a later OnComplete on the handle replaces it.
    core->onComplete = std::move(fn);
    detail::Register(core);
    return Tween(core);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto c = core()) {
        c->ease = ease;
        // Eased prefers customEase, so a leftover curve would hide the new ease.
        c->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (auto c = core()) c->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (curve.empty()) {
        Log::Warning("tween", "empty easing curve, using Linear");
        return SetEase(Ease::Linear);
    }
    // The lambda holds its own copy, so the caller's curve may go away.
    return SetEase(std::function<float(float)>([curve](float t) { return curve.Evaluate(t); }));
}

Tween& Tween::SetDelay(float seconds) {
    if (auto c = core()) c->delay = detail::Sanitize(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = core()) {
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto c = core()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = core()) c->relative = relative;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto c = core()) c->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto c = core()) c->onUpdate = std::move(fn);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto c = core()) c->onStepComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) {
    auto c = core();
    if (!c || !c->active()) return;
    if (!complete || !c->OwnerAlive()) {
        c->MarkEnded(TweenCore::State::Killed);
        return;
    }
    c->elapsed = c->EndTime();
    // Runs the step callbacks on the way; one of them may kill the tween, hence the check before
    // Finish.
    c->Goto(c->elapsed, true);
    if (c->active()) detail::Finish(*c);
}

bool Tween::IsActive() const {
    auto c = core();
    return c && c->active();
}

bool Tween::IsPlaying() const {
    auto c = core();
    return c && c->active() && !c->paused;
}

void Tween::Pause() {
    if (auto c = core()) c->paused = true;
}

void Tween::Play() {
    if (auto c = core()) c->paused = false;
}

float Tween::Duration() const {
    auto c = core();
    if (!c) return 0;
    return c->loops < 0 ? -1.0f : static_cast<float>(c->TotalDuration());
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
    auto& list = detail::runner().tweens;
    if (list.empty()) return;
    // Bad or negative steps count as 0, so elapsed time does not run backward.
    auto safe = [](float dt) { return std::isfinite(dt) && dt > 0 ? dt : 0.0f; };
    const float scaled = safe(deltaTime), unscaled = safe(unscaledDeltaTime);
    // Its shared pointers also keep a tween alive through its own callbacks, even if one calls
    // KillAll.
    const auto snapshot = list;  // callbacks may add or kill tweens
    for (const auto& c : snapshot) {
        if (!c->active() || c->inSequence) continue;
        // Tested before `paused`, so that a paused tween is dropped too.
        if (!c->OwnerAlive()) {
            c->MarkEnded(TweenCore::State::Killed);
            continue;
        }
        if (c->paused) continue;
        c->elapsed += c->unscaled ? unscaled : scaled;
        bool atEnd = c->Goto(c->elapsed, true);
        if (!c->active()) continue;
        if (c->started && c->onUpdate) {
            c->onUpdate();
            if (!c->active()) continue;
        }
        if (atEnd) detail::Finish(*c);
    }
    // Works on the live list, so tweens added meanwhile stay. Those that joined a sequence leave
    // here and live on in its entry.
    std::erase_if(list, [](const auto& c) { return !c->active() || c->inSequence; });
}

int Tweens::Kill(GameObject* owner, bool complete) {
    if (!owner) return 0;
    int count = 0;
    // A copy, because completing runs callbacks that may add or kill tweens.
    const auto snapshot = detail::runner().tweens;
    for (const auto& c : snapshot) {
        if (!c->active() || c->inSequence || !(c->owner == owner)) continue;
        Tween(c).Kill(complete);
        ++count;
    }
    return count;
}

void Tweens::KillAll() {
    auto list = std::move(detail::runner().tweens);
    detail::runner().tweens.clear();
    for (const auto& c : list) c->MarkEnded(TweenCore::State::Killed);
}

int Tweens::ActiveCount() {
    int count = 0;
    // Ended and joined tweens stay listed until the next update, so they are filtered out here.
    for (const auto& c : detail::runner().tweens) count += c->active() && !c->inSequence && c->OwnerAlive();
    return count;
}

void Tweens::Reset() {
    KillAll();
}

}  // namespace engine
