#!/usr/bin/env bash
# Installs what is missing, builds everything and starts the program on the embedded database.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh

# On first use the program gets settings beside itself that name the embedded database beside
# it ("Mdb=."), which its first start creates and seeds.
settings=build/bin/QelZyr.INI
if [[ ! -f "$settings" ]]; then
    printf '[Database]\r\nMdb=.\r\n' > "$settings"
fi
exec build/bin/QelZyr "$@"
