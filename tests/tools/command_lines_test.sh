#!/usr/bin/env bash
# The programs refuse what they cannot work with at start, naming it, and fail when they cannot
# write their file. Takes the build folder.
set -uo pipefail
build=$1
status=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/plain"
ln -s "$folder/nowhere" "$folder/dangling"
# The game shows a launch error in a box too, which would wait for a click on a display.
unset DISPLAY WAYLAND_DISPLAY

# Runs a command, and checks its exit status and the line it leaves on standard error.
expect() {
  local wanted_status=$1 wanted_line=$2
  shift 2
  local said
  said=$("$@" </dev/null 2>&1 >/dev/null)
  local got=$?
  if [[ $got -ne $wanted_status || "$said" != *"$wanted_line"* ]]; then
    echo "FAIL: $* exited $got and said: $said" >&2
    status=1
  fi
}

expect 1 "--data-dir: no folder is named" "$build/oozeholm-drive" --data-dir ''
expect 1 "--data-dir: $folder/plain is not a folder" "$build/oozeholm-drive" --data-dir "$folder/plain"
expect 1 "--data-dir: no folder is named" "$build/oozeholm" --data-dir ''
expect 1 "--data-dir: $folder/plain is not a folder" "$build/oozeholm" --data-dir "$folder/plain"
expect 1 "--data-dir: $folder/plain is not a folder" "$build/oozeholm-drive" --data-dir "$folder/plain/sub"
expect 1 "--data-dir: $folder/plain is not a folder" "$build/oozeholm" --data-dir "$folder/plain/sub/deeper"
expect 1 "--data-dir: $folder/dangling is a link to nothing" "$build/oozeholm" --data-dir "$folder/dangling"
expect 1 "--data-dir: $folder/dangling is a link to nothing" "$build/oozeholm-drive" --data-dir "$folder/dangling"
expect 109 "not expected: --version" "$build/oozeholm-drive" --version
expect 1 "--data-dir is required" "$build/oozeholm-drive"
expect 0 "" "$build/oozeholm-drive" --data-dir "$folder/new"
expect 109 "not expected: --version" "$build/oozeholm-island" --version
expect 1 "output is required" "$build/oozeholm-island"
expect 1 "cannot write /dev/full: No space left on device" "$build/oozeholm-island" /dev/full
expect 1 "cannot write $folder/none/island.png" "$build/oozeholm-island" "$folder/none/island.png"
expect 0 "" "$build/oozeholm-island" "$folder/island.png"
[[ -s "$folder/island.png" ]] || { echo "FAIL: no island.png" >&2; status=1; }
exit $status
