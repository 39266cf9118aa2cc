#pragma once
// Runs a parsed script against the live game, a few commands a frame. It is driven by the
// frame loop's hooks: `OnFrameStart` before events (commands queue input), `OnAfterRender`
// after drawing (screenshots). When the script ends, or an `expect` fails, it asks the loop to
// quit and keeps the exit code: 0 when every command ran, 1 when an expect failed or a target
// was missing.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/automation/Script.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct LocatedTarget {
    GameObject* object = nullptr;  // null for a point target
    bool found = false;
    bool visible = false;
    Vec2 screen;
};

class ScriptRunner {
  public:
    explicit ScriptRunner(std::vector<ScriptCommand> commands, std::FILE* out = stdout);
    // `wait network` fails when the game's requests are still going after this long.
    static constexpr std::chrono::seconds kWaitNetworkLimit{30};

    // Installs the runner's hooks in the frame loop (replacing any others).
    void Attach();
    void OnFrameStart();
    void OnAfterRender();

    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    // Whether the script asked to quit (the `quit` command) rather than simply ending.
    bool quitCommanded() const { return quitCommanded_; }

    // Finds a target the way scripts do; also used by tools and tests.
    static LocatedTarget Locate(const ScriptTarget& target);
    static GameObject* FindByNamePath(const std::string& name);
    static bool FindText(GameObject* object, std::string& text);

  private:
    void RunCommands();
    bool Execute(const ScriptCommand& c);  // false: the command waits (frames or a gesture)
    void Fail(const ScriptCommand& c, const std::string& why);
    void Finish(int code);
    bool Resolve(const ScriptCommand& c, const ScriptTarget& t, Vec2& out);

    std::vector<ScriptCommand> commands_;
    std::FILE* out_;
    size_t next_ = 0;
    bool finished_ = false;
    bool quitCommanded_ = false;
    int exitCode_ = 0;

    // Waiting
    int64_t waitFrames_ = 0;
    double waitUntil_ = -1;
    // A `wait CONDITION` in progress: the command, and the time it gives up at.
    const ScriptCommand* waitFor_ = nullptr;
    double waitForUntil_ = 0;
    bool ConditionHolds(const ScriptCommand& c, std::string& why) const;
    const ScriptCommand* waitNetwork_ = nullptr;  // `wait network` in progress
    std::chrono::steady_clock::time_point waitNetworkSince_;
    // A gesture in progress (drag, tap, pinch): per-frame steps.
    enum class Gesture { None, Drag, TapRelease, Pinch } gesture_ = Gesture::None;
    Vec2 from_, to_, pointer_;
    int gestureFrame_ = 0, gestureFrames_ = 0;
    float pinchFactor_ = 1;
    std::string pendingScreenshot_;
};

}  // namespace engine
