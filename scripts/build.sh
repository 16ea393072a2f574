#!/usr/bin/env bash
# Configures (once) and builds the whole project into build/ with Ninja; ZYR_JOBS caps the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f build/build.ninja ]]; then
    cmake -G Ninja -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --parallel "${ZYR_JOBS:-$(nproc)}"
