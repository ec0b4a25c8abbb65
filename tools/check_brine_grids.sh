#!/usr/bin/env bash
# Regenerates the brine grids into a temporary folder and compares them with
# the committed quendal/data/*Grids.inc. Needs the coolant reference folder
# (default: shared/data/coolants beside the checkout, or pass it as $1).
# Not part of CI: the reference folder is not in the repository.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
args=(--out "$tmp")
if [[ $# -ge 1 ]]; then args+=(--data "$1"); fi
python3 "$root/tools/gen_brine_grids.py" "${args[@]}"
status=0
for name in Tyfocor TyfocorL Tyfoxit AntifrogenN AntifrogenL AntifrogenKF; do
  f="${name}Grids.inc"
  if ! cmp -s "$tmp/$f" "$root/quendal/data/$f"; then
    echo "differs: quendal/data/$f"
    diff -u "$root/quendal/data/$f" "$tmp/$f" | head -20 || true
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "brine grids reproduced byte for byte"
exit $status
