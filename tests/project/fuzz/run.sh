#!/usr/bin/env bash
# Builds the project-file reader's libFuzzer target with clang and runs it for
# SECONDS (default 60) on the hand-written fixtures as seed corpus.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
seconds="${1:-60}"
out="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
mkdir -p "$out/corpus"
cp "$root"/tests/project/data/*.KVS "$out/corpus/"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root" "$root"/tests/project/fuzz/kvs_read_fuzz.cpp "$root"/project/kvs*.cpp "$root"/project/atomicfile.cpp \
  "$root"/engine/numtext.cpp "$root"/engine/reset.cpp "$root"/engine/model.cpp \
  "$root"/text/placeholders.cpp "$root"/text/utf8.cpp \
  "$root"/text/file_fields.cpp "$root"/text/lang.cpp "$root"/text/lang_table.cpp \
  -o "$out/kvs_read_fuzz"
ASAN_OPTIONS=detect_leaks=1 "$out/kvs_read_fuzz" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 "$out/corpus"
