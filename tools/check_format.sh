#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as .clang-format says, naming the file and
# line. Mend with: clang-format -i FILE...
set -euo pipefail
cd "${1:-.}"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find app engine game tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
    echo "Some files are not formatted; run clang-format -i on the files named above." >&2
    exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
