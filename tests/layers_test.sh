#!/usr/bin/env bash
# Checks that includes point one way, as docs/architecture.md draws them, and that SDL stays in its
# folder.
set -euo pipefail
cd "$(dirname "$0")/../src"

shared="platform core frontend"
island_side="$shared ground towns map islands generator persistence"
battle_side="$shared battlefield units fortifications cards battle"

status=0
for path in */; do
  folder=${path%/}
  allowed="$island_side $battle_side app desktop"
  for side in "$island_side" "$battle_side"; do
    [[ " $side " != *" $folder "* ]] || allowed=$side
  done
  allowed=" $allowed "
  allowed="${allowed%% $folder *} $folder"
  if grep -rnE '^#include "[a-z]+/' "$folder" | grep -vE "#include \"($(xargs <<<"$allowed" | tr ' ' '|'))/"; then
    echo "$folder may include only:$allowed"
    status=1
  fi
done
if grep -rn --exclude-dir=desktop '^#include <SDL' .; then status=1; fi
exit $status
