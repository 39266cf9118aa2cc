#!/usr/bin/env python3
"""Fails when the code's include arrows leave the order written in CONVENTIONS.md.

Reads the layer table between the `layers:begin` and `layers:end` markers of CONVENTIONS.md and
checks every source file under engine/, game/ and app/:

  * an #include of another layer's header must follow the table (what a layer may include,
    and what those may include in turn); the composition-root files listed there may include
    every game layer; a folder inside a layer (game/ui/lobby/) is a room of that layer, under
    its rules;
  * an engine module's includes must also be known to CMake: reachable through the DEPS and
    PRIVATE_DEPS of its engine_module() line in engine/CMakeLists.txt;
  * a game file reaches the long-lived controllers one way: through the play-services seam
    (PlayServices::) or through their `Instance`, not both;
  * only the log sink (engine/core/Log.cpp) writes to stderr;
  * a game class that declares a class-wide `Instance` registers it for the reset in the same
    header (singletons::Register, game/util/Singletons.h);
  * project headers are spelled "engine/x/Y.h", "game/x/Y.h", "app/Y.h": never relative ("../x/Y.h")
    nor in angle brackets (<game/x/Y.h>), which would slip past the rules above;
  * only the root's files, the scene builders and the app include GameManager.h or name
    `GameManager::Instance`; everything else reaches shared things through GameContext.

Usage: check_layers.py [SOURCE_DIR]     (python3 standard library only)
       check_layers.py --self-test      (the rules against a small made-up tree)
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:engine|game)/[^/"]+)/', re.M)
ENGINE_MODULE = re.compile(r'engine_module\(\s*(\w+)([^)]*)\)', re.S)
STDERR = re.compile(r'std::cerr|std::clog|fprintf\s*\(\s*stderr|fputs\s*\([^;]*,\s*stderr\s*\)|fwrite\s*\([^;]*,\s*stderr\s*\)')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
SEAM_USE = re.compile(r'\bPlayServices::')
# What the seam hands out; a file that uses it must not also reach these directly.
SEAM_INSTANCES = re.compile(r'\b(GameManager::Instance|SDKQXManager::Instance\(\)|DataSystem::Instance|TimerSystem::Instance)\b')
SEAM_FILES = ('game/play/PlayServices.',)
LOG_SINK = 'engine/core/Log.cpp'
BAD_SPELLING = re.compile(r'^\s*#\s*include\s+(<(?:engine|game|app)/[^>]*>|"\.\.?/[^"]*")', re.M)
ROOT_HEADER = re.compile(r'^\s*#\s*include\s+"game/core/GameManager\.h"', re.M)
ROOT_INSTANCE = re.compile(r'\bGameManager::Instance\b')
# The scene builders are handed the root's context and may reach the root itself.
SCENE_BUILDER = re.compile(r'^game/(?:[^/]+/)+\w*Scene\.(?:h|cpp)$')
INSTANCE_DECL = re.compile(r'\bstatic\s+inline\s+[\w:<>]+\s*\*?\s*(?:Instance|instance_)\s*[=;{]')
INSTANCE_REGISTERED = re.compile(r'\bsingletons::Register\s*\(')


def read_table(conventions_text):
    """{layer: [layers it may include]}, [composition-root path prefixes]."""
    m = re.search(r'<!--\s*layers:begin\s*-->(.*?)<!--\s*layers:end\s*-->', conventions_text, re.S)
    if not m:
        raise ValueError('CONVENTIONS.md has no layers:begin/layers:end table')
    allowed, roots = {}, []
    for line in m.group(1).splitlines():
        cells = [c.strip() for c in line.strip().strip('|').split('|')]
        if len(cells) < 2 or not cells[0].startswith('`'):
            continue
        names = re.findall(r'`([^`]+)`', cells[1])
        layer = cells[0].strip('`')
        if layer == 'composition root':
            roots = [n.rstrip('*') for n in names]
        else:
            allowed[layer] = names
    return allowed, roots


def closure(allowed):
    reach = {}
    for layer in allowed:
        seen, todo = set(), list(allowed[layer])
        while todo:
            dep = todo.pop()
            if dep in seen:
                continue
            seen.add(dep)
            todo.extend(allowed.get(dep, []))
        reach[layer] = seen
    return reach


def read_cmake_deps(cmake_text):
    """{engine/module: [engine/modules its library links]}."""
    deps = {}
    for name, rest in ENGINE_MODULE.findall(cmake_text):
        if name == 'name':  # the function's own definition
            continue
        rest = re.sub(r'#[^\n]*', '', rest)
        deps['engine/' + name] = ['engine/' + d[len('engine_'):] for d in rest.split() if d.startswith('engine_')]
    return deps


def layer_of(path):
    parts = path.split('/')
    if parts[0] in ('engine', 'game') and len(parts) > 2:
        return parts[0] + '/' + parts[1]
    return parts[0]


def code_only(text):
    return STRING.sub('""', COMMENT.sub('', text))


def check(files, conventions_text, cmake_text):
    """files: {relative path: text}. Returns a list of one-line problems."""
    allowed, roots = read_table(conventions_text)
    reach = closure(allowed)
    cmake_reach = closure(read_cmake_deps(cmake_text))
    problems = []
    for path in sorted(files):
        text = files[path]
        layer = layer_of(path)
        root = any(path.startswith(r) for r in roots)
        for target in sorted(set(INCLUDE.findall(text))):
            if target == layer:
                continue
            if layer not in reach:
                problems.append(f'{path}: layer {layer} is not in the CONVENTIONS.md table')
                break
            if root and target.startswith('game/'):
                continue
            if target not in reach[layer]:
                problems.append(f'{path}: {layer} may not include {target} (CONVENTIONS.md layer table)')
            elif layer.startswith('engine/') and target not in cmake_reach.get(layer, set()):
                problems.append(f'{path}: engine_{layer[7:]} includes {target} but does not link engine_{target[7:]} '
                                '(engine/CMakeLists.txt)')
        code = code_only(text)
        if layer.startswith('game/') and not root and not path.startswith(SEAM_FILES):
            direct = sorted(set(SEAM_INSTANCES.findall(code)))
            if SEAM_USE.search(code) and direct:
                problems.append(f'{path}: reaches {", ".join(direct)} directly and through PlayServices; use one way')
        if path != LOG_SINK and STDERR.search(code):
            problems.append(f'{path}: writes to stderr directly; use engine::Log')
        for spelling in BAD_SPELLING.findall(text):
            problems.append(f'{path}: spell the include {spelling} as "engine/...", "game/..." or "app/..."')
        if (layer.startswith('game/') and not root and not SCENE_BUILDER.match(path)
                and (ROOT_HEADER.search(COMMENT.sub('', text)) or ROOT_INSTANCE.search(code))):
            problems.append(f'{path}: reaches into the root (GameManager); use GameContext::Current()')
        if layer.startswith('game/') and INSTANCE_DECL.search(code) and not INSTANCE_REGISTERED.search(code):
            problems.append(f'{path}: declares a class-wide Instance without singletons::Register next to it')
    return problems


def source_files(source_dir):
    files = {}
    for top in ('engine', 'game', 'app'):
        for base, _, names in os.walk(os.path.join(source_dir, top)):
            for name in names:
                if name.endswith(('.h', '.cpp')):
                    full = os.path.join(base, name)
                    with open(full, encoding='utf-8', errors='replace') as f:
                        files[os.path.relpath(full, source_dir).replace(os.sep, '/')] = f.read()
    return files


def self_test():
    table = '''<!-- layers:begin -->
| layer | may include |
|---|---|
| `engine/core` | |
| `engine/render` | `engine/core` |
| `game/util` | `engine/render` |
| `game/core` | `game/util` |
| `game/play` | `game/core` |
| `composition root` | `game/core/Root.*` |
<!-- layers:end -->'''
    cmake = 'engine_module(core)\nengine_module(render DEPS engine_core)\n'
    cases = [
        ('an arrow down the table', {'game/play/A.cpp': '#include "game/util/B.h"\n#include "engine/core/C.h"'}, []),
        ('an arrow up the table', {'game/core/A.cpp': '#include "game/play/B.h"'}, ['may not include game/play']),
        ('the composition root', {'game/core/Root.cpp': '#include "game/play/B.h"'}, []),
        ('a layer missing from the table', {'game/modes/A.h': '#include "game/core/B.h"'}, ['not in the CONVENTIONS.md']),
        ('an engine arrow CMake knows', {'engine/render/A.cpp': '#include "engine/core/B.h"'}, []),
        ('both ways in one file',
         {'game/play/A.cpp': 'x = PlayServices::Store();\ny = DataSystem::Instance;'}, ['use one way']),
        ('one way only', {'game/play/A.cpp': 'x = PlayServices::Store(); // not GameManager::Instance'}, []),
        ('stderr outside the log', {'game/play/A.cpp': 'std::fprintf(stderr, "x\\n");'}, ['use engine::Log']),
        ('stderr in a comment', {'game/play/A.cpp': '// says so on stderr via fprintf(stderr, ...)'}, []),
        ('a relative include', {'game/play/A.cpp': '#include "../core/B.h"'}, ['spell the include']),
        ('an angle-bracket include', {'game/play/A.cpp': '#include <game/core/B.h>'}, ['spell the include']),
        ('a system header in angle brackets', {'game/play/A.cpp': '#include <gamepad.h>\n#include <vector>'}, []),
        ('std::clog outside the log', {'game/play/A.cpp': 'std::clog << "x";'}, ['use engine::Log']),
        ('the root reached from a subsystem', {'game/play/A.cpp': 'auto* gm = GameManager::Instance;'},
         ['reaches into the root']),
        ('the root header included by a subsystem', {'game/play/A.cpp': '#include "game/core/GameManager.h"'},
         ['reaches into the root']),
        ('the root reached from a scene builder',
         {'game/play/PlayScene.cpp': '#include "game/core/GameManager.h"\nx = GameManager::Instance;'}, []),
        ('the root reached from its own files', {'game/core/Root.cpp': 'x = GameManager::Instance;'}, []),
        ('a room of a layer is that layer', {'game/play/hud/A.cpp': '#include "game/core/B.h"\n#include "game/play/kit/C.h"'},
         []),
        ('a room of a layer keeps its rules', {'game/core/kit/A.cpp': '#include "game/play/B.h"'},
         ['game/core may not include game/play']),
        ('a scene builder in a room', {'game/play/rooms/PlayScene.cpp': '#include "game/core/GameManager.h"'}, []),
        ('an Instance nobody resets', {'game/play/A.h': 'struct A { static inline A* Instance = nullptr; };'},
         ['without singletons::Register']),
        ('an Instance registered for the reset',
         {'game/play/A.h': 'struct A {\n    static inline A* Instance = nullptr;\n'
                           '    static inline const bool r = singletons::Register("A", &Instance);\n};'}, []),
        ('a handle nobody resets', {'game/play/A.h': 'struct A { static inline engine::Ref<A> instance_; };'},
         ['without singletons::Register']),
    ]
    cmake_cases = [
        ('an engine arrow CMake does not know', 'engine_module(core)\nengine_module(render)\n',
         {'engine/render/A.cpp': '#include "engine/core/B.h"'}, ['does not link engine_core']),
    ]
    failed = 0
    for name, files, expected in cases:
        got = check(files, table, cmake)
        ok = len(got) == len(expected) and all(e in g for e, g in zip(expected, got))
        if not ok:
            failed += 1
            print(f'self-test "{name}": expected {expected}, got {got}')
    for name, cm, files, expected in cmake_cases:
        got = check(files, table, cm)
        if len(got) != len(expected) or not all(e in g for e, g in zip(expected, got)):
            failed += 1
            print(f'self-test "{name}": expected {expected}, got {got}')
    return 1 if failed else 0


def main(argv):
    if len(argv) > 1 and argv[1] == '--self-test':
        return self_test()
    source_dir = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    with open(os.path.join(source_dir, 'CONVENTIONS.md'), encoding='utf-8') as f:
        conventions = f.read()
    with open(os.path.join(source_dir, 'engine', 'CMakeLists.txt'), encoding='utf-8') as f:
        cmake = f.read()
    try:
        problems = check(source_files(source_dir), conventions, cmake)
    except ValueError as e:
        print(f'check_layers: {e}', file=sys.stderr)
        return 2
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
