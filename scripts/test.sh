#!/usr/bin/env bash
# Installs what is needed, builds the project and runs every test: once in a
# plain build and once under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets for a bounded time.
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
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZELKOVA_SANITIZE=ON -DZELKOVA_BENCH=OFF

if compgen -G "fuzz/*.cpp" >/dev/null; then
  bash scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
fi
bash scripts/test-package.sh build
