#pragma once
// A small state machine that plays tween clips on its object: item idle motions, popups' "Open"
// and "Close", the items bar's "START" / "END 3".
//
// Each named state plays a clip. A clip builds its tweens into a sequence owned by the animator's
// object when the state is entered (it may animate children too, found by path), lasts
// `duration` seconds or as long as those tweens, whichever is longer, and then either enters its
// `next` state, starts over (`loop`), or stays put. Entering a state kills the previous state's
// tweens. Triggers move between states through the transition table, checked in the order the
// transitions were added; `kAnyState` as the source matches every state (and no state).
//
// A trigger stays set until a transition uses it or `ResetTrigger` clears it. While the object is
// inactive, triggers and `Play` wait for it to become active. Deactivating resets the animator:
// its tweens stop, the state and triggers are cleared, and the next activation enters
// `defaultState` (if set) before applying whatever was asked meanwhile.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tween/Sequence.h"

namespace engine {

struct AnimationClip {
    // Adds the clip's tweens to `sequence`; `root` is the animator's object.
    std::function<void(Sequence& sequence, GameObject& root)> build;
    float duration = 0;
    std::string next;   // entered when the clip ends; empty: stay
    bool loop = false;  // play again and again (when there is no `next`)
};

class Animator : public Component {
  public:
    static constexpr const char* kAnyState = "Any State";

    void AddState(const std::string& name, AnimationClip clip);
    void AddTransition(const std::string& from, const std::string& trigger, const std::string& to);
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }

    // Entered when the animator becomes active without a state.
    std::string defaultState;

    // Enters `state` now (again if it is the current one). False, with a message, if unknown.
    bool Play(const std::string& state);
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return triggers_.count(trigger) > 0; }

    const std::string& currentState() const { return current_; }

    // Raised with the state's name each time its clip ends (each pass of a looping clip).
    Signal<const std::string&> onStateEnd;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Transition {
        std::string from, trigger, to;
    };
    bool Enter(const std::string& state);
    void ApplyTriggers();
    void ClipEnded(uint64_t entry);

    std::map<std::string, AnimationClip> states_;
    std::vector<Transition> transitions_;
    std::set<std::string> triggers_;
    std::string current_;
    std::string pendingPlay_;  // asked while inactive
    Sequence sequence_;
    uint64_t entry_ = 0;  // counts state entries, so a stale clip end is ignored
    bool live_ = false;   // between OnEnable and OnDisable
};

}  // namespace engine
