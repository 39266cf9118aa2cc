/*
 * Plays a parsed script against the running game, spread over frames through two hooks in the
 * frame loop. The frame-start hook first advances a gesture in progress, then checks outstanding
 * waits and a pending screenshot, and only when nothing blocks hands control to the command loop,
 * which runs commands until one needs a later frame. Commands leave their progress in member state
 * that the next frame's hook picks up, and input is queued rather than applied directly.
 * Screenshots are written by the after-render hook. Both failure and normal end go through one
 * function that keeps the first exit code and asks the loop to quit.
 */
#include "engine/automation/ScriptRunner.h"

#include <cmath>
#include <thread>

#include "engine/automation/Locate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameStats.h"
#include "engine/platform/Platform.h"
#include "engine/sdk/AnalyticsUpload.h"
#include "engine/sdk/Http.h"

namespace engine {
namespace {
// The fingers begin 60 pixels either side of the target; a factor of 2 ends them 120 either side,
// 240 apart.
constexpr float kPinchStartDistance = 120;  // pixels between the two synthetic fingers
constexpr int kPinchFrames = 12;
}  // namespace

// The name is looked up on each call, so a condition replaced or removed during a wait takes
// effect at the next check. A missing one counts as not holding.
bool ScriptRunner::ConditionHolds(const ScriptCommand& c, std::string& why) const {
    const ScriptCondition* condition = FindScriptCondition(c.text);
    if (!condition) {
        why = "no condition named \"" + c.text + "\"";
        return false;
    }
    return (*condition)(why);
}

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::FILE* out)
    : commands_(std::move(commands)), out_(out) {}

// Both hooks capture `this`, so the runner must stay at its address for as long as the loop can
// call them.
void ScriptRunner::Attach() {
    Engine::SetFrameHook([this] { OnFrameStart(); });
    Engine::SetAfterRenderHook([this] { OnAfterRender(); });
}

// Matches whole path segments from the end: "Win/Next" finds "UI/Win/Next" but not
// "UI/BigWin/Next", because the character before the match must be a slash. With several matches,
// the first in the world's visiting order wins.
GameObject* ScriptRunner::FindByNamePath(const std::string& name) {
    GameObject* found = nullptr;
    World::ForEachObject([&](GameObject* go) {
        if (found || !go->activeInHierarchy() || go->isDestroying()) return;
        // Comparing the last segment first avoids building the full path for most objects.
        if (go->name != name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1)) return;
        std::string path = go->Path();
        if (path == name ||
            (path.size() > name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
             path[path.size() - name.size() - 1] == '/'))
            found = go;
    });
    return found;
}

// Found and visible are separate answers: an object can exist while no visible centre is reported
// for it. A point needs no lookup and counts as both.
LocatedTarget ScriptRunner::Locate(const ScriptTarget& target) {
    LocatedTarget r;
    if (target.isPoint) {
        r.found = true;
        r.visible = true;
        r.screen = target.point;
        return r;
    }
    r.object = FindByNamePath(target.name);
    if (!r.object) return r;
    r.found = true;
    r.visible = ObjectScreenCentre(r.object, r.screen);
    return r;
}

bool ScriptRunner::FindText(GameObject* object, std::string& text) {
    return ObjectText(object, text);
}

// Does not unwind the caller, which must still return false to stop the commands that follow in
// this frame.
void ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
    Log::Warning("", "script line {}: {}: {}", c.line, c.source, why);
    Finish(1);
}

// The first call decides the exit code; later ones change nothing, so a failure cannot be
// overwritten by a later success.
void ScriptRunner::Finish(int code) {
    if (finished_) return;
    finished_ = true;
    exitCode_ = code;
    Engine::RequestQuit();
}

// Only a missing object fails here; visibility is not checked. On failure `out` keeps its old
// value.
bool ScriptRunner::Resolve(const ScriptCommand& c, const ScriptTarget& t, Vec2& out) {
    LocatedTarget l = Locate(t);
    if (!l.found) {
        Fail(c, "no active object named \"" + t.name + "\"");
        return false;
    }
    out = l.screen;
    return true;
}

