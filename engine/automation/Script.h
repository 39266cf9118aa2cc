#pragma once
// Scene scripts: one command a line, used by end-to-end tests and by people.
//
//   wait SECONDS | wait CONDITION [SECONDS] | frames N | press TARGET | move TARGET | release
//   drag TARGET TARGET [SECONDS]
//   tap TARGET | wheel TARGET STEPS | pinch TARGET FACTOR | pause | resume | screenshot FILE.png
//   expect scene NAME | expect visible TARGET | expect hidden TARGET | expect text TARGET "TEXT"
//   locate TARGET | key NAME | type "TEXT" | wait network | section NAME | quit
//
// `wait network` waits, in real time, until none of the game's HTTP requests (remote settings,
// analytics upload) is in flight; it fails when they are still going after 30 s.
// `wait CONDITION [SECONDS]` waits until a condition the game registered under that name holds
// (`RegisterScriptCondition`, e.g. "lobby-clear"), at most SECONDS (10 by default, counted as
// `wait` counts them); past that it fails saying what is in the way. A name nobody registered
// does not parse.
// `key NAME` presses and releases a key by its name ("Escape", the phone's back button).
// `type "TEXT"` types the text into the text field that has the focus (tap the field first); it
// fails when no field has it.
// `section NAME` starts a visit of its own in `--stats`' scenes from the next frame on, until the
// scene changes: a part of a scene measured apart.
// TARGET is "X,Y" in window pixels or @NAME / @"NAME WITH SPACES": the first active object whose
// name path ends with NAME ("UI Popup Win/Button Next" names a path). Blank lines and lines
// starting with # are ignored.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ScriptTarget {
    bool isPoint = false;
    Vec2 point;
    std::string name;  // without the @ and quotes
    std::string text() const;
};

struct ScriptCommand {
    enum class Kind {
        Wait,
        WaitFor,
        WaitNetwork,
        Frames,
        Press,
        Move,
        Release,
        Drag,
        Tap,
        Wheel,
        Pinch,
        Pause,
        Resume,
        Screenshot,
        ExpectScene,
        ExpectVisible,
        ExpectHidden,
        ExpectText,
        Locate,
        Key,
        Type,
        Section,
        Quit
    };
    Kind kind;
    int line = 0;
    std::string source;  // the line as written
    ScriptTarget a, b;
    double number = 0;  // seconds, frames, steps, factor
    std::string text;   // file name, scene name, key name, typed or expected text, section, condition
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when a line does not parse
    bool ok() const { return error.empty(); }
};

// A condition scripts can wait for (`wait NAME`): true when it holds; when it does not, it may
// say why in `why`. Registering a name again replaces it; an empty function removes it. The
// game registers its conditions before it reads a script.
using ScriptCondition = std::function<bool(std::string& why)>;
void RegisterScriptCondition(const std::string& name, ScriptCondition condition);
const ScriptCondition* FindScriptCondition(const std::string& name);

// How long `wait CONDITION` waits when the script gives no limit.
inline constexpr double kWaitForDefaultSeconds = 10;

ScriptParseResult ParseScript(const std::string& source);
std::optional<ScriptTarget> ParseTarget(const std::string& token);

}  // namespace engine
