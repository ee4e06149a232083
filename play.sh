#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The options are the game's: see ./play.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# The game starts in the caller's folder, so that a relative --data-dir means what it says. Standard output is its own.
(
  cd "$root"
  tools/setup.sh play
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build build/release --target whisk assets
) >&2
exec "$root/build/release/whisk" "$@"
