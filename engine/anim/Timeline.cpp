/*
 * Plays keyframed animations on a tree of objects. `AddAnimation` cleans and sorts the data once,
 * `Begin` resolves the tracks to objects, and `Advance` moves the playhead, raises the events it
 * passes and then poses the bones. Listeners run in the middle of a step, so `Begin` and
 * `ClearTracks` bump `generation_`, and `Advance` stops when it sees a bump it did not make
 * itself. `AnimSystem` steps the timelines that register themselves on construction.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr int kMaxPassesPerStep = 64;  // a looping animation far shorter than one frame

std::vector<Ref<Timeline>>& timelines() {
    static std::vector<Ref<Timeline>> list;
    return list;
}

// Turns NaN, infinities and negatives into 0, so times can be sorted and compared without further
// checks.
float Finite(float t) {
    return std::isfinite(t) && t > 0 ? t : 0;
}

}  // namespace

// Expects sorted keys. With keys 0 at 0 s and 10 at 2 s, time 0.5 gives a fraction of 0.25 and so
// 2.5.
Vec2 TimelineTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // Written as a negation so that a NaN time also lands on the first key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than `time`. The returns above ensure that it exists and
    // has a key before it. Of several inner keys at the same time, the last one wins once that
    // time is reached, which makes a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const TimelineKey& k) { return t < k.time; });
    const TimelineKey& b = *next;
    const TimelineKey& a = *(next - 1);
    float span = b.time - a.time;
    return span > 0 ? Vec2::Lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

Timeline::Timeline() {
    AnimSystem::Register(this);
}

void Timeline::AddAnimation(const std::string& name, TimelineAnimation animation) {
    // Replacing the playing animation would pull its tracks from under the player.
    if (anim_ && current_ == name) ClearTracks();
    float last = 0;
    for (TimelineTrack& track : animation.tracks) {
        for (TimelineKey& k : track.keys) k.time = Finite(k.time);
        // Times are cleaned before sorting because NaN would break the ordering. The sort is
        // stable, so keys or events with equal times keep the order they were given in.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const TimelineKey& a, const TimelineKey& b) { return a.time < b.time; });
        if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    }
    for (TimelineEvent& e : animation.events) {
        e.time = Finite(e.time);
        last = std::max(last, e.time);
    }
    std::stable_sort(animation.events.begin(), animation.events.end(),
                     [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
    // The negated test catches NaN as well as negatives. A valid duration is kept even if it is
    // shorter than the tracks; keys and events beyond it are then not reached.
    if (!(animation.duration >= 0) || !std::isfinite(animation.duration)) animation.duration = last;
    animations_[name] = std::move(animation);
}

float Timeline::Duration(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? 0 : it->second.duration;
}

bool Timeline::SetAnimation(const std::string& name, bool loop) {
    if (!HasAnimation(name)) {
        Log::Warning("timeline", "no animation \"{}\" on {}", name, gameObject()->Path());
        return false;
    }
    queue_.clear();
    Begin({name, loop, 0}, 0);
    return true;
}

bool Timeline::QueueAnimation(const std::string& name, bool loop, float delay) {
    // With nothing playing there is no end to wait for, so `delay` is ignored too.
    if (!playing_) return SetAnimation(name, loop);
    if (!HasAnimation(name)) {
        Log::Warning("timeline", "no animation \"{}\" on {}", name, gameObject()->Path());
        return false;
    }
    queue_.push_back({name, loop, Finite(delay)});
    return true;
}

void Timeline::ClearTracks() {
    queue_.clear();
    bound_.clear();
    anim_ = nullptr;
    current_.clear();
    playing_ = false;
    time_ = 0;
    fired_ = -1;
    ++generation_;
}

// A negative `startTime` is a delay still to run. Callers pass only names that were checked with
// `HasAnimation`, so `at` finds them, and map nodes stay put when other animations are added,
// which keeps `anim_` and the bound tracks valid.
void Timeline::Begin(const Entry& entry, double startTime) {
    anim_ = &animations_.at(entry.name);
    current_ = entry.name;
    loop_ = entry.loop;
    playing_ = true;
    time_ = startTime;
    // Below every cleaned event time, so an event at 0 still fires on the first step.
    fired_ = -1;
    ++generation_;
    bound_.clear();
    for (const TimelineTrack& track : anim_->tracks) {
        Transform* bone = track.bone.empty() ? &transform() : transform().Find(track.bone);
        // Alpha tracks are passed on by name and need no object, so they are bound even when the
        // lookup finds none.
        if (!bone && track.channel != TimelineChannel::Alpha) {
            Log::Warning("timeline", "no bone \"{}\" under {}", track.bone, gameObject()->Path());
            continue;
        }
        bound_.push_back({&track, bone ? bone->gameObject() : nullptr});
    }
    // Shows the first frame at once instead of after the next step. During a delay the old pose
    // stays.
    if (time_ >= 0) Pose(std::min(time_, static_cast<double>(anim_->duration)));
}

void Timeline::Pose(double t) {
    const float at = static_cast<float>(t);
    for (const Bound& b : bound_) {
        Vec2 v = b.track->Sample(at);
        if (b.track->channel == TimelineChannel::Alpha) {
            if (alphaSetter) alphaSetter(b.track->bone, v.x);
            continue;
        }
        GameObject* go = b.bone.Get();
        if (!go) continue;
        Transform& tr = go->transform();
        switch (b.track->channel) {
            case TimelineChannel::Position:
                tr.localPosition = v;
                break;
            case TimelineChannel::Scale:
                tr.localScale = v;
                break;
            case TimelineChannel::Rotation:
                tr.localRotation = v.x;
                break;
            case TimelineChannel::Alpha:
                break;
        }
    }
}

void Timeline::Advance(float dt) {
    if (!playing_ || !anim_) return;
    // A negative or non-finite scale pauses the timeline; it does not run backwards.
    const float scale = std::isfinite(timeScale) && timeScale > 0 ? timeScale : 0;
    const double step = static_cast<double>(Finite(dt)) * scale;
    if (step <= 0) return;
    uint64_t generation = generation_;
    time_ += step;
    // Each pass handles one stretch up to an animation's end. With length 1, a looping playhead
    // going from 0.9 to 1.2 first finishes at 1, then wraps to 0.2 and fires the events from 0 to
    // 0.2.
    for (int pass = 0; pass < kMaxPassesPerStep; ++pass) {
        if (time_ < 0) return;  // a queued animation's delay
        const double length = anim_->duration;
        const double upto = std::min(time_, length);
        const auto& events = anim_->events;
        for (size_t i = 0; i < events.size(); ++i) {
            // Open at the start and closed at the end: an event exactly on the last step's end is
            // not repeated, and one exactly at `length` still fires.
            if (events[i].time > fired_ && events[i].time <= upto) {
                onEvent.Raise(events[i].name);
                // The listener started or cleared something, so `events` and `length` may no
                // longer describe what plays.
                if (generation != generation_) return;
            }
        }
        fired_ = upto;
        Pose(upto);
        if (time_ < length) return;

        onComplete.Raise(current_);
        if (generation != generation_) return;
        // Checked before looping, so a queued animation also ends a looping one.
        if (!queue_.empty()) {
            Entry next = queue_.front();
            queue_.pop_front();
            // Time past the end counts towards the delay: length 1, playhead 1.2 and delay 0.5
            // start the next one at -0.3.
            Begin(next, time_ - length - next.delay);
            // Adopts the bump made by `Begin`, so it is not mistaken for a listener's.
            generation = generation_;
            continue;
        }
        // A looping animation of zero length would never use up the step, so it completes once and
        // stops.
        if (loop_ && length > 0) {
            time_ -= length;
            fired_ = -1;
            continue;
        }
        playing_ = false;
        time_ = length;
        return;
    }
    time_ = std::min(time_, static_cast<double>(anim_->duration));  // drop the rest of a huge step
}

void AnimSystem::Register(Timeline* timeline) {
    timelines().push_back(timeline);
}

void AnimSystem::Update(float deltaTime) {
    auto& list = timelines();
    if (list.empty()) return;
    // Listeners may create timelines, which would grow the list during the walk. Those join at the
    // next update.
    const auto snapshot = list;
    for (const Ref<Timeline>& ref : snapshot) {
        Timeline* t = ref.Get();
        if (t && !t->isDestroying() && t->isActiveAndEnabled()) t->Advance(deltaTime);
    }
    std::erase_if(list, [](const Ref<Timeline>& r) { return !r; });
}

void AnimSystem::Reset() {
    timelines().clear();
}

}  // namespace engine
