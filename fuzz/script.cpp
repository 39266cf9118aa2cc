// The scene-script parser (`--script`): any text either parses or gives one "line N: ..." error,
// never a crash; and the lines of a parsed script, read again on their own, parse to the same
// commands (what the runner logs as a command's source is that command).

#include <string>

#include "FuzzSupport.h"
#include "engine/automation/Script.h"

namespace {

bool SameTarget(const engine::ScriptTarget& a, const engine::ScriptTarget& b) {
    return a.isPoint == b.isPoint && a.name == b.name &&
           (!a.isPoint || (a.point.x == b.point.x && a.point.y == b.point.y));
}

bool SameCommand(const engine::ScriptCommand& a, const engine::ScriptCommand& b) {
    return a.kind == b.kind && a.number == b.number && a.text == b.text && SameTarget(a.a, b.a) &&
           SameTarget(a.b, b.b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const engine::ScriptParseResult parsed = engine::ParseScript(fuzz::Text(data, size));
    if (!parsed.ok()) {
        if (parsed.error.rfind("line ", 0) != 0)
            fuzz::Fail("a parse error does not name its line", parsed.error);
        return 0;
    }
    for (const engine::ScriptCommand& command : parsed.commands) {
        const engine::ScriptParseResult again = engine::ParseScript(command.source);
        if (!again.ok() || again.commands.size() != 1 || !SameCommand(again.commands[0], command))
            fuzz::Fail("a command's own line does not parse back to it", command.source);
    }
    return 0;
}
