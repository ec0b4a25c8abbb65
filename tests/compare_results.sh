#!/usr/bin/env bash
# Byte comparison of calculated results between two builds, for changes meant
# to move no result.
#
#   bash tests/compare_results.sh save BUILDDIR OUTDIR   calculate and save
#   bash tests/compare_results.sh cmp OUTDIR_A OUTDIR_B  compare two saves
#
# "save" calculates every reference project (tests/data), every shared
# project (/work/shared/data/projects, when present) and the generated
# projects of the CI sweep (seeds 1-200) with tarnwell_resultdump: every
# case ticked, the same with the row blocks marched one by one, every case
# with automatic sizing, and each case alone. "cmp" lists every file that
# differs or is missing and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
save)
    build=$2 out=$3
    tool=$build/bin/tarnwell_resultdump
    cmake --build "$build" --target tarnwell_resultdump >/dev/null
    mkdir -p "$out"
    shared=()
    [ -d /work/shared/data/projects ] && shared=(/work/shared/data/projects/*.KVS)
    "$tool" "$out" tests/data/*.KVS "${shared[@]}" >/dev/null &
    # The seeds in three shares beside it: four processes in all.
    "$tool" "$out" --seeds 1 67 >/dev/null &
    "$tool" "$out" --seeds 68 67 >/dev/null &
    "$tool" "$out" --seeds 135 66 >/dev/null &
    wait
    ls "$out" | wc -l
    ;;
cmp)
    a=$2 b=$3 bad=0
    for f in "$a"/*; do
        n=$(basename "$f")
        if ! cmp -s "$f" "$b/$n"; then
            echo "differs: $n"
            bad=1
        fi
    done
    for f in "$b"/*; do
        [ -e "$a/$(basename "$f")" ] || { echo "only in $b: $(basename "$f")"; bad=1; }
    done
    [ $bad = 0 ] && echo "identical: $(ls "$a" | wc -l) files"
    exit $bad
    ;;
*)
    sed -n '2,15p' "$0"
    exit 2
    ;;
esac
