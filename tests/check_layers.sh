#!/usr/bin/env bash
# Each folder includes only from the layers below it; prints every include that
# reaches upwards and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
check() {  # check <folder> <folders it must not include from...>
  local folder=$1; shift
  for above in "$@"; do
    if hits=$(grep -rn --include='*.h' --include='*.cpp' "#include \"$above/" "$folder"); then
      echo "$hits"
      status=1
    fi
  done
}
check quendal engine text drawing system project print ui
check engine text drawing system project print ui
check text drawing system project print ui
check drawing text system project print ui
check system project print ui
check project print ui
check print ui
check bench ui
exit $status
