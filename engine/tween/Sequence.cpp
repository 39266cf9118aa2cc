/*
 * Builds a timeline of tweens, callbacks and gaps and plays it by moving a playhead over it. The
 * builder calls end in Add, which keeps the entries sorted by start time and takes a joining tween
 * away from the runner. While playing, Goto turns elapsed time into a loop pass and a local time,
 * and Render moves the playhead there, positioning the tweens it crosses through their own Goto.
 * Building must be done before playing starts, as Add refuses entries after that.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace detail {
namespace {

class SequenceCore final : public TweenCore {
  public:
    struct Entry {
        double at = 0;
        double length = 0;  // intervals and callbacks; a tween's own length comes from it
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    std::vector<Entry> entries;  // sorted by `at`, insertion order among equal times
    double lastAppendAt = 0;

    // Worked out on each call, so a delay set on a tween after it joined still moves its end: at
    // 0.5, with delay 0.1 and two passes of 0.2, it is 1.0.
    static double EntryEnd(const Entry& e) { return e.at + (e.tween ? e.tween->TotalDuration() : e.length); }

    // An empty timeline gives 0, which Goto treats as ended at once.
    double PassDuration() const override {
        double end = 0;
        for (const Entry& e : entries) end = std::max(end, EntryEnd(e));
        return end;
    }

    void MarkEnded(State how) override {
        state = how;
        for (Entry& e : entries)
            if (e.tween && e.tween->active()) e.tween->MarkEnded(how);
    }

  protected:
    void Start() override { head_ = -1; }
    void BeginPass(int64_t pass) override {
        // Restart rewinds the contents; a Yoyo pass starts where the previous one ended (these
        // moves only matter after a huge step skipped passes).
        if (loopType == LoopType::Restart || pass % 2 == 0) {
            // Moving to 0 goes through Backward, which leaves head_ at -1 so that callbacks at
            // time 0 fire in the new pass.
            if (head_ > 0) MoveHead(0, false);
        } else if (double end = PassDuration(); head_ < end) {
            MoveHead(end, false);
        }
    }
    void Render(double w, bool fire) override { MoveHead(reversed() ? PassDuration() - w : w, fire); }

  private:
    // Moves the playhead from head_ to `s`. Forward it stops at every callback and every end on
    // the way, so that a long step still runs them in time order.
    void MoveHead(double s, bool fire) {
        if (s < head_) {
            Backward(s);
            return;
        }
        if (fire) {
            std::vector<double> stops;
            for (const Entry& e : entries) {
                if (!e.callback && !e.tween) continue;
                double at = e.callback ? e.at : EntryEnd(e);
                // Strict on both sides: head_ was handled by the last move, `s` is left to the
                // final Forward. From 0.1 to 1.0, a tween end at 0.2 and a callback at 0.7 give
                // the stops 0.2 and 0.7.
                if (at > head_ && at < s) stops.push_back(at);
            }
            std::sort(stops.begin(), stops.end());
            for (double stop : stops) {
                Forward(stop, true);
                if (!active()) return;
            }
        }
        Forward(s, fire);
    }

    // Renders the tweens whose span the playhead crosses, firing what it passes.
    void Forward(double s, bool fire) {
        // head_ keeps its old value until the loop ends, so that each entry is tested against the
        // same span.
        for (Entry& e : entries) {
            if (e.callback) {
                if (fire && e.at > head_ && e.at <= s) {
                    e.callback();
                    if (!active()) return;
                }
                continue;
            }
            // A tween crossed whole in one step passes this test too; its Goto then holds it at
            // its end.
            if (!e.tween || head_ >= EntryEnd(e) || s < e.at) continue;
            TweenCore& t = *e.tween;
            if (!t.active()) continue;
            if (!t.OwnerAlive()) {
                t.MarkEnded(State::Killed);
                continue;
            }
            bool atEnd = t.Goto(s - e.at, fire);
            if (!active()) return;
            if (!t.active() || !fire) continue;
            if (t.started && t.onUpdate) {
                t.onUpdate();
                if (!active()) return;
            }
            // The callback is kept, unlike in Finish, and the tween stays active, because a
            // looping sequence plays it again on its next pass.
            if (atEnd && t.onComplete) {
                t.onComplete();
                if (!active()) return;
            }
        }
        head_ = s;
    }

    // Renders only, latest tween first, so that the earliest one's values win.
    void Backward(double s) {
        for (size_t i = entries.size(); i-- > 0;) {
            Entry& e = entries[i];
            if (!e.tween || !e.tween->active() || !e.tween->started) continue;
            if (head_ <= e.at || s > EntryEnd(e)) continue;
            if (!e.tween->OwnerAlive()) {
                e.tween->MarkEnded(State::Killed);
                continue;
            }
            // Held at 0, the tween shows its start value: going back to 0.1 with a tween at 0.5
            // would otherwise ask for -0.4.
            e.tween->Goto(std::max(0.0, s - e.at), false);
        }
        head_ = s <= 0 ? -1 : s;  // back at the start, callbacks at time 0 are due again
    }

    double head_ = -1;  // -1: before the start of the pass
};

}  // namespace
}  // namespace detail

Sequence Sequence::Create(GameObject* owner) {
    if (!owner) {
        Log::Warning("tween", "Sequence without an owner object ignored");
        return {};
    }
    auto core = std::make_shared<detail::SequenceCore>();
    core->owner = owner;
    core->ease = Ease::Linear;
    detail::Register(core);
    return Sequence(core);
}

Sequence& Sequence::Add(const char* what, double at, const Tween* tween, std::function<void()> fn,
                        double length, bool isAppend) {
    auto base = core();
    if (!base || !base->active()) return *this;
    auto* seq = static_cast<detail::SequenceCore*>(base.get());
    // Forward runs callbacks while it walks `entries`, so the list must not change once playing.
    if (seq->started) {
        Log::Warning("tween", "Sequence.{} after the sequence started ignored", what);
        return *this;
    }
    detail::SequenceCore::Entry entry;
    entry.at = std::isfinite(at) && at > 0 ? at : 0;
    entry.length = std::isfinite(length) && length > 0 ? length : 0;
    entry.callback = std::move(fn);
    if (tween) {
        auto t = tween->core();
        if (!t || !t->active() || t->inSequence || t == base) {
            Log::Warning("tween", "Sequence.{} of a tween that is not free to join ignored", what);
            return *this;
        }
        if (t->loops < 0) {
            Log::Warning("tween", "a tween looping forever plays once inside a sequence");
            t->loops = 1;
        }
        // The runner drops the tween at its next update; from then on the entry's pointer keeps it
        // alive.
        t->inSequence = true;
        t->elapsed = 0;
        entry.tween = std::move(t);
    }
    if (isAppend) seq->lastAppendAt = entry.at;
    // upper_bound lands after equal times: with entries at 0, 0.2 and 0.2, a new one at 0.2 goes
    // last.
    auto pos = std::upper_bound(seq->entries.begin(), seq->entries.end(), entry.at,
                                [](double a, const detail::SequenceCore::Entry& e) { return a < e.at; });
    seq->entries.insert(pos, std::move(entry));
    return *this;
}

namespace {
// The sequence's own delay and loops stay out of it, as entry times are local to one pass.
double EndOf(const std::shared_ptr<detail::TweenCore>& c) {
    return c ? c->PassDuration() : 0;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    return Add("Append", EndOf(core()), &tween, nullptr, 0, true);
}

Sequence& Sequence::Join(const Tween& tween) {
    auto c = core();
    double at = c ? static_cast<detail::SequenceCore*>(c.get())->lastAppendAt : 0;
    return Add("Join", at, &tween, nullptr, 0, false);
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    return Add("Insert", atTime, &tween, nullptr, 0, false);
}

Sequence& Sequence::AppendInterval(float seconds) {
    return Add("AppendInterval", EndOf(core()), nullptr, nullptr, seconds, true);
}

// Not counted as an append, so a Join after it still lines up with the last appended tween or
// interval.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return Add("AppendCallback", EndOf(core()), nullptr, std::move(fn), 0, false);
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    return Add("InsertCallback", atTime, nullptr, std::move(fn), 0, false);
}

}  // namespace engine
