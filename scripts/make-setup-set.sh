#!/usr/bin/env bash
# Builds the installer's set from one build: Setup and its cabinet QelZyr1.cab in OUT. The cabinet
# holds the program and its libraries ("APL\"), the ODBC driver registration the program reads
# beside itself ("ODBCADM\"), the map file ("MAPY\SJTSK\") and the archive's program ("ARCHIV\").
#   usage: make-setup-set.sh BUILD_BIN OUT MAP_FILE
set -euo pipefail
bin=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
map=$(realpath "$3")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/APL" "$stage/ODBCADM" "$stage/MAPY/SJTSK" "$stage/ARCHIV"
cp -p "$bin/QelZyr" "$bin"/lib*.so "$stage/APL/"
cp -p "$bin/odbc/odbcinst.ini" "$stage/ODBCADM/"
cp -p "$map" "$stage/MAPY/SJTSK/"
cp -p "$bin/QelZyr" "$stage/ARCHIV/"
rm -f "$out/QelZyr1.cab"
(cd "$stage" && find APL ODBCADM MAPY ARCHIV -type f | sort | xargs gcab --create --zip "$out/QelZyr1.cab")
cp -p "$bin/Setup" "$out/"
