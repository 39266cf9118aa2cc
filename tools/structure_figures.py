#!/usr/bin/env python3
"""Prints the figures that say how much of the game reaches into the root controller.

  * files outside game/core that include GameManager.h (per folder), and the root's members they use;
  * comparisons (==, !=) and `case` labels on EModeGamePlay outside the mode table;
  * the include circle through the root: the classes (a header and its source as one node) that
    both reach GameManager and are reached from it along #include arrows.

Usage: structure_figures.py [SOURCE_DIR]     (python3 standard library only)
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]((?:engine|game|app)/[^">]+)[">]', re.M)
MODE_USE = re.compile(r'(?:==|!=)\s*EModeGamePlay::\w+|EModeGamePlay::\w+\s*(?:==|!=)|\bcase\s+EModeGamePlay::')
ROOT_MEMBER = re.compile(r'GameManager::Instance->(\w+)|\bGameManager::(\w+)')
ALIAS = re.compile(r'(\w+)\s*=\s*GameManager::Instance\b(?!->)')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
MODE_TABLE = ('game/core/ModeRules.',)


def sources(root):
    files = {}
    for top in ('engine', 'game', 'app'):
        for base, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(('.h', '.cpp')):
                    full = os.path.join(base, name)
                    with open(full, encoding='utf-8', errors='replace') as f:
                        files[os.path.relpath(full, root).replace(os.sep, '/')] = COMMENT.sub('', f.read())
    return files


def node(path):
    return os.path.splitext(path)[0]


def reach(graph, start):
    seen, todo = set(), [start]
    while todo:
        n = todo.pop()
        for m in graph.get(n, ()):
            if m not in seen:
                seen.add(m)
                todo.append(m)
    return seen


def main(argv):
    args = [a for a in argv[1:] if a != '-v']
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    files = sources(root)
    by_name = {os.path.basename(p): p for p in files if p.endswith('.h')}

    includers = sorted(p for p, t in files.items()
                       if not p.startswith('game/core/') and re.search(r'#\s*include\s+[<"][^">]*GameManager\.h', t))
    folders = {}
    for p in includers:
        key = '/'.join(p.split('/')[:2])
        folders[key] = folders.get(key, 0) + 1
    members = set()
    for p in includers:
        text = files[p]
        for a, b in ROOT_MEMBER.findall(text):
            members.add(a or b)
        # A local that holds the root: `GameManager* gm = GameManager::Instance;`, then `gm->X`.
        for alias in set(ALIAS.findall(text)):
            members.update(re.findall(r'\b' + alias + r'->(\w+)', text))
    members.discard('Instance')
    print(f'files outside game/core including GameManager.h: {len(includers)} '
          f'({", ".join(f"{k} {v}" for k, v in sorted(folders.items()))})')
    print(f'root members they name (GameManager::X, GameManager::Instance->X): {len(members)}')

    modes = {p: len(MODE_USE.findall(t)) for p, t in files.items() if not p.startswith(MODE_TABLE)}
    modes = {p: n for p, n in modes.items() if n}
    print(f'EModeGamePlay comparisons and case labels outside the table: {sum(modes.values())} in {len(modes)} files')

    graph = {}
    for p, t in files.items():
        if not p.startswith('game/'):
            continue
        for inc in INCLUDE.findall(t):
            target = inc if inc in files else by_name.get(os.path.basename(inc))
            if target and target.startswith('game/') and node(target) != node(p):
                graph.setdefault(node(p), set()).add(node(target))
    start = 'game/core/GameManager'
    down = reach(graph, start)
    reverse = {}
    for a, bs in graph.items():
        for b in bs:
            reverse.setdefault(b, set()).add(a)
    up = reach(reverse, start)
    circle = sorted((down & up) | ({start} if start in down else set()))
    layers = sorted({'/'.join(n.split('/')[:2]) for n in circle})
    print(f'classes in the include circle through GameManager: {len(circle)} ({", ".join(layers) or "none"})')
    if '-v' in argv:
        for n in circle:
            print('  ' + n)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
