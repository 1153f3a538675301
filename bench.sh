#!/usr/bin/env bash
# Runs every benchmark: the rules on their own, then the real window under software OpenGL.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

scripts/setup.sh --tests
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target oozeholm-bench

build/oozeholm-bench --benchmark_filter=-^window_
# A process of its own, so that its peak memory is the game's.
SDL_AUDIODRIVER=dummy xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' \
  build/oozeholm-bench --benchmark_filter=^window_
