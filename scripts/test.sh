#!/usr/bin/env bash
# Installs what is missing, checks the C++ formatting, builds with GCC (build/) and with Clang under
# AddressSanitizer (build-clang/), starts a throwaway PostgreSQL cluster and runs every test of the
# GCC build on SQLite and PostgreSQL and the instrumented build's tests as told below: the
# instrumented run fails on a use after free, a dangling pointer or an overrun that the GCC run would
# pass. Under CI=true a PostgreSQL that cannot start fails the
# run. Either build fails on a warning (-Werror).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh
scripts/build.sh build-clang -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZYR_SANITIZE=address

# The run's throwaway data (the PostgreSQL cluster, the cases' SQLite files and folders) lives in
# memory when the machine has room for it: every case makes its database and drops it again, and on
# a disk the file system's part of that (a copy of some 1,500 files on PostgreSQL) costs a sixth of
# the run. About 1.5 GB are in use at a time.
scratch=/tmp
if [[ "$(stat -f -c %T /dev/shm 2>/dev/null)" == tmpfs ]] &&
    (($(df --output=avail -k /dev/shm | tail -n 1) > 4 * 1024 * 1024)); then
    scratch=/dev/shm
fi
cluster=$(mktemp -d "$scratch/zyrpg.XXXXXX")
TMPDIR=$(mktemp -d "$scratch/zyrtmp.XXXXXX")
# Servers that the tests start under an account of their own (the proxy) reach their folders in it.
chmod 755 "$TMPDIR"
export TMPDIR
cleanup() {
    scripts/pg-test-cluster.sh stop "$cluster"
    rm -rf "$TMPDIR"
}
trap cleanup EXIT
if connect=$(scripts/pg-test-cluster.sh start "$cluster"); then
    export QELZYR_TEST_PG="$connect"
elif [[ "${CI:-}" == "true" ]]; then
    echo "PostgreSQL test cluster did not start" >&2
    exit 1
else
    echo "PostgreSQL test cluster did not start: PostgreSQL tests are skipped" >&2
fi

# The mail tests of the mobile resources send to the mail client's test server over direct TLS with LOGIN; it is
# started here once, unless QELZYR_TEST_SMTP already names a running one ("port|mail folder|CA file|user|password").
if [[ -z "${QELZYR_TEST_SMTP:-}" ]]; then
    smtp=$(mktemp -d /tmp/zyrsmtp.XXXXXX)
    mkdir "$smtp/mail"
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost \
        -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" -keyout "$smtp/key.pem" -out "$smtp/cert.pem" 2>/dev/null
    smtp_password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
    printf '{"mode": "aiosmtpd", "tls": "direct", "cert": "%s", "key": "%s", "mechanism": "LOGIN", "user": "%s", "password": "%s", "realm": "", "maildir": "%s"}' \
        "$smtp/cert.pem" "$smtp/key.pem" "dispecink@zyr.example" "$smtp_password" "$smtp/mail" >"$smtp/config.json"
    # The server ends when its stdin closes: the coprocess holds it open for the run.
    coproc SMTP_SERVER { exec /usr/bin/python3 notify/smtp/tests/smtp_server.py "$smtp/config.json"; }
    read -r smtp_port <&"${SMTP_SERVER[0]}"
    trap 'cleanup; kill "$SMTP_SERVER_PID" 2>/dev/null || true' EXIT
    export QELZYR_TEST_SMTP="$smtp_port|$smtp/mail|$smtp/cert.pem|dispecink@zyr.example|$smtp_password"
fi

ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600

# A finding of AddressSanitizer ends its program with a report and fails the test; the instrumented
# programs run about three times as long. Leaks are not looked for (detect_leaks=0): the PostgreSQL
# ODBC driver keeps a few strings of each connection until its process ends, and the form walks do
# not yet free every window they open. The stacks of where a block was allocated and freed keep
# their two innermost frames (malloc_context_size=2: the allocator's entry and the function that
# called it), which takes a third off the run; a finding still fails its test with the whole stack
# of the bad access, and a rerun with the default shows where the block came from. So that a machine
# of two cores carries both runs, the instrumented run takes every case on SQLite and without a
# database, and on PostgreSQL the cases of the platform and data layers, where the driver's memory
# is handled; the GCC run above takes every case on both kinds.
export ASAN_OPTIONS=detect_leaks=0:malloc_context_size=2
postgresql='/[^ ]*PostgreSql[^ ]*( |$)'
QELZYR_TEST_READY_KINDS=SQLite \
    ctest --test-dir build-clang --output-on-failure --parallel "$(nproc)" --timeout 1200 --exclude-regex "$postgresql"
ctest --test-dir build-clang --output-on-failure --parallel "$(nproc)" --timeout 1200 --tests-regex "$postgresql" \
    --label-regex '^zyr_(platform|data)$'
