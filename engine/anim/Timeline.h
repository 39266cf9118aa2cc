#pragma once
// A small skeletal-style player: named animations made of keyframe tracks on named child
// transforms ("bones"), with named events at given times. The chest opening uses it, raising an
// "open" event when the lid should fly off.
//
// Tracks set a bone's local position, scale or rotation (degrees), or an alpha that is handed to
// `alphaSetter`; values are interpolated linearly between keys and held before the first and after
// the last. A bone is a path under the timeline's object ("Lid", "Body/Lock"); "" is the object.
//
// The timeline advances in `AnimSystem::Update`, only while its object is active. Each event
// fires once when the playhead passes its time (several in one frame fire in time order), again
// on each loop. `onComplete` is raised at each end of an animation, also at each loop's end.
// Listeners may start another animation; the rest of that frame's step is then dropped.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace engine {

enum class TimelineChannel { Position, Scale, Rotation, Alpha };

struct TimelineKey {
    float time = 0;
    Vec2 value;  // Rotation and Alpha use x
};

struct TimelineTrack {
    std::string bone;
    TimelineChannel channel = TimelineChannel::Position;
    std::vector<TimelineKey> keys;  // sorted by time when the animation is added

    Vec2 Sample(float time) const;
};

struct TimelineEvent {
    float time = 0;
    std::string name;
};

struct TimelineAnimation {
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineEvent> events;
    float duration = -1;  // negative: up to the last key or event
};

class Timeline : public Component {
  public:
    Timeline();

    void AddAnimation(const std::string& name, TimelineAnimation animation);
    bool HasAnimation(const std::string& name) const { return animations_.count(name) > 0; }
    // Seconds, as given or measured when it was added; 0 for an unknown name.
    float Duration(const std::string& name) const;

    // Starts `name` from its beginning, dropping anything queued. False, with a message, if unknown.
    bool SetAnimation(const std::string& name, bool loop);
    // Plays `name` after the current animation ends (after the current pass when it loops), and
    // `delay` seconds later; starts it now when nothing plays.
    bool QueueAnimation(const std::string& name, bool loop, float delay = 0);
    // Stops and forgets the queue; the pose stays as it is.
    void ClearTracks();

    const std::string& currentAnimation() const { return current_; }
    float time() const { return static_cast<float>(time_); }
    bool isPlaying() const { return playing_; }

    float timeScale = 1;
    std::function<void(const std::string& bone, float alpha)> alphaSetter;
    Signal<const std::string&> onEvent;     // event name
    Signal<const std::string&> onComplete;  // animation name

    // One step of `dt` seconds (times timeScale). Called by AnimSystem.
    void Advance(float dt);

  private:
    struct Entry {
        std::string name;
        bool loop = false;
        float delay = 0;
    };
    struct Bound {  // a resolved track
        const TimelineTrack* track;
        Ref<GameObject> bone;
    };
    void Begin(const Entry& entry, double startTime);
    void Pose(double t);

    std::map<std::string, TimelineAnimation> animations_;
    std::deque<Entry> queue_;
    std::vector<Bound> bound_;
    const TimelineAnimation* anim_ = nullptr;
    std::string current_;
    bool loop_ = false;
    bool playing_ = false;
    double time_ = 0;
    double fired_ = -1;  // events up to this time have fired in the current pass
    uint64_t generation_ = 0;
};

// Steps every timeline. The frame loop calls it right after Tweens::Update.
class AnimSystem {
  public:
    static void Update(float deltaTime);
    static void Reset();  // forgets every timeline (tests)
    static void Register(Timeline* timeline);
};

}  // namespace engine
