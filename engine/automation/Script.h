#pragma once
// Scene scripts: one command a line, used by end-to-end tests and by people.
//
//   wait SECONDS | frames N | press TARGET | move TARGET | release | drag TARGET TARGET [SECONDS]
//   tap TARGET | wheel TARGET STEPS | pinch TARGET FACTOR | pause | resume | screenshot FILE.png
//   expect scene NAME | expect visible TARGET | expect hidden TARGET | expect text TARGET "TEXT"
//   locate TARGET | key NAME | type "TEXT" | wait network | section NAME | quit
//
// `wait network` waits, in real time, until none of the game's HTTP requests (remote settings,
// analytics upload) is in flight; it fails when they are still going after 30 s.
// `key NAME` presses and releases a key by its name ("Escape", the phone's back button).
// `type "TEXT"` types the text into the text field that has the focus (tap the field first); it
// fails when no field has it.
// `section NAME` starts a visit of its own in `--stats`' scenes from the next frame on, until the
// scene changes: a part of a scene measured apart.
// TARGET is "X,Y" in window pixels or @NAME / @"NAME WITH SPACES": the first active object whose
// name path ends with NAME ("UI Popup Win/Button Next" names a path). Blank lines and lines
// starting with # are ignored.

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
    std::string text;   // file name, scene name, key name, typed or expected text, section
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line N: ..." when a line does not parse
    bool ok() const { return error.empty(); }
};

ScriptParseResult ParseScript(const std::string& source);
std::optional<ScriptTarget> ParseTarget(const std::string& token);

}  // namespace engine
