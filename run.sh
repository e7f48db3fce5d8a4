#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it with these arguments. Only the program speaks on stdout.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    cmake/install-packages.sh run
    # Flying needs no test library, so a build that starts here leaves the tests out until ./test.sh adds them.
    [[ -f build/release/build.ninja ]] || cmake --preset release -D BUILD_TESTING=OFF
    cmake --build --preset release --target zavtora
) >&2

exec "$root/build/release/zavtora" "$@"
