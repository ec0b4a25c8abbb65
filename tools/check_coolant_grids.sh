#!/usr/bin/env bash
# Regenerates the water and brine grids from the reference data in
# tools/data/coolants into a temporary folder and compares them byte for byte
# with the committed quendal/data/*Grids.inc: every committed grid must be
# regenerated identically and every regenerated grid must be committed. Run by
# ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
python3 "$root/tools/gen_water_grids.py" "$root/tools/data/coolants/water_3bar.csv" "$tmp/WaterGrids.inc"
python3 "$root/tools/gen_brine_grids.py" --data "$root/tools/data/coolants" --out "$tmp"
status=0
shopt -s nullglob
for committed in "$root"/quendal/data/*Grids.inc; do
  f="$(basename "$committed")"
  if [[ ! -f "$tmp/$f" ]]; then
    echo "not generated: quendal/data/$f"
    status=1
  elif ! cmp -s "$tmp/$f" "$committed"; then
    echo "differs: quendal/data/$f"
    diff -u "$committed" "$tmp/$f" | head -20 || true
    status=1
  fi
done
for generated in "$tmp"/*Grids.inc; do
  f="$(basename "$generated")"
  if [[ ! -f "$root/quendal/data/$f" ]]; then
    echo "not committed: quendal/data/$f"
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "coolant grids reproduced byte for byte"
exit $status
