#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with.
# Idempotent: apt-get runs only when something is missing.
set -euo pipefail

packages=(
    # toolchain
    g++ clang clang-format cmake ninja-build ccache mold pkg-config git python3
    # ODBC driver manager and the drivers the program speaks through
    unixodbc unixodbc-dev odbcinst libsqliteodbc odbc-postgresql tdsodbc
    # embedded database (extension, benchmark) and the test server
    sqlite3 libsqlite3-dev postgresql postgresql-contrib
    # user interface
    qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
    qt6-translations-l10n
    fonts-dejavu-core fonts-dejavu-extra
    # metric twins of Arial and Times New Roman, which the reports and documents measure with
    fonts-liberation2
    # libraries of the transfer files, maps, mail, FTP and documents
    libcrypto++-dev libgdal-dev libshp-dev libssl-dev libcurl4-openssl-dev
    # the raster burner the map benchmark compares its drawing with, and the Qt database drivers the list
    # benchmark's plain view reads through
    gdal-bin libqt6sql6-sqlite libqt6sql6-psql
    libzip-dev libmspack-dev
    # the installer's cabinets (made by the release script), their independent reader in the tests,
    # and the checker of the program entries it writes
    gcab cabextract desktop-file-utils
    # the office suite that converts Word 97 files (optional at run time) and renders documents in tests
    libreoffice-writer-nogui libreoffice-calc-nogui poppler-utils
    # tests and benchmarks
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # the display, the keyboard and the clipboard from outside of the tests that start the program with its
    # real windows
    xvfb xdotool xclip
    # the mail client's test server
    python3-aiosmtpd
    # the FTP client's test servers (FTPS, plain FTP) and the HTTP proxy it is tested through
    vsftpd python3-pyftpdlib tinyproxy
    # the reference of the WGS-84 / S-JTSK conversion tests
    libproj-dev
    # the independent checkers of keys, signatures, encrypted and compressed transfer files, and the
    # throwaway certificates of the mail tests
    openssl gzip xxd
    # the well-formedness checker of the XML transfer files
    libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
