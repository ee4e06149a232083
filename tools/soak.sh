#!/usr/bin/env bash
# Lets the monkey play every dish with many seeds, on screens from 5:4 to 21:9, and prints each run that fails.
# Usage: tools/soak.sh [SEEDS [BUILD_FOLDER]], after ./test.sh. The defaults are 100 and build/release.
# JOBS says how many runs go at a time; the default is one for each core.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

seeds=${1:-100}
autoplay=${2:-build/release}/autoplay
sizes=(800x480 1280x1024 1024x768 1280x800 1366x768 1920x1080 2048x1536 2160x1080 2400x1080 2520x1080 2560x1440)

play() {
  local output
  if output=$("$@" 2>&1); then echo passed; else printf 'FAILED: %s\n%s\n' "$*" "$output"; fi
}
export -f play

for ((seed = 1; seed <= seeds; seed++)); do
  for dish in {1..7}; do
    echo "$autoplay --dish $dish --size ${sizes[(seed + dish) % ${#sizes[@]}]} --style monkey --seed $seed"
  done
done | xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'play "$@"' - |
  awk '/^passed$/ { passed++; next } /^FAILED/ { failed++ } { print }
       END { printf "%d passed, %d failed\n", passed, failed; exit failed > 0 }'
