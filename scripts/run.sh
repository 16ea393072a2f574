#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program on the embedded database.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh

if [[ -x build/bin/QelZyr ]]; then
    exec build/bin/QelZyr "$@"
fi
echo "Everything is built; the program window (QelZyr) is not built yet."
