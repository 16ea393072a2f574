#!/usr/bin/env bash
# Builds the whole project with Ninja into FOLDER (default build/), configuring it first when it is
# not configured yet or CMake options are given (e.g. the compiler of a second build folder);
# ZYR_JOBS caps the jobs.
#   usage: build.sh [FOLDER [CMAKE_OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build}
options=("${@:2}")
if [[ ! -f $folder/build.ninja ]] || ((${#options[@]} > 0)); then
    cmake -G Ninja -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
fi
cmake --build "$folder" --parallel "${ZYR_JOBS:-$(nproc)}"
