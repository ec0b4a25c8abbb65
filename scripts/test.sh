#!/usr/bin/env bash
# Builds everything and runs every test, then builds the Qt-free core again
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWELL_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARNWELL_WERROR=ON \
      -DTARNWELL_CORE_ONLY=ON -DTARNWELL_SANITIZE=ON -DTARNWELL_BENCH=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The project-file reader under libFuzzer (clang) for 60 seconds, seeded with
# the hand-written fixtures.
bash tests/project/fuzz/run.sh 60
