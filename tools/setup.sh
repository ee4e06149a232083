#!/usr/bin/env bash
# Installs the Debian or Ubuntu packages that are missing. Usage: tools/setup.sh [play|test|ci]
# Each group holds the one before it. ccache is used if it is there, but is not needed.
set -euo pipefail

play=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libpng-dev libpugixml-dev nlohmann-json3-dev
  libegl1 libegl-mesa0 libgles2 libgl1-mesa-dri xdg-utils
  # The pictures
  python3 librsvg2-bin fontconfig fonts-quicksand fonts-cherrybomb
  # The sounds
  festival festvox-us-slt-hts sox libsox-fmt-mp3 lame fluidsynth fluidr3mono-gm-soundfont
)
test=(libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool)
ci=(clang-format shellcheck)

case "${1:-play}" in
  play) wanted=("${play[@]}") ;;
  test) wanted=("${play[@]}" "${test[@]}") ;;
  ci) wanted=("${play[@]}" "${test[@]}" "${ci[@]}") ;;
  *)
    echo "usage: $0 [play|test|ci]" >&2
    exit 2
    ;;
esac

if ! command -v dpkg-query >/dev/null; then
  echo "setup: this is not Debian or Ubuntu; going on, in the hope that you have the like of: ${wanted[*]}" >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}"; do
  status=$(dpkg-query --show --showformat '${db:Status-Abbrev}' "$package" 2>/dev/null || true)
  [[ $status == *[ih]i* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "setup: installing ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q)
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "setup: that needs root, and there is no sudo; run $0 ${1:-play} as root" >&2
    exit 1
  fi
  apt=(sudo "${apt[@]}")
fi
"${apt[@]}" update || echo "setup: some package lists could not be fetched; trying with those at hand" >&2
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
