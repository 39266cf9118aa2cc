/*
 * Runs a state machine whose states each play a clip as a tween sequence. Play, a matching trigger
 * or the end of a clip leads to Enter, which replaces the running sequence and numbers the new
 * entry so that late callbacks can be told apart. Requests made while disabled wait for OnEnable.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Animator::AddState(const std::string& name, AnimationClip clip) {
    states_[name] = std::move(clip);
}

void Animator::AddTransition(const std::string& from, const std::string& trigger, const std::string& to) {
    transitions_.push_back({from, trigger, to});
}

bool Animator::Play(const std::string& state) {
    if (!HasState(state)) {
        Log::Warning("animator", "no state \"{}\" on {}", state, gameObject()->Path());
        return false;
    }
    // Only the last state asked for while disabled is kept; OnEnable enters it instead of the
    // default.
    if (!live_) {
        pendingPlay_ = state;
        return true;
    }
    Enter(state);
    ApplyTriggers();
    return true;
}

void Animator::SetTrigger(const std::string& trigger) {
    triggers_.insert(trigger);
    if (live_) ApplyTriggers();
}

void Animator::ResetTrigger(const std::string& trigger) {
    triggers_.erase(trigger);
}

void Animator::OnEnable() {
    live_ = true;
    std::string play = std::move(pendingPlay_);
    pendingPlay_.clear();
    if (!play.empty())
        Enter(play);
    else if (current_.empty() && !defaultState.empty())
        Enter(defaultState);
    ApplyTriggers();
}

void Animator::OnDisable() {
    live_ = false;
    sequence_.Kill();
    sequence_ = {};
    // With the current state emptied, the next enable starts from defaultState unless Play was
    // called meanwhile.
    current_.clear();
    triggers_.clear();
    ++entry_;
}

bool Animator::Enter(const std::string& state) {
    auto it = states_.find(state);
    if (it == states_.end()) {
        Log::Warning("animator", "no state \"{}\" on {}", state, gameObject()->Path());
        return false;
    }
    sequence_.Kill();
    current_ = state;
    const uint64_t entry = ++entry_;
    const AnimationClip& clip = it->second;
    GameObject* go = gameObject();
    Sequence seq = Sequence::Create(go);
    if (clip.build) clip.build(seq, *go);
    // A clip that builds 0.4 with a duration of 1.0 gets 0.6 of idle time appended; a longer build
    // is not cut.
    if (float built = seq.Duration(); clip.duration > built) seq.AppendInterval(clip.duration - built);
    Ref<Animator> self(this);
    // A looping clip that names a next state plays once and moves on.
    if (clip.loop && clip.next.empty()) {
        seq.SetLoops(-1).OnStepComplete([self, state] {
            if (Animator* a = self.Get()) a->onStateEnd.Raise(state);
        });
    } else {
        seq.OnComplete([self, entry] {
            if (Animator* a = self.Get()) a->ClipEnded(entry);
        });
    }
    sequence_ = seq;
    return true;
}

void Animator::ClipEnded(uint64_t entry) {
    // Stale if another Enter or OnDisable has raised entry_ since this sequence was made.
    if (entry != entry_) return;
    const std::string ended = current_;
    onStateEnd.Raise(ended);
    if (entry != entry_ || !live_) return;  // a listener moved on already
    auto it = states_.find(ended);
    if (it == states_.end() || it->second.next.empty()) return;
    Enter(it->second.next);
    ApplyTriggers();
}

void Animator::ApplyTriggers() {
    // Each transition consumes a trigger, so this ends; the bound guards against odd tables.
    for (size_t guard = 0; guard <= transitions_.size() && !triggers_.empty(); ++guard) {
        const Transition* taken = nullptr;
        // Table order decides: the first added transition that matches wins, even when a later one
        // names the current state exactly.
        for (const Transition& t : transitions_) {
            if ((t.from == kAnyState || t.from == current_) && triggers_.count(t.trigger)) {
                taken = &t;
                break;
            }
        }
        if (!taken) return;
        triggers_.erase(taken->trigger);
        Enter(taken->to);
    }
}

}  // namespace engine
