#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/scripts/setup.sh"
cmake -S "$root" --preset release --log-level=WARNING >/dev/null
cmake --build "$root/build" --target oozeholm oozeholm-drive
exec "$root/build/oozeholm" "$@"