// Each unfinished step returns early, so commands wait behind it. A wait that ends falls through
// instead, letting the next command run in the same frame.
void ScriptRunner::OnFrameStart() {
    if (finished_) return;
    // A gesture in progress moves one step a frame.
    switch (gesture_) {
        case Gesture::Drag: {
            ++gestureFrame_;
            float t = static_cast<float>(gestureFrame_) / gestureFrames_;
            pointer_ = Vec2::Lerp(from_, to_, std::min(t, 1.0f));
            Input::QueuePointerMove(pointer_);
            // The last step queues both the move to the end point and the release. With 4 frames
            // the pointer goes to 1/4, 1/2, 3/4 and the end, then lifts.
            if (gestureFrame_ >= gestureFrames_) {
                Input::QueuePointerUp(to_);
                gesture_ = Gesture::None;
            }
            return;
        }
        // The press was queued in an earlier frame, so the game sees the pointer held before it
        // lifts.
        case Gesture::TapRelease:
            Input::QueuePointerUp(pointer_);
            gesture_ = Gesture::None;
            return;
        case Gesture::Pinch: {
            ++gestureFrame_;
            float t = static_cast<float>(gestureFrame_) / gestureFrames_;
            // With factor 2, step 6 of 12 gives 60 * 1.5 = 90 pixels each side, and step 12 gives
            // 120.
            float half = kPinchStartDistance * 0.5f * Lerp(1.0f, pinchFactor_, std::min(t, 1.0f));
            bool last = gestureFrame_ >= gestureFrames_;
            TouchPhase phase = last ? TouchPhase::Ended : TouchPhase::Moved;
            Input::QueueTouch(1, phase, from_ - Vec2{half, 0});
            Input::QueueTouch(2, phase, from_ + Vec2{half, 0});
            if (last) gesture_ = Gesture::None;
            return;
        }
        case Gesture::None:
            break;
    }
    // Holds an absolute frame number, 0 meaning no wait: `frames 3` run in frame 10 resumes in
    // frame 13.
    if (waitFrames_ > 0) {
        if (Time::frameCount() < waitFrames_) return;
        waitFrames_ = 0;
    }
    if (waitUntil_ >= 0) {
        // The small tolerance keeps rounding in the summed frame times from costing an extra
        // frame.
        if (Time::unscaledTime() < waitUntil_ - 1e-6) return;
        waitUntil_ = -1;
    }
    if (waitFor_) {
        std::string why;
        if (!ConditionHolds(*waitFor_, why)) {
            // A condition removed during the wait fails at once instead of running out the time
            // limit.
            if (Time::unscaledTime() < waitForUntil_ - 1e-6 && FindScriptCondition(waitFor_->text)) return;
            const ScriptCommand& c = *waitFor_;
            waitFor_ = nullptr;
            Fail(c, why.empty() ? "still waiting" : why);
            return;
        }
        waitFor_ = nullptr;
    }
    if (waitNetwork_) {
        // Real time, not game time: the network answers in it. Each request ends by its own
        // timeout, so this ends too; the bound only catches a game that keeps asking.
        if (Http::inFlight() > 0 || AnalyticsUpload::waitingToSend()) {
            if (std::chrono::steady_clock::now() - waitNetworkSince_ > kWaitNetworkLimit) {
                Fail(*waitNetwork_,
                     "the network is still busy after " + std::to_string(kWaitNetworkLimit.count()) + " s");
                waitNetwork_ = nullptr;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));  // game time roughly follows
            return;
        }
        waitNetwork_ = nullptr;
    }
    // Holding back the commands keeps them from changing the picture before it is captured.
    if (!pendingScreenshot_.empty()) return;  // taken after this frame renders
    RunCommands();
}

void ScriptRunner::RunCommands() {
    while (!finished_ && next_ < commands_.size()) {
        // Advancing before execution means a command that waits is not run again when the wait
        // ends.
        const ScriptCommand& c = commands_[next_++];
        if (!Execute(c)) return;
    }
    // Not reached in the frame where the last command returns false. A script ending in `press`
    // therefore finishes a frame later, after its input has had a frame to be handled.
    if (!finished_ && next_ >= commands_.size() && gesture_ == Gesture::None && pendingScreenshot_.empty())
        Finish(0);
}

