#!/usr/bin/env bash
# Builds the installer's set from one build: Setup and its cabinet QelZyr1.cab in OUT. Setup carries its
# own code and needs nothing beside it but the cabinet. The cabinet holds the program with the libraries
# of the build it links, the modules it loads by name and its document template ("APL\"), the ODBC driver
# registration the program reads beside itself ("ODBCADM\"), the map file ("MAPY\SJTSK\") and the
# archive's program with the same files ("ARCHIV\"), each with its settings file. The programs and
# libraries go without their debug information, which a user's machine has no use for: the set is a third
# of the size.
#   usage: make-setup-set.sh BUILD_BIN OUT MAP_FILE
set -euo pipefail
bin=$(realpath "$1")
out=$(mkdir -p "$2" && realpath "$2")
map=$(realpath "$3")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# The program's files: the program, the modules, and every library of the build they link, directly or
# through one another.
files=(QelZyr libzyrsqlite.so libzyrgdal.so)
for ((i = 0; i < ${#files[@]}; ++i)); do
    for library in $(readelf -d "$bin/${files[i]}" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p'); do
        if [[ -f $bin/$library && " ${files[*]} " != *" $library "* ]]; then
            files+=("$library")
        fi
    done
done
files+=(QelZyr.dotx)

mkdir -p "$stage/APL" "$stage/ODBCADM" "$stage/MAPY/SJTSK" "$stage/ARCHIV"
for file in "${files[@]}"; do
    cp -p "$bin/$file" "$stage/APL/"
done
strip --preserve-dates --strip-debug "$stage/APL/QelZyr" "$stage"/APL/*.so
# Each program works on the database file beside itself, the archive's on its own: without a settings file
# both would open the one in the user's data folder. Setup leaves a settings file the user already has.
printf '[Database]\r\nMdb=.\r\n' > "$stage/APL/QelZyr.INI"
cp -p "$stage"/APL/* "$stage/ARCHIV/"
cp -p "$bin/odbc/odbcinst.ini" "$stage/ODBCADM/"
cp -p "$map" "$stage/MAPY/SJTSK/"
rm -f "$out/QelZyr1.cab"
(cd "$stage" && find APL ODBCADM MAPY ARCHIV -type f | sort | xargs gcab --create --zip "$out/QelZyr1.cab")
cp -p "$bin/Setup" "$out/"
strip --preserve-dates --strip-debug "$out/Setup"
