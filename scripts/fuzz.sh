#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz and fuzzes each one for SECONDS
# seconds on its seed corpus (fuzz/corpus/<target>/).
#
# The target fuzzes in a forked process that is restarted after a crash, a
# hang or an input that takes too much memory, so that one fault neither ends
# the run early nor hides the others; seeds that fail are reported the same
# way. Every failing input is left in build-fuzz/findings/<target>/ (crash-,
# timeout-, oom- and leak- files, each with its stack in <file>.log) and
# makes the script fail at the end. The run's log is
# build-fuzz/fuzz-<target>.log.
#
# Inputs grow up to 1 MB. Per input the limits are a second, no single
# allocation of 256 MB or more, and 384 MB in all: about 256 MB above what a
# process running Qt under ASan holds before its first input.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELKOVA_FUZZ=ON -DZELKOVA_SANITIZE=ON -DZELKOVA_BENCH=OFF >/dev/null

targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1
limits=(-timeout=1 -malloc_limit_mb=256 -rss_limit_mb=384 -max_len=1048576)

status=0
for target in "${targets[@]}"; do
  binary=build-fuzz/fuzz/$target
  seeds=fuzz/corpus/$target
  corpus=build-fuzz/corpus/$target
  findings=build-fuzz/findings/$target
  log=build-fuzz/fuzz-$target.log
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  echo "fuzzing $target for $seconds s"
  fuzzer=0
  "$binary" "${limits[@]}" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" "$seeds" >"$log" 2>&1 || fuzzer=$?
  grep -E "^#[0-9]+: " "$log" | tail -n 1 || true
  # The forked runs keep no stack of what they found: each input is run
  # again on its own for it.
  for input in "$findings"/*; do
    [[ -e $input ]] || continue
    "$binary" "${limits[@]}" "$input" >"$input.log" 2>&1 || true
  done
  if compgen -G "$findings/*" >/dev/null; then
    echo "$target failed on these inputs (in $findings):" >&2
    ls "$findings" >&2
    status=1
  elif ((fuzzer != 0)); then
    echo "$target: the fuzzer stopped with status $fuzzer, see $log" >&2
    status=1
  fi
done
exit $status
