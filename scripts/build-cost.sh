#!/usr/bin/env bash
# What a cold build costs: builds a clean clone of REV (default HEAD) with its own scripts/build.sh
# against an empty ccache of its own, then a second clean clone in another folder against that
# cache, as CI's fresh clone meets the cache a developer's build filled. Prints wall and CPU time
# (user+sys of every job), the size of the build folder and ccache's statistics of the second build.
# ZYR_JOBS caps the jobs as in scripts/build.sh; ZYR_CORES (a taskset list such as 0,1) runs both
# builds on those cores only, as on a CI machine of two cores.
set -euo pipefail
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
tmp=$(mktemp -d /tmp/zyr-build-cost.XXXXXX)
trap 'rm -rf "$tmp"' EXIT

# Only the tree's own build settings count: none of the caller's ccache settings.
while read -r name; do unset "$name"; done < <(compgen -e | grep '^CCACHE_' || true)
export CCACHE_DIR=$tmp/ccache

clone() {
    git clone -q --no-checkout "$root" "$1"
    git -C "$1" checkout -q --detach "$commit"
}

# Prints "label: wall, CPU" of one build of the clone in $1; its output goes to $1.log.
build() {
    local times
    TIMEFORMAT='%R %U %S'
    if ! times=$( { time (cd "$1" && "${cores[@]}" scripts/build.sh >"$1.log" 2>&1); } 2>&1); then
        tail -n 40 "$1.log" >&2
        echo "build of $1 failed" >&2
        exit 1
    fi
    read -r wall user sys <<<"$times"
    awk -v label="$2" -v wall="$wall" -v user="$user" -v sys="$sys" 'BEGIN {
        printf "%s: wall %.1f min, CPU %.1f min (user %.1f, sys %.1f)\n",
               label, wall / 60, (user + sys) / 60, user / 60, sys / 60 }'
}

cores=()
if [[ -n "${ZYR_CORES:-}" ]]; then
    cores=(taskset -c "$ZYR_CORES")
fi

echo "commit $(git -C "$root" log -1 --format='%h %s' "$commit")"
echo "jobs ${ZYR_JOBS:-$("${cores[@]}" nproc)} on $("${cores[@]}" nproc) cores${ZYR_CORES:+ ($ZYR_CORES)}"
clone "$tmp/first/qelzyr"
(cd "$tmp/first/qelzyr" && scripts/install-deps.sh)
build "$tmp/first/qelzyr" "cold build, empty ccache"
awk -v kb="$(du -sk "$tmp/first/qelzyr/build" | cut -f1)" 'BEGIN { printf "build folder (GCC): %.2f GB\n", kb * 1024 / 1e9 }'
echo "ccache: $(du -sh "$CCACHE_DIR" | cut -f1)"

clone "$tmp/second/elsewhere/qelzyr"
ccache -z >/dev/null
build "$tmp/second/elsewhere/qelzyr" "second clone in another folder, same ccache"
ccache -s
