#!/usr/bin/env bash
# Installs the game, starts it on the present display, clicks Start and looks for the level select.
# Usage: window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The graphics drivers leak by design.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "$*" >&2
  exit 1
}

# Runs a command that must fail with that status, saying why.
refuses() {
  local wanted=$1 said status=0
  shift
  said=$("$@" 2>&1) || status=$?
  ((status == wanted)) || fail "exited $status, not $wanted: $*"
  [[ -n $said ]] || fail "failed without a word: $*"
}

# Waits until the window looks like a screenshot, give or take a few wandering slimes.
wait_for() {
  local error
  for _ in $(seq 100); do
    xwd -silent -id "$window" -out "$work/window.xwd"
    error=$(convert "$work/window.xwd" "$1" -alpha off -resize '120x70!' \
      -compose difference -composite -format '%[fx:round(1000 * mean)]' info:)
    ((error < 25)) && return
    sleep 0.2
  done
  fail "the window never looked like $(basename "$1")"
}

# A flag is a terminal's business: no box for it. Without a display there is no box either.
refuses 109 timeout 20 "$build/oozeholm" --no-such-flag
refuses 1 env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$build/oozeholm" --data-dir "$work"

"$build/oozeholm-drive" --data-dir "$work" >/dev/null <<COMMANDS
step 2
screenshot $work/title.png
tap 600 320
step 2
screenshot $work/levels.png
COMMANDS

cmake --install "$build" --prefix "$work/installed" >/dev/null
desktop-file-validate "$work/installed/share/applications/oozeholm.desktop"
cd /
SDL_AUDIODRIVER=dummy "$work/installed/bin/oozeholm" --data-dir "$work" &
# The window is made anew when it gets its renderer, so take the one that lasts.
for _ in $(seq 100); do
  earlier=${window:-}
  sleep 0.5
  window=$(xdotool search --onlyvisible --name '^Oozeholm$' || true)
  [[ -n $window && $window == "$earlier" ]] && break
done
wait_for "$work/title.png"

# Half the size, so that the click has to be scaled to find the button.
xdotool windowsize --sync "$window" 600 350
wait_for "$work/title.png"
xdotool mousemove --window "$window" 300 160 click 1
wait_for "$work/levels.png"
