#!/usr/bin/env bash
# Makes sure that everything the build needs is installed; with --tests, also what the tests need.
# On Debian 12 it installs what is missing. Elsewhere it lists it and fails.
set -euo pipefail

# Each Debian package, with a test for it that works on any system.
needs=(
  "g++                       program c++"
  "cmake                     program cmake"
  "ninja-build               program ninja"
  "ccache                    program ccache"
  "pkg-config                program pkg-config"
  "libsdl2-dev               library sdl2"
  "libsdl2-image-dev         library SDL2_image"
  "libsdl2-ttf-dev           library SDL2_ttf"
  "libsdl2-mixer-dev         library SDL2_mixer"
  "libcli11-dev              file include/CLI/CLI.hpp"
  "nlohmann-json3-dev        file include/nlohmann/json.hpp"
  "libgtest-dev              file include/gtest/gtest.h"
  "libgmock-dev              file include/gmock/gmock.h"
  "libbenchmark-dev          file include/benchmark/benchmark.h"
  "abcmidi                   program abc2midi"
  "fluidsynth                program fluidsynth"
  "fluidr3mono-gm-soundfont  file share/sounds/sf3/FluidR3Mono_GM.sf3"
  "sox                       program sox"
  "fonts-dosis               file share/fonts/opentype/dosis/Dosis-ExtraBold.otf"
  "fonts-quicksand           file share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
)
if [[ ${1:-} == --tests ]]; then
  needs+=(
    "xvfb                    program xvfb-run"
    "xauth                   program xauth"
    "xdotool                 program xdotool"
    "xfonts-base             file share/fonts/X11/misc/7x13.pcf.gz"
    "x11-apps                program xwd"
    "imagemagick             program identify"
    "desktop-file-utils      program desktop-file-validate"
    "clang-format            program clang-format"
    "git                     program git"
  )
fi

has_program() { command -v "$1" >/dev/null; }
has_library() { pkg-config --exists "$1" 2>/dev/null; }
has_file() { [[ -e /usr/$1 || -e /usr/local/$1 ]]; }

on_debian_12() {
  grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

missing=()
for need in "${needs[@]}"; do
  read -r package kind name <<<"$need"
  "has_$kind" "$name" || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

if ! on_debian_12; then
  echo "Please install your system's equivalents of these Debian packages: ${missing[*]}" >&2
  exit 1
fi

as_root=()
if (($(id -u) != 0)); then
  if ! has_program sudo; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "As root, install them with: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install --yes --no-install-recommends "${missing[@]}"
