#!/usr/bin/env bash
# Fails, naming each file and line, when a tracked C++ file is not as clang-format (the committed
# .clang-format) writes it.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 -n 100 -P "$(nproc)" clang-format --dry-run -Werror
