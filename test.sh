#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. It needs no display and no sound card.
# The options are CTest's: ./test.sh -R Actions
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/setup.sh test
# A newer compiler's warnings stop only CI. That also leaves the flags as play.sh has them, so the two share a build.
cmake --preset test -DWHISK_WERROR="${WHISK_WERROR:-OFF}"
cmake --build build/release
ctest --preset test --parallel "$(nproc)" "$@"
