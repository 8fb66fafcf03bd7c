#!/usr/bin/env bash
# Installs what is needed, builds the project and runs every test: once in a
# plain build and once under AddressSanitizer and UndefinedBehaviorSanitizer
# with leak detection on, then the fuzz targets for a bounded time
# (FUZZ_SECONDS per target, 60 by default). Each test run has a CUPS scheduler
# and an IPP Everywhere printer of its own (scripts/cups-test-env.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=${JOBS:-$(nproc)}

run_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  bash scripts/cups-test-env.sh \
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp \
  UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZELKOVA_SANITIZE=ON -DZELKOVA_BENCH=OFF

if compgen -G "fuzz/*.cpp" >/dev/null; then
  bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
fi
bash scripts/test-package.sh build
