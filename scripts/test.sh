#!/usr/bin/env bash
# Installs what is missing, checks the C++ formatting, builds with GCC (build/) and with Clang
# (build-clang/, test programs included, not run), starts a throwaway PostgreSQL cluster and runs
# every test of the GCC build on SQLite and PostgreSQL. Under CI=true a PostgreSQL that cannot
# start fails the run. Either build fails on a warning (-Werror).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh
scripts/build.sh build-clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

cluster=$(mktemp -d /tmp/zyrpg.XXXXXX)
trap 'scripts/pg-test-cluster.sh stop "$cluster"' EXIT
if connect=$(scripts/pg-test-cluster.sh start "$cluster"); then
    export QELZYR_TEST_PG="$connect"
elif [[ "${CI:-}" == "true" ]]; then
    echo "PostgreSQL test cluster did not start" >&2
    exit 1
else
    echo "PostgreSQL test cluster did not start: PostgreSQL tests are skipped" >&2
fi

ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