// True lets the next command run in this same frame; false ends the frame's batch, whether because
// the command needs time or because it failed.
bool ScriptRunner::Execute(const ScriptCommand& c) {
    using K = ScriptCommand::Kind;
    switch (c.kind) {
        case K::Wait:
            waitUntil_ = Time::unscaledTime() + c.number;
            return false;
        case K::WaitFor: {
            std::string why;
            if (ConditionHolds(c, why)) return true;
            if (!FindScriptCondition(c.text)) {
                Fail(c, why);
                return false;
            }
            // The pointer stays valid because `commands_` is not modified after construction.
            waitFor_ = &c;
            waitForUntil_ = Time::unscaledTime() + c.number;
            return false;
        }
        // Nothing is checked yet; the first look at the network comes in the next frame.
        case K::WaitNetwork:
            waitNetwork_ = &c;
            waitNetworkSince_ = std::chrono::steady_clock::now();
            return false;
        case K::Frames:
            if (c.number < 1) return true;
            // A fraction is dropped, so 2.7 waits 2 frames.
            waitFrames_ = Time::frameCount() + static_cast<int64_t>(c.number);
            return false;
        case K::Press:
            if (!Resolve(c, c.a, pointer_)) return false;
            Input::QueuePointerDown(pointer_);
            return false;  // one input step a frame
        case K::Move:
            if (!Resolve(c, c.a, pointer_)) return false;
            Input::QueuePointerMove(pointer_);
            return false;
        case K::Release:
            Input::QueuePointerUp(pointer_);
            return false;
        case K::Tap:
            if (!Resolve(c, c.a, pointer_)) return false;
            Input::QueuePointerDown(pointer_);
            gesture_ = Gesture::TapRelease;
            return false;
        case K::Drag: {
            // Both ends are resolved before the press, so a missing second target leaves no
            // pointer held down. The positions are fixed here: an object that moves during the
            // drag is not followed.
            if (!Resolve(c, c.a, from_) || !Resolve(c, c.b, to_)) return false;
            pointer_ = from_;
            Input::QueuePointerDown(from_);
            gesture_ = Gesture::Drag;
            gestureFrame_ = 0;
            // Seconds become a number of steps at the headless frame length, so the duration on
            // screen follows the actual frame rate. The minimum of 2 keeps a step between the ends
            // even for a zero duration.
            gestureFrames_ = std::max(2, static_cast<int>(std::lround(c.number / Engine::kHeadlessDelta)));
            return false;
        }
        case K::Wheel:
            if (!Resolve(c, c.a, pointer_)) return false;
            // The move comes first so the pointer is already at the target when the wheel step
            // arrives.
            Input::QueuePointerMove(pointer_);
            Input::QueueWheel(pointer_, static_cast<float>(c.number));
            return false;
        case K::Pinch: {
            if (!Resolve(c, c.a, from_)) return false;
            pinchFactor_ = static_cast<float>(c.number);
            gesture_ = Gesture::Pinch;
            gestureFrame_ = 0;
            gestureFrames_ = kPinchFrames;
            float half = kPinchStartDistance * 0.5f;
            Input::QueueTouch(1, TouchPhase::Began, from_ - Vec2{half, 0});
            Input::QueueTouch(2, TouchPhase::Began, from_ + Vec2{half, 0});
            return false;
        }
        case K::Pause:
            Engine::SimulatePause(true);
            return true;
        case K::Resume:
            Engine::SimulatePause(false);
            return true;
        case K::Screenshot:
            pendingScreenshot_ = c.text;
            Engine::RequestDraw();  // a headless run may be drawing only some frames
            return false;
        case K::Key:
            Input::QueueKeyDown(c.text);
            return false;  // one input step a frame
        case K::Type:
            if (!Input::textInputWanted()) {
                Fail(c, "no text field has the focus");
                return false;
            }
            Input::QueueText(c.text);
            return false;
        case K::ExpectScene: {
            Scene* s = SceneManager::GetActiveScene();
            std::string name = s ? s->name() : "";
            if (name != c.text) Fail(c, "the active scene is \"" + name + "\"");
            // Turns a failure just recorded into a stop; a passed check costs no frame.
            return !finished_;
        }
        case K::ExpectVisible:
        // A missing object satisfies `expect hidden` as well as one that is found but not visible.
        case K::ExpectHidden: {
            LocatedTarget l = Locate(c.a);
            bool visible = l.found && l.visible;
            if (c.kind == K::ExpectVisible && !visible)
                Fail(c, l.found ? "found \"" + l.object->Path() + "\" but it is not visible"
                                : "no active object by that name");
            if (c.kind == K::ExpectHidden && visible) Fail(c, "\"" + l.object->Path() + "\" is visible");
            return !finished_;
        }
        case K::ExpectText: {
            LocatedTarget l = Locate(c.a);
            std::string text;
            if (!l.found) {
                Fail(c, "no active object by that name");
            } else if (!FindText(l.object, text)) {
                Fail(c, "\"" + l.object->Path() + "\" has no text");
            } else if (text != c.text) {
                Fail(c, "found text \"" + text + "\"");
            }
            return !finished_;
        }
        case K::Section:
            Engine::stats().BeginSection(c.text);
            return true;
        // Only reports: a missing target prints "not found" and the script goes on. The flush lets
        // a program reading the output see each line immediately.
        case K::Locate: {
            LocatedTarget l = Locate(c.a);
            if (!l.found) {
                std::fprintf(out_, "locate %s: not found\n", c.a.text().c_str());
            } else {
                std::fprintf(out_, "locate %s: %d,%d %s\n", c.a.text().c_str(),
                             static_cast<int>(std::lround(l.screen.x)),
                             static_cast<int>(std::lround(l.screen.y)), l.visible ? "visible" : "hidden");
            }
            std::fflush(out_);
            return true;
        }
        case K::Quit:
            quitCommanded_ = true;
            Finish(0);
            return false;
    }
    return true;
}

void ScriptRunner::OnAfterRender() {
    if (pendingScreenshot_.empty()) return;
    std::string path = pendingScreenshot_;
    // Clearing the name first releases the commands for the next frame and prevents a second
    // attempt after a failure.
    pendingScreenshot_.clear();
    Image image;
    std::string why;  // the script's own line says what failed
    // The order matters: the device is touched only once the engine is initialised, and the file
    // is written only after the pixels were read.
    if (!Engine::initialized() || !Engine::backend().device().ReadPixels(image) ||
        !Platform::WritePNG(path, image, Platform::PngChannels::RGBA, &why)) {
        Log::Warning("script", "could not write screenshot {}", path);
        Finish(1);
    }
}

}  // namespace engine
