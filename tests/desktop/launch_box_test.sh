#!/usr/bin/env bash
# What stops the game before its window is up is shown in a box as well as on standard error: the
# game waits for the box to be closed, then fails. Runs on the present display.
# Usage: launch_box_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=0
touch "$work/plain"
cp "$build/oozeholm" "$work/alone"

fail() {
  echo "$*" >&2
  exit 1
}

# The box's name is in an encoding that xdotool's search does not read, so each window is asked.
find_box() {
  local window
  for window in $(xdotool search --onlyvisible --classname ''); do
    [[ $(xdotool getwindowname "$window") == 'Oozeholm cannot start' ]] && echo "$window" && return
  done
  return 0
}

# Starts the game, closes its box with the Return key, and checks what it said and how it ended.
# A box that did not come up is tried once more: on a busy machine the display has failed to show
# one now and then, and a game that never shows one fails both times.
shows_in_a_box() {
  local wanted=$1 box='' status=0 try
  shift
  for try in 1 2; do
    "$@" 2>"$work/said" &
    local game=$!
    for _ in $(seq 100); do
      box=$(find_box)
      [[ -n $box ]] && break
      kill -0 "$game" 2>/dev/null || break
      sleep 0.2
    done
    [[ -n $box ]] && break
    kill -0 "$game" 2>/dev/null && fail "no box within 20 s: $*"
    wait "$game" || true
    ((try == 2)) &&
      fail "it ended without a box (one needs the X server's core fonts): $*, saying $(<"$work/said")"
    sleep 1
  done
  # It waits for the player.
  sleep 0.5
  kill -0 "$game" 2>/dev/null || fail "it ended with its box still up: $*"
  xwd -silent -id "$box" -out "$work/box.xwd"
  convert "$work/box.xwd" "$work/box.png"
  xdotool key --window "$box" Return 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$game" 2>/dev/null && fail "the box was closed, and it went on: $*"
  wait "$game" || status=$?
  ((status == 1)) || fail "exited $status: $*"
  [[ $(<"$work/said") == "oozeholm: $wanted" ]] || fail "said '$(<"$work/said")': $*"
}

shows_in_a_box "--data-dir: $work/plain is not a folder" "$build/oozeholm" --data-dir "$work/plain"
# The first box is gone from the display before the second is looked for.
sleep 1
shows_in_a_box "cannot find the game's assets beside $work/" "$work/alone" --data-dir "$work"
