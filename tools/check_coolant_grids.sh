#!/usr/bin/env bash
# Regenerates the water and brine grids from the reference data in
# tools/data/coolants into a temporary folder and compares them byte for byte
# with the committed quendal/data/*Grids.inc. Run by ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
python3 "$root/tools/gen_water_grids.py" "$root/tools/data/coolants/water_3bar.csv" "$tmp/WaterGrids.inc"
python3 "$root/tools/gen_brine_grids.py" --data "$root/tools/data/coolants" --out "$tmp"
status=0
for name in Water Tyfocor TyfocorL Tyfoxit AntifrogenN AntifrogenL AntifrogenKF; do
  f="${name}Grids.inc"
  if ! cmp -s "$tmp/$f" "$root/quendal/data/$f"; then
    echo "differs: quendal/data/$f"
    diff -u "$root/quendal/data/$f" "$tmp/$f" | head -20 || true
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "coolant grids reproduced byte for byte"
exit $status
